// The results table and the reference table as the student reads them after a
// run of the wizard.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>
#include <vector>

#include "MainFormFixture.h"

namespace {

// Qt hands out a table cell's header cells as new interfaces that nobody owns;
// registering them gives them to Qt's cache, which can then delete them.
void ReleaseHeaderCells(const QList<QAccessibleInterface*>& cells)
{
    // The pointers in the list dangle after this loop, so callers read the header texts first and
    // release them last.
    for (QAccessibleInterface* cell : cells)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
}

using TRow = std::array<const char*, 14>;

// The trailing blanks belong to the texts: the cells are compared with them, and the column widths
// are measured from them.
const TRow Headings{"№ вар.", "Комп", "Разъем  ", "Размер ПП", "Nx", "Ny", "Nфя", "Lп*Hп*Bп          ",
                    "Lвн*Hвн*Bвн     ", "Корпус (L*H*B)         ", "m, кг ", "V, дм.куб.", "Инт. отк.", "Пок. кач."};

// Worked out by hand from the formulas of the layout computation for the worked
// example: the first accepted candidate of every board size (connector on the
// vertical side first), masses from the board, ICs, connector, control element
// and the housing's walls, angles and switching board.
const std::vector<TRow> WorkedExampleRows{
    {"1", "1", "На верт", "110x135", "5", "6", "4", "90x110x143", "170x143x140", "2,5М (250x194x157)", "1.58", "7.61", "0.0004", "2.1186"},
    {"2", "3", "На верт", "135x240", "10", "8", "2", "45x135x248", "125x165x248", "4М   (250x194x257)", "2.2", "12.46", "0.0002", "2.3856"},
    {"3", "1", "На верт", "130x140", "5", "8", "3", "67.5x130x148", "147.5x148x160", "3М   (250x194x190.5)", "1.74", "9.24", "0.0003", "2.1207"},
    {"4", "1", "На верт", "140x150", "6", "8", "3", "67.5x140x158", "147.5x158x170", "3М   (250x194x190.5)", "1.79", "9.24", "0.0003", "2.1417"},
    {"5", "3", "На верт", "140x240", "10", "8", "2", "45x140x248", "125x170x248", "4М   (250x194x257)", "2.21", "12.46", "0.0002", "2.3883"},
    {"6", "3", "На верт", "150x200", "8", "9", "2", "45x150x208", "125x180x208", "4М   (250x194x257)", "2.17", "12.46", "0.0002", "2.3725"},
    {"7", "1", "На верт", "75x170", "7", "3", "5", "112.5x75x178", "192.5x178x105", "2М   (250x194x124)", "1.41", "6.01", "0.0005", "2.1122"},
    {"8", "1", "На верт", "110x170", "7", "6", "3", "67.5x110x178", "147.5x178x140", "2,5М (250x194x157)", "1.53", "7.61", "0.0003", "1.8951"},
    {"9", "1", "На верт", "120x170", "7", "7", "3", "67.5x120x178", "147.5x178x150", "2,5М (250x194x157)", "1.57", "7.61", "0.0003", "1.9111"},
    {"10", "1", "На верт", "130x170", "7", "8", "2", "45x130x178", "125x178x160", "3М   (250x194x190.5)", "1.66", "9.24", "0.0002", "1.8824"},
    {"11", "1", "На верт", "150x170", "7", "9", "2", "45x150x178", "125x178x180", "3М   (250x194x190.5)", "1.69", "9.24", "0.0002", "1.8968"},
    {"12", "1", "На верт", "160x170", "7", "10", "2", "45x160x178", "125x178x190", "3М   (250x194x190.5)", "1.71", "9.24", "0.0002", "1.9075"},
    {"13", "1", "На гориз", "170x200", "7", "13", "2", "45x200x178", "125x178x230", "4М   (250x194x257)", "2.24", "12.46", "0.0002", "2.4"},
};

// The same with the 155 mm connector, which is longer than both sides of board
// sizes 1, 3 and 4: those add no variant, and the later ones move up.
const std::vector<TRow> LongConnectorRows{
    {"1", "3", "На верт", "135x240", "10", "9", "2", "45x135x248", "125x165x248", "4М   (250x194x257)", "2.27", "12.46", "0.0002", "2.4889"},
    {"2", "3", "На верт", "140x240", "10", "9", "2", "45x140x248", "125x170x248", "4М   (250x194x257)", "2.28", "12.46", "0.0002", "2.4915"},
    {"3", "3", "На верт", "150x200", "8", "10", "2", "45x150x208", "125x180x208", "4М   (250x194x257)", "2.24", "12.46", "0.0002", "2.4741"},
    {"4", "1", "На верт", "75x170", "7", "4", "4", "90x75x178", "170x178x105", "2М   (250x194x124)", "1.42", "6.01", "0.0004", "2.1016"},
    {"5", "1", "На верт", "110x170", "7", "7", "3", "67.5x110x178", "147.5x178x140", "2,5М (250x194x157)", "1.62", "7.61", "0.0003", "2.0662"},
    {"6", "1", "На верт", "120x170", "7", "7", "3", "67.5x120x178", "147.5x178x150", "2,5М (250x194x157)", "1.63", "7.61", "0.0003", "2.0717"},
    {"7", "1", "На верт", "130x170", "7", "8", "2", "45x130x178", "125x178x160", "3М   (250x194x190.5)", "1.7", "9.24", "0.0002", "1.9824"},
    {"8", "1", "На верт", "150x170", "7", "10", "2", "45x150x178", "125x178x180", "3М   (250x194x190.5)", "1.75", "9.24", "0.0002", "2.0031"},
    {"9", "1", "На верт", "160x170", "7", "11", "2", "45x160x178", "125x178x190", "3М   (250x194x190.5)", "1.77", "9.24", "0.0002", "2.0135"},
    {"10", "1", "На гориз", "170x200", "7", "14", "2", "45x200x178", "125x178x230", "4М   (250x194x257)", "2.3", "12.46", "0.0002", "2.5"},
};

// Compares the whole table, headings included, with the expected rows. A failed ASSERT here ends
// only this helper, not the test that called it, but it does so before the loops could index past
// the expected rows.
void ExpectTable(TMainForm& form, const std::vector<TRow>& rows)
{
    const TStringGrid& grid = form.Grid();
    ASSERT_EQ(grid.ColumnCount(), 14);
    // RowCount counts the heading row, so thirteen variants make 14.
    ASSERT_EQ(grid.RowCount(), static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(form.ResultCellText(c, 0), Headings[static_cast<size_t>(c)]) << "heading " << c;
    // Table row k holds variant k, because row 0 is the headings; its expected texts are therefore
    // at rows[k - 1].
    for (size_t k = 1; k <= rows.size(); ++k)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(form.ResultCellText(c, static_cast<int>(k)), rows[k - 1][static_cast<size_t>(c)])
                << "row " << k << ", column " << c;
}

} // namespace

TEST_F(MainFormTest, TheWorkedExampleFillsEveryCellOfThirteenVariants)
{
    RunWizard();
    ASSERT_EQ(VariantCount, 13);
    // The dimensions in a row can be checked against each other. In row 1, four cells at 22.5 mm
    // make the package 90 long; the inner space is 90 + 80 = 170 long, takes its 143 from the
    // package's last figure, and is 110 + 30 = 140 in its own last figure.
    ExpectTable(*form, WorkedExampleRows);
    // What the grid shows is what the texts say.
    EXPECT_EQ(form->Grid().horizontalHeaderItem(8)->text(), QStringLiteral("Корпус (L*H*B)         "));
    // Qt's own indexes leave out the heading row and the number column, so each is one lower than
    // in ResultCellText: vertical header 12 is variant 13, and item(0, 8) is column 9 of row 1.
    EXPECT_EQ(form->Grid().verticalHeaderItem(12)->text(), QStringLiteral("13"));
    EXPECT_EQ(form->Grid().item(0, 8)->text(), QStringLiteral("2,5М (250x194x157)"));
    // Cells never written read as empty.
    EXPECT_EQ(form->ResultCellText(14, 1), "");
    // The filled cells are columns 0 to 13 and rows 0 to 13. These calls ask just past either end
    // and before the start, and get an empty text.
    EXPECT_EQ(form->ResultCellText(3, 14), "");
    EXPECT_EQ(form->ResultCellText(-1, 0), "");
}

// The first run leaves thirteen variants in the same form. The second has ten, so rows 11 to 13
// must disappear and not keep their old texts.
TEST_F(MainFormTest, ASecondRunWithFewerVariantsLeavesNothingOfTheOldRows)
{
    RunWizard();
    ASSERT_EQ(form->Grid().RowCount(), 14);
    RunWizard(LongConnectorInputs());
    ASSERT_EQ(VariantCount, 10);
    ExpectTable(*form, LongConnectorRows);
    // Qt's rowCount leaves out the headings, so it equals the number of variants; RowCount would
    // give 11.
    EXPECT_EQ(form->Grid().rowCount(), 10);
    EXPECT_EQ(form->ResultCellText(1, 11), "");
    // This cell held the number "13" after the first run.
    EXPECT_EQ(form->ResultCellText(0, 13), "");
}

TEST_F(MainFormTest, ASingleVariantLeavesTheHeadingsAndOneRow)
{
    // This run fills thirteen rows first; without it the check that row 2 is empty would prove
    // nothing about clearing.
    RunWizard();
    TWizardInputs many;
    many.icCount = QStringLiteral("1600"); // only one board size gives a block that fits a housing
    RunWizard(many);
    ASSERT_EQ(VariantCount, 1);
    // One row for the headings and one for the variant.
    EXPECT_EQ(form->Grid().RowCount(), 2);
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(form->ResultCellText(c, 0), Headings[static_cast<size_t>(c)]) << "heading " << c;
        // The lone row must be filled right across, while row 2, which held a variant a moment
        // ago, reads as empty.
        EXPECT_NE(form->ResultCellText(c, 1), "") << "column " << c;
        EXPECT_EQ(form->ResultCellText(c, 2), "") << "column " << c;
    }
    // Variants are numbered by their place in the table, not by board size, so the only one left
    // is number 1.
    EXPECT_EQ(form->ResultCellText(0, 1), "1");
}

