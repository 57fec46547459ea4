// The main window itself: its start state, the runs of the wizard as the window
// sees them, the layout rules, and the three commands.
#include <QAccessible>
#include <QFontInfo>
#include <QPalette>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <deque>

#include "MainFormFixture.h"
#include "mainwindow/NextProgram.h"
#include "mainwindow/ResultTexts.h"

namespace {

// Both sides of a font comparison go through QFontInfo, which reports the font really used. Where
// "Arial" is not installed, the widget and this helper get the same substitute, so the tests hold
// on a machine without the designed fonts.
QString ResolvedFamily(const QString& designed)
{
    QFont font(designed);
    font.setPixelSize(13);
    return QFontInfo(font).family();
}

// Each widget's first place in the focus chain that starts at `first`.
std::vector<int> FocusChainPlaces(QWidget* first, const std::vector<QWidget*>& widgets)
{
    // A place of -1 means that the walk did not meet the widget. Callers check for it before they
    // trust the order, since a leading -1 would still count as sorted.
    std::vector<int> places(widgets.size(), -1);
    QWidget* w = first;
    // The chain is a ring, so the walk ends when it is back at `first`. The limit of 1000 steps
    // ends it as well if `first` does not come round again.
    for (int step = 0; step < 1000; ++step) {
        for (size_t i = 0; i < widgets.size(); ++i)
            if (widgets[i] == w && places[i] < 0)
                places[i] = step;
        w = w->nextInFocusChain();
        if (w == first)
            break;
    }
    return places;
}

} // namespace

TEST_F(MainFormTest, StartsWithTheCaptionTheFourPagesAndOnlyTheStartCommand)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Лабораторная работа №1"));
    ASSERT_EQ(ui().Notebook->count(), 4);
    const QStringList pages{QStringLiteral("Результаты"), QStringLiteral("Эскиз"), QStringLiteral("График"),
                            QStringLiteral("Справочник")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ui().Notebook->tabText(i), pages[i]);
    EXPECT_EQ(ui().Notebook->currentIndex(), 0);

    EXPECT_TRUE(ui().DaleeBtn->isHidden());
    EXPECT_FALSE(ui().Best1Btn->isEnabled());
    EXPECT_EQ(ui().GridPanel->Caption(), QStringLiteral("Для выполнения работы нажмите кнопку \"Начать\""));
    // The tables and the chart page are made only when first reached, and
    // then hidden as well.
    EXPECT_TRUE(form->findChildren<TStringGrid*>().isEmpty());
    EXPECT_TRUE(form->findChildren<TChartPage*>().isEmpty());
    // Grid(), Grid2() and ChartPage() make what they return, so these calls must stay below the
    // two searches that expect to find nothing.
    EXPECT_TRUE(form->Grid().isHidden());
    // isHidden() reads the widget's own state. isVisible() would be false here in any case,
    // because the page that holds this table is not in view.
    EXPECT_TRUE(form->Grid2().isHidden());
    EXPECT_TRUE(form->ChartPage().ICGraph->isHidden());
    EXPECT_TRUE(form->ChartPage().ICPanel->isHidden());
    EXPECT_FALSE(ResultsReady);

    // There is no focus widget while no window of the program is active, so the focus can be
    // checked only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), ui().EnterBtn);
}

// Turned to before any results, the chart page is made and fills its tab,
// its inputs and graph still hidden.
TEST_F(MainFormTest, TheChartPageIsMadeWhenItsTabIsTurnedTo)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ui().Notebook->setCurrentWidget(ui().ChartTab);
    // Lets the pending layout and resize events run, so that the geometry compared below is the
    // final one.
    QCoreApplication::processEvents();
    // The search comes before the first call of ChartPage(), which would make the page itself. The
    // one page found was therefore made by turning to the tab.
    const QList<TChartPage*> pages = form->findChildren<TChartPage*>();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], &form->ChartPage());
    EXPECT_TRUE(pages[0]->isVisible());
    // A geometry is given in the parent's coordinates: equality with the tab's rect() means that
    // the page starts at 0, 0 and has the full size of the tab.
    EXPECT_EQ(pages[0]->geometry(), ui().ChartTab->rect());
    EXPECT_TRUE(pages[0]->ICPanel->isHidden());
    EXPECT_TRUE(pages[0]->ICGraph->isHidden());
}

