// A double-click on the results table: resolved against the last pointer
// position, answered with a message for the input columns and with a
// derivation in the calculation window for the others.
#include <QHeaderView>
#include <QMouseEvent>

#include <functional>

#include "MainFormFixture.h"

namespace {

// Points in the grid's own pixels.
QPoint CellCentre(const TStringGrid& grid, int column, int row)
{
    // Columns and rows count from 1, since 0 stands for the headings; the model counts from 0 and
    // takes the row first. Column 5, row 1 is thus index(0, 4). visualRect() answers in viewport
    // pixels, so the viewport's offset is added to get the grid's own.
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, column - 1));
    return grid.viewport()->pos() + cell.center();
}

QPoint HeadingCentre(const TStringGrid& grid, int column)
{
    // The headings are a separate widget with no model cells, so the point is built from the
    // section's position and size and then shifted by the header's place in the grid.
    const QHeaderView& header = *grid.horizontalHeader();
    return header.pos() + QPoint(header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) / 2,
                                 header.height() / 2);
}

QPoint VariantNumberCentre(const TStringGrid& grid, int row)
{
    // The same as for a heading, with the axes exchanged: the sections of the vertical header are
    // rows.
    const QHeaderView& header = *grid.verticalHeader();
    return header.pos() +
           QPoint(header.width() / 2, header.sectionViewportPosition(row - 1) + header.sectionSize(row - 1) / 2);
}

// The pointer moves to the point and double-clicks there; the events go to the
// part of the grid under the point, as the platform would deliver them.
void MoveAndDoubleClick(TStringGrid& grid, QPoint inGrid)
{
    // childAt() gives the innermost child under the point, such as the viewport or a header's own,
    // and null where the grid has no child.
    QWidget* part = grid.childAt(inGrid);
    if (!part)
        part = &grid;
    // Mouse events carry positions local to their receiver, so the grid's point is converted to
    // that of the part and from there to the screen.
    const QPoint local = part->mapFrom(&grid, inGrid);
    const QPoint global = part->mapToGlobal(local);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move must come first: the form resolves a double-click by the position stored from the
    // last move. sendEvent() delivers at once, so that position is set before the double-click is
    // sent.
    QApplication::sendEvent(part, &move);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(part, &doubleClick);
}

// Nothing leaves the calculation window as it was, Message shows a box and hides the window, and
// Derivation shows the window without a box.
enum class TOutcome { Nothing, Message, Derivation };

struct DblClickCase {
    const char* name;
    // A function and not a point, because the cases are built before any grid exists and the
    // geometry is known only after SetUp().
    std::function<QPoint(const TStringGrid&)> where;
    TOutcome outcome;
    // Empty together with Derivation means that the window is shown with no text at all.
    QString text; // the message, or the first line of the derivation
};

// Named in test listings by its case name.
void PrintTo(const DblClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class GridDblClickTest : public MainFormTest, public ::testing::WithParamInterface<DblClickCase> {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        RunWizard();
        // Narrow columns leave room beside the last one.
        for (int c = 1; c < 14; ++c)
            form->Grid().SetColumnWidth(c, 30);
        // Lets pending layout and paint events run, so that the tests compute their points from
        // the final geometry.
        QCoreApplication::processEvents();
    }
    TStringGrid& grid() { return form->Grid(); }
};

} // namespace

// A plain TEST_F on the parameterised fixture: it runs once and must not call GetParam(), which
// has no value here.
TEST_F(GridDblClickTest, ThePositionComesFromTheLastPointerMoveOverAnyPartOfTheGrid)
{
    // A heading and a cell belong to different child widgets, each with its own origin. Both
    // positions must still arrive in the grid's pixels.
    const QPoint overHeading = HeadingCentre(grid(), 5);
    MoveAndDoubleClick(grid(), overHeading);
    EXPECT_EQ(QPoint(form->GridMouseX, form->GridMouseY), overHeading);
    const QPoint overCell = CellCentre(grid(), 6, 3);
    MoveAndDoubleClick(grid(), overCell);
    EXPECT_EQ(QPoint(form->GridMouseX, form->GridMouseY), overCell);
    // The way back: the stored point resolves to the same column and row, counted from 1, that
    // CellCentre() was given.
    EXPECT_EQ(grid().MouseToCell(overCell).column, 6);
    EXPECT_EQ(grid().MouseToCell(overCell).row, 3);
}