// Each column is as wide as its heading in the grid's own font plus 15 pixels. Expected widths are
// measured with that same font, so the test does not depend on which font the machine supplies.
TEST_F(MainFormTest, ColumnWidthsFollowTheHeadingsTrailingBlanksIncluded)
{
    RunWizard();
    const TStringGrid& grid = form->Grid();
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid.ColumnWidth(c), metrics.horizontalAdvance(QString::fromUtf8(Headings[static_cast<size_t>(c)])) + 15)
            << "column " << c;
    // Ten trailing blanks make "Lп*Hп*Bп" far wider than "Nx".
    EXPECT_GT(grid.ColumnWidth(7), grid.ColumnWidth(4) + metrics.horizontalAdvance(QStringLiteral("          ")));

    // A width dragged by the user lasts until the next build.
    form->Grid().horizontalHeader()->resizeSection(3, 300);
    // Building the table again sets the widths anew and discards the 300 pixels dragged above.
    RunWizard();
    // Qt's section 3 is the table's column 4, "Nx", since column 0 lives in the vertical header.
    EXPECT_EQ(grid.ColumnWidth(4), metrics.horizontalAdvance(QStringLiteral("Nx")) + 15);
}

// The heading of column 0 is the table's corner; the border beside it is
// dragged there like every other border of the heading row.
TEST_F(MainFormTest, TheVariantNumberColumnIsWidenedAndNarrowedByItsBorderInTheHeadingRow)
{
    RunWizard();
    TStringGrid& grid = form->Grid();
    // The corner button is a direct child of the table view; the search stops at that level so
    // that buttons deeper inside are not picked up.
    auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    // The pointer goes there in steps, as a hand moves it.
    const auto drag = [&](int fromX, int byX) {
        // Halfway down the corner, so that only the horizontal position decides whether the press
        // lands on the border.
        const int y = corner->height() / 2;
        QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, QPoint(fromX, y));
        for (int step = 1; step <= 4; ++step) {
            // The fourth step lands on the full distance: a drag of 40 moves by 10, 20, 30 and 40.
            // Integer division makes the steps of -30 uneven, -7, -15, -22 and -30, but the end is
            // exact.
            const QPointF at(fromX + byX * step / 4, y);
            // A move event has no button that caused it, so that argument is NoButton; the left
            // button is passed as still held, which is what tells a drag from plain hovering.
            QMouseEvent move(QEvent::MouseMove, at, corner->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(corner, &move);
            // Lets pending layout work finish before the next step, as it would between real
            // pointer moves.
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, QPoint(fromX + byX, y));
        QCoreApplication::processEvents();
        // The cells begin where the heading column ends, not under it.
        EXPECT_EQ(grid.viewport()->x(), grid.verticalHeader()->geometry().right() + 1);
        EXPECT_EQ(grid.horizontalHeader()->x(), grid.viewport()->x());
    };
    // The width the build gave column 0, kept as the reference for the sums below.
    const int designed = grid.ColumnWidth(0);
    ASSERT_EQ(corner->width(), designed);

    // The press falls two pixels inside the right edge, and the column must follow the pointer
    // exactly, 40 wider.
    drag(corner->width() - 2, 40);
    EXPECT_EQ(grid.ColumnWidth(0), designed + 40);
    EXPECT_EQ(corner->width(), designed + 40);
    // The corner is now 40 wider, so the border is looked up again from its current width. Going
    // back 30 leaves 40 - 30 = 10 above the designed width.
    drag(corner->width() - 1, -30);
    EXPECT_EQ(grid.ColumnWidth(0), designed + 10);
    // Away from the border a press drags nothing.
    drag(corner->width() / 2, 25);
    EXPECT_EQ(grid.ColumnWidth(0), designed + 10);

    RunWizard();
    // As with the other columns, a new build drops the dragged width.
    EXPECT_EQ(grid.ColumnWidth(0), designed);
}

