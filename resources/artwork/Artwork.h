// Resource paths of the pictures that the `resources` library compiles into
// the program (see resources/CMakeLists.txt).  Read them with QImageReader,
// which renders an SVG at the size asked for.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace artwork {

// Image1 of the wizard page "Чертеж компоновок": the layout schemes I, III,
// IV and V, 370 x 230 pixels.
inline constexpr char kSchemesPicture[] = ":/artwork/schemes.svg";

// The application icon rendered at build time at a few sides: what the window
// icon is made of. The pixels are premultiplied ARGB, side x side of them,
// line by line.
struct TIconBitmap {
    int side;
    const uint32_t* pixels;
};
std::span<const TIconBitmap> AppIconBitmaps();

// Default sizes of the pictures, in pixels.
inline constexpr int kSchemesWidth = 370;
inline constexpr int kSchemesHeight = 230;
inline constexpr int kSchemeWidth = 170;
inline constexpr int kSchemeHeight = 150;

// V1Image, V3Image, V4Image or V5Image: the 170 x 150 sketch of one layout
// scheme, ":/artwork/scheme<N>.svg" for N = 1, 3, 4, 5; an empty string for
// any other number (there is no picture for scheme 2).
QString SchemePicture(int layoutScheme);

}  // namespace artwork
