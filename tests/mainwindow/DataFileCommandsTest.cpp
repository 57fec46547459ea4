// "Открыть..." and "Сохранить...": a saved file opens back into the same texts
// and choices and gives the same results as typing; a bad file is told and
// leaves the wizard as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datafile/DataFile.h"
#include "tests/datafile/DataFileSamples.h"
#include "MainFormFixture.h"

namespace {

// Fixture for the open and save commands. Files live in a temporary folder of the test's own.
// Choosers, boxes and clipboard are the fakes in "fake", and a test that has to drive the wizard
// itself replaces wizardRun.
class DataFileCommands : public MainFormTest {
protected:
    // Only builds the name; nothing is created, so it serves for files that must not exist as
    // well.
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Writes the bytes unchanged and returns the full path. The local QFile closes as the function
    // returns, so the content is on disk before the caller opens it. A failed open is recorded but
    // does not stop the test.
    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The program started afresh: a new window and wizard, an empty store.
    void Restart()
    {
        // The base fixture is taken down and set up by hand within one test. The recorded first
        // pages and boxes are cleared as well, so that later checks see just what the new window
        // did. The folder is a member of the test and stays, with the files saved in it.
        TearDown();
        wizardFirstPages.clear();
        fake.boxes.Forget();
        SetUp();
    }

    // The wizard run from the page it was asked to start on, through to
    // "Готово!" with the texts it holds. No box may appear.
    int StepThroughToFinish()
    {
        TEnterDlg& dlg = *enterDlg;
        // Needs a recorded first page: back() on an empty vector is undefined. Called from
        // wizardRun, it finds the page just asked for.
        dlg.StartRun(wizardFirstPages.back());
        // The counter moves by itself and does not follow the notebook: from page p there are
        // PageCount - p presses, the last one meant for "Готово!". A refused page uses up a press,
        // so the run then ends short of the finish.
        for (int page = dlg.Form().Notebook->currentIndex(); page < TEnterDlg::PageCount; ++page)
            dlg.NextBtnClick();
        EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
        return dlg.ModalResult();
    }

    // "Далее" leaves this text for the next program.
    QString HandOff()
    {
        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        fake.boxes.choiceAnswers = {kLeaveUnsaved};
        form->DaleeBtnClick();
        // An empty text stands for "nothing was copied"; back() on an empty list is not allowed.
        return fake.clipboard.texts.isEmpty() ? QString() : fake.clipboard.texts.back();
    }

    void TypeAll(const TWizardInputs& in)
    {
        TypeIcData(enterDlg->Form(), in);
        TypeBlockData(enterDlg->Form(), in);
        TypeWeights(enterDlg->Form(), in);
    }

    // Removed with its contents when the test object is destroyed, which is after Restart() and
    // the last check.
    QTemporaryDir folder;
};

TEST_F(DataFileCommands, TheCommandsStandBelowTheOthersAlwaysAvailable)
{
    EXPECT_EQ(ui().OpenBtn->geometry(), QRect(14, 224, 110, 33));
    EXPECT_EQ(ui().SaveBtn->geometry(), QRect(14, 288, 110, 33));
    EXPECT_EQ(ui().OpenBtn->accessibleName(), QStringLiteral("Открыть..."));
    EXPECT_EQ(ui().SaveBtn->accessibleName(), QStringLiteral("Сохранить..."));
    // text() may hold the ampersand that marks the mnemonic letter; it is removed from a copy, so
    // the button keeps its own.
    EXPECT_EQ(ui().OpenBtn->text().remove('&'), ui().OpenBtn->accessibleName());
    EXPECT_EQ(ui().SaveBtn->text().remove('&'), ui().SaveBtn->accessibleName());
    for (QPushButton* command : {ui().OpenBtn, ui().SaveBtn}) {
        EXPECT_FALSE(command->toolTip().isEmpty());
        EXPECT_EQ(command->accessibleDescription(), command->toolTip());
        EXPECT_TRUE(command->isVisible() && command->isEnabled());
        EXPECT_TRUE(command->autoDefault());
    }
    // Checked again with results on view, since the commands must not depend on whether a run was
    // finished.
    RunWizard();
    EXPECT_TRUE(ui().OpenBtn->isVisible() && ui().SaveBtn->isVisible());
}

TEST_F(DataFileCommands, CtrlOAndCtrlSAskForTheFileWithTheDataFileFilter)
{
    // Key shortcuts are matched against the active window, so the keys must wait until the form is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    // No answers are queued, so both choosers count as cancelled: they are recorded, yet no box
    // and no wizard follows. The size is asserted because the next lines index the list.
    ASSERT_EQ(fake.files.asked.size(), 2u);
    EXPECT_EQ(fake.files.asked[0].caption, QStringLiteral("Открыть исходные данные"));
    EXPECT_EQ(fake.files.asked[1].caption, QStringLiteral("Сохранить исходные данные"));
    for (const FakeFileDialogs::Asked& asked : fake.files.asked)
        EXPECT_EQ(asked.filter, QStringLiteral("Исходные данные ЛР №1 (*.lr1)"));
    // With no file used so far both start in the home folder; saving also proposes a file name.
    EXPECT_EQ(fake.files.asked[0].start, QDir::homePath());
    EXPECT_EQ(fake.files.asked[1].start, QDir(QDir::homePath()).filePath(QStringLiteral("ЛР1.lr1")));
    EXPECT_TRUE(fake.boxes.shown.empty());
    EXPECT_TRUE(wizardFirstPages.empty());
}

struct RoundTripCase {
    const char* name;
    TWizardInputs in;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

// Fields not set here keep the defaults of TWizardInputs, so the commas are the point of the case.
TWizardInputs DecimalCommas()
{
    TWizardInputs in;
    in.icMass = QStringLiteral("1,1");
    in.sizeX = QStringLiteral("19,5");
    in.connectorWidth = QStringLiteral("22,5");
    in.spacing = QStringLiteral("7,5");
    in.phi1 = QStringLiteral("0,5");
    return in;
}

// Construction, package and pins are positions in their lists, counted from 0. The pins list
// belongs to the chosen package, so position 1 means 16 only together with "4112".
TWizardInputs BookConstruction()
{
    TWizardInputs in = LongConnectorInputs();
    in.construction = 1; // "Книжная"
    in.package = 4;      // "4112"
    in.pins = 1;         // 16
    in.icCount = QStringLiteral("64");
    return in;
}

class DataFileRoundTrip : public DataFileCommands, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(DataFileRoundTrip, ASavedFileOpensBackAndGivesTheSameResultsAsTyping)
{
    RunWizard(GetParam().in);
    ASSERT_TRUE(ResultsReady);
    // Table and field texts are copied now, because Restart() replaces the window and the wizard
    // they come from.
    const QStringList typedTable = TableTexts();
    const TInputTexts typed = enterDlg->FieldTexts();
    fake.files.answers = {Path("работа.lr1")};
    ui().SaveBtn->click();
    ASSERT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
    const QString typedHandOff = HandOff();

