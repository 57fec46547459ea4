/*
 * Checks the platform layer from plain text clean-up to real processes and real message boxes. The
 * search and start tests build small files in temporary folders and point the process-wide PATH
 * and working directory at them, putting both back afterwards; the start tests extend the search
 * fixture and learn what ran from a marker file the started script leaves. The message box tests
 * queue their key presses before opening the box, since the call blocks until it is answered. The
 * last tests cover the scripted fake boxes and the place of the clipboard's helper program.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "platform/FakePlatform.h"
#include "platform/Captions.h"
#include "platform/QtPlatform.h"

namespace {

// Serves both the line break and the caption tests: the text given and the text expected.
// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter instead
// of a dump of its bytes.
struct LineBreakCase {
    const char* raw;
    const char* shown;
    friend void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << '"' << c.raw << '"'; }
};

class LineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaks, ShowOneBreakAndNoCarriageReturn)
{
    EXPECT_EQ(NormalizeLineBreaks(QString::fromUtf8(GetParam().raw)), QString::fromUtf8(GetParam().shown));
}

// A pair counts as one break in either order, "\n\r" as well as "\r\n", and a lone "\r" is a break
// too. Replacing each "\r" by itself would turn "a\n\rb" into two breaks. The last case shows that
// a trailing space is kept.
INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks,
                         ::testing::Values(LineBreakCase{"a\n\rb\n\rc", "a\nb\nc"}, LineBreakCase{"a\r\nb", "a\nb"},
                                           LineBreakCase{"a\nb", "a\nb"}, LineBreakCase{"a\rb", "a\nb"},
                                           LineBreakCase{"без переноса ", "без переноса "}));

// The caption as shown and announced: the marked letter stays, the mark goes.
class Mnemonics : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(Mnemonics, LeaveTheCaptionAsShown)
{
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(GetParam().raw)), QString::fromUtf8(GetParam().shown));
}

// A doubled mark stands for a literal "&" and is read from the left: in "&&&Выход" the first two
// give "&" and the third marks the "В", leaving "&Выход". A mark with no letter after it stays as
// it is.
INSTANTIATE_TEST_SUITE_P(Captions, Mnemonics,
                         ::testing::Values(LineBreakCase{"&Далее", "Далее"}, LineBreakCase{"Отчё&т...", "Отчёт..."},
                                           LineBreakCase{"Чертёж && отчёт", "Чертёж & отчёт"},
                                           LineBreakCase{"&&&Выход", "&Выход"}, LineBreakCase{"в конце &", "в конце &"},
                                           LineBreakCase{"Без метки", "Без метки"}));

// Makes a script that the search accepts by its executable bit; the tests using it look files up
// without running them. The ASSERT leaves only this helper, while the calling test goes on with
// the failure recorded.
void MakeExecutable(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Gives each test three empty folders: the application's, the one on PATH and the working
// directory. Tests put files of the same name in different folders to see which one wins.
class ProgramSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid() && pathDir.isValid() && workDir.isValid());
        savedPath = qgetenv("PATH");
        savedWorkDir = QDir::currentPath();
        // PATH is replaced, not extended, so that programs installed on the machine, a real wine
        // for instance, cannot change a result.
        qputenv("PATH", pathDir.path().toLocal8Bit());
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
        // Both settings belong to the whole process and would leak into later tests. The working
        // directory has to be left here, before the fixture's members are destroyed and their
        // folders deleted.
        QDir::setCurrent(savedWorkDir);
    }

    QTemporaryDir appDir, pathDir, workDir;
    QByteArray savedPath;
    QString savedWorkDir;
};

TEST_F(ProgramSearch, PrefersTheApplicationDirectoryOverPath)
{
    MakeExecutable(appDir.filePath("Orvelt.exe"));
    MakeExecutable(pathDir.filePath("Orvelt.exe"));
    EXPECT_EQ(QtProgramStarter::Locate("Orvelt.exe", appDir.path()), QFileInfo(appDir.filePath("Orvelt.exe")).absoluteFilePath());
}

TEST_F(ProgramSearch, FallsBackToPath)
{
    MakeExecutable(pathDir.filePath("Orvelt.exe"));
    EXPECT_EQ(QtProgramStarter::Locate("Orvelt.exe", appDir.path()), QFileInfo(pathDir.filePath("Orvelt.exe")).absoluteFilePath());
}

TEST_F(ProgramSearch, NeverLooksInTheWorkingDirectory)
{
    MakeExecutable(workDir.filePath("Orvelt.exe"));
    // The "." entry makes PATH itself lead to the working directory, so the file is there to be
    // found unless the search passes over such entries.
    qputenv("PATH", QByteArray(".:") + pathDir.path().toLocal8Bit());
    EXPECT_TRUE(QtProgramStarter::Locate("Orvelt.exe", appDir.path()).isEmpty());
}

TEST_F(ProgramSearch, IgnoresFilesThatCannotRun)
{
    QFile plain(appDir.filePath("Orvelt.exe"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Neither sign of a program is present: no executable bit, and no content that could identify
    // a Windows image.
    plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(QtProgramStarter::Locate("Orvelt.exe", appDir.path()).isEmpty());
}

TEST_F(ProgramSearch, CountsAWindowsExecutableWithoutItsExecutableBit)
{
    QFile image(pathDir.filePath("Orvelt.exe"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    // The leading "MZ" is the signature of Windows executables. The permissions set below equal
    // those of the refused file in the previous test, so the content alone makes the difference.
    image.write("MZ\x90\x00");
    image.close();
    image.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QtProgramStarter::Locate("Orvelt.exe", appDir.path()), QFileInfo(image).absoluteFilePath());
}

// What the stand-ins of the next program and of wine put in a file when they run:
// who ran, in which folder, with which arguments.
enum class TFake { Script, WindowsImage, Unstartable };

// One file to create before the start. The name may be that of the program sought or "wine", which
// lets a case decide where, or whether, wine can be found.
struct FakeFile {
    const char* folder; // "app", "path" or "work"
    const char* name;
    TFake kind;
    bool executable;
};

// The files laid out, the outcome Start must report and the trace the started script must leave.
// An empty trace demands that no marker file appears.
struct StartCase {
    const char* name;
    std::vector<FakeFile> files;
    TProgramStart::TOutcome outcome;
    // The lines the started stand-in writes: its name, its working folder, its
    // arguments; empty when nothing may start.
    std::vector<const char*> ran;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// Takes WithParamInterface rather than TestWithParam, because ProgramSearch already derives from
// Test and a second Test base would make the fixture ambiguous.
class ProgramStart : public ProgramSearch, public ::testing::WithParamInterface<StartCase> {
protected:
    QString Folder(const char* name) const
    {
        const QString which = QString::fromLatin1(name);
        // Names other than "app" and "path" fall through to the working directory.
        return which == "app" ? appDir.path() : which == "path" ? pathDir.path() : workDir.path();
    }

    // "{app}", "{path}" and "{work}" in a line stand for those folders.
    QString Expand(const char* line) const
    {
        // Canonical paths are used because the script prints its folder with "pwd -P", which
        // resolves symbolic links; a temporary folder reached through a link would otherwise not
        // match. "{app}/Orvelt.exe" becomes the resolved application folder followed by
        // "/Orvelt.exe".
        QString text = QString::fromUtf8(line);
        for (const char* folder : {"app", "path", "work"})
            text.replace(QStringLiteral("{%1}").arg(QString::fromLatin1(folder)),
                         QFileInfo(Folder(folder)).canonicalFilePath());
        return text;
    }

    void Make(const FakeFile& file)
    {
        const QString path = QDir(Folder(file.folder)).filePath(QString::fromLatin1(file.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        switch (file.kind) {
        case TFake::Script:
            // Written aside and renamed, so the test never reads a marker half written
            // (by its full path: the search path is the test's own).
            out.write(QStringLiteral("#!/bin/sh\n{ echo '%1'; pwd -P; for a in \"$@\"; do echo \"$a\"; done; } > '%2.part'"
                                     " && /bin/mv '%2.part' '%2'\n")
                          .arg(QString::fromLatin1(file.name), Marker())
                          .toUtf8());
            break;
        case TFake::WindowsImage:
            out.write("MZ\x90\x00\x03\x00\x00\x00");
            break;
        case TFake::Unstartable:
            // With its executable bit set this file passes the search, but it has no interpreter
            // line and no binary format the system knows, so the failure comes from the start
            // itself.
            out.write("neither a script nor a program\n");
            break;
        }
        // Closed before the start so that the content is written out, and because Linux refuses to
        // execute a file that is still open for writing.
        out.close();
        out.setPermissions(file.executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
    }

    QString Marker() const { return markerDir.filePath("ran"); }

    // Kept apart from the three searched folders, so the marker never lies among the files the
    // search looks at.
    QTemporaryDir markerDir;
};

TEST_P(ProgramStart, StartsWhatTheSafeSearchFindsAndSaysWhyNot)
{
    ASSERT_TRUE(markerDir.isValid());
    // The working directory is on PATH twice, as "." and as an empty entry; a
    // folder named twice counts once.
    qputenv("PATH", QByteArray(".::") + pathDir.path().toLocal8Bit() + ':' + pathDir.path().toLocal8Bit());
    for (const FakeFile& file : GetParam().files)
        Make(file);

    const TProgramStart start = QtProgramStarter::Start("Orvelt.exe", appDir.path());

    EXPECT_EQ(start.outcome, GetParam().outcome) << start.reason.toStdString();
    // The folders are reported for each outcome, success included: the application's first, then
    // those of PATH. Of the four PATH entries set above, "." and the empty one are dropped and the
    // repeated folder is listed once, which leaves two.
    EXPECT_EQ(start.searched, (QStringList{appDir.path(), pathDir.path()}));
    if (GetParam().outcome == TProgramStart::TOutcome::FailedToStart) {
        EXPECT_FALSE(start.reason.isEmpty());
    }
    if (GetParam().ran.empty()) {
        // Nothing may have run, so the marker must be absent.
        EXPECT_FALSE(QFileInfo::exists(Marker()));
        return;
    }
    // The started script runs as a process of its own and may write its marker after Start has
    // returned, hence the wait of up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(Marker()); }, 5000));
    QFile marker(Marker());
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    QStringList expected;
    for (const char* line : GetParam().ran)
        expected << Expand(line);
    // The script ends each line with a newline, so splitting yields an empty last part, which is
    // skipped. For "windows_through_wine" the lines are "wine", the application folder and the
    // full path of Orvelt.exe there.
    EXPECT_EQ(QString::fromUtf8(marker.readAll()).split('\n', Qt::SkipEmptyParts), expected);
}

using TOutcome = TProgramStart::TOutcome;

// The second expected line is the folder the program was started in: the one holding Orvelt.exe,
// not the test's working directory nor wine's own folder. The case with the executable bit tells
// these apart, having wine in the application folder and the image on PATH. Wine is searched for
// under the same rules as the program, so a copy in the working directory does not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramStart,
    ::testing::Values(
        StartCase{"native_beside_the_program",
                  {{"app", "Orvelt.exe", TFake::Script, true}},
                  TOutcome::Started,
                  {"Orvelt.exe", "{app}"}},
        StartCase{"native_on_path", {{"path", "Orvelt.exe", TFake::Script, true}}, TOutcome::Started,
                  {"Orvelt.exe", "{path}"}},
        StartCase{"nowhere", {}, TOutcome::NotFound, {}},
        StartCase{"only_in_the_working_directory",
                  {{"work", "Orvelt.exe", TFake::Script, true}, {"path", "wine", TFake::Script, true}},
                  TOutcome::NotFound,
                  {}},
        StartCase{"found_but_unstartable", {{"app", "Orvelt.exe", TFake::Unstartable, true}}, TOutcome::FailedToStart,
                  {}},
        StartCase{"windows_through_wine",
                  {{"app", "Orvelt.exe", TFake::WindowsImage, false}, {"path", "wine", TFake::Script, true}},
                  TOutcome::Started,
                  {"wine", "{app}", "{app}/Orvelt.exe"}},
        StartCase{"windows_with_executable_bit_through_wine",
                  {{"path", "Orvelt.exe", TFake::WindowsImage, true}, {"app", "wine", TFake::Script, true}},
                  TOutcome::Started,
                  {"wine", "{path}", "{path}/Orvelt.exe"}},
        StartCase{"windows_without_wine", {{"app", "Orvelt.exe", TFake::WindowsImage, false}}, TOutcome::WineNeeded,
                  {}},
        StartCase{"windows_with_wine_only_in_the_working_directory",
                  {{"app", "Orvelt.exe", TFake::WindowsImage, false}, {"work", "wine", TFake::Script, true}},
                  TOutcome::WineNeeded,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's question box, answered by keys: only a deliberate move to "Да"
// says yes.
struct QuestionKeysCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // The answer Confirm must return once the keys are pressed.
    bool yes;
    friend void PrintTo(const QuestionKeysCase& c, std::ostream* os) { *os << c.name; }
};

class QuestionKeys : public ::testing::TestWithParam<QuestionKeysCase> {};

// The box now running modally, marked as expected and active; null when none is.
QMessageBox* ExpectedBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return nullptr;
    box->setProperty("lr1ExpectedModal", true);
    // Key presses are sent to the focus widget, which is dependable only once the window is
    // active. A box that does not become active in time is reported as null too.
    return QTest::qWaitForWindowActive(box) ? box : nullptr;
}

TEST_P(QuestionKeys, AnswerNoUnlessYesIsChosen)
{
    QtMessageBoxes boxes;
    QString focusedAtStart;
    // Confirm blocks in the box's own event loop, so the keys are queued first; the zero timer
    // fires inside that loop, when the box is already up.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = ExpectedBox();
        ASSERT_NE(box, nullptr);
        focusedAtStart = qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                             ? static_cast<QAbstractButton*>(QApplication::focusWidget())->text()
                             : QString();
        // The focus widget is asked for anew before each key, as a Backtab moves the focus and the
        // next key must go to the new button.
        for (const auto& [key, modifiers] : GetParam().keys)
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        // A box still open here would keep Confirm waiting for good, so the failure is recorded
        // and the box closed with "no" to let the test end.
        if (box->isVisible()) {
            ADD_FAILURE() << "the keys left the question open";
            box->done(QMessageBox::No);
        }
    });
    EXPECT_EQ(boxes.Confirm(nullptr, QStringLiteral("Вы действительно хотите завершить работу?")), GetParam().yes);
    // The focus was noted before the first key. Starting on "Нет" is what makes an unthinking
    // Enter or Space decline.
    EXPECT_EQ(focusedAtStart, QStringLiteral("Нет"));
}

// The two Enter keys are distinct in Qt, so each has its case. In the last case Backtab moves from
// "Нет" to "Да" and Enter presses it.
INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionKeys,
    ::testing::Values(QuestionKeysCase{"Enter", {{Qt::Key_Return, Qt::NoModifier}}, false},
                      QuestionKeysCase{"KeypadEnter", {{Qt::Key_Enter, Qt::KeypadModifier}}, false},
                      QuestionKeysCase{"Space", {{Qt::Key_Space, Qt::NoModifier}}, false},
                      QuestionKeysCase{"Escape", {{Qt::Key_Escape, Qt::NoModifier}}, false},
                      QuestionKeysCase{"TabToYesThenEnter", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A question with answers of its own, answered by keys: Enter takes the
// default, Esc its own answer or, where it has none, nothing at all.
struct ChoiceKeysCase {
    const char* name;
    QStringList answers;
    // This index, the one for Esc and the chosen one count from 0 in the list of answers; -1 for
    // Esc means that the key has no answer.
    int defaultAnswer;
    int escapeAnswer;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    int chosen;
    friend void PrintTo(const ChoiceKeysCase& c, std::ostream* os) { *os << c.name; }
};

class ChoiceKeys : public ::testing::TestWithParam<ChoiceKeysCase> {};

TEST_P(ChoiceKeys, AnswerAsTheKeysSay)
{
    const ChoiceKeysCase& c = GetParam();
    QtMessageBoxes boxes;
    QStringList shownAnswers;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = ExpectedBox();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            shownAnswers << button->text();
        // The captions are gathered above before any key is sent, since a key may close the box.
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        if (box->isVisible()) {
            ADD_FAILURE() << "the keys left the question open";
            // The choice of button does not matter here: the test has already failed, and the
            // click only ends the blocking Choose.
            box->buttons().front()->click();
        }
    });
    EXPECT_EQ(boxes.Choose(nullptr, QStringLiteral("Вопрос"), c.answers, c.defaultAnswer, c.escapeAnswer), c.chosen);
    // QMessageBox may order its buttons by role and desktop style, so both lists are sorted and
    // compared by content alone.
    shownAnswers.sort();
    QStringList expected = c.answers;
    expected.sort();
    EXPECT_EQ(shownAnswers, expected);
}

const QStringList kThreeAnswers{QStringLiteral("Сохранить отчёт..."), QStringLiteral("Перейти без сохранения"),
                                QStringLiteral("Остаться")};
const QStringList kYesNo{QStringLiteral("Да"), QStringLiteral("Нет")};

// From the default at 2, two Backtabs lead over 1 to 0, and Enter takes it. In the last case Esc
// must leave the box open, so that the Enter after it still finds the default and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceKeys,
    ::testing::Values(
        ChoiceKeysCase{"EnterTakesTheDefault", kThreeAnswers, 2, 2, {{Qt::Key_Return, Qt::NoModifier}}, 2},
        ChoiceKeysCase{"EscapeTakesItsAnswer", kThreeAnswers, 2, 2, {{Qt::Key_Escape, Qt::NoModifier}}, 2},
        ChoiceKeysCase{"BackTwiceToTheFirst",
                       kThreeAnswers,
                       2,
                       2,
                       {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Backtab, Qt::ShiftModifier},
                        {Qt::Key_Return, Qt::NoModifier}},
                       0},
        ChoiceKeysCase{"EscapeWithoutAnAnswerDoesNothing",
                       kYesNo,
                       0,
                       -1,
                       {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}},
                       0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeBoxes, ScriptedAnswersAndRecordOfBeeps)
{
    FakeMessageBoxes boxes;
    // One answer is scripted for two questions: the first Confirm uses it up and the second gets
    // false.
    boxes.confirmAnswers = {true};
    boxes.Beep();
    boxes.Error(nullptr, "первое");
    EXPECT_TRUE(boxes.Confirm(nullptr, "вопрос"));
    EXPECT_FALSE(boxes.Confirm(nullptr, "без ответа в сценарии"));
    ASSERT_EQ(boxes.shown.size(), 3u);
    // One entry for each box, holding the beeps so far. The count is not reset by a box, so the
    // single beep at the start shows as 1 for the error and both questions.
    EXPECT_EQ(boxes.beepsBeforeBox, (std::vector<int>{1, 1, 1}));
}

} // namespace

namespace {

// The folders are filled step by step, and the order matters: nothing is found at first, then the
// copy in the libexec folder next to "bin", and last the copy in "bin" itself, which wins although
// the other still exists.
TEST(ClipboardKeeper, StandsBesideTheProgramOrInItsLibexecFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("libexec/konstr-lr1"));
    const QString bin = root.filePath("bin");
    EXPECT_TRUE(QtClipboard::LocateKeeper(bin).isEmpty());

    MakeExecutable(root.filePath("libexec/konstr-lr1/konstr-lr1-clipboard"));
    EXPECT_EQ(QtClipboard::LocateKeeper(bin),
              QFileInfo(root.filePath("libexec/konstr-lr1/konstr-lr1-clipboard")).absoluteFilePath());

    MakeExecutable(root.filePath("bin/konstr-lr1-clipboard"));
    EXPECT_EQ(QtClipboard::LocateKeeper(bin), QFileInfo(root.filePath("bin/konstr-lr1-clipboard")).absoluteFilePath());
}

} // namespace
