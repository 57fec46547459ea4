// Where the program's windows open the help: the wizard's three buttons, F1 on
// each of its pages, F1 and «Справка» on each tab of the main window, F1 in the
// calculation window after each derivation, each at its section, shown in view.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "explanations/CalculationBoard.h"
#include "wizard/Enter2.h"
#include "platform/FakePlatform.h"
#include "HelpTestSupport.h"
#include "help/HelpWindow.h"
#include "mainwindow/Main.h"
#include "design/Maindef.h"
#include "platform/QtPlatform.h"
#include "tests/wizard/WorkedExample.h"

namespace {

// Each test brings one of the program's windows to a given state, asks for help by a button or by
// F1, and checks which page and section the help window shows. A TOpening row holds both the state
// and the expected target, so a new case is mostly a new row. The fixture wires the wizard, the
// main window and the calculation board together, and the wizard is filled with the worked example
// before it is stepped. All checks end in ExpectShownInView.
struct TOpening {
    const char* name;
    // For the calculation window it is neither of these, but the column of the results grid plus
    // one.
    int place; // the wizard's page or the main window's tab
    const char* page;
    const char* anchor;
};

QString Expected(const TOpening& opening)
{
    // Joins the two as "page#anchor", for example "guide.html#page2", the form in which Shown
    // reports the place.
    return QString::fromLatin1(opening.page) + QLatin1Char('#') + QString::fromLatin1(opening.anchor);
}

// GoogleTest finds this by the argument's namespace and prints the name when a case fails, instead
// of the bytes of the struct.
void PrintTo(const TOpening& opening, std::ostream* os)
{
    *os << opening.name;
}

std::string OpeningName(const ::testing::TestParamInfo<TOpening>& info)
{
    // It becomes part of the test's name, so it has to be unique in its list and made of letters,
    // digits and underscores only.
    return info.param.name;
}

// The program's three windows on the real help viewer, the rest on the doubles.
class HelpOpening : public ::testing::TestWithParam<TOpening> {
protected:
    void SetUp() override
    {
        ResetDesignStore();
        // Without this, closing the last visible window would ask the application to quit while
        // later tests still need it.
        QApplication::setQuitOnLastWindowClosed(false);
        // The dialog and the board take the form as a constructor argument, so the form exists
        // first and learns of them only here.
        form.AttachWindows(dialog, calcBoard);
        form.resize(900, 600);
    }
    // The design store is global, so it is cleared again for whatever test runs next.
    void TearDown() override { ResetDesignStore(); }

    // The wizard shown without its modal run, stepped with the worked example.
    void ShowWizardAt(int page)
    {
        dialog.show();
        dialog.FormActivate();
        Ui::TEnterDlg& ui = dialog.Form();
        // All the inputs are typed before the first step, so each page passed on the way already
        // has its data.
        TypeIcData(ui);
        TypeBlockData(ui);
        TypeWeights(ui);
        while (ui.Notebook->currentIndex() < page) {
            const int before = ui.Notebook->currentIndex();
            ui.NextBtn->click();
            // A page that refuses its data would keep the index where it is, and the loop would
            // never end. The assertion stops it and prints the last message box, but it leaves
            // only this helper and not the calling test.
            ASSERT_EQ(ui.Notebook->currentIndex(), before + 1) << fake.boxes.LastText().toStdString();
        }
    }

    void ExpectShownInView(const TOpening& opening)
    {
        THelpWindow& window = help.Window();
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(Shown(window), Expected(opening));
        // The right address alone is not enough: the section must also be scrolled to where the
        // reader sees it.
        EXPECT_TRUE(AnchorInView(window, QString::fromLatin1(opening.anchor)));
    }