TEST_F(MainFormTest, ControlsStandWhereTheyWereDesignedWithTheirFontsAndHints)
{
    EXPECT_EQ(ui().Panel->width(), 139);
    EXPECT_EQ(ui().Panel->x(), 0);
    EXPECT_EQ(ui().Panel->height(), form->height());
    EXPECT_EQ(ui().EnterBtn->geometry(), QRect(14, 32, 110, 33));
    EXPECT_EQ(ui().DaleeBtn->geometry(), QRect(16, 96, 105, 33));
    // Only x and the size are fixed for this button. Its y follows the height of the window, here
    // 600 - 31 - 10 = 559, and is checked in the resizing test.
    EXPECT_EQ(ui().ExitBtn->x(), 14);
    EXPECT_EQ(ui().ExitBtn->size(), QSize(110, 31));
    EXPECT_EQ(ui().BtnPanel->height(), 47);
    EXPECT_EQ(ui().Best1Btn->geometry(), QRect(24, 6, 230, 33));

    // The button texts carry an "&" for their Alt letter, so they are compared without it; a
    // change of letter does not break this test.
    EXPECT_EQ(WithoutMnemonic(ui().EnterBtn->text()), QStringLiteral("Начать..."));
    EXPECT_EQ(WithoutMnemonic(ui().DaleeBtn->text()), QStringLiteral("Далее"));
    EXPECT_EQ(WithoutMnemonic(ui().ExitBtn->text()), QStringLiteral("Выход"));
    EXPECT_EQ(WithoutMnemonic(ui().Best1Btn->text()), QStringLiteral("Выделить наилучший вариант"));
    EXPECT_EQ(ui().EnterBtn->toolTip(), QStringLiteral("Нажмите, чтобы начать работу"));
    EXPECT_EQ(ui().DaleeBtn->toolTip(), QStringLiteral("Нажмите, чтобы продолжить работу"));
    EXPECT_EQ(ui().ExitBtn->toolTip(), QStringLiteral("Выход из программы"));
    // The hint's "\r\n" is one line break.
    EXPECT_EQ(ui().Best1Btn->toolTip(), QStringLiteral("Найти и выделить красным цветом\nнаилучший вариант"));

    const QFontInfo best1(ui().Best1Btn->font());
    EXPECT_EQ(best1.family(), ResolvedFamily(QStringLiteral("Arial")));
    EXPECT_EQ(best1.pixelSize(), 13);
    EXPECT_EQ(ui().Best1Btn->palette().color(QPalette::Active, QPalette::ButtonText), QColor(142, 0, 0));
    const QFontInfo tabs(ui().Notebook->tabBar()->font());
    EXPECT_EQ(tabs.family(), ResolvedFamily(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(tabs.pixelSize(), 11);
    const QFont caption = ui().GridPanel->CaptionFont();
    EXPECT_EQ(QFontInfo(caption).family(), ResolvedFamily(QStringLiteral("Arial")));
    EXPECT_EQ(QFontInfo(caption).pixelSize(), 16);
    // Bold and italic are read from the font as requested, the family and size above from the font
    // it resolves to.
    EXPECT_TRUE(caption.bold());
    EXPECT_TRUE(caption.italic());
    EXPECT_EQ(ui().GridPanel->CaptionColor(), QColor(0, 0, 255));
}

// «Справка» continues the column of commands below «Сохранить...», as wide as
// they are, with its key F1 and its hint.
TEST_F(MainFormTest, TheHelpCommandStandsBelowSaveWithItsKeyAndHint)
{
    const QPushButton& help = *ui().HelpBtn;
    EXPECT_EQ(help.geometry(), QRect(14, 352, 110, 33));
    EXPECT_EQ(help.text(), QStringLiteral("С&правка"));
    // The accessible name is the plain word, without the "&" that the button's text needs for its
    // Alt letter.
    EXPECT_EQ(help.accessibleName(), QStringLiteral("Справка"));
    EXPECT_FALSE(help.toolTip().isEmpty());
    // The hint is repeated as the accessible description, so that it also reaches those who cannot
    // hover with a mouse.
    EXPECT_EQ(help.accessibleDescription(), help.toolTip());
    // A QPushButton answers Enter only if it is the default button or has autoDefault, which Qt
    // turns on by itself only for buttons in a dialog. In this main window it has to be set.
    EXPECT_TRUE(help.autoDefault());
    EXPECT_EQ(ui().HelpAction->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_FALSE(help.isHidden());
}

// The window as designed, which a restored window takes, shows each command
// of the left panel whole, clear of the others, «Выход» last.
TEST_F(MainFormTest, TheDesignedWindowShowsEveryCommandClearOfTheOthers)
{
    // A second window is made because SetUp() resized the fixture's own to 900 x 600; this one
    // keeps the size it was designed with.
    TMainForm designed(fake.platform);
    designed.show();
    QCoreApplication::processEvents();
    const std::vector<QPushButton*> commands{designed.ui.EnterBtn, designed.ui.DaleeBtn, designed.ui.ReportBtn,
                                             designed.ui.OpenBtn,  designed.ui.SaveBtn,  designed.ui.HelpBtn,
                                             designed.ui.ExitBtn};
    // bottom() is the last pixel row inside the button: for the first pair 32 + 33 - 1 = 64, which
    // must be less than 96. The geometry of a hidden command, such as «Далее» before any results,
    // counts too.
    for (size_t i = 0; i + 1 < commands.size(); ++i)
        EXPECT_LT(commands[i]->geometry().bottom(), commands[i + 1]->y()) << commands[i]->objectName().toStdString();
    EXPECT_LE(designed.ui.ExitBtn->geometry().bottom(), designed.ui.Panel->height());
}

TEST_F(MainFormTest, EveryControlHasAnAccessibleNameAndTheTabOrderFollowsTheWindow)
{
    // The list needs its type spelled out, because pointers to different widget classes give no
    // common type for a bare braced list.
    for (QWidget* w : std::initializer_list<QWidget*>{ui().EnterBtn, ui().DaleeBtn, ui().ReportBtn, ui().OpenBtn,
                                                      ui().SaveBtn, ui().HelpBtn, ui().ExitBtn, ui().Notebook, ui().Best1Btn,
                                                      &form->Grid(), &form->Grid2(), ui().PaintBox1})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();

    // The tables and the chart page are made while this list is built, so they are in the focus
    // chain before it is walked.
    const std::vector<QWidget*> order{ui().EnterBtn,          ui().DaleeBtn,           ui().ReportBtn,
                                      ui().OpenBtn,           ui().SaveBtn,            ui().HelpBtn,
                                      ui().ExitBtn,           ui().Notebook,           ui().Best1Btn,
                                      &form->Grid(),          form->ChartPage().YSpin, form->ChartPage().XSpin,
                                      form->ChartPage().PakCombo, &form->Grid2()};
    // The chain also holds hidden and disabled widgets, so the order can be checked without any
    // results. What the Tab key really reaches is the subject of the next test.
    const std::vector<int> places = FocusChainPlaces(ui().EnterBtn, order);
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_GE(places[i], 0) << order[i]->objectName().toStdString();
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

// The Tab key itself, pressed where the focus is, from "Начать..." round to it
// again: each table is one stop, not one stop per cell.
TEST_F(MainFormTest, TheTabKeyVisitsEveryCommandAndEachTableOnce)
{
    // Without results «Далее» and the tables are hidden and the button for the best variant is
    // disabled, and Tab would pass over all of them.
    RunWizard();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    struct Case {
        int page;
        std::vector<QWidget*> stops;
    };
    const std::vector<QWidget*> commands{ui().EnterBtn, ui().DaleeBtn, ui().ReportBtn,          ui().OpenBtn,
                                         ui().SaveBtn,  ui().HelpBtn,  ui().ExitBtn, ui().Notebook->tabBar()};
    // Puts the stops of one page behind the eight that are the same on each page, the tab bar
    // being the last of those. The walk on page 0 thus has 8 + 2 = 10 stops.
    const auto then = [&](std::initializer_list<QWidget*> page) {
        std::vector<QWidget*> stops = commands;
        stops.insert(stops.end(), page);
        return stops;
    };
    const std::vector<Case> cases{
        {0, then({ui().Best1Btn, &form->Grid()})},
        {2, then({form->ChartPage().YSpin, form->ChartPage().XSpin, form->ChartPage().PakCombo, form->ChartPage().ICGraph})},
        {3, then({&form->Grid2()})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page);
        ui().Notebook->setCurrentIndex(c.page);
        // The walk has to start at stops[0], wherever the previous round or the turn of the page
        // left the focus.
        ui().EnterBtn->setFocus(Qt::TabFocusReason);
        // Runs up to and including the number of stops, so the last press must close the ring:
        // with ten stops, press 10 gives 10 % 10 = 0, «Начать...» again.
        for (size_t i = 1; i <= c.stops.size(); ++i) {
            // The key goes to whichever widget has the focus now. A table that used Tab to step
            // through its cells would keep the focus and fail at the next press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* expected = c.stops[i % c.stops.size()];
            EXPECT_EQ(QApplication::focusWidget(), expected)
                << "after " << i << " presses: " << QApplication::focusWidget()->objectName().toStdString();
        }
    }
}

TEST_F(MainFormTest, ActivationSetsTheHelpFileBesideTheProgram)
{
    // SetUp() waits only until the window is exposed. The help file is expected after the
    // activation, which may come later.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(fake.help.HelpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/orvelt.hlp>second"));
}

TEST_F(MainFormTest, ACancelledFirstRunLeavesTheStartState)
{
    CancelWizard();
    EXPECT_FALSE(ResultsReady);
    EXPECT_TRUE(ui().DaleeBtn->isHidden());
    EXPECT_FALSE(ui().Best1Btn->isEnabled());
    EXPECT_TRUE(form->Grid().isHidden());
    EXPECT_TRUE(form->Grid2().isHidden());
    EXPECT_EQ(ui().GridPanel->Caption(), QStringLiteral("Для выполнения работы нажмите кнопку \"Начать\""));
}

TEST_F(MainFormTest, ARunCancelledAfterItsEnumerationLeavesTheShownVariantsInTheStore)
{
    RunWizard();
    ASSERT_EQ(VariantCount, 13);
    // Copied now, because BestVariant is a global that the enumeration of the second run writes
    // anew.
    const int32_t best = BestVariant;
    // The second run enumerates ten variants of its own, then is cancelled.
    wizardRun = [this] {
        // The wizard goes all the way to its end, so the store really holds the ten variants of
        // this run. The result returned here is dropped: the window goes by the Cancel below and
        // must bring the thirteen back.
        DriveWizardToFinish(LongConnectorInputs());
        return TEnterDlg::ModalResultCancel;
    };
    form->EnterBtnClick();

    EXPECT_EQ(VariantCount, 13);
    EXPECT_EQ(BestVariant, best);
    // Row 0 of the table holds the headings, so variant k stands in row k.
    for (int k = 1; k <= 13; ++k)
        for (int column : {6, 10, 13})
            EXPECT_EQ(form->ResultCellText(column, k), ResultCellFor(column, k))
                << "column " << column << ", variant " << k;
}

// Every derivation the results table offers, cell by cell.
QStringList EveryDerivation(TMainForm& form, TCalcBoard& calcBoard)
{
    QStringList texts;
    // The texts are gathered row by row, nine to a variant, and the caller works out variant and
    // derivation from the position in the list. A change to the columns must be matched by the 9
    // used there.
    for (int k = 1; k <= VariantCount; ++k)
        for (int column : {4, 5, 6, 7, 8, 10, 11, 12, 13}) {
            // The board holds one derivation at a time, so its text is taken before the next cell
            // is explained. The callback gives it the cell texts as the window shows them, column
            // first.
            calcBoard.ExplainCell(column, k, [&form](int c, int r) { return form.ResultCellText(c, r); });
            texts << calcBoard.Text();
        }
    return texts;
}

struct CancelledRunCase {
    const char* name;
    TWizardInputs typed;
    int cancelledOn; // the wizard's page when the student cancels
};

// GoogleTest finds this function by the type of its argument and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const CancelledRunCase& c, std::ostream* os)
{
    *os << c.name;
}

// Forty ICs and the long connector: with the store left as the cancelled run
// wrote it, the derivation of "Nфя" in row 1 read "Nфя = 40/(5*6) = 4" beside
// the table's 4, and 39 of the 117 derivations changed.
TWizardInputs FortyIcsLongConnector()
{
    TWizardInputs in = LongConnectorInputs();
    in.icCount = QStringLiteral("40");
    return in;
}

// Every input differs from the worked example.
TWizardInputs EveryInputChanged()
{
    // The number of ICs and the connector are already changed by the set this one starts from; the
    // lines below change the rest.
    TWizardInputs in = FortyIcsLongConnector();
    in.icMass = QStringLiteral("1.5");
    in.sizeX = QStringLiteral("19");
    in.sizeY = QStringLiteral("7");
    in.pitchX = QStringLiteral("23");
    in.pitchY = QStringLiteral("13");
    in.construction = 1;
    in.thickness = QStringLiteral("1.5");
    in.spacing = QStringLiteral("8");
    in.marginX = QStringLiteral("6");
    in.control = 1;
    in.controlMass = QStringLiteral("12");
    in.controlHeight = QStringLiteral("15");
    in.controlWidth = QStringLiteral("14");
    // The hand-off begins with the number of ICs and this weight. If the cancelled run leaked into
    // it, the text would begin "40_2_" and not "100_1_".
    in.phi1 = QStringLiteral("2");
    in.phi2 = QStringLiteral("0.5");
    in.phi3 = QStringLiteral("3");
    in.phi8 = QStringLiteral("0");
    return in;
}

class CancelledRunTest : public MainFormTest, public ::testing::WithParamInterface<CancelledRunCase> {};

// Takes all derivations after a finished run, lets a second run with other inputs be cancelled
// part of the way, then takes them again. Both the explanations and the text handed on must still
// belong to the first run.
TEST_P(CancelledRunTest, LeavesTheDerivationsAndTheHandOffAsTheTablesShowThem)
{
    RunWizard();
    const QStringList before = EveryDerivation(*form, *calcBoard);
    // 13 variants by 9 columns make 117 texts. The loop below relies on this number to name the
    // variant and derivation that differ.
    ASSERT_EQ(before.size(), 13 * 9);

    wizardRun = [this] {
        TEnterDlg& dlg = *enterDlg;
        Ui::TEnterDlg& u = dlg.Form();
        dlg.FormActivate();
        // All three data pages are filled before any page is turned, so the typed texts are in the
        // fields whichever page the run is cancelled on.
        TypeIcData(u, GetParam().typed);
        TypeBlockData(u, GetParam().typed);
        TypeWeights(u, GetParam().typed);
        // Turns pages from wherever the wizard opened up to the wanted one. Each click does what
        // leaving that page does, so what the run has written to the store depends on how far it
        // gets.
        while (u.Notebook->currentIndex() < GetParam().cancelledOn)
            dlg.NextBtnClick();
        EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
        return TEnterDlg::ModalResultCancel;
    };
    form->EnterBtnClick();

    const QStringList after = EveryDerivation(*form, *calcBoard);
    ASSERT_EQ(after.size(), before.size());
    // For i = 20 the message names variant 20 / 9 + 1 = 3 and derivation 20 % 9 + 1 = 3, which is
    // column 6.
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString()) << "variant " << i / 9 + 1 << ", derivation " << i % 9 + 1;
    // The first run's results are saved nowhere, so «Далее» asks its question, and this answer
    // lets the hand-off go on.
    fake.boxes.choiceAnswers = {kLeaveUnsaved};
    form->DaleeBtnClick();
    EXPECT_EQ(fake.clipboard.texts, QStringList{QStringLiteral("100_1_1_1_1_")});
}

// Pages count from 0. Page 4 is the one with the weights, with the IC and block data already
// accepted; page 5 is reached by the click that also makes the enumeration.
INSTANTIATE_TEST_SUITE_P(Runs, CancelledRunTest,
                         ::testing::Values(CancelledRunCase{"after_the_data_pages", FortyIcsLongConnector(), 4},
                                           CancelledRunCase{"after_the_enumeration", EveryInputChanged(), 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainFormTest, AFinishedRunShowsTheResultsAndOffersTheNextSteps)
{
    // Starts from the last page, so that page 0 below shows that the finished run itself turned to
    // the results.
    ui().Notebook->setCurrentIndex(3);
    RunWizard();
    EXPECT_TRUE(ResultsReady);
    EXPECT_FALSE(ui().DaleeBtn->isHidden());
    EXPECT_TRUE(ui().Best1Btn->isEnabled());
    EXPECT_EQ(ui().Notebook->currentIndex(), 0);
    EXPECT_TRUE(form->Grid().isVisible());
    // The other page's widgets are checked with isHidden(), since they cannot be visible while the
    // results page is in view.
    EXPECT_FALSE(form->Grid2().isHidden());
    EXPECT_FALSE(form->ChartPage().ICGraph->isHidden());
    EXPECT_FALSE(form->ChartPage().ICPanel->isHidden());
    EXPECT_TRUE(ui().GridPanel->Caption().isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &form->Grid());

    // A later cancelled run keeps all of it.
    CancelWizard();
    EXPECT_TRUE(ResultsReady);
    EXPECT_FALSE(ui().DaleeBtn->isHidden());
    // One heading row and the 13 variants of the finished run.
    EXPECT_EQ(form->Grid().RowCount(), 14);
}

TEST_F(MainFormTest, ResizingKeepsExitAboveTheBottomAndTheTablesInsideTheirPanels)
{
    RunWizard();
    struct Case {
        QSize window;
        bool referenceFitsAcross; // else it fills the panel's width but for the margins
        int pageShown;            // the page in view while the window changes its size
    };
    // The window both grows and shrinks, with the results in view and with the reference table in
    // view, because a page out of view may get its new size later. At a width of 560 at most 560 -
    // 139 = 421 pixels remain beside the left panel, too few for the reference table's 446 and its
    // scroll bar.
    const std::vector<Case> cases{{{700, 450}, true, 0}, {{1000, 700}, true, 0}, {{560, 300}, false, 0},
                                  {{1000, 700}, true, 3}, {{560, 300}, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " on page " << c.pageShown);
        ui().Notebook->setCurrentIndex(c.pageShown);
        form->resize(c.window);
        QCoreApplication::processEvents();

        // The reference table is measured while its page is in view and the values are kept, as
        // the checks that follow are made on page 0.
        ui().Notebook->setCurrentIndex(3);
        const QSize client = ui().ReferencePage->size();
        const QRect place = form->Grid2().geometry();
        ui().Notebook->setCurrentIndex(0);
        // The button is 31 high and keeps 10 pixels below it: in a window 450 high it stands at y
        // = 409.
        EXPECT_EQ(ui().ExitBtn->y(), form->height() - 31 - 10);
        EXPECT_EQ(form->Grid().geometry(), ui().GridPanel->rect().adjusted(10, 10, -10, -10));

        // The width of a scroll bar depends on the style in use, so it is asked for and not
        // written as a number.
        const int scrollBar = form->Grid2().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form->Grid2());
        // The full width is 3 * 80 + 206 = 446 plus the scroll bar; with a bar of 16 pixels that
        // makes 462.
        const QSize reference(scrollBar + 3 * 80 + 206, 230);
        EXPECT_EQ(place.y(), (client.height() - reference.height()) / 2);
        EXPECT_EQ(place.height(), 230);
        if (c.referenceFitsAcross) {
            EXPECT_EQ(place.x(), (client.width() - reference.width()) / 2);
            EXPECT_EQ(place.width(), reference.width());
        } else {
            EXPECT_EQ(place.x(), 10);
            // 10 pixels are left free on either side, measured by the panel of the results page.
            EXPECT_EQ(place.width(), ui().GridPanel->width() - 20);
        }
    }
}

TEST_F(MainFormTest, ExitAsksFirstAndOnlyYesCloses)
{
    fake.boxes.confirmAnswers = {false};
    form->ExitBtnClick();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Confirm);
    EXPECT_EQ(fake.boxes.shown[0].text, QStringLiteral("Вы действительно хотите завершить работу?"));
    EXPECT_TRUE(form->isVisible());

    // The list of boxes shown is not cleared between the two tries, hence the count of 2 below.
    fake.boxes.confirmAnswers = {true};
    form->ExitBtnClick();
    EXPECT_EQ(fake.boxes.shown.size(), 2u);
    EXPECT_FALSE(form->isVisible());
}

// A focused command answers Enter, keypad Enter and Space alike.
TEST_F(MainFormTest, EnterAndSpacePressTheFocusedCommand)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Qt reports the Enter key of the keypad as Key_Enter with the keypad modifier, and the main
    // one as Key_Return, so the two are separate cases.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        // Answering "no" keeps the window open for the next key. The answer is set anew in each
        // round, as each key brings up one question.
        fake.boxes.confirmAnswers = {false};
        const size_t shownBefore = fake.boxes.shown.size();
        ui().ExitBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui().ExitBtn, key, modifiers);
        ASSERT_EQ(fake.boxes.shown.size(), shownBefore + 1) << "key " << key;
        EXPECT_EQ(fake.boxes.shown.back().text, QStringLiteral("Вы действительно хотите завершить работу?"));
        EXPECT_TRUE(form->isVisible());
    }
}

