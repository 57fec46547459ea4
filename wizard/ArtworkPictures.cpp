/*
 * Renders SVG resources to opaque bitmaps in device pixels and keeps one for each scheme with a
 * picture. All four are rendered in the constructor for a single pixel ratio, so another ratio
 * needs a new object.
 */
#include "ArtworkPictures.h"

#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

// Through the SVG image plugin, which renders antialiased and at exactly the
// size asked for; the SVG renderer is loaded with the first drawing shown.
QImage RenderArtwork(const QString& resourcePath, QSize size, qreal devicePixelRatio)
{
    QImageReader reader(resourcePath);
    // The reader works in device pixels: 170 × 150 at a ratio of 1.5 is read as 255 × 225.
    reader.setScaledSize(size * devicePixelRatio);
    reader.setBackgroundColor(Qt::white);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("artwork %s cannot be drawn: %s", qPrintable(resourcePath), qPrintable(reader.errorString()));
        image = QImage(size * devicePixelRatio, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    image = std::move(image).convertToFormat(QImage::Format_RGB32);
    // Without the ratio a painter would take each device pixel for a logical one and draw the
    // picture too large.
    image.setDevicePixelRatio(devicePixelRatio);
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
    // Static, so that the reference returned for an unknown scheme stays valid; drawing this null
    // image paints nothing.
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

void TSchemePictures::Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const
{
    painter.drawImage(topLeft, ForScheme(scheme));
}
