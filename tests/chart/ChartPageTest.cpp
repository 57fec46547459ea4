// The page "График": its controls as designed, and RefreshChart with
// its worked examples. Range values that RefreshChart computes (trunc * s - s)
// are compared with a tolerance; integers and the assigned steps exactly.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "chart/AreaChart.h"
#include "chart/ChartPage.h"
#include "design/Maindef.h"

namespace {

// An absolute bound: it leaves room for rounding in values of about 0.1 to 3, yet lies far below
// the smallest axis step checked, 0.1.
constexpr long double Tolerance = 1e-15L;

// Most tests set the counts and the pair through Refresh, then read the graph's range and series
// and the global arrays such as Pins1H and Area1H. These arrays outlive the page, so SetUp resets
// the store before each test. The page is a member and is therefore built before SetUp runs.
class ChartPageTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDesignStore(); }

    // Chooses the item as the user would (the programme's RefreshChart follows the
    // signal; here the test calls the page's part of it).
    void Refresh(int item, int nX, int nY)
    {
        // The counts have to be in place before RefreshChart, which reads them when it is called;
        // setting a spin box recalculates nothing by itself.
        page.XSpin->setValue(nX);
        page.YSpin->setValue(nY);
        page.PakCombo->setCurrentIndex(item);
        page.RefreshChart(true);
    }

    // Formats the tick values with the graph's own precision. Comparing the texts keeps rounding
    // in the last digits of the values out of the tests.
    std::vector<QString> YLabels() const
    {
        std::vector<QString> labels;
        for (const long double y : page.ICGraph->YTickValues())
            labels.push_back(TPnGraph::TickLabel(y, page.ICGraph->PrecisionY()));
        return labels;
    }

    std::vector<QString> XLabels() const
    {
        std::vector<QString> labels;
        for (const long double x : page.ICGraph->XTickValues())
            labels.push_back(TPnGraph::TickLabel(x, page.ICGraph->PrecisionX()));
        return labels;
    }

    TChartPage page;
};

// Paints straight into an image, without a paint event. The fill is none of the graph's design
// colours, so a pixel that still has it was not painted.
QImage Render(TPnGraph& graph)
{
    QImage image(graph.size(), QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QPainter painter(&image);
    graph.Paint(painter);
    return image;
}

} // namespace

// ---- The controls as designed.

TEST_F(ChartPageTest, InputsInICPanel)
{
    EXPECT_EQ(page.Label1->text(), QStringLiteral("Число ИС:"));
    EXPECT_EQ(page.Label1->pos(), QPoint(10, 13));
    EXPECT_EQ(page.YSpin->geometry(), QRect(88, 8, 41, 26));
    // Given by its code because the letter looks just like a Latin X.
    EXPECT_EQ(page.Label2->text(), QString(QChar(0x0425))); // Cyrillic capital Ha
    EXPECT_EQ(page.Label2->pos(), QPoint(142, 13));
    EXPECT_EQ(page.XSpin->geometry(), QRect(160, 8, 41, 26));
    EXPECT_EQ(page.Label3->text(), QStringLiteral("Типы корпусов:"));
    EXPECT_EQ(page.Label3->pos(), QPoint(232, 13));
    EXPECT_EQ(page.PakCombo->pos(), QPoint(346, 9));
    EXPECT_EQ(page.PakCombo->height(), 24);
    for (QSpinBox* spin : {page.XSpin, page.YSpin}) {
        // The whole int range is accepted, so zero and negative counts can reach RefreshChart;
        // later tests use both ends.
        EXPECT_EQ(spin->minimum(), INT_MIN);
        EXPECT_EQ(spin->maximum(), INT_MAX);
        EXPECT_EQ(spin->value(), 0);
        EXPECT_EQ(spin->parentWidget(), page.ICPanel);
    }
    EXPECT_EQ(page.ICPanel->height(), 41);
}

