#include "ArtworkPictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

QImage RenderArtwork(const QString& resourcePath, QSize size, qreal devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QSvgRenderer renderer(resourcePath);
    if (!renderer.isValid()) {
        qWarning("artwork %s cannot be drawn", qPrintable(resourcePath));
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

TSchemePictures::TSchemePictures(qreal devicePixelRatio)
    : devicePixelRatio_(devicePixelRatio),
      V1Image(RenderArtwork(artwork::SchemePicture(1), PictureSize, devicePixelRatio)),
      V3Image(RenderArtwork(artwork::SchemePicture(3), PictureSize, devicePixelRatio)),
      V4Image(RenderArtwork(artwork::SchemePicture(4), PictureSize, devicePixelRatio)),
      V5Image(RenderArtwork(artwork::SchemePicture(5), PictureSize, devicePixelRatio))
{
}

const QImage& TSchemePictures::ForScheme(int32_t scheme) const
{
    static const QImage none;
    switch (scheme) {
    case 1:
        return V1Image;
    case 3:
        return V3Image;
    case 4:
        return V4Image;
    case 5:
        return V5Image;
    default:
        return none;
    }
}
