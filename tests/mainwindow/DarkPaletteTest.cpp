// Every text the student reads, measured under the dark palettes of the
// desktops a student gets: KDE's Breeze Dark and GNOME's Adwaita-dark (the
// colours typed from their published schemes), and under the light one the
// windows were designed on.
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <optional>

#include "MainFormFixture.h"
#include "chart/ChartPage.h"
#include "chart/Pngr.h"
#include "help/HelpBrowser.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "mainwindow/CaptionPanel.h"
#include "mainwindow/ResultsCellDelegate.h"
#include "mainwindow/StringGrid.h"
#include "platform/Contrast.h"

namespace {

struct TScheme {
    const char* name;
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link;
};

// Plasma 5.27's BreezeDark.colors (Window, View, Button, Selection) and GTK
// 3.24's Adwaita-dark as Qt's gtk3 theme maps it; Fusion's own light palette.
const TScheme Schemes[] = {
    {"BreezeDark", {42, 46, 50}, {252, 252, 252}, {27, 30, 32}, {35, 38, 41}, {252, 252, 252}, {49, 54, 59},
     {252, 252, 252}, {61, 174, 233}, {252, 252, 252}, {29, 153, 243}},
    {"AdwaitaDark", {0x35, 0x35, 0x35}, {0xee, 0xee, 0xec}, {0x2d, 0x2d, 0x2d}, {0x35, 0x35, 0x35},
     {0xff, 0xff, 0xff}, {0x35, 0x35, 0x35}, {0xee, 0xee, 0xec}, {0x15, 0x53, 0x9e}, {0xff, 0xff, 0xff},
     {0x35, 0x84, 0xe4}},
    {"Light", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
};

void PrintTo(const TScheme& scheme, std::ostream* os)
{
    *os << scheme.name;
}

QPalette PaletteOf(const TScheme& scheme)
{
    if (!scheme.window.isValid())
        return QApplication::style()->standardPalette();
    QPalette palette(scheme.button, scheme.window);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, scheme.windowText}, {QPalette::Base, scheme.base},
        {QPalette::AlternateBase, scheme.alternateBase}, {QPalette::Text, scheme.text},
        {QPalette::ButtonText, scheme.buttonText}, {QPalette::Highlight, scheme.highlight},
        {QPalette::HighlightedText, scheme.highlightedText}, {QPalette::Link, scheme.link},
        {QPalette::ToolTipBase, scheme.button}, {QPalette::ToolTipText, scheme.buttonText},
    };
    for (const auto& [role, colour] : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    return palette;
}

QImage Picture(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

QColor MostCommon(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                               return a.second < b.second;
                           })->first);
}

// The contrast of a text with its background as drawn: the glyphs' cores are
// the pixels that stand out most from the background; antialiased edges less.
double DrawnContrast(const QImage& image, const QRect& area, const QColor& background,
                     const std::function<bool(int, int)>& isText = {})
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!isText || isText(x, y))
                best = std::max(best, ContrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    return best;
}

class DarkPaletteTest : public MainFormTest, public ::testing::WithParamInterface<TScheme> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QApplication::setPalette(PaletteOf(GetParam()));
        MainFormTest::SetUp();
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        QApplication::setPalette(saved_);
    }

private:
    QPalette saved_;
};

} // namespace

TEST_P(DarkPaletteTest, TheStartCaptionAndTheBestVariantCommandCanBeRead)
{
    TCaptionPanel& caption = *ui().GridPanel;
    const QImage panel = Picture(caption);
    const QRect inside = panel.rect().adjusted(4, 4, -4, -4);
    EXPECT_GE(DrawnContrast(panel, inside, MostCommon(panel, inside)), LegibleContrast);

    RunWizard();
    QPushButton& best = *ui().Best1Btn;
    const QImage button = Picture(best);
    const QRect face = button.rect().adjusted(5, 5, -5, -5);
    EXPECT_GE(DrawnContrast(button, face, MostCommon(button, face)), LegibleContrast);
}