    Restart();
    // An answer is used up by the chooser that takes it, so the same path is queued again for
    // opening.
    fake.files.answers = {Path("работа.lr1")};
    // Set before the click: the wizard runs inside the open command, and the checks below need its
    // finished run.
    wizardRun = [this] { return StepThroughToFinish(); };
    ui().OpenBtn->click();
    // Comparing the whole list also proves that the wizard was started exactly once.
    EXPECT_EQ(wizardFirstPages, std::vector<int>{TEnterDlg::IcDataPage});
    EXPECT_EQ(enterDlg->FieldTexts(), typed);
    ASSERT_TRUE(ResultsReady);
    EXPECT_EQ(TableTexts(), typedTable);
    EXPECT_EQ(HandOff(), typedHandOff);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DataFileRoundTrip,
                         ::testing::Values(RoundTripCase{"WorkedExample", TWizardInputs{}},
                                           RoundTripCase{"DecimalCommas", DecimalCommas()},
                                           RoundTripCase{"BookConstruction", BookConstruction()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saved before the wizard was ever run: the texts as they stand at start.
TEST_F(DataFileCommands, TheStartTextsAreSavedBeforeAnyRun)
{
    fake.files.answers = {Path("пусто.lr1")};
    form->SaveBtnClick();
    const TDataFileReading read = ReadDataFile(Path("пусто.lr1"));
    // Asserted, not expected, because the optional is dereferenced below.
    ASSERT_TRUE(read.inputs) << read.message.toStdString();
    EXPECT_EQ(read.inputs->icCount, QStringLiteral("100"));
    // No package has been chosen yet, and that is kept as an empty text.
    EXPECT_EQ(read.inputs->package, QString());
    EXPECT_EQ(read.inputs->weightCost, QStringLiteral("1"));
}

TEST_F(DataFileCommands, BadFilesAreToldAndLeaveTheWizardAsItWas)
{
    // Values unlike the start texts, so that a reset or a half-loaded file would show in the
    // comparison.
    TWizardInputs typed = LongConnectorInputs();
    typed.icMass = QStringLiteral("1,1");
    typed.construction = 1;
    TypeAll(typed);
    const TInputTexts before = enterDlg->FieldTexts();
    std::vector<std::pair<QString, QString>> files; // the path, the message
    for (const TBadDataFile& bad : BadDataFiles()) {
        const QString path = WriteFile(QString::fromUtf8(bad.name) + ".lr1", bad.bytes);
        files.emplace_back(path, QString::fromUtf8(bad.message).arg(QDir::toNativeSeparators(path)));
    }
    // A folder bearing a data file's name exists but cannot be read as a file, so its message
    // differs from that of a missing one.
    ASSERT_TRUE(QDir(folder.path()).mkdir("папка.lr1"));
    files.emplace_back(Path("папка.lr1"), QStringLiteral("Не удаётся прочитать файл «%1».")
                                              .arg(QDir::toNativeSeparators(Path("папка.lr1"))));
    files.emplace_back(Path("нет.lr1"),
                       QStringLiteral("Файл «%1» не найден.").arg(QDir::toNativeSeparators(Path("нет.lr1"))));
    for (const auto& [path, message] : files) {
        SCOPED_TRACE(path.toStdString());
        // Forgotten on each pass, so that exactly one box belongs to the file at hand.
        fake.boxes.Forget();
        fake.files.answers = {path};
        ui().OpenBtn->click();
        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Error);
        EXPECT_EQ(fake.boxes.shown[0].text.toStdString(), message.toStdString());
        EXPECT_EQ(enterDlg->FieldTexts(), before);
        // The list of pins is filled to suit the package, so its length shows a change that the
        // field texts alone could miss.
        EXPECT_EQ(enterDlg->Form().Nzv1Combo->count(), 5); // still the pins of "2102"
        EXPECT_TRUE(wizardFirstPages.empty());
    }
}

TEST_F(DataFileCommands, UnknownKeysAreToldAndTheRestIsOpened)
{
    // The version stays 1 and one key is added, so the unknown key alone causes the message.
    const QString path =
        WriteFile("новее.lr1", Edited("    \"version\": 1,\n", "    \"version\": 1,\n    \"teacher\": \"\",\n"));
    form->OpenDataFile(path);
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    // Information, not an error: the file is still opened and the wizard started.
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Information);
    EXPECT_TRUE(fake.boxes.shown[0].text.contains(QStringLiteral("«teacher»")));
    EXPECT_EQ(enterDlg->FieldTexts(), WorkedExampleTexts());
    EXPECT_EQ(wizardFirstPages, std::vector<int>{TEnterDlg::IcDataPage});
}

// Nothing is checked behind the student's back: the wizard refuses the text
// when its page is left, as if it had been typed.
TEST_F(DataFileCommands, AFieldTheWizardRefusesIsOpenedAndRefusedOnLeavingItsPage)
{
    const QString path = WriteFile("сто.lr1", Edited("\"icCount\": \"100\"", "\"icCount\": \"сто\""));
    // Starts on the page asked for, tries to leave it once and then cancels, so the page and box
    // checked below result from that single press.
    wizardRun = [this] {
        enterDlg->StartRun(wizardFirstPages.back());
        enterDlg->NextBtnClick();
        return TEnterDlg::ModalResultCancel;
    };
    form->OpenDataFile(path);
    EXPECT_EQ(enterDlg->Form().N1Edit->text(), QStringLiteral("сто"));
    EXPECT_EQ(enterDlg->Form().Notebook->currentIndex(), TEnterDlg::IcDataPage);
    EXPECT_EQ(fake.boxes.LastText(), QStringLiteral("Проверьте, пожалуста, правильность введенных данных."));
}

// The tables keep showing the finished run while an opened file's run is
// cancelled, and the store keeps the variants they show.
TEST_F(DataFileCommands, AnOpenedFileCancelledAfterItsEnumerationLeavesTheResultsShown)
{
    RunWizard();
    const QStringList shown = TableTexts();
    const int shownCount = VariantCount;
    TInputTexts other = WorkedExampleTexts();
    other.connector = QStringLiteral("ГРПП72");
    other.connectorLength = QStringLiteral("155");
    wizardRun = [this] {
        enterDlg->StartRun(wizardFirstPages.back());
        for (int page = TEnterDlg::IcDataPage; page < 5; ++page)
            enterDlg->NextBtnClick();
        // The finished run has 13 variants. A different number here proves that the opened file's
        // enumeration replaced them, so the check after the cancel tests a real restoration.
        EXPECT_NE(VariantCount, 13);
        return TEnterDlg::ModalResultCancel;
    };
    form->OpenDataFile(WriteFile("другой.lr1", WriteDataFile(other)));
    EXPECT_EQ(VariantCount, shownCount);
    EXPECT_EQ(TableTexts(), shown);
}

TEST_F(DataFileCommands, AFailedSaveIsToldByNameAndACancelledChooserDoesNothing)
{
    // The folder "нет" is not created, so the file cannot be opened for writing.
    const QString path = Path("нет/работа.lr1");
    fake.files.answers = {path};
    form->SaveBtnClick();
    ASSERT_EQ(fake.boxes.shown.size(), 1u);
    EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Error);
    EXPECT_TRUE(fake.boxes.shown[0].text.contains(QDir::toNativeSeparators(path)));

    fake.boxes.Forget();
    // The one answer went to the failed save, so this chooser and the next come back empty.
    form->SaveBtnClick(); // the chooser cancelled
    form->OpenBtnClick();
    EXPECT_TRUE(fake.boxes.shown.empty());
    // The failed save must not leave a file or create the missing folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(wizardFirstPages.empty());
}

// The choosers start where the student last kept or took a file.
TEST_F(DataFileCommands, TheChoosersStartWithTheLastFile)
{
    // One answer for three choosers: the first saves, the other two are cancelled but still record
    // where they started. Saving proposes the last file itself, opening just its folder.
    fake.files.answers = {Path("первый.lr1")};
    form->SaveBtnClick();
    form->SaveBtnClick();
    form->OpenBtnClick();
    ASSERT_EQ(fake.files.asked.size(), 3u);
    EXPECT_EQ(fake.files.asked[1].start, Path("первый.lr1"));
    EXPECT_EQ(fake.files.asked[2].start, folder.path());
}

} // namespace