TEST_F(MainFormTest, TheResultsGridIsReadOnlyWithFrozenHeadingsAndTheHelpCursor)
{
    RunWizard();
    const TStringGrid& grid = form->Grid();
    // Editing is shut off twice: the view starts no editor on any trigger, and the item checked at
    // the end lacks the editable flag as well.
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // The cursor is read from the viewport because that is the widget under the pointer when it is
    // over the cells.
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(grid.horizontalHeader()->height(), 18);
    for (int r = 0; r < grid.rowCount(); ++r)
        EXPECT_EQ(grid.rowHeight(r), 18);
    const QFontInfo font(grid.font());
    // The size is checked in pixels, so it does not vary with the screen's resolution as a size in
    // points would.
    EXPECT_EQ(font.pixelSize(), 13);
    // Both sides go through QFontInfo, which reports the font really used. Where Arial is not
    // installed, both resolve to the same substitute and the check still holds.
    EXPECT_EQ(font.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(grid.item(0, 0)->flags() & Qt::ItemIsEditable, Qt::ItemFlags{});
}

// The typed values lie close to catalogue entries without matching them, so a table that echoed
// the input would fail: 20 typed for the X size shows as 19.5, 7 for the Y size as 6.8, and a
// connector of 100 as 102.
TEST_F(MainFormTest, TheReferenceTableShowsTheCatalogueRowsNotTheTypedValues)
{
    TWizardInputs typed;
    typed.sizeX = QStringLiteral("20");
    typed.sizeY = QStringLiteral("7");
    typed.marginX = QStringLiteral("4");
    typed.connectorLength = QStringLiteral("100");
    typed.controlWidth = QStringLiteral("12");
    RunWizard(typed);
    const TStringGrid& grid = form->Grid2();
    const std::array<std::array<const char*, 2>, 12> rows{{
        {"Параметры установки ИС, мм", ""},
        {"  - Размер по оси X", "19.5"},
        {"  - Размер по оси Y", "6.8"},
        {"  - Шаг установки по оси X", "22.5"},
        {"  - Шаг установки по оси Y", "12.5"},
        {"Параметры соединителя, мм", ""},
        {"  - Длина", "102"},
        {"  - Высота", "9"},
        {"Краевые поля, мм", ""},
        {"  - X1=X2", "5"},
        {"  - Y1 (под разъем)", "22.5"},
        {"  - Y2 (под элемент контроля)", "12.5"},
    }};
    ASSERT_EQ(grid.RowCount(), 12);
    // Names are in column 0 and values in column 1. This table has no heading row, so its row
    // numbers agree with Qt's from 0 to 11.
    ASSERT_EQ(grid.ColumnCount(), 2);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(grid.Cell(0, r), QString::fromUtf8(rows[static_cast<size_t>(r)][0])) << "row " << r;
        // The three group titles have an empty value beside them.
        EXPECT_EQ(grid.Cell(1, r), QString::fromUtf8(rows[static_cast<size_t>(r)][1])) << "row " << r;
        EXPECT_EQ(grid.rowHeight(r), 18);
    }
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    // Unlike in the results table, these widths are fixed numbers and not measured from texts.
    EXPECT_EQ(grid.ColumnWidth(0), 200);
    EXPECT_EQ(grid.ColumnWidth(1), 80);
    const QFontInfo font(grid.font());
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(font.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
}

TEST_F(MainFormTest, CtrlCCopiesTheSelectedCellsOfEitherTableAsTabSeparatedText)
{
    RunWizard();
    TStringGrid& grid = form->Grid();
    // One event object serves all three sends; the widget it is sent to decides which table is
    // copied.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // With nothing selected the clipboard keeps what it holds.
    grid.clearSelection();
    QApplication::sendEvent(&grid, &copy);
    EXPECT_TRUE(fake.clipboard.texts.isEmpty());

    // Columns "m, кг " and "V, дм.куб." of variants 1 and 2.
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 9, 1, 10), true);
    QApplication::sendEvent(&grid, &copy);
    // The fake clipboard keeps a list of the texts put on it, so its size also shows that one key
    // press copies once.
    ASSERT_EQ(fake.clipboard.texts.size(), 1);
    // Tabs part the columns and line feeds the rows, with nothing after the last cell. The range
    // was given in Qt's indexes, where 9 and 10 are the table's columns 10 and 11.
    EXPECT_EQ(fake.clipboard.texts[0], QStringLiteral("1.58\t7.61\n2.2\t12.46"));

    TStringGrid& reference = form->Grid2();
    // Rows 1 to 4 of Qt's single column, which holds the values. The names sit in the vertical
    // header and stay out of the copied text; with one column there are no tabs either.
    reference.setRangeSelected(QTableWidgetSelectionRange(1, 0, 4, 0), true);
    QApplication::sendEvent(&reference, &copy);
    ASSERT_EQ(fake.clipboard.texts.size(), 2);
    EXPECT_EQ(fake.clipboard.texts[1], QStringLiteral("19.5\n6.8\n22.5\n12.5"));
}

