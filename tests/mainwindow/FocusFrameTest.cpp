// Every control that can hold the focus shows a frame while it has it: the
// commands, the tabs, the current cell of each table, the chart's inputs, every
// control of every wizard page and the calculation window's text. Run at the
// screen's own density and, registered a second time, at double density.
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>

#include "MainFormFixture.h"

namespace {

// A frame line stands out from what lay there: one channel moves this far at least.
constexpr int kStrongChange = 80;
// Pixels of such change per logical pixel of density: well below the length of
// the smallest frame, a tab's or a spin box's.
constexpr int kFramePixels = 40;

int StronglyChangedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int change = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                         std::abs(p.blue() - q.blue())});
            changed += change >= kStrongChange;
        }
    return changed;
}

QImage Picture(QWidget& control)
{
    QCoreApplication::processEvents();
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The controls of a window that Tab reaches as it stands now.
QList<QWidget*> FocusableShown(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() == &window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            controls << w;
    }
    return controls;
}

class FocusFrames : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        RunWizard();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Each control, grabbed with the focus and with the focus on another control
    // of its window, must differ by a frame.
    void ExpectFramesOn(QWidget& window, const QList<QWidget*>& controls, const std::string& where)
    {
        ASSERT_GE(controls.size(), 1) << where;
        const int density = qRound(window.devicePixelRatioF());
        for (QWidget* control : controls) {
            QWidget* other = nullptr;
            for (QWidget* candidate : FocusableShown(window))
                if (candidate != control)
                    other = candidate;
            if (other)
                other->setFocus(Qt::TabFocusReason);
            else
                control->clearFocus();
            const QImage without = Picture(*control);
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
            const QImage with = Picture(*control);
            EXPECT_GE(StronglyChangedPixels(without, with), kFramePixels * density)
                << where << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " shows no frame with the focus";
        }
    }
};

TEST_F(FocusFrames, OnEveryPageOfTheMainWindow)
{
    for (int page = 0; page < ui().Notebook->count(); ++page) {
        ui().Notebook->setCurrentIndex(page);
        ExpectFramesOn(*form, FocusableShown(*form), "page " + std::to_string(page));
    }
}

TEST_F(FocusFrames, OnTheCurrentCellOfEachTable)
{
    for (TStringGrid* grid : {&form->Grid(), &form->Grid2()}) {
        ui().Notebook->setCurrentIndex(grid == &form->Grid() ? 0 : 3);
        grid->setFocus(Qt::TabFocusReason);
        grid->SetCurrentCell({2, 3});
        // The cell alone, without the table's own frame.
        const QRect cell = grid->visualRect(grid->currentIndex()).translated(grid->viewport()->pos());
        const QImage with = grid->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        ui().EnterBtn->setFocus(Qt::TabFocusReason);
        const QImage without = grid->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(StronglyChangedPixels(without, with), kFramePixels * qRound(grid->devicePixelRatioF()))
            << grid->objectName().toStdString();
    }
}

TEST_F(FocusFrames, OnEveryControlOfTheWizard)
{
    TEnterDlg& dialog = *enterDlg;
    dialog.show();
    dialog.FormActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    TypeIcData(dialog.Form());
    TypeBlockData(dialog.Form());
    for (int page = 0; page < TEnterDlg::PageCount; ++page) {
        ASSERT_EQ(dialog.Form().Notebook->currentIndex(), page) << fake.boxes.LastText().toStdString();
        ExpectFramesOn(dialog, FocusableShown(dialog), "wizard page " + std::to_string(page));
        if (page < TEnterDlg::LastPage)
            dialog.NextBtnClick();
    }
    dialog.hide();
}

TEST_F(FocusFrames, OnTheCalculationWindowsText)
{
    form->Grid().setFocus(Qt::TabFocusReason);
    form->Grid().SetCurrentCell({4, 1});
    QTest::keyClick(&form->Grid(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == calcBoard.get(); }, 1000));
    ExpectFramesOn(*calcBoard, {calcBoard->findChild<QPlainTextEdit*>()}, "calculation window");
}

} // namespace
