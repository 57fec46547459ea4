// A fixed picture from the program's artwork, shown unscaled at the top left.
#pragma once

#include <QImage>
#include <QWidget>

class TArtworkImage : public QWidget {
    Q_OBJECT

public:
    explicit TArtworkImage(QWidget* parent = nullptr);
    void SetArtwork(const QString& resourcePath, QSize size);
    QString ArtworkPath() const { return path_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QSize size_;
    QImage image_; // rendered for the screen's device pixel ratio when first painted
};
