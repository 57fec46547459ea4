// The mark of the best variant as pixels on the results table.
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>

#include <map>
#include <vector>

#include "MainFormFixture.h"

namespace {

const QColor MarkedBackground(255, 160, 160);
const QColor MarkedText(0, 95, 95);

// The widget drawn by its own paint code onto an opaque image with the given
// device pixel ratio.
QImage Picture(QWidget& widget, int pixelRatio = 1)
{
    QImage image(widget.size() * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

QRect InDevicePixels(const QRect& rect, int pixelRatio)
{
    return {rect.topLeft() * pixelRatio, rect.size() * pixelRatio};
}

std::map<QRgb, int> Colours(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffffu];
    return counts;
}

QRgb MostCommon(const std::map<QRgb, int>& counts)
{
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            best = colour;
            most = count;
        }
    return best;
}

bool Has(const std::map<QRgb, int>& counts, const QColor& colour)
{
    return counts.count(colour.rgb() & 0xffffffu) > 0;
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class HighlightTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        form->resize(1400, 600); // every column in view
        RunWizard();
        // The selection and the current cell have colours of their own.
        grid().clearSelection();
        grid().setCurrentIndex(QModelIndex());
    }

    TStringGrid& grid() { return form->Grid(); }

    // A cell of the results table in the viewport's pixels; its grid lines lie
    // just beside it.
    QRect CellRect(int column, int row)
    {
        return grid().visualRect(grid().model()->index(row - 1, column - 1));
    }
};

} // namespace

TEST_F(HighlightTest, NoRowIsMarkedBeforeTheButtonIsPressed)
{
    EXPECT_EQ(HighlightRow, NoHighlightRow);
    const QImage picture = Picture(*grid().viewport());
    EXPECT_FALSE(Has(Colours(picture, picture.rect()), MarkedBackground));
}

TEST_F(HighlightTest, TheBestRowIsMarkedInColumnsOneToThirteenAndNowhereElse)
{
    ASSERT_EQ(BestVariant, 10);
    ASSERT_EQ(grid().columnViewportPosition(12) + grid().columnWidth(12), grid().horizontalHeader()->length());
    ASSERT_LE(grid().horizontalHeader()->length(), grid().viewport()->width()) << "all columns in view";
    // The button pressed has the focus, so the table draws no focus frame, wherever its current cell is.
    form->ui.Best1Btn->setFocus();
    // On an ordinary screen and on one with two device pixels to a pixel.
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << ratio);
        HighlightRow = NoHighlightRow;
        const QImage before = Picture(*grid().viewport(), ratio);
        const QImage numbersBefore = Picture(*grid().verticalHeader(), ratio);

        form->Best1BtnClick();
        EXPECT_EQ(HighlightRow, 10);
        const QImage after = Picture(*grid().viewport(), ratio);
        const auto cellRect = [&](int column, int row) { return InDevicePixels(CellRect(column, row), ratio); };

        // Every pixel of the row's cells is the unmarked one with 00 5F 5F flipped;
        // the rest of the table is untouched.
        QRect markedRow;
        std::vector<bool> inMarkedColumn(static_cast<size_t>(after.width()), false);
        for (int c = 1; c <= 13; ++c) {
            const QRect cell = cellRect(c, 10);
            markedRow |= cell;
            for (int x = cell.left(); x <= cell.right(); ++x)
                inMarkedColumn[static_cast<size_t>(x)] = true;
        }
        int flipped = 0, mismatches = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb plain = before.pixel(x, y) & 0xffffffu;
                const QRgb shown = after.pixel(x, y) & 0xffffffu;
                const bool inCell =
                    y >= markedRow.top() && y <= markedRow.bottom() && inMarkedColumn[static_cast<size_t>(x)];
                const QRgb expected = inCell ? plain ^ 0x005f5fu : plain;
                if (shown != expected)
                    ++mismatches;
                else if (inCell)
                    ++flipped;
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(flipped, 0);

        for (int c = 1; c <= 13; ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c);
            const auto marked = Colours(after, cellRect(c, 10));
            EXPECT_EQ(MostCommon(marked), MarkedBackground.rgb() & 0xffffffu);
            const auto plain = Colours(after, cellRect(c, 9));
            EXPECT_EQ(MostCommon(plain), QColor(Qt::white).rgb() & 0xffffffu);
            EXPECT_FALSE(Has(plain, MarkedBackground));
        }
        // The darkest text pixels are black, so their marked ones are dark cyan.
        EXPECT_TRUE(Has(Colours(before, markedRow), Qt::black));
        EXPECT_TRUE(Has(Colours(after, markedRow), MarkedText));

        // The variant number in column 0 stays as it is.
        EXPECT_EQ(Picture(*grid().verticalHeader(), ratio), numbersBefore);

        // Every repaint draws the same picture; a second press does not toggle.
        EXPECT_EQ(Picture(*grid().viewport(), ratio), after);
        form->Best1BtnClick();
        EXPECT_EQ(Picture(*grid().viewport(), ratio), after);
    }
}

// What the screen shows, scrolled by the table itself (which moves the pixels
// already drawn and paints only what comes into view).
TEST_F(HighlightTest, TheMarkedRowScrolledOutOfViewAndBackIsMarkedAgain)
{
    form->resize(1400, 230); // a few rows in view
    QScrollBar& bar = *grid().verticalScrollBar();
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QWidget& cells = *grid().viewport();
        const QPoint at = cells.mapTo(form.get(), QPoint(0, 0));
        return form->screen()->grabWindow(form->winId(), at.x(), at.y(), cells.width(), cells.height()).toImage();
    };
    bar.setValue(bar.maximum());
    form->Best1BtnClick();
    ASSERT_GE(grid().rowAt(CellRect(1, 10).center().y()), 0) << "the marked row in view";
    const QImage marked = shown();
    ASSERT_TRUE(Has(Colours(marked, marked.rect()), MarkedBackground));

    for (int value = bar.maximum() - 1; value >= 0; --value) {
        bar.setValue(value);
        shown();
    }
    const QImage atTop = shown();
    ASSERT_GE(CellRect(1, 10).top(), grid().viewport()->height()) << "the marked row out of view";
    EXPECT_FALSE(Has(Colours(atTop, atTop.rect()), MarkedBackground));
    for (int value = 1; value <= bar.maximum(); ++value) {
        bar.setValue(value);
        shown();
    }
    EXPECT_EQ(shown(), marked);
}

TEST_F(HighlightTest, OpeningTheWizardAgainRemovesTheMarkAndRepaints)
{
    form->Best1BtnClick();
    QCoreApplication::processEvents();
    PaintCounter counter;
    grid().viewport()->installEventFilter(&counter);

    CancelWizard();
    QCoreApplication::processEvents();
    EXPECT_EQ(HighlightRow, NoHighlightRow);
    EXPECT_GT(counter.paints, 0);
    const QImage picture = Picture(*grid().viewport());
    EXPECT_FALSE(Has(Colours(picture, picture.rect()), MarkedBackground));
}
