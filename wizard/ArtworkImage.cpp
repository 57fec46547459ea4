/*
 * Paints one drawing from a cached bitmap, which is rendered at the first paint after new artwork
 * is set and again when the device pixel ratio changes.
 */
#include "ArtworkImage.h"

#include <QPainter>

#include "ArtworkPictures.h"

TArtworkImage::TArtworkImage(QWidget* parent) : QWidget(parent) {}

void TArtworkImage::SetArtwork(const QString& resourcePath, QSize size)
{
    path_ = resourcePath;
    size_ = size;
    image_ = QImage();
    update();
}

void TArtworkImage::paintEvent(QPaintEvent*)
{
    if (path_.isEmpty())
        return;
    if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatioF())
        image_ = RenderArtwork(path_, size_, devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image_);
}