TEST_F(ChartPageTest, PakComboListsTheFivePairsWithNoneChosen)
{
    const QStringList items{QStringLiteral("2102 и 4105 (14 выводов)"), QStringLiteral("2103 и 4112 (16 выводов)"),
                            QStringLiteral("2103 и 5117 (16 выводов)"), QStringLiteral("4112 и 5117 (16 выводов)"),
                            QStringLiteral("2120 и 5122 (24 вывода)")};
    // The loop below indexes both lists, so a different count ends the test here.
    ASSERT_EQ(page.PakCombo->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(page.PakCombo->itemText(i), items[i]);
    EXPECT_EQ(page.PakCombo->currentIndex(), -1);
    EXPECT_FALSE(page.PakCombo->isEditable());
    // "Arial Cyr" stands for Liberation Sans.
    EXPECT_EQ(QFontInfo(page.PakCombo->font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(page.PakCombo->font().pixelSize(), 13);
    QStyleOptionViewItem option;
    EXPECT_EQ(page.PakCombo->itemDelegate()->sizeHint(option, page.PakCombo->model()->index(0, 0)).height(), 16);
}

// The closed field shows the chosen pair whole: at its designed 170 pixels it
// cut "2102 и 4105 (14 выводов)" after "выводо". It grows to the right only,
// where nothing stands.
TEST_F(ChartPageTest, PakComboShowsTheLongestPairWhole)
{
    QComboBox& combo = *page.PakCombo;
    EXPECT_GE(combo.width(), 170);
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    // The room for text is narrower than the combo box, which also holds the arrow and the frame.
    // The style is asked for the edit field so that the comparison uses the real room.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QFontMetrics metrics(combo.font());
    // In a proportional font the item with the most characters need not be the widest, so the
    // pixels of each one are measured.
    for (int i = 0; i < combo.count(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(combo.itemText(i)), field.width()) << combo.itemText(i).toStdString();
    // The element type is spelled out because labels and spin boxes are different classes, from
    // which no common type would be deduced.
    for (const QWidget* other : std::initializer_list<const QWidget*>{page.Label1, page.YSpin, page.Label2, page.XSpin, page.Label3})
        EXPECT_FALSE(combo.geometry().intersects(other->geometry())) << other->objectName().toStdString();
}

TEST_F(ChartPageTest, ICGraphDesignSettings)
{
    TPnGraph& graph = *page.ICGraph;
    EXPECT_EQ(graph.parentWidget(), page.Panel2);
    EXPECT_EQ(graph.BevelOuter(), TPanelBevel::Raised);
    EXPECT_EQ(graph.BevelInner(), TPanelBevel::Lowered);
    EXPECT_EQ(graph.BevelWidth(), 1);
    EXPECT_EQ(graph.BorderWidth(), 10);
    // The two bevels of width 1 and the border width add up: 1 + 1 + 10 = 12.
    EXPECT_EQ(graph.FrameInset(), 12);
    EXPECT_EQ(QFontInfo(graph.font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(graph.font().pixelSize(), 13);
    EXPECT_EQ(graph.toolTip(), QStringLiteral("Выберите в верхней части окна типы корпусов\nдля построения графика"));
    EXPECT_EQ(graph.MinX(), 0.0L);
    EXPECT_EQ(graph.MaxX(), 30.0L);
    EXPECT_EQ(graph.StepX(), 2.0L);
    EXPECT_EQ(graph.MinY(), 0.0L);
    EXPECT_EQ(graph.MaxY(), 1.0L);
    // The step is assigned, not computed, so it is compared exactly. The L suffix matters: a plain
    // 0.1 is a double and differs where long double is more precise.
    EXPECT_EQ(graph.StepY(), 0.1L);
    EXPECT_EQ(graph.PrecisionX(), 0);
    EXPECT_EQ(graph.PrecisionY(), 1);
    EXPECT_EQ(graph.LabelX(), QStringLiteral("Nвыв"));
    EXPECT_EQ(graph.LabelY(), QStringLiteral("S, дм2"));
    EXPECT_TRUE(graph.DrawGrid());
    EXPECT_EQ(graph.GridColor(), QColor(128, 128, 128));
    EXPECT_EQ(graph.AxeColor(), QColor(255, 0, 0));
    EXPECT_EQ(graph.AxeWidth(), 1);
    EXPECT_EQ(graph.TickSize(), 6);
    EXPECT_EQ(graph.GraphBorder(), 30);
    EXPECT_EQ(graph.BgColor(), QColor(255, 255, 255));
    EXPECT_TRUE(graph.GlobalLabel().isEmpty());
    EXPECT_EQ(graph.SeriesCount(), 0);
    EXPECT_EQ(page.Panel2->BevelOuter(), TPanelBevel::None);
    EXPECT_EQ(page.Panel2->BorderWidth(), 15);
}

TEST_F(ChartPageTest, ResultControlsHiddenUntilShown)
{
    // A fixed size lets the expected rectangles below be worked out by hand.
    page.resize(640, 420);
    page.show();
    EXPECT_FALSE(page.ICPanel->isVisible());
    EXPECT_FALSE(page.ICGraph->isVisible());
    EXPECT_TRUE(page.Panel2->isVisible());
    EXPECT_EQ(page.Panel2->geometry(), QRect(0, 0, 640, 420)); // a hidden ICPanel takes no room
    EXPECT_EQ(Render(*page.ICGraph).pixel(100, 100), qRgb(1, 2, 3)); // a hidden graph draws nothing

    page.ShowResultControls();
    // The newly shown controls get their places from the layout, which is given the chance to run
    // before geometry is read.
    QApplication::processEvents();
    EXPECT_TRUE(page.ICPanel->isVisible());
    EXPECT_TRUE(page.ICGraph->isVisible());
    EXPECT_EQ(page.ICPanel->geometry(), QRect(0, 0, 640, 41));
    // The panel's 41 pixels come off the top, leaving 420 - 41 = 379. Less 15 on each side, the
    // graph gets 610 by 349.
    EXPECT_EQ(page.Panel2->geometry(), QRect(0, 41, 640, 420 - 41));
    EXPECT_EQ(page.ICGraph->geometry(), QRect(15, 15, 640 - 30, 420 - 41 - 30)); // border width 15
}

TEST_F(ChartPageTest, AccessibleNamesHintsAndATabOrderFromLeftToRight)
{
    for (QWidget* w : std::vector<QWidget*>{page.YSpin, page.XSpin, page.PakCombo, page.ICGraph, page.ICPanel,
                                            page.Panel2})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    // Only ICGraph has a hint; the inputs show none of their own.
    for (QWidget* w : std::vector<QWidget*>{page.YSpin, page.XSpin, page.PakCombo})
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(page.Label1->buddy(), page.YSpin);
    EXPECT_EQ(page.Label2->buddy(), page.XSpin);
    EXPECT_EQ(page.Label3->buddy(), page.PakCombo);

    // The next focusable control after each one, its own children skipped.
    const auto next = [](QWidget* from) {
        // Walks the focus chain until it comes back to its start; if no other Tab stop is found,
        // the start itself is returned. A spin box has its line edit in the chain, which is why
        // children are skipped.
        for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
            if (!from->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                return w;
        return from;
    };
    EXPECT_EQ(next(page.YSpin), page.XSpin);
    EXPECT_EQ(next(page.XSpin), page.PakCombo);
}

TEST_F(ChartPageTest, ChoosingAnItemEmitsPakComboChanged)
{
    QSignalSpy changed(&page, &TChartPage::PakComboChanged);
    // A choice made in code must not count as one made by the user, or setting up the page would
    // already trigger a refresh.
    page.PakCombo->setCurrentIndex(2); // not the user's choice
    EXPECT_EQ(changed.count(), 0);
    page.ShowResultControls();
    page.show();
    page.PakCombo->setFocus();
    // The Down key moves the choice from item 2 to item 3, and this one step gives exactly one
    // signal.
    QTest::keyClick(page.PakCombo, Qt::Key_Down);
    EXPECT_EQ(page.PakCombo->currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);
}

// ---- RefreshChart.

TEST_F(ChartPageTest, DesignStateWithoutAChosenPair)
{
    page.ShowResultControls();
    page.RefreshChart(true); // no item chosen: the design state stays
    EXPECT_EQ(page.ICGraph->SeriesCount(), 0);
    // The range is 0 to 30 in steps of 2: the lower end has a label on this axis, the upper end
    // has none. On the Y axis below neither 0 nor 1.0 is labelled.
    EXPECT_EQ(XLabels(), (std::vector<QString>{"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22",
                                               "24", "26", "28"}));
    EXPECT_EQ(YLabels(), (std::vector<QString>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}));
    EXPECT_EQ(page.ICGraph->Geometry().X0, page.ICGraph->Geometry().L);
    EXPECT_EQ(page.ICGraph->Geometry().Y0, page.ICGraph->Geometry().B);
}

TEST_F(ChartPageTest, NothingHappensWhileResultsAreNotReady)
{
    // A pair is chosen, so it is only the false argument that holds the refresh back.
    page.PakCombo->setCurrentIndex(0);
    // Choosing the item may itself have asked for a repaint; only requests made from here on
    // count.
    page.ICGraph->ResetRepaintRequestCount();
    page.RefreshChart(false);
    EXPECT_EQ(page.ICGraph->SeriesCount(), 0);
    EXPECT_EQ(page.ICGraph->MinX(), 0.0L);
    EXPECT_EQ(page.ICGraph->RepaintRequestCount(), 0);
    EXPECT_EQ(Pins1H[1], 0.0L);
}

TEST_F(ChartPageTest, WorkedExample)
{
    Refresh(0, 5, 4); // "2102 и 4105 (14 выводов)", 20 ICs
    TPnGraph& graph = *page.ICGraph;
    // The first point: SH = (4 * 22.5 + 19.5 + 10) * (3 * 12.5 + 6.8 + 25) * 0.0001.
    EXPECT_NEAR(Area1H[1], 119.5L * 69.3L * 0.0001L, Tolerance);
    EXPECT_EQ(Pins1H[1], 8.0L);
    // One step of 2 is left free on either side of the pins: 8 - 2 = 6 and 14 + 2 = 16.
    EXPECT_EQ(graph.MinX(), 6.0L);
    EXPECT_EQ(graph.MaxX(), 16.0L);
    // With s = 0.1 the lower bound is the smallest area cut to a multiple of s, less one s: 0.5 -
    // 0.1 = 0.4. The first point, 0.828135, lies well inside 0.4 to 1.2.
    EXPECT_NEAR(graph.MinY(), 0.4L, Tolerance);
    EXPECT_NEAR(graph.MaxY(), 1.2L, Tolerance);
    EXPECT_EQ(graph.StepY(), 0.1L);
    EXPECT_EQ(graph.StepX(), 2.0L);
    EXPECT_EQ(XLabels(), (std::vector<QString>{"6", "8", "10", "12", "14"}));
    EXPECT_EQ(YLabels(), (std::vector<QString>{"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1"}));
    EXPECT_EQ(graph.Geometry().X0, graph.Geometry().L);
    EXPECT_EQ(graph.Geometry().Y0, graph.Geometry().B);

    // The legend lists the four series in this order.
    ASSERT_EQ(graph.SeriesCount(), 4);
    const QStringList names{QStringLiteral("2102, гориз."), QStringLiteral("2102, верт."),
                            QStringLiteral("4105, гориз."), QStringLiteral("4105, верт.")};
    // Same order as the names: first package horizontal and vertical, then the second. The loop
    // counts series from 1 and these lists from 0.
    const std::vector<const TChartArray*> xs{&Pins1H, &Pins1V, &Pins2H, &Pins2V};
    const std::vector<const TChartArray*> ys{&Area1H, &Area1V, &Area2H, &Area2V};
    for (int i = 1; i <= 4; ++i) {
        const TSeriesEntry& s = graph.Series(i);
        EXPECT_EQ(s.Name, names[i - 1]);
        // The colour tells the package, blue for the first and red for the second; the line style
        // tells the layout, solid for horizontal and dashed for vertical.
        EXPECT_EQ(s.PenColor, i <= 2 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        EXPECT_EQ(s.PenStyle, i % 2 == 1 ? Qt::SolidLine : Qt::DashLine);
        EXPECT_EQ(s.PenWidth, 1);
        EXPECT_EQ(s.PointCount, i <= 2 ? 5 : 4); // 2102 has five rows, 4105 four
        // References to the store's arrays, from index 1, holding ten values.
        EXPECT_EQ(s.XValues, &(*xs[static_cast<std::size_t>(i - 1)])[1]);
        // Equal pointers show that the series reads the store's array in place. The arrays must
        // therefore outlive the series, and a refresh that rewrites them changes the points too.
        EXPECT_EQ(s.YValues, &(*ys[static_cast<std::size_t>(i - 1)])[1]);
        EXPECT_EQ(s.XCapacity, 10);
    }
}

TEST_F(ChartPageTest, AreasFollowTheFormulasInEveryRow)
{
    Refresh(0, 5, 4);
    int k = 0;
    for (const TIcPackage& row : PackageTable) {
        if (row.Name != "2102")
            continue;
        // Raised before use because the arrays are filled from index 1, in the order of the
        // package's rows in the table.
        ++k;
        // Five ICs across have four pitches between them, four down have three. The margins are 10
        // and 25, and 0.0001 turns square millimetres into square decimetres.
        const long double sh = ((4 * row.PitchX + row.SizeX) + 10) * ((3 * row.PitchY + row.SizeY) + 25) * 0.0001L;
        // For the vertical layout the counts and margins change places. With the first row's sizes
        // this is (3 * 22.5 + 19.5 + 25) * (4 * 12.5 + 6.8 + 10) = 112 * 66.8, or 0.74816 after
        // scaling.
        const long double sv = ((3 * row.PitchX + row.SizeX) + 25) * ((4 * row.PitchY + row.SizeY) + 10) * 0.0001L;
        EXPECT_EQ(Pins1H[k], row.Pins);
        EXPECT_EQ(Pins1V[k], row.Pins);
        EXPECT_NEAR(Area1H[k], sh, Tolerance);
        EXPECT_NEAR(Area1V[k], sv, Tolerance);
        EXPECT_EQ(AreaHorizontal(row, 5, 4), Area1H[k]);
    }
    // Shows that the loop did find the package's rows; with no match the checks inside would be
    // skipped unnoticed.
    EXPECT_EQ(k, 5);
}

TEST_F(ChartPageTest, WidePairRaisesStepYAndTheStepStaysRaised)
{
    Refresh(4, 5, 4); // "2120 и 5122 (24 вывода)"
    TPnGraph& graph = *page.ICGraph;
    EXPECT_EQ(graph.MinX(), 14.0L);
    EXPECT_EQ(graph.MaxX(), 26.0L);
    EXPECT_NEAR(graph.MinY(), 0.6L, Tolerance);
    EXPECT_NEAR(graph.MaxY(), 2.7L, Tolerance);
    // The range spans 2.1, more than 1, so the step goes up from 0.1. The bounds were still
    // rounded with the old step: 2.7 is no multiple of 0.2. The labels then run from 0.6 + 0.2 =
    // 0.8 up to 2.6.
    EXPECT_EQ(graph.StepY(), 0.2L);
    EXPECT_EQ(YLabels(), (std::vector<QString>{"0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4",
                                               "2.6"}));

    Refresh(0, 5, 4); // then "2102 и 4105 (14 выводов)" with the same counts
    // The smallest area, between 0.5 and 0.6, is now cut with s = 0.2: 0.4 - 0.2 = 0.2, where a
    // fresh page gives 0.4. The result of a refresh thus depends on those before it.
    EXPECT_NEAR(graph.MinY(), 0.2L, Tolerance);
    EXPECT_NEAR(graph.MaxY(), 1.2L, Tolerance);
    EXPECT_EQ(graph.StepY(), 0.2L);
    EXPECT_EQ(YLabels(), (std::vector<QString>{"0.4", "0.6", "0.8", "1.0"}));
}

TEST_F(ChartPageTest, StepYNeverShrinksDuringTheRun)
{
    Refresh(4, 10, 10); // areas up to about 10.8 square decimetres
    TPnGraph& graph = *page.ICGraph;
    EXPECT_EQ(graph.StepY(), 0.5L);
    Refresh(0, 5, 4); // with s = 0.5: 0 to 1.5, a range above 1 but not above 3
    // Exact comparison works here because multiples of 0.5 have no rounding in binary: the lower
    // bound is 0.5 - 0.5 = 0.
    EXPECT_EQ(graph.MinY(), 0.0L);
    EXPECT_EQ(graph.MaxY(), 1.5L);
    EXPECT_EQ(graph.StepY(), 0.5L);
}

TEST_F(ChartPageTest, StartCountsZero)
{
    // A count of 0 puts -1 pitches into the formula. The first row gives (-22.5 + 19.5 + 10) *
    // (-12.5 + 6.8 + 25) = 7 * 19.3, or 0.01351 after scaling, which is cut to 0 and widened by
    // 0.1 on the lower side.
    Refresh(0, 0, 0);
    TPnGraph& graph = *page.ICGraph;
    EXPECT_EQ(graph.MinX(), 6.0L);
    EXPECT_EQ(graph.MaxX(), 16.0L);
    EXPECT_NEAR(graph.MinY(), -0.1L, Tolerance);
    EXPECT_NEAR(graph.MaxY(), 0.1L, Tolerance);
    EXPECT_EQ(graph.StepY(), 0.1L);
    // For 2102 with nX = nY = 0, SH of 14 pins is below that of 8 pins.
    EXPECT_LT(Area1H[5], Area1H[1]);
}

TEST_F(ChartPageTest, PointCountsFollowThePackageRows)
{
    Refresh(1, 5, 4); // "2103 и 4112 (16 выводов)"
    TPnGraph& graph = *page.ICGraph;
    // The two packages of a pair may differ in their number of rows, so each series has its own
    // count: six points here, two for the other package.
    EXPECT_EQ(graph.Series(1).PointCount, 6); // 2103: six rows, the most
    EXPECT_EQ(graph.Series(2).PointCount, 6);
    EXPECT_EQ(graph.Series(3).PointCount, 2); // 4112: two rows
    EXPECT_EQ(graph.Series(4).PointCount, 2);
    EXPECT_EQ(Pins2H[1], 14.0L);
    EXPECT_EQ(Pins2H[2], 16.0L);
    EXPECT_EQ(graph.MinX(), 6.0L);
    EXPECT_EQ(graph.MaxX(), 18.0L);
}

TEST_F(ChartPageTest, EntriesBehindTheCountsKeepOlderValues)
{
    Refresh(1, 5, 4); // 2103: six rows into the first arrays
    // Kept for the comparison after the second refresh, which writes only entries 1 to 5 of this
    // array.
    const long double sixth = Area1H[6];
    Refresh(0, 5, 4); // 2102: five rows
    EXPECT_EQ(Area1H[6], sixth);
    // The 16 pins are left from 2103. Readers of the arrays must stop at the series' PointCount,
    // or they would take this entry for a point of 2102.
    EXPECT_EQ(Pins1H[6], 16.0L);
}

TEST_F(ChartPageTest, NewCountsWithoutANewChoiceChangeNothing)
{
    Refresh(0, 5, 4);
    const long double area = Area1H[1];
    page.XSpin->setValue(9);
    page.YSpin->setValue(9);
    // Gives anything queued by the spin boxes a chance to run, so a delayed recalculation would
    // show up too.
    QApplication::processEvents();
    EXPECT_EQ(Area1H[1], area);
    EXPECT_NEAR(page.ICGraph->MinY(), 0.4L, Tolerance);
}

TEST_F(ChartPageTest, SpinTextThatIsNotAnIntegerCountsAsZero)
{
    // The editor inside the spin box. Its setText is not held back by the validator, so texts that
    // could not be typed can be tried.
    auto* edit = page.XSpin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    page.XSpin->setValue(7);
    EXPECT_EQ(TChartPage::SpinValue(*page.XSpin), 7);
    edit->setText(QStringLiteral("abc"));
    EXPECT_EQ(TChartPage::SpinValue(*page.XSpin), 0);
    // A lone minus is what stands in the field while a negative number is being typed, so it can
    // be met in normal use.
    edit->setText(QStringLiteral("-"));
    EXPECT_EQ(TChartPage::SpinValue(*page.XSpin), 0);

    // RefreshChart reads the text: the same as counts of 0.
    page.YSpin->findChild<QLineEdit*>()->setText(QString());
    page.PakCombo->setCurrentIndex(0);
    // XSpin still holds the minus and YSpin is empty, so both counts are 0 and the range is the
    // one that counts of zero give.
    page.RefreshChart(true);
    EXPECT_NEAR(page.ICGraph->MinY(), -0.1L, Tolerance);
    EXPECT_NEAR(page.ICGraph->MaxY(), 0.1L, Tolerance);
}

TEST_F(ChartPageTest, RefreshRequestsARepaint)
{
    page.PakCombo->setCurrentIndex(0);
    // Reset after the item is chosen, so that only what RefreshChart requests is counted. The
    // check asks for at least one request, not for a fixed number.
    page.ICGraph->ResetRepaintRequestCount();
    page.RefreshChart(true);
    EXPECT_GT(page.ICGraph->RepaintRequestCount(), 0);
}

TEST_F(ChartPageTest, NegativeCountsNeverBreakThePaint)
{
    // A hidden graph draws nothing, so without this the loop would never get to the real drawing.
    page.ShowResultControls();
    page.resize(640, 420);
    // INT_MIN and INT_MAX are the ends the spin boxes accept, and one less than INT_MIN no longer
    // fits an int. With {1, 1} no pitch is left in the formulas. The page is shared by the cases,
    // so a raised StepY carries over to the next.
    for (const auto& [nX, nY] : std::vector<std::pair<int, int>>{{-5, 4}, {-100, -100}, {INT_MIN, INT_MAX}, {1, 1}}) {
        for (int item = 0; item < page.PakCombo->count(); ++item) {
            Refresh(item, nX, nY);
            const QImage image = Render(*page.ICGraph);
            // Getting here is the main result: Paint has come back for these counts.
            EXPECT_FALSE(image.isNull());
        }
    }
}

TEST(AreaChart, PairOfAnItemTakesCharactersOneToFourAndEightToEleven)
{
    // Counted from 1, "2120" fills characters 1 to 4, the joining " и " 5 to 7 and "5122" 8 to 11.
    // Items of the list must keep this form, with names of four characters.
    const TPackagePair pair = PackagePairOfItem(QStringLiteral("2120 и 5122 (24 вывода)"));
    EXPECT_EQ(pair.First, "2120");
    EXPECT_EQ(pair.Second, "5122");
}
