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

#include "FakePlatform.h"
#include "QtPlatform.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks,
                         ::testing::Values(LineBreakCase{"a\n\rb\n\rc", "a\nb\nc"}, LineBreakCase{"a\r\nb", "a\nb"},
                                           LineBreakCase{"a\nb", "a\nb"}, LineBreakCase{"a\rb", "a\nb"},
                                           LineBreakCase{"без переноса ", "без переноса "}));

void MakeExecutable(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class ProgramSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid() && pathDir.isValid() && workDir.isValid());
        savedPath = qgetenv("PATH");
        savedWorkDir = QDir::currentPath();
        qputenv("PATH", pathDir.path().toLocal8Bit());
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override
    {
        qputenv("PATH", savedPath);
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
    qputenv("PATH", QByteArray(".:") + pathDir.path().toLocal8Bit());
    EXPECT_TRUE(QtProgramStarter::Locate("Orvelt.exe", appDir.path()).isEmpty());
}

TEST_F(ProgramSearch, IgnoresFilesThatCannotRun)
{
    QFile plain(appDir.filePath("Orvelt.exe"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(QtProgramStarter::Locate("Orvelt.exe", appDir.path()).isEmpty());
}

// The desktop's question box, answered by keys: only a deliberate move to "Да"
// says yes.
struct QuestionKeysCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    bool yes;
    friend void PrintTo(const QuestionKeysCase& c, std::ostream* os) { *os << c.name; }
};

class QuestionKeys : public ::testing::TestWithParam<QuestionKeysCase> {};

TEST_P(QuestionKeys, AnswerNoUnlessYesIsChosen)
{
    QtMessageBoxes boxes;
    QString focusedAtStart;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->setProperty("lr1ExpectedModal", true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        focusedAtStart = qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                             ? static_cast<QAbstractButton*>(QApplication::focusWidget())->text()
                             : QString();
        for (const auto& [key, modifiers] : GetParam().keys)
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        if (box->isVisible()) {
            ADD_FAILURE() << "the keys left the question open";
            box->done(QMessageBox::No);
        }
    });
    EXPECT_EQ(boxes.Confirm(nullptr, QStringLiteral("Вы действительно хотите завершить работу?")), GetParam().yes);
    EXPECT_EQ(focusedAtStart, QStringLiteral("Нет"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionKeys,
    ::testing::Values(QuestionKeysCase{"Enter", {{Qt::Key_Return, Qt::NoModifier}}, false},
                      QuestionKeysCase{"KeypadEnter", {{Qt::Key_Enter, Qt::KeypadModifier}}, false},
                      QuestionKeysCase{"Space", {{Qt::Key_Space, Qt::NoModifier}}, false},
                      QuestionKeysCase{"Escape", {{Qt::Key_Escape, Qt::NoModifier}}, false},
                      QuestionKeysCase{"TabToYesThenEnter", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FakeBoxes, ScriptedAnswersAndRecordOfBeeps)
{
    FakeMessageBoxes boxes;
    boxes.confirmAnswers = {true};
    boxes.Beep();
    boxes.Error(nullptr, "первое");
    EXPECT_TRUE(boxes.Confirm(nullptr, "вопрос"));
    EXPECT_FALSE(boxes.Confirm(nullptr, "без ответа в сценарии"));
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.beepsBeforeBox, (std::vector<int>{1, 1, 1}));
}

} // namespace

namespace {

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
