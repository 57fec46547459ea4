// A panel that writes a caption in the middle of its face, in a font and colour
// of its own, so that the children on it keep their own look.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "chart/Panel.h"

class TCaptionPanel : public TPanel {
    Q_OBJECT

public:
    explicit TCaptionPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QFont CaptionFont() const { return captionFont_; }
    void SetCaptionFont(const QFont& font);
    QColor CaptionColor() const { return captionColor_; }
    void SetCaptionColor(const QColor& color);

    void Paint(QPainter& painter) override;

private:
    QString caption_;
    QFont captionFont_;
    QColor captionColor_{Qt::black};
};

// The start window's caption face: bold italic, 16 pixels. It shows only the
// program's own Russian texts, whose letters the face has: without font
// merging Qt skips the fontconfig sorts for fallback faces, a good part of a
// millisecond of the start.
QFont StartCaptionFont();
