// The pictures compiled in by the `resources` library: each one is reachable
// under :/artwork/, is a valid SVG of the size the wizard expects, and draws
// a line picture (some ink, far from a filled box).
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <string>

#include "resources/artwork/Artwork.h"

namespace {

struct Picture {
    const char* path;
    int width;
    int height;
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.path; }

// Renders the picture at its default size onto white.
QImage Render(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Share of dark pixels (grey level below 128) inside rect.
double DarkShare(const QImage& image, const QRect& rect)
{
    long dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return double(dark) / (double(rect.width()) * rect.height());
}

class LinePicture : public ::testing::TestWithParam<Picture> {};

TEST_P(LinePicture, IsInTheResources)
{
    QFile file(QString::fromLatin1(GetParam().path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));
}

TEST_P(LinePicture, LoadsWithItsExactSize)
{
    QSvgRenderer renderer(QString::fromLatin1(GetParam().path));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, GetParam().width, GetParam().height));
}

TEST_P(LinePicture, DrawsLinesNotABox)
{
    QSvgRenderer renderer(QString::fromLatin1(GetParam().path));
    ASSERT_TRUE(renderer.isValid());
    const QImage image = Render(renderer, renderer.defaultSize());
    const double share = DarkShare(image, image.rect());
    EXPECT_GT(share, 0.02);
    EXPECT_LT(share, 0.40);
    // The background is white: the corners carry no ink.
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), QColor(Qt::white).rgb());
}

INSTANTIATE_TEST_SUITE_P(Artwork, LinePicture,
                         ::testing::Values(Picture{":/artwork/schemes.svg", 370, 230},
                                           Picture{":/artwork/scheme1.svg", 170, 150},
                                           Picture{":/artwork/scheme3.svg", 170, 150},
                                           Picture{":/artwork/scheme4.svg", 170, 150},
                                           Picture{":/artwork/scheme5.svg", 170, 150}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             // ":/artwork/scheme1.svg" -> "scheme1"
                             std::string name = info.param.path;
                             name = name.substr(name.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

TEST(Artwork, SchemesPictureShowsFourSchemes)
{
    QSvgRenderer renderer(QString::fromLatin1(artwork::kSchemesPicture));
    ASSERT_TRUE(renderer.isValid());
    const QImage image = Render(renderer, renderer.defaultSize());
    // I, III in the upper row, IV, V in the lower one: each quarter is drawn.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const QRect quarter(col * 185, row * 115, 185, 115);
            const double share = DarkShare(image, quarter);
            EXPECT_GT(share, 0.02) << "quarter " << row << "," << col;
            EXPECT_LT(share, 0.40) << "quarter " << row << "," << col;
        }
    }
}

TEST(Artwork, SchemePicturePaths)
{
    EXPECT_EQ(artwork::SchemePicture(1), QStringLiteral(":/artwork/scheme1.svg"));
    EXPECT_EQ(artwork::SchemePicture(3), QStringLiteral(":/artwork/scheme3.svg"));
    EXPECT_EQ(artwork::SchemePicture(4), QStringLiteral(":/artwork/scheme4.svg"));
    EXPECT_EQ(artwork::SchemePicture(5), QStringLiteral(":/artwork/scheme5.svg"));
    EXPECT_TRUE(artwork::SchemePicture(2).isEmpty());
    EXPECT_TRUE(artwork::SchemePicture(0).isEmpty());
    for (int scheme : {1, 3, 4, 5}) {
        QSvgRenderer renderer(artwork::SchemePicture(scheme));
        EXPECT_TRUE(renderer.isValid()) << scheme;
        EXPECT_EQ(renderer.defaultSize(), QSize(artwork::kSchemeWidth, artwork::kSchemeHeight));
    }
}

// The icon as the build renders it for the window icon: on transparency.
QImage RenderOnTransparent(QSvgRenderer& renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The board fills most of the square, the corners stay transparent.
void ExpectIconShape(const QImage& image)
{
    const int side = image.width();
    long opaque = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) > 200)
                ++opaque;
    EXPECT_GT(opaque, side * side / 2) << side;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << side;
}

TEST(Artwork, AppIconIsSquareAndScalable)
{
    QSvgRenderer renderer(QString::fromUtf8(LR1_APP_ICON_SVG));
    ASSERT_TRUE(renderer.isValid());
    const QSize size = renderer.defaultSize();
    EXPECT_EQ(size.width(), size.height());
    for (int side : {16, 32, 256})
        ExpectIconShape(RenderOnTransparent(renderer, side));
}

// The window icon's bitmaps are the scalable icon rendered at build time.
TEST(Artwork, WindowIconBitmapsAreTheIconAtTheirSides)
{
    QSvgRenderer renderer(QString::fromUtf8(LR1_APP_ICON_SVG));
    ASSERT_FALSE(artwork::AppIconBitmaps().empty());
    int previousSide = 0;
    for (const artwork::TIconBitmap& bitmap : artwork::AppIconBitmaps()) {
        EXPECT_GT(bitmap.side, previousSide);
        previousSide = bitmap.side;
        const QImage compiled(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.side, bitmap.side,
                              QImage::Format_ARGB32_Premultiplied);
        ExpectIconShape(compiled);
        EXPECT_EQ(compiled, RenderOnTransparent(renderer, bitmap.side)) << bitmap.side;
    }
    EXPECT_GE(previousSide, 64);
}

}  // namespace