// The best row's mark is the exclusive-or the table has always drawn; a
// selected cell in it, and every marked cell on a dark palette, is written in
// a colour that the flip makes legible. On the light palette the unselected
// mark stays exactly as designed (dark cyan on light red, 3.8:1).
TEST_P(DarkPaletteTest, TheBestRowsMarkedCellsCanBeReadSelectedOrNot)
{
    form->resize(1400, 600);
    RunWizard();
    TStringGrid& grid = form->Grid();
    form->Best1BtnClick();
    const QModelIndex selected = grid.model()->index(HighlightRow - 1, 2);
    grid.setCurrentIndex(selected);
    grid.selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
    const QImage cells = Picture(*grid.viewport());
    const QPalette& palette = grid.palette();
    const QColor flip = HighlightXorColour;
    const auto flipped = [&](const QColor& c) { return QColor::fromRgb((c.rgb() ^ flip.rgb()) | 0xff000000u); };

    const QRect cell = grid.visualRect(selected).adjusted(1, 1, -1, -1);
    EXPECT_EQ(MostCommon(cells, cell), flipped(palette.color(QPalette::Highlight))) << "the mark over the selection";
    EXPECT_GE(DrawnContrast(cells, cell, MostCommon(cells, cell)), LegibleContrast);

    const QRect plain = grid.visualRect(grid.model()->index(HighlightRow - 1, 5)).adjusted(1, 1, -1, -1);
    EXPECT_EQ(MostCommon(cells, plain), flipped(palette.color(QPalette::Base)));
    if (std::string(GetParam().name) != "Light") {
        EXPECT_GE(DrawnContrast(cells, plain, MostCommon(cells, plain)), LegibleContrast);
    }
}

// Only the texts of the chart follow the palette: where a picture under the
// light palette differs, inside the chart's own background, there is text.
TEST_P(DarkPaletteTest, TheChartsTicksAxisNamesAndLegendCanBeRead)
{
    RunWizard();
    ui().Notebook->setCurrentWidget(ui().ChartTab);
    TPnGraph& chart = *form->ChartPage().ICGraph;
    ASSERT_TRUE(chart.isVisible());
    const QImage shown = Picture(chart);
    const QPalette own = chart.palette();
    chart.setPalette(QApplication::style()->standardPalette());
    const QImage light = Picture(chart);
    chart.setPalette(own);
    const TPlotGeometry g = chart.Geometry();
    const QRect inside(QPoint(g.b + 1, g.b + 1), QPoint(g.W - g.b - 3, g.H - g.b - 3));
    int textPixels = 0;
    const double contrast = DrawnContrast(shown, inside, chart.BgColor(), [&](int x, int y) {
        const bool text = shown.pixel(x, y) != light.pixel(x, y);
        textPixels += text ? 1 : 0;
        return text;
    });
    if (textPixels > 0) {
        EXPECT_GE(contrast, LegibleContrast);
    } else {
        EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), own.color(QPalette::WindowText));
    }
}

// Each run of text of every page of the help, on the background it is laid on:
// its own, its paragraph's, its table cell's, or the page's.
TEST_P(DarkPaletteTest, EveryTextOfEveryHelpPageCanBeRead)
{
    THelpWindow help;
    QTextBrowser& browser = help.Browser();
    const QDir pages(QStringLiteral(":/help"));
    const QStringList names = pages.entryList({QStringLiteral("*.html")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        help.ShowPage(HelpPageUrl(name), nullptr);
        QTextDocument& document = *browser.document();
        const QColor page = browser.palette().color(QPalette::Base);
        const QColor text = browser.palette().color(QPalette::Text);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            std::optional<QColor> under;
            if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
                under = block.blockFormat().background().color();
            if (QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(block).currentFrame()); table && !under) {
                const QTextTableCellFormat cell = table->cellAt(block.position()).format().toTableCellFormat();
                if (cell.hasProperty(QTextFormat::BackgroundBrush))
                    under = cell.background().color();
            }
            for (auto run = block.begin(); !run.atEnd(); ++run) {
                const QTextFragment fragment = run.fragment();
                if (fragment.text().trimmed().isEmpty())
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                const QColor back = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color()
                                                                                     : under.value_or(page);
                const QColor fore = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                                     : text;
                EXPECT_GE(ContrastRatio(fore, back), LegibleContrast)
                    << name.toStdString() << ": «" << fragment.text().left(40).toStdString() << "» "
                    << fore.name().toStdString() << " on " << back.name().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, DarkPaletteTest, ::testing::ValuesIn(Schemes),
                         [](const auto& info) { return std::string(info.param.name); });