TEST_P(GridDblClickTest, AnswersByTheColumnUnderThePointer)
{
    // The calculation window is up with an earlier derivation.
    MoveAndDoubleClick(grid(), CellCentre(grid(), 5, 1));
    // The outcomes below are told apart by what happens to a window already open, so the test
    // stops if it is not up.
    ASSERT_TRUE(CalcWindowShown);
    ASSERT_TRUE(calcBoard->isVisible());
    const QString earlier = calcBoard->Text();
    ASSERT_FALSE(earlier.isEmpty());

    MoveAndDoubleClick(grid(), GetParam().where(grid()));
    switch (GetParam().outcome) {
    case TOutcome::Nothing:
        // The earlier derivation must survive untouched, so its text is compared too, not just the
        // window's visibility.
        EXPECT_TRUE(fake.boxes.shown.empty());
        EXPECT_TRUE(CalcWindowShown);
        EXPECT_TRUE(calcBoard->isVisible());
        EXPECT_EQ(calcBoard->Text(), earlier);
        break;
    case TOutcome::Message:
        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Information);
        EXPECT_EQ(fake.boxes.shown[0].text, GetParam().text);
        // The flag and the real window are checked separately, as the two could disagree.
        EXPECT_FALSE(CalcWindowShown);
        EXPECT_FALSE(calcBoard->isVisible());
        break;
    case TOutcome::Derivation:
        EXPECT_TRUE(fake.boxes.shown.empty());
        EXPECT_TRUE(CalcWindowShown);
        EXPECT_TRUE(calcBoard->isVisible());
        // startsWith("") is true for any text, so a case that expects an empty window needs a
        // check of its own.
        if (GetParam().text.isEmpty())
            EXPECT_TRUE(calcBoard->Text().isEmpty());
        else
            EXPECT_TRUE(calcBoard->Text().startsWith(GetParam().text)) << calcBoard->Text().toStdString();
        break;
    }
}

