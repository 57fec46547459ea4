// The recovery file on its own: where it stands, what it holds, that a
// program's file is its own while it runs, and that a folder that cannot take
// it changes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include "datafile/DataFile.h"
#include "recovery/RecoveryFile.h"
#include "tests/datafile/WorkedExampleTexts.h"

namespace {

struct FolderCase {
    const char* name;
    const char* stateHome; // nullptr: unset
    QString expected;      // relative to the home folder
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class StateFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override { saved = qgetenv("XDG_STATE_HOME"); }
    void TearDown() override { qputenv("XDG_STATE_HOME", saved); }
    QByteArray saved;
};

TEST_P(StateFolder, FollowsTheXdgRule)
{
    if (GetParam().stateHome == nullptr)
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", GetParam().stateHome);
    const QString expected = GetParam().expected.startsWith(QLatin1Char('/'))
                                 ? GetParam().expected
                                 : QDir::home().filePath(GetParam().expected);
    EXPECT_EQ(TRecoveryFile::DefaultFolder(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StateFolder,
    ::testing::Values(FolderCase{"set", "/srv/state", QStringLiteral("/srv/state/konstr-lr1")},
                      FolderCase{"unset", nullptr, QStringLiteral(".local/state/konstr-lr1")},
                      FolderCase{"empty", "", QStringLiteral(".local/state/konstr-lr1")},
                      // The XDG rule: a relative path is to be ignored.
                      FolderCase{"relative", "state", QStringLiteral(".local/state/konstr-lr1")}),
    [](const auto& info) { return std::string(info.param.name); });

class RecoveryFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString State() const { return folder.filePath(QStringLiteral("state")); }
    QTemporaryDir folder;
};

TEST_F(RecoveryFile, HoldsTheTextsAsADataFileAndGoesAtTheCleanEnd)
{
    TRecoveryFile recovery(State());
    TInputTexts texts = WorkedExampleTexts();
    texts.icCount = QStringLiteral("64,5 ");
    recovery.Write(texts);
    const TDataFileReading reading = ReadDataFile(recovery.Path());
    ASSERT_TRUE(reading.inputs) << reading.message.toStdString();
    EXPECT_EQ(*reading.inputs, texts);
    QFile file(recovery.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), WriteDataFile(texts));

    recovery.Remove();
    EXPECT_TRUE(QDir(State()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(State()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// A path below a plain file can never be made, whoever runs the test.
TEST_F(RecoveryFile, AFolderThatCannotTakeItIsPassedOverInSilence)
{
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    TRecoveryFile recovery(folder.filePath(QStringLiteral("plain/state")));
    recovery.Write(WorkedExampleTexts());
    EXPECT_FALSE(QFileInfo::exists(recovery.Path()));
    EXPECT_TRUE(recovery.LeftOvers().empty());
    recovery.Remove();
}

// Two programs at once, each typing its own data: each keeps its own file, and
// neither is offered while its program runs; once one is killed, its file
// alone is a left-over, with what it typed.
TEST_F(RecoveryFile, TwoProgramsKeepTheirOwnFiles)
{
    QProcess first, second;
    for (auto& [process, icCount] : {std::pair<QProcess*, const char*>{&first, "41"}, {&second, "42"}}) {
        process->start(QStringLiteral(RECOVERY_VICTIM), {State(), QStringLiteral("page3"), QString::fromLatin1(icCount)});
        ASSERT_TRUE(process->waitForStarted(10000));
    }
    QString paths[2];
    int index = 0;
    for (QProcess* process : {&first, &second}) {
        while (!process->canReadLine())
            ASSERT_TRUE(process->waitForReadyRead(30000)) << "the program never got to the weights' page";
        paths[index++] = QString::fromLocal8Bit(process->readLine()).trimmed();
    }
    EXPECT_NE(paths[0], paths[1]);
    for (int i = 0; i < 2; ++i) {
        const TDataFileReading reading = ReadDataFile(paths[i]);
        ASSERT_TRUE(reading.inputs) << reading.message.toStdString();
        EXPECT_EQ(reading.inputs->icCount, QString::number(41 + i));
    }
    TRecoveryFile third(State());
    EXPECT_TRUE(third.LeftOvers().empty()) << "a running program's file is its own";

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(10000));
    const std::vector<TRecoveryFile::TLeftOver> leftOvers = third.LeftOvers();
    ASSERT_EQ(leftOvers.size(), 1u);
    EXPECT_EQ(leftOvers[0].path, paths[0]);

    ::kill(static_cast<pid_t>(second.processId()), SIGKILL);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(third.LeftOvers().size(), 2u);
    TRecoveryFile::Discard(third.LeftOvers().front());
    EXPECT_EQ(third.LeftOvers().size(), 1u);
}

} // namespace
