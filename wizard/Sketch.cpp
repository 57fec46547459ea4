/*
 * Composes three lines of text from a variant's record in the design store and paints them in a
 * framed white area above the picture of its layout scheme. The painting takes its lines from the
 * same function that gives them to other callers, so drawn and spoken descriptions agree. The
 * caller supplies the font, whose height sets the line spacing, and the source of the scheme
 * pictures.
 */
#include "Sketch.h"

#include <QFontMetrics>
#include <QPainter>

#include "ArtworkPictures.h"
#include "design/Maindef.h"
#include "design/VariantTexts.h"

namespace {

// The three text lines above the scheme picture of a variant.
constexpr char kVariantPrefix[] = "Вариант: ";
constexpr char kBoardPrefix[] = ",  Плата: ";
constexpr char kConnectorPrefix[] = ",  Разъем: ";
constexpr char kOnHorizontalSide[] = "на гориз. стороне";
constexpr char kOnVerticalSide[] = "на верт. стороне";
constexpr char kPackagePrefix[] = "Пакет ячеек: (";
constexpr char kClose[] = ")";
constexpr char kHousingPrefix[] = ", Корпус: ";
constexpr char kSchemePrefix[] = "Вариант компоновки №";
constexpr char kPlugIn[] = " (разъемная)";
constexpr char kBook[] = " (книжная)";

constexpr int kTextLeft = 10;
constexpr int kPictureBottomGap = 10;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

std::array<QString, 3> SketchLines(int32_t variant)
{
    // The variant number is itself the index into Variants. at() throws std::out_of_range beyond
    // the end, and for a negative number too, since the cast makes it huge.
    const TLayoutVariant& rec = Variants.at(static_cast<size_t>(variant));

    const QString line1 = kVariantPrefix + Text(IntText(variant)) + kBoardPrefix + Text(BoardSizeText(rec.BoardSizeIndex))
                          + kConnectorPrefix
                          + (rec.ConnectorHorizontal ? kOnHorizontalSide : kOnVerticalSide);
    // The housing name keeps its trailing blanks.
    const QString line2 = kPackagePrefix + Text(DimensionsText(rec.PackageL, rec.PackageH, rec.PackageB)) + kClose
                          + kHousingPrefix + Text(HousingText(rec.HousingIndex));
    // Construction type 1 is named plug-in; any other value is named book.
    const QString line3 = kSchemePrefix + Text(IntText(rec.LayoutScheme))
                          + (rec.ConstructionType == 1 ? kPlugIn : kBook);
    return {line1.left(SketchLineLength), line2.left(SketchLineLength), line3.left(SketchLineLength)};
}

void PaintSketch(QPainter& painter, QSize area, const QFont& font, const ISchemeArt& pictures, int32_t variant)
{
    const int w = area.width();
    const int h = area.height();

    // Frame: white inside a black outline over all but the last row and column.
    painter.fillRect(QRect(0, 0, w - 1, h - 1), Qt::white);
    // A one-pixel outline reaches one column and row beyond the rectangle's size, hence w - 2
    // against the fill's w - 1: at width 100 both end at column 98.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, w - 2, h - 2));

    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int t = metrics.height();
    const std::array<QString, 3> lines = SketchLines(variant);
    for (int k = 1; k <= 3; ++k) {
        const QString& line = lines.at(static_cast<size_t>(k - 1));
        // Line k starts k line heights down, leaving one blank line on top: with a height of 15
        // the tops are 15, 30 and 45.
        const QPoint topLeft(kTextLeft, k * t);
        painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(line), t)), Qt::white);
        // drawText places the baseline, so the ascent is added to keep the glyphs within the strip
        // just filled.
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), line);
    }

    // Centred across and set 10 pixels above the bottom: a picture 200 wide in an area of 300
    // starts at 50. Drawn last, it covers the text where a low area makes them meet.
    const QSize p = TSchemePictures::PictureSize;
    pictures.Draw(painter, QPoint((w - p.width()) / 2, h - p.height() - kPictureBottomGap),
                  Variants.at(static_cast<size_t>(variant)).LayoutScheme);
}

void VarPicturePaint(QPainter& painter, QSize area, const QFont& font, const ISchemeArt& pictures)
{
    PaintSketch(painter, area, font, pictures, SketchVariant);
}
