// The program's drawings, kept as SVG resources and turned into opaque bitmaps
// of a fixed size, as sharp as the screen allows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

#include "Artwork.h"

// An opaque white image of size logical pixels at the device pixel ratio, with
// the drawing stretched over all of it. A missing drawing leaves it white.
QImage RenderArtwork(const QString& resourcePath, QSize size, qreal devicePixelRatio);

// The pictures of the layout schemes that variants carry, 170 × 150 each.
class TSchemePictures {
public:
    static constexpr QSize PictureSize{artwork::kSchemeWidth, artwork::kSchemeHeight};

    explicit TSchemePictures(qreal devicePixelRatio);
    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    // Scheme 1, 3, 4 or 5; a null image for any other number.
    const QImage& ForScheme(int32_t scheme) const;

private:
    qreal devicePixelRatio_;
    QImage V1Image;
    QImage V3Image;
    QImage V4Image;
    QImage V5Image;
};
