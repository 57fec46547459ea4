// The sketch of a variant: its three lines and its picture.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "wizard/ArtworkPictures.h"
#include "platform/Fonts.h"
#include "design/Maindef.h"
#include "wizard/Sketch.h"
#include "wizard/WizardFonts.h"

namespace {

// Checks the sketch in two ways: as the strings returned by SketchLines and as the pixels
// VarPicturePaint leaves in an image. Both draw on the global design store, which the fixture
// resets and fills before each test with one computed variant and one written by hand.
// SketchVariant picks the variant to be painted, while SketchLines takes its number as an
// argument. Pixel checks use logical coordinates and scale them by the device pixel ratio where
// the image is larger.
constexpr QSize kArea{360, 230};
constexpr QPoint kPictureAt{95, 70};
// Neither black nor white, the colours expected of the frame and the ground, so a pixel the
// painter did not touch can be told from both.
const QColor kBeneath(10, 200, 30);

// The worked example stored as the wizard stores it, computed for board row 1
// with the connector on the horizontal side and scheme 1.
TLayoutVariant WorkedExample()
{
    // ComputeVariant receives only the variant, so the IC, board, connector and control data must
    // be in the store before it is called.
    IcCount = 100;
    CurrentIc.SizeX = 19.5L;
    CurrentIc.SizeY = 6.8L;
    CurrentIc.PitchX = 22.5L;
    CurrentIc.PitchY = 12.5L;
    CurrentIc.Mass = 1.1L;
    CurrentIc.MarginX = 5.0L;
    BoardThickness = 1.0L;
    CellSpacing = 7.0L;
    ConnectorType = 1;
    CurrentConnector.Width = 22.5L;
    CurrentConnector.Height = 9.0L;
    CurrentConnector.Mass = 41.0L;
    CurrentControl.Width = 12.5L;
    CurrentControl.Height = 13.0L;
    CurrentControl.Mass = 10.0L;
    TLayoutVariant variant;
    // These four choices are the input. The package and housing sizes that the text lines show are
    // filled in by the computation.
    variant.BoardSizeIndex = 1;
    variant.ConnectorHorizontal = true;
    variant.ConstructionType = 1;
    variant.LayoutScheme = 1;
    // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(ComputeVariant(variant));
    return variant;
}

// Set by hand and not computed, so the sizes can be picked for their formatting: 123.46 has to be
// rounded, 90.5 keeps its decimal and 250.0 loses it.
TLayoutVariant BookVariant()
{
    TLayoutVariant variant;
    variant.BoardSizeIndex = 7;
    variant.ConnectorHorizontal = false;
    variant.ConstructionType = 2;
    variant.LayoutScheme = 4;
    variant.PackageL = 123.46L;
    variant.PackageH = 90.5L;
    variant.PackageB = 250.0L;
    variant.HousingIndex = 9;
    return variant;
}

// True for a null image as well, since its height is 0 and the loops do not run. The picture test
// therefore stops on both a blank and an absent artwork before comparing anything.
bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
        }
    }
    return true;
}

class Sketch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is global and outlives a test, so it is cleared first; WorkedExample() then
        // writes its inputs into it. Variants are numbered from 1.
        ResetDesignStore();
        Variants[1] = WorkedExample();
        Variants[2] = BookVariant();
        VariantCount = 2;
        SketchVariant = 1;
    }

    // The sketch drawn over an area that shows kBeneath before it is painted.
    QImage Render(qreal devicePixelRatio = 1.0)
    {
        // The size is in device pixels: 720x460 at ratio 2. With the ratio set on the image, the
        // painter still works in the logical 360x230.
        QImage image(kArea * devicePixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(kBeneath);
        QPainter painter(&image);
        VarPicturePaint(painter, kArea, font, TSchemePictures(devicePixelRatio));
        return image;
    }

    // Shared by Render() and the line height test, so the metrics measured there belong to the
    // font that was painted.
    QFont font = DesignFont(u"Arial Cyr", 11);
};

} // namespace

TEST_F(Sketch, WorkedExampleLines)
{
    const std::array<QString, 3> lines = SketchLines(1);
    EXPECT_EQ(lines[0], "Вариант: 1,  Плата: 110x135,  Разъем: на гориз. стороне");
    EXPECT_EQ(lines[1], "Пакет ячеек: (" "90x135x118)" ", Корпус: " "3М  " " (250x194x190.5)");
    EXPECT_EQ(lines[2], "Вариант компоновки №" "1" " (разъемная)");
}

// One decimal at most: 123.46 appears as 123.5, and 250.0 as 250 without a trailing zero.
TEST_F(Sketch, BookVariantOnTheVerticalSideWithFractions)
{
    const std::array<QString, 3> lines = SketchLines(2);
    EXPECT_EQ(lines[0], "Вариант: " "2" ",  Плата: " "75x170" ",  Разъем: " "на верт. стороне");
    EXPECT_EQ(lines[1], "Пакет ячеек: (" "123.5x90.5x250)" ", Корпус: " "2К   " " (319x194x124)");
    EXPECT_EQ(lines[2], "Вариант компоновки №" "4" " (книжная)");
}

