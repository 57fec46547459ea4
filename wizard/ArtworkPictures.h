// The program's drawings, kept as SVG resources and turned into opaque bitmaps
// of a fixed size, as sharp as the screen allows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

#include "resources/artwork/Artwork.h"

class QPainter;
class QPoint;

// An opaque white image of size logical pixels at the device pixel ratio, with
// the drawing stretched over all of it. A missing drawing leaves it white.
QImage RenderArtwork(const QString& resourcePath, QSize size, qreal devicePixelRatio);

// How the picture of a layout scheme is put into a sketch, 170 × 150 from its
// top-left corner: the screen copies a bitmap, paper takes the drawing itself.
class ISchemeArt {
public:
    virtual ~ISchemeArt() = default;
    virtual void Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const = 0;
};

// The pictures of the layout schemes that variants carry, 170 × 150 each.
class TSchemePictures : public ISchemeArt {
public:
    static constexpr QSize PictureSize{artwork::kSchemeWidth, artwork::kSchemeHeight};

    explicit TSchemePictures(qreal devicePixelRatio);
    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    // Scheme 1, 3, 4 or 5; a null image for any other number.
    const QImage& ForScheme(int32_t scheme) const;
    // Copies the picture unscaled; it replaces what lies beneath.
    void Draw(QPainter& painter, QPoint topLeft, int32_t scheme) const override;

private:
    qreal devicePixelRatio_;
    QImage V1Image;
    QImage V3Image;
    QImage V4Image;
    QImage V5Image;
};
