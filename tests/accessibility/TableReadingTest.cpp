// What a screen reader is told about the main window's tables and chart, on
// the real window with the worked example finished.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "accessibility/AccessibleFactory.h"
#include "accessibility/Announcements.h"
#include "design/Maindef.h"
#include "tests/mainwindow/MainFormFixture.h"

namespace {

// The tests run the real main form through the wizard, then compare what the accessible interfaces
// and the last announcement say with what the grids and the chart hold.
class TableReading : public MainFormTest {
protected:
    static void SetUpTestSuite() { InstallAccessibility(); }

    // Row and column count from 0 here, row first, while TStringGrid::Cell takes the column first
    // and counts the data from 1. Accessible cell (k - 1, 12) is therefore grid cell (13, k).
    QAccessibleInterface* Cell(TStringGrid& grid, int row, int column)
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        return table->tableInterface()->cellAt(row, column);
    }
};

TEST_F(TableReading, EachRowsReadingStartsWithItsVariantNumber)
{
    RunWizard();
    for (int k = 1; k <= VariantCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Cell(form->Grid(), k - 1, 0)->text(QAccessible::Name),
                  QStringLiteral("№ вар. %1; Комп: %2").arg(k).arg(form->Grid().Cell(1, k)));
        // The other cells read as they show.
        EXPECT_EQ(Cell(form->Grid(), k - 1, 12)->text(QAccessible::Name), form->Grid().Cell(13, k));
    }
}

TEST_F(TableReading, ReferenceValuesAreReadWithTheirLabels)
{
    RunWizard();
    struct TCase {
        int row;
        const char* reading;
    };
    // Rows 0, 5 and 8 are headings and read as they stand; the others read as label, colon and
    // value, such as "X1=X2: 5".
    const TCase cases[] = {
        {0, "Параметры установки ИС, мм"},       {1, "Размер по оси X: 19.5"},
        {2, "Размер по оси Y: 6.8"},             {3, "Шаг установки по оси X: 22.5"},
        {4, "Шаг установки по оси Y: 12.5"},     {5, "Параметры соединителя, мм"},
        {8, "Краевые поля, мм"},                 {9, "X1=X2: 5"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Cell(form->Grid2(), c.row, 0)->text(QAccessible::Name), QString::fromUtf8(c.reading)) << c.row;
}

TEST_F(TableReading, TheBestVariantIsSaidInWordsAndBecomesTheCurrentCellInView)
{
    RunWizard();
    // Narrow enough that «Пок. кач.» lies beyond the right edge, as on a small screen.
    form->resize(640, 480);
    // Lets the resize reach the layout, so that the viewport measured below is already the narrow
    // one.
    QApplication::processEvents();
    TStringGrid& grid = form->Grid();
    // The model counts from 0: variant 10 is row 9, and grid column 13 is column 12.
    const QModelIndex quality = grid.model()->index(BestVariant - 1, 12);
    // Without this precondition the later check that the cell is in view could pass with no
    // scrolling at all.
    ASSERT_FALSE(grid.viewport()->rect().contains(grid.visualRect(quality))) << "the cell starts out of view";
    // click() does not move the focus by itself, so the button gets it first; the check after the
    // click then shows that marking the variant leaves it there.
    ui().Best1Btn->setFocus();

    ui().Best1Btn->click();

    ASSERT_EQ(BestVariant, 10);
    EXPECT_EQ(LastAnnouncement(*form), QStringLiteral("Наилучший вариант — № 10: плата 130x170, корпус 3М, K = 1.8824"));
    // CurrentCell counts like TStringGrid::Cell, so it gives 13 and 10 where the model index above
    // has 12 and 9.
    EXPECT_EQ(grid.CurrentCell().column, 13);
    EXPECT_EQ(grid.CurrentCell().row, 10);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(quality)));
    EXPECT_TRUE(grid.selectedItems().isEmpty()) << "the table shows no selection it did not show before";
    EXPECT_TRUE(ui().Best1Btn->hasFocus());
    for (int k = 1; k <= VariantCount; ++k)
        EXPECT_EQ(Cell(grid, k - 1, 5)->text(QAccessible::Description),
                  k == 10 ? QStringLiteral("наилучший вариант") : QString()) << k;
    // Only the stem of the Russian word for "red" is searched, which covers its various endings:
    // the description must not lean on a colour.
    EXPECT_FALSE(ui().Best1Btn->accessibleDescription().contains(QStringLiteral("красн")));

    // A new run takes the mark off, on the screen and for the reader.
    CancelWizard();
    // Row 9 is variant 10, the one that carried the description before the wizard was started
    // again and cancelled.
    EXPECT_EQ(Cell(grid, 9, 5)->text(QAccessible::Description), QString());
}

TEST_F(TableReading, TheCurrentCellIsSaidWhenTheTableGetsTheFocusBack)
{
    RunWizard();
    // Focus events reach a widget only in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TStringGrid& grid = form->Grid();
    grid.SetCurrentCell({4, 3});
    // The focus has to leave the grid first: setFocus on a widget that already has it sends no
    // focus event, and nothing would be announced.
    ui().Best1Btn->setFocus(Qt::TabFocusReason);

    grid.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    // Cell {4, 3} is column 4, row 3: the column's heading and value come first, then the number
    // of the variant.
    EXPECT_EQ(LastAnnouncement(*form), QStringLiteral("Nx: %1; № вар. 3").arg(grid.Cell(4, 3)));
}

TEST_F(TableReading, TheChartIsATabStopWithASummaryOfWhatItShows)
{
    RunWizard();
    TChartPage& chart = form->ChartPage();
    // Tests the Tab bit alone, so a policy that also takes the focus on a click passes.
    EXPECT_TRUE(chart.ICGraph->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(chart.ICGraph->accessibleDescription(), QString()) << "nothing drawn yet";
    chart.PakCombo->setCurrentIndex(0);
    chart.YSpin->setValue(2);
    chart.XSpin->setValue(3);
    form->RefreshChart();
    const QString summary = chart.ICGraph->accessibleDescription();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Типы корпусов: ") + chart.PakCombo->itemText(0).simplified()))
        << summary.toStdString();
    // The Y count stands first, as on the page: YSpin 2 and XSpin 3 give "2 Х 3".
    EXPECT_TRUE(summary.contains(QStringLiteral("число ИС: 2 Х 3"))) << summary.toStdString();
    // With no series the loop below would check nothing and still pass.
    ASSERT_GE(chart.ICGraph->SeriesCount(), 1);
    for (int s = 1; s <= chart.ICGraph->SeriesCount(); ++s)
        EXPECT_TRUE(summary.contains(chart.ICGraph->Series(s).Name.trimmed() + QStringLiteral(": "))) << s;
    // The list of pairs tells its choice.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart.PakCombo)->text(QAccessible::Value),
              chart.PakCombo->itemText(0));
}

} // namespace