TEST_F(Sketch, LinesAreCutAfterEightyCharacters)
{
    // Each size becomes "-123456789.3", 12 characters. The whole line then has 83 characters, so a
    // limit of eighty drops the last three.
    Variants[2].PackageL = Variants[2].PackageH = Variants[2].PackageB = -123456789.25L;
    Variants[2].HousingIndex = 5;
    const QString whole = QString("Пакет ячеек: (") + "-123456789.3x-123456789.3x-123456789.3)" + ", Корпус: "
                          + "3М  " + " (250x194x190.5)";
    // Without this the comparison could pass on a line short enough not to be cut.
    ASSERT_GT(whole.size(), SketchLineLength);
    EXPECT_EQ(SketchLines(2)[1], whole.left(SketchLineLength));
}

TEST_F(Sketch, FrameLeavesTheLastRowAndColumnUnpainted)
{
    const QImage image = Render();
    // The frame's last column is 358 and its last row 228 in an area of 360x230, which leaves
    // column 359 and row 229 in the backdrop colour.
    const int right = kArea.width() - 2;
    const int bottom = kArea.height() - 2;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
    // Every 37th pixel is sampled along the top and bottom edges, from 0 to 333.
    for (int x = 0; x <= right; x += 37) {
        EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(x, bottom), QColor(Qt::black));
    }
    for (int x = 0; x < kArea.width(); ++x)
        ASSERT_EQ(image.pixelColor(x, kArea.height() - 1), kBeneath) << x;
    for (int y = 0; y < kArea.height(); ++y)
        ASSERT_EQ(image.pixelColor(kArea.width() - 1, y), kBeneath) << y;
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(kPictureAt.x() - 1, kPictureAt.y() + 75), QColor(Qt::white));
}

TEST_F(Sketch, LinesStandOneLineHeightApartBelowTheTop)
{
    const QImage image = Render();
    const int t = QFontMetrics(font).height();
    // Columns start at 1 and end at 264, and rows are asked for from 1 on, so the black frame is
    // not mistaken for text.
    auto inkInRows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = 1; x < kPictureAt.x() + 170; ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(inkInRows(1, t)) << "nothing above the first line";
    // Line k fills the rows from k*t up to, but not including, (k+1)*t, which leaves one empty
    // line height at the top.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(inkInRows(k * t, (k + 1) * t)) << "line " << k;
    EXPECT_FALSE(inkInRows(4 * t, kPictureAt.y())) << "nothing between the lines and the picture";
}

// The parameter is the device pixel ratio.
class SketchPicture : public Sketch, public ::testing::WithParamInterface<qreal> {};

TEST_P(SketchPicture, IsTheSchemeOfTheVariantCopiedUnscaled)
{
    const qreal ratio = GetParam();
    for (const int variant : {1, 2}) {
        SketchVariant = variant;
        // A separate set loaded at the same ratio serves as the reference; Render() builds its
        // own.
        const TSchemePictures pictures(ratio);
        const QImage& scheme = pictures.ForScheme(Variants[static_cast<size_t>(variant)].LayoutScheme);
        ASSERT_EQ(scheme.size(), TSchemePictures::PictureSize * ratio);
        ASSERT_FALSE(AllWhite(scheme)) << "the artwork of variant " << variant << "'s scheme is missing";
        const QImage image = Render(ratio);
        // At ratio 2 the picture starts at device pixel (190, 140). Both images are brought to one
        // format below, so the comparison is about pixels and not storage.
        const QPoint origin = kPictureAt * ratio;
        EXPECT_EQ(image.copy(QRect(origin, scheme.size())).convertToFormat(QImage::Format_RGB32),
                  scheme.convertToFormat(QImage::Format_RGB32))
            << "variant " << variant;
    }
}

// Words stand in for the numbers because a test name cannot contain a decimal point.
INSTANTIATE_TEST_SUITE_P(AtPixelRatio, SketchPicture, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "One" : "Two"; });

TEST(SchemePictures, EachSchemeHasItsOwnPicture)
{
    const TSchemePictures pictures(1.0);
    EXPECT_TRUE(pictures.ForScheme(2).isNull()) << "no variant carries scheme 2";
    const std::array<int, 4> schemes{1, 3, 4, 5};
    // Starting j at i + 1 compares each pair once, six in all, so two schemes given the same
    // artwork are noticed.
    for (size_t i = 0; i < schemes.size(); ++i) {
        for (size_t j = i + 1; j < schemes.size(); ++j)
            EXPECT_NE(pictures.ForScheme(schemes[i]), pictures.ForScheme(schemes[j]))
                << schemes[i] << " and " << schemes[j];
    }
}