struct HandOffCase {
    const char* name;
    QString icCount;
    QString phi1;
    QString expected;
};

// Named in test listings by its case name.
void PrintTo(const HandOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandOffTest : public MainFormTest, public ::testing::WithParamInterface<HandOffCase> {};

// The whole path of «Далее» when all goes well: the offer of the report is declined, the texts go
// to the clipboard, the next program is started, and the window closes.
TEST_P(HandOffTest, LeavesTheFieldTextsOnTheClipboardStartsTheNextProgramAndCloses)
{
    TWizardInputs in;
    in.icCount = GetParam().icCount;
    in.phi1 = GetParam().phi1;
    RunWizard(in);
    fake.boxes.choiceAnswers = {kLeaveUnsaved};
    form->DaleeBtnClick();
    ASSERT_EQ(fake.clipboard.texts.size(), 1);
    EXPECT_EQ(fake.clipboard.texts[0], GetParam().expected);
    EXPECT_EQ(fake.programs.started, QStringList{QStringLiteral("Orvelt.exe")});
    ASSERT_EQ(fake.boxes.shown.size(), 1u) << "only the offer of the report";
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Choice);
    EXPECT_FALSE(form->isVisible());
}

// An underscore follows each of the five values, the last one included. The second case shows that
// the text is passed on as typed: "0,5" keeps its comma and does not become "0.5".
INSTANTIATE_TEST_SUITE_P(Texts, HandOffTest,
                         ::testing::Values(HandOffCase{"defaults", "100", "1", "100_1_1_1_1_"},
                                           HandOffCase{"comma_kept", "64", "0,5", "64_0,5_1_1_1_"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The next program reads the clipboard as soon as it starts, while this one is
// still ending: the hand-off must be complete before the start, every time.
TEST_F(MainFormTest, TheNextProgramFindsTheHandOffAtItsFirstMomentEveryTime)
{
    RunWizard();
    QStringList readAtStart;
    // The double calls this at the moment of the start, so the text is recorded as the new program
    // would find it. A hand-off made after the start would leave an empty entry.
    fake.programs.firstMoment = [this, &readAtStart] { readAtStart << fake.clipboard.handedOff; };
    // Results kept nowhere: each "Далее" is answered «Перейти без сохранения».
    fake.boxes.choiceAnswers.assign(20, kLeaveUnsaved);
    for (int run = 0; run < 20; ++run) {
        // Without this, the text of the round before would still be there and would hide a
        // hand-off that comes too late.
        fake.clipboard.handedOff.clear();
        // The round before has closed the window. The results stay, so the wizard need not run
        // again.
        form->show();
        form->DaleeBtnClick();
    }
    // The expected list is twenty copies of the text, so a start that did not happen fails here as
    // well.
    EXPECT_EQ(readAtStart, QStringList(20, QStringLiteral("100_1_1_1_1_")));
    EXPECT_EQ(fake.clipboard.handedOff, QStringLiteral("100_1_1_1_1_")) << "and after the program has ended";
}

struct NotStartedCase {
    const char* name;
    // What the double reports for the start: the outcome, the folders searched, the path found if
    // there is one, and the system's own error text.
    TProgramStart answer;
    // What the message must name besides the program and the clipboard.
    QStringList named;
};

void PrintTo(const NotStartedCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextProgramNotStartedTest : public MainFormTest, public ::testing::WithParamInterface<NotStartedCase> {};

// These folders go both into the double's answer and into what the message must contain, so the
// message has to name each one of them.
const QStringList LookedIn{QStringLiteral("/opt/lr1/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")};
const QString FoundAt = QStringLiteral("/opt/lr1/bin/Orvelt.exe");

TEST_P(NextProgramNotStartedTest, SaysWhyKeepsTheResultsAndLetsTheStudentTryAgainOrLeave)
{
    RunWizard();
    fake.programs.answer = GetParam().answer;
    // One answer for each of the two presses of «Далее»: the failed start saves nothing, so the
    // second press offers the report again.
    fake.boxes.choiceAnswers = {kLeaveUnsaved, kLeaveUnsaved};
    form->DaleeBtnClick();

    EXPECT_EQ(fake.clipboard.texts, QStringList{QStringLiteral("100_1_1_1_1_")});
    ASSERT_EQ(fake.boxes.shown.size(), 2u);
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Choice);
    // The offer comes first and the error after it, since the start is tried only once the student
    // has chosen to leave.
    EXPECT_EQ(fake.boxes.shown[1].kind, FakeMessageBoxes::Kind::Error);
    const QString message = fake.boxes.shown[1].text;
    for (const QString& part : QStringList{QStringLiteral("«Orvelt.exe»"), QStringLiteral("буфер обмена")} + GetParam().named)
        EXPECT_TRUE(message.contains(part)) << "no «" << part.toStdString() << "» in: " << message.toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ResultsReady);
    EXPECT_FALSE(ui().DaleeBtn->isHidden());
    EXPECT_TRUE(form->Grid().isVisible());

    // Once the program can be started, the same command ends the work.
    fake.programs.answer = TProgramStart{TProgramStart::TOutcome::Started, {}, {}, {}};
    form->DaleeBtnClick();
    // The double counts attempts, so the failed start and the good one make 2.
    EXPECT_EQ(fake.programs.started.size(), 2);
    // The offer, the error and the second offer; a further error would make it 4.
    EXPECT_EQ(fake.boxes.shown.size(), 3u) << "the offer of the report again, and no error";
    EXPECT_FALSE(form->isVisible());
}

// Each outcome must name what helps with it: the folders when nothing was found, the folders, the
// path and "wine" when Wine is missing, and the path with the system's error when the start itself
// failed.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NextProgramNotStartedTest,
    ::testing::Values(
        NotStartedCase{"not_found", {TProgramStart::TOutcome::NotFound, LookedIn, {}, {}}, LookedIn},
        NotStartedCase{"wine_needed",
                       {TProgramStart::TOutcome::WineNeeded, LookedIn, FoundAt, {}},
                       LookedIn + QStringList{FoundAt, QStringLiteral("wine")}},
        NotStartedCase{"failed_to_start",
                       {TProgramStart::TOutcome::FailedToStart, LookedIn, FoundAt,
                        QStringLiteral("execv: Exec format error")},
                       {FoundAt, QStringLiteral("execv: Exec format error")}}),
    [](const auto& info) { return std::string(info.param.name); });