    // Members are built in this order and destroyed in reverse: the doubles and the viewer come
    // before the platform that is made from them, and the form before the windows that are given
    // its address.
    FakePlatform fake;
    QtHelpViewer help;
    Platform platform{fake.boxes, fake.clipboard, fake.programs, help, fake.files, fake.windows};
    TMainForm form{platform};
    TEnterDlg dialog{platform, &form};
    // A child of the form but not on the heap. Being declared later, it is destroyed first and
    // leaves the form's list of children, so the form does not try to delete it.
    TCalcBoard calcBoard{&form};
};

// GoogleTest attaches a list of values to a fixture class, so each group of openings has a class
// of its own.
class WizardButtons : public HelpOpening {};

TEST_P(WizardButtons, OpenTheirTopic)
{
    const TOpening& opening = GetParam();
    ShowWizardAt(opening.place);
    Ui::TEnterDlg& ui = dialog.Form();
    // Every page other than 1 and 4 falls to VarsBtn, so a row for a further page needs its own
    // branch here.
    QPushButton* button = opening.place == 1 ? ui.Button3 : opening.place == 4 ? ui.CoeffBtn : ui.VarsBtn;
    button->click();
    ExpectShownInView(opening);
}

INSTANTIATE_TEST_SUITE_P(ThreeButtons, WizardButtons,
                         ::testing::Values(TOpening{"schemes", 1, "schemes.html", "schemes"},
                                           TOpening{"weights", 4, "weights.html", "weights"},
                                           TOpening{"variants", 5, "variants.html", "variants"}),
                         OpeningName);

class WizardF1 : public HelpOpening {};

TEST_P(WizardF1, OpensThePagesSection)
{
    const TOpening& opening = GetParam();
    ShowWizardAt(opening.place);
    PressIn(dialog, Qt::Key_F1);
    ExpectShownInView(opening);
}

// Pages 1, 4 and 5 lead to the same sections as their buttons; the others lead to guide sections
// numbered like the page.
INSTANTIATE_TEST_SUITE_P(EveryPage, WizardF1,
                         ::testing::Values(TOpening{"intro", 0, "guide.html", "page0"},
                                           TOpening{"schemes", 1, "schemes.html", "schemes"},
                                           TOpening{"ic_data", 2, "guide.html", "page2"},
                                           TOpening{"block_data", 3, "guide.html", "page3"},
                                           TOpening{"weights", 4, "weights.html", "weights"},
                                           TOpening{"variants", 5, "variants.html", "variants"},
                                           TOpening{"closing", 6, "guide.html", "page6"}),
                         OpeningName);

class MainWindowF1 : public HelpOpening {};

TEST_P(MainWindowF1, OpensTheGuideAtTheTabShown)
{
    const TOpening& opening = GetParam();
    form.show();
    form.ui.Notebook->setCurrentIndex(opening.place);
    PressIn(form, Qt::Key_F1);
    ExpectShownInView(opening);
}

// The panel's «Справка» is the same command as F1.
TEST_P(MainWindowF1, TheHelpCommandOpensTheSameSection)
{
    const TOpening& opening = GetParam();
    form.show();
    form.ui.Notebook->setCurrentIndex(opening.place);
    form.ui.HelpBtn->click();
    ExpectShownInView(opening);
}

INSTANTIATE_TEST_SUITE_P(EveryTab, MainWindowF1,
                         ::testing::Values(TOpening{"results", 0, "window.html", "results"},
                                           TOpening{"sketch", 1, "window.html", "sketch"},
                                           TOpening{"chart", 2, "window.html", "chart"},
                                           TOpening{"reference", 3, "window.html", "reference"}),
                         OpeningName);

class CalculationWindowF1 : public HelpOpening {};

// Enter on a cell of the results table shows its derivation; F1 then opens the
// formula it follows.
TEST_P(CalculationWindowF1, OpensTheFormulaOfTheDerivationShown)
{
    const TOpening& opening = GetParam();
    ShowWizardAt(TEnterDlg::LastPage);
    // Replaces the modal run with an immediate OK, so the click on EnterBtn below goes on as if
    // the user had finished the wizard. It has to be set before that click.
    form.SetWizardRun([](int) { return TEnterDlg::ModalResultOk; });
    form.show();
    form.ui.EnterBtn->click();
    form.Grid().setFocus();
    // For "nx", place 4 selects grid column 3.
    form.Grid().setCurrentCell(0, opening.place - 1); // variant 1: the table's first row below the headings
    PressIn(form, Qt::Key_Return);
    // Stops here if Return opened nothing, so that F1 is not sent to a hidden board.
    ASSERT_TRUE(calcBoard.isVisible());
    PressIn(calcBoard, Qt::Key_F1);
    ExpectShownInView(opening);
    EXPECT_EQ(help.Window().Owner(), calcBoard.windowHandle()) << "the help stands beside the window that asked";
}

// The places run from 4 to 13 without 9.
INSTANTIATE_TEST_SUITE_P(EveryDerivation, CalculationWindowF1,
                         ::testing::Values(TOpening{"nx", 4, "formulas.html", "nx"},
                                           TOpening{"ny", 5, "formulas.html", "ny"},
                                           TOpening{"cells", 6, "formulas.html", "cells"},
                                           TOpening{"package", 7, "formulas.html", "package"},
                                           TOpening{"inner_size", 8, "formulas.html", "inner"},
                                           TOpening{"mass", 10, "formulas.html", "mass"},
                                           TOpening{"volume", 11, "formulas.html", "volume"},
                                           TOpening{"failure_intensity", 12, "formulas.html", "failure"},
                                           TOpening{"quality", 13, "formulas.html", "quality"}),
                         OpeningName);

} // namespace