// Misses come first: beside the last column, below the last row, the heading row and the corner.
// Then come the input columns 1, 2, 3 and 9, and last the places that open a derivation. The case
// names become part of the test names, so they are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, GridDblClickTest,
    ::testing::Values(
        DblClickCase{"beyond_the_last_column",
                     [](const TStringGrid& g) {
                         // Model column 12 is the thirteenth and last. The point lies 20 pixels
                         // past its right edge, level with the first row, in the room left by the
                         // narrow columns.
                         return g.viewport()->pos() +
                                QPoint(g.columnViewportPosition(12) + g.columnWidth(12) + 20,
                                       g.rowViewportPosition(0) + 9);
                     },
                     TOutcome::Nothing, {}},
        DblClickCase{"below_the_last_row",
                     [](const TStringGrid& g) {
                         // 38 pixels below the top of the thirteenth row and 5 pixels into the
                         // fourth column, so just the row is out of range.
                         return g.viewport()->pos() +
                                QPoint(g.columnViewportPosition(3) + 5, g.rowViewportPosition(12) + 18 + 20);
                     },
                     TOutcome::Nothing, {}},
        DblClickCase{"heading_row", [](const TStringGrid& g) { return HeadingCentre(g, 4); }, TOutcome::Nothing,
                     {}},
        DblClickCase{"corner", [](const TStringGrid& g) { return QPoint(g.verticalHeader()->x() + 3, g.horizontalHeader()->y() + 3); },
                     TOutcome::Nothing, {}},
        DblClickCase{"scheme", [](const TStringGrid& g) { return CellCentre(g, 1, 2); }, TOutcome::Message,
                     QStringLiteral("Параметр задается пользователем")},
        DblClickCase{"connector_side", [](const TStringGrid& g) { return CellCentre(g, 2, 13); }, TOutcome::Message,
                     QStringLiteral("Параметр задается пользователем")},
        DblClickCase{"board_size", [](const TStringGrid& g) { return CellCentre(g, 3, 7); }, TOutcome::Message,
                     QStringLiteral("Параметр задается пользователем")},
        DblClickCase{"housing", [](const TStringGrid& g) { return CellCentre(g, 9, 1); }, TOutcome::Message,
                     QStringLiteral("Корпус выбирается программой по размерам\n\rвнутреннего объема блока")},
        DblClickCase{"variant_number", [](const TStringGrid& g) { return VariantNumberCentre(g, 3); },
                     TOutcome::Derivation, {}},
        DblClickCase{"ics_along_x", [](const TStringGrid& g) { return CellCentre(g, 4, 2); },
                     TOutcome::Derivation, QStringLiteral("Расчёт количества ИС по оси X")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridDblClickTest, APageChangeHidesTheCalculationWindowAndComingBackDoesNotShowIt)
{
    MoveAndDoubleClick(grid(), CellCentre(grid(), 4, 1));
    ASSERT_TRUE(calcBoard->isVisible());
    ui().Notebook->setCurrentIndex(2);
    EXPECT_FALSE(CalcWindowShown);
    EXPECT_FALSE(calcBoard->isVisible());
    // Returning to the table must not bring the window back; that takes another double-click.
    ui().Notebook->setCurrentIndex(0);
    EXPECT_FALSE(calcBoard->isVisible());
}

// The derivation on view would explain numbers no longer in the table.
TEST_F(GridDblClickTest, ANewFinishedRunHidesTheCalculationWindowUntilTheNextDoubleClick)
{
    MoveAndDoubleClick(grid(), CellCentre(grid(), 6, 2));
    ASSERT_TRUE(calcBoard->isVisible());
    const QString earlier = calcBoard->Text();
    RunWizard(LongConnectorInputs());
    // Ten variants, so row 2 exists after the new run as well and the same cell can be asked
    // again.
    ASSERT_EQ(VariantCount, 10);
    EXPECT_FALSE(CalcWindowShown);
    EXPECT_FALSE(calcBoard->isVisible());

    MoveAndDoubleClick(grid(), CellCentre(grid(), 6, 2));
    EXPECT_TRUE(calcBoard->isVisible());
    // The same cell now explains other inputs; an equal text would mean that the old derivation
    // was shown again.
    EXPECT_NE(calcBoard->Text(), earlier);
}

// Without a mouse: Enter on the current cell answers as a double-click on it.
TEST_F(GridDblClickTest, EnterOnTheCurrentCellAnswersAsADoubleClickThere)
{
    // The key press needs an active window and the focus on the table.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid().setFocus();
    struct Case {
        int column;
        int row;
        TOutcome outcome;
        QString text;
    };
    // The message stands between two derivations, so the window has to hide and then come back.
    // The last case is the far corner of the table, column 13 of row 13.
    const std::vector<Case> cases{
        {4, 2, TOutcome::Derivation, QStringLiteral("Расчёт количества ИС по оси X")},
        {9, 5, TOutcome::Message, QStringLiteral("Корпус выбирается программой по размерам\n\rвнутреннего объема блока")},
        {13, 13, TOutcome::Derivation, QStringLiteral("Расчет комплексного показателя качества конструкции блока")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", row " << c.row);
        fake.boxes.Forget();
        // Row first and both counted from 0: column 9, row 5 becomes (4, 8).
        grid().setCurrentCell(c.row - 1, c.column - 1);
        // No pointer event is sent in this test, so the answer has to come from the current cell.
        QTest::keyClick(&grid(), Qt::Key_Return);
        if (c.outcome == TOutcome::Message) {
            EXPECT_EQ(fake.boxes.LastText(), c.text);
            EXPECT_FALSE(calcBoard->isVisible());
        } else {
            EXPECT_TRUE(fake.boxes.shown.empty());
            EXPECT_TRUE(calcBoard->isVisible());
            EXPECT_TRUE(calcBoard->Text().startsWith(c.text)) << calcBoard->Text().toStdString();
        }
    }
}