// Walks the path a screen reader takes: from the widget to its table interface, from there to a
// cell, and from the cell to its headings.
TEST_F(MainFormTest, TheTablesTextsAreReadableThroughAccessibility)
{
    RunWizard();
    struct Case {
        TStringGrid* grid;
        int row; // of the cells, headings left out
        int column;
        QString cell;
        QString rowHeading;
    };
    // In the results table a cell's name is its bare text, and its row heading is the variant
    // number. In the reference table the name joins heading and value, with the leading blanks and
    // dash removed: "  - Размер по оси X" and "19.5" become "Размер по оси X: 19.5".
    const std::vector<Case> cases{
        {&form->Grid(), 0, 1, QStringLiteral("На верт"), QStringLiteral("1")},
        {&form->Grid(), 12, 12, QStringLiteral("2.4"), QStringLiteral("13")},
        {&form->Grid2(), 1, 0, QStringLiteral("Размер по оси X: 19.5"), QStringLiteral("  - Размер по оси X")},
    };
    for (const Case& c : cases) {
        // Adds the grid's object name to any failure below, since the same checks run for both
        // tables.
        SCOPED_TRACE(c.grid->objectName().toStdString());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(c.grid);
        // These ASSERTs stop the test before a null interface is used on the next line.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), c.grid->accessibleName());
        ASSERT_NE(table->tableInterface(), nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.cell);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        const QList<QAccessibleInterface*> rowHeadings = cell->tableCellInterface()->rowHeaderCells();
        ASSERT_EQ(rowHeadings.size(), 1);
        EXPECT_EQ(rowHeadings[0]->text(QAccessible::Name), c.rowHeading);
        // Comes last because the heading's text can no longer be read once its interface is
        // deleted.
        ReleaseHeaderCells(rowHeadings);
    }
    // Qt's column 9 is the table's column 10, the mass. Its heading is read out with the trailing
    // blank it has in the table.
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&form->Grid())->tableInterface()->cellAt(0, 9);
    const QList<QAccessibleInterface*> headings = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(headings[0]->text(QAccessible::Name), QStringLiteral("m, кг "));
    ReleaseHeaderCells(headings);
}
