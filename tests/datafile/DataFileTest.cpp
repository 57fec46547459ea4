// Data files: what is written, what is read back, and every kind of bad file
// with the message it gets.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "datafile/DataFile.h"
#include "DataFileSamples.h"

namespace {

// Printed by gtest as readable text rather than as bytes.
std::string Shown(const QString& text)
{
    return text.toStdString();
}

TEST(DataFileWriting, TheWorkedExampleReadsOneKeyALineInThePagesOrder)
{
    // The whole text is compared, so key order, indentation and the final line feed are all fixed.
    // The line numbers expected for bad files rest on this layout.
    EXPECT_EQ(WriteDataFile(WorkedExampleTexts()).toStdString(), kWorkedExampleFile);
}

TEST(DataFileReading, TextsComeBackExactlyAsTyped)
{
    TInputTexts typed = WorkedExampleTexts();
    typed.icMass = QStringLiteral("1,1");              // a decimal comma
    typed.cellSpacing = QStringLiteral(" 7 ");         // blanks around
    typed.icCount = QStringLiteral("сто");             // refused by the wizard, not by the file
    typed.marginY1 = QStringLiteral("\"5\" \\ /\t");   // quotes, a backslash, a tab
    typed.marginY2 = QStringLiteral("%1 %2");          // no placeholder for a message
    // Unlike the free texts above, the choices from here on must be values the lists hold, or
    // reading refuses the file. Package and pin count are checked as a pair, so they change
    // together.
    typed.construction = QStringLiteral("Книжная");
    typed.connector = QStringLiteral("Каб. тканый");
    typed.control = QStringLiteral("Конт. площ.");
    typed.package = QStringLiteral("5122");
    typed.pins = QStringLiteral("24");
    const TDataFileReading read = ReadDataFile(WriteDataFile(typed), QStringLiteral("a.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, typed);
    EXPECT_TRUE(read.message.isEmpty());
}

// Saved before any choice: every list reads back as nothing chosen.
TEST(DataFileReading, NothingChosenComesBackAsNothingChosen)
{
    // Package and pin count are both left unchosen here, and that must pass, although BadDataFiles
    // has either one refused when it is empty without the other.
    TInputTexts fresh;
    fresh.icCount = QStringLiteral("100");
    const TDataFileReading read = ReadDataFile(WriteDataFile(fresh), QStringLiteral("a.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, fresh);
}

TEST(DataFileReading, AcceptedVariations)
{
    // These stand just inside limits that BadDataFiles crosses: one byte order mark passes but two
    // do not, 1.0 counts as version 1 but 1.5 is refused, and a file of exactly the size limit
    // opens but one byte more does not.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a byte order mark first", "\xEF\xBB\xBF" + QByteArray(kWorkedExampleFile)},
        {"Windows line ends", QByteArray(kWorkedExampleFile).replace("\n", "\r\n")},
        {"keys in another order", Edited("    \"format\": \"konstr-lr1\",\n    \"version\": 1,\n",
                                         "    \"version\": 1,\n    \"format\": \"konstr-lr1\",\n")},
        {"the version written as 1.0", Edited("\"version\": 1,", "\"version\": 1.0,")},
        {"exactly 1 MiB", PaddedTo(kDataFileSizeLimit)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDataFileReading read = ReadDataFile(c.bytes, QStringLiteral("a.lr1"));
        ASSERT_TRUE(read.inputs) << Shown(read.message);
        EXPECT_EQ(*read.inputs, WorkedExampleTexts());
    }
}

// A newer program of the same version may write more; the rest still opens.
TEST(DataFileReading, UnknownKeysArePassedOverAndListed)
{
    // The nested icCount is a number and repeats a known name, so taking it for the file's own key
    // would get the file refused. Only the two outer names may be listed, in file order.
    const QByteArray bytes = Edited("    \"version\": 1,\n",
                                    "    \"version\": 1,\n    \"teacher\": \"Иванов\",\n"
                                    "    \"grading\": {\"points\": [1, 2], \"icCount\": 5},\n");
    const TDataFileReading read = ReadDataFile(bytes, QStringLiteral("группа/вариант-01.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, WorkedExampleTexts());
    EXPECT_EQ(read.unknownKeys, QStringList({"teacher", "grading"}));
    EXPECT_EQ(Shown(read.message), "Файл «группа/вариант-01.lr1» открыт. Ключи, которых эта версия программы не "
                                   "знает, пропущены: «teacher», «grading».");
}

TEST(DataFileReading, BadFilesAreRefusedWithWhatIsWrongAndWhere)
{
    for (const TBadDataFile& bad : BadDataFiles()) {
        SCOPED_TRACE(bad.name);
        const TDataFileReading read = ReadDataFile(bad.bytes, QStringLiteral("f.lr1"));
        EXPECT_FALSE(read.inputs);
        EXPECT_EQ(Shown(read.message), Shown(QString::fromUtf8(bad.message).arg("f.lr1")));
        // This holds even for the row that writes an unknown key twice: a refused file reports its
        // fault and no list.
        EXPECT_TRUE(read.unknownKeys.isEmpty());
    }
}

// A new fixture is made for each test, so each one starts with an empty folder of its own, which
// QTemporaryDir deletes with its contents at the end.
class DataFileOnDisk : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A failed ASSERT leaves only this helper; the test that called it is marked as failed but
    // goes on.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened gives the same empty result as an empty one, so compare it with
    // contents that are not empty.
    QByteArray Contents(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(DataFileOnDisk, SavedFileOpensBack)
{
    // An empty result means the file was saved; otherwise the result is the message for the
    // person.
    ASSERT_EQ(SaveDataFile(Path("работа.lr1"), WorkedExampleTexts()), QString());
    EXPECT_EQ(Contents("работа.lr1"), QByteArray(kWorkedExampleFile));
    const TDataFileReading read = ReadDataFile(Path("работа.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, WorkedExampleTexts());
}

TEST_F(DataFileOnDisk, FilesThatCannotBeReadAreNamed)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("папка.lr1"));
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. The reader has to turn it down without waiting, or the test would hang instead of
    // failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("канал.lr1")).constData(), 0600), 0);
    QFile large(Path("large.lr1"));
    // Resizing sets the length without writing any data, so a file 64 times over the limit is
    // quick to make. It must be refused for its size, not as unreadable.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(64 * kDataFileSizeLimit));
    large.close();
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"нет.lr1", "Файл «%1» не найден."},
        {"папка.lr1", "Не удаётся прочитать файл «%1»."},
        {"канал.lr1", "Не удаётся прочитать файл «%1»."},
        {"large.lr1", "Файл «%1» больше 1 МиБ: это не файл данных лабораторной работы."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromUtf8(c.name));
        const TDataFileReading read = ReadDataFile(path);
        EXPECT_FALSE(read.inputs);
        EXPECT_EQ(Shown(read.message), Shown(QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(path))));
    }
}

TEST_F(DataFileOnDisk, SavingIntoAMissingFolderIsRefusedByName)
{
    // The folder in this path is never created, so the save cannot begin.
    const QString path = Path("нет/работа.lr1");
    EXPECT_EQ(Shown(SaveDataFile(path, WorkedExampleTexts())),
              Shown(QStringLiteral("Не удалось сохранить файл «%1»: в эту папку нельзя записывать, или на диске нет "
                                   "места. Прежний файл, если он был, не изменён.")
                        .arg(QDir::toNativeSeparators(path))));
}

// A disk that fills up while the file is written: the limit on the size of
// written files stands in for it, and holds for root too.
TEST_F(DataFileOnDisk, AFailedSaveLeavesTheEarlierFile)
{
    Write("работа.lr1", "earlier");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the save can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit goes down. The hard one stays, so the process may raise the soft limit
    // again without special rights. The sample is far longer than 64 bytes, so the save cannot
    // finish.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = SaveDataFile(Path("работа.lr1"), WorkedExampleTexts());
    // The limit holds for the whole process, including files the test framework may write, so it
    // is lifted before the results are checked. A check that returned early above this line would
    // leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(Contents("работа.lr1"), QByteArray("earlier"));
    // The earlier file must be the one name listed, so a partly written file left beside it under
    // an ordinary name fails the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"работа.lr1"}));
}

} // namespace
