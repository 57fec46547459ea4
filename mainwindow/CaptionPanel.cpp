/*
 * Draws a centred caption over the panel's own painting. The setters store the new text, font or
 * colour and ask for a repaint, and Paint reads them when it runs.
 */
#include "CaptionPanel.h"

#include <QPainter>

#include "platform/Contrast.h"
#include "platform/Fonts.h"

TCaptionPanel::TCaptionPanel(QWidget* parent) : TPanel(parent) {}

void TCaptionPanel::SetCaption(const QString& caption)
{
    // An unchanged caption costs no repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleDescription(caption);
    RequestRepaint();
}

void TCaptionPanel::SetCaptionFont(const QFont& font)
{
    captionFont_ = font;
    RequestRepaint();
}

void TCaptionPanel::SetCaptionColor(const QColor& color)
{
    captionColor_ = color;
    RequestRepaint();
}

void TCaptionPanel::Paint(QPainter& painter)
{
    // The panel goes first, or its face would cover the caption.
    TPanel::Paint(painter);
    if (caption_.isEmpty())
        return;
    // Saved and restored so that the caption's font and pen do not leak to later drawing.
    painter.save();
    painter.setFont(captionFont_);
    // On the panel's face, whichever the palette makes it.
    painter.setPen(LegibleOn(palette().color(QPalette::Window), captionColor_));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
    painter.restore();
}

QFont StartCaptionFont()
{
    QFont font = DesignFont(u"Arial Cyr", 16);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
