// Data files: what is written, what is read back, and every kind of bad file
// with the message it gets.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "DataFile.h"
#include "WorkedExampleTexts.h"

namespace {

// Printed by gtest as readable text rather than as bytes.
std::string Shown(const QString& text)
{
    return text.toStdString();
}

const char kWorkedExampleFile[] = R"({
    "format": "konstr-lr1",
    "version": 1,
    "icCount": "100",
    "package": "2102",
    "pins": "8",
    "icMass": "1.1",
    "icSizeX": "19.5",
    "icSizeY": "6.8",
    "icPitchX": "22.5",
    "icPitchY": "12.5",
    "construction": "Разъемная",
    "boardThickness": "1",
    "cellSpacing": "7",
    "connector": "ГРПМШ1-45",
    "connectorMass": "41",
    "connectorLength": "102",
    "connectorHeight": "9",
    "connectorWidth": "22.5",
    "control": "Колодка",
    "controlMass": "10",
    "controlHeight": "13",
    "controlWidth": "12.5",
    "marginX": "5",
    "marginY1": "",
    "marginY2": "",
    "weightMass": "1",
    "weightVolume": "1",
    "weightFailureRate": "1",
    "weightCost": "1"
}
)";

// The worked example's file with one piece of it replaced.
QByteArray Edited(const char* from, const char* to)
{
    QByteArray text(kWorkedExampleFile);
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

// A valid file padded with blanks before its closing brace to this many bytes.
QByteArray PaddedTo(qsizetype size)
{
    QByteArray text(kWorkedExampleFile);
    text.insert(text.lastIndexOf('}'), QByteArray(size - text.size(), ' '));
    return text;
}

TEST(DataFileWriting, TheWorkedExampleReadsOneKeyALineInThePagesOrder)
{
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
    TInputTexts fresh;
    fresh.icCount = QStringLiteral("100");
    const TDataFileReading read = ReadDataFile(WriteDataFile(fresh), QStringLiteral("a.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, fresh);
}

TEST(DataFileReading, AcceptedVariations)
{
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
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"not UTF-8", Edited("\"19.5\"", "\"19\xFF\x35\""),
         "Файл «f.lr1», строка 8: текст не в кодировке UTF-8."},
        {"a UTF-8 sequence cut short at the end", QByteArray(kWorkedExampleFile) + "\xD0",
         "Файл «f.lr1», строка 32: текст не в кодировке UTF-8."},
        {"an empty file", QByteArray(),
         "Файл «f.lr1» не является файлом данных лабораторной работы: строка 1 не читается как JSON."},
        {"INI instead of JSON", "[lr1]\nicCount = 100\n",
         "Файл «f.lr1» не является файлом данных лабораторной работы: строка 1 не читается как JSON."},
        {"a comma missing", Edited("\"pins\": \"8\",", "\"pins\": \"8\""),
         "Файл «f.lr1» не является файлом данных лабораторной работы: строка 7 не читается как JSON."},
        {"a list, not an object", "[\"konstr-lr1\", 1]",
         "Файл «f.lr1» не является файлом данных лабораторной работы: в нём нет ключа «format» со значением "
         "«konstr-lr1»."},
        {"another program's JSON", Edited("\"konstr-lr1\"", "\"konstr-lr2\""),
         "Файл «f.lr1» не является файлом данных лабораторной работы: в нём нет ключа «format» со значением "
         "«konstr-lr1»."},
        {"a newer format version", Edited("\"version\": 1,", "\"version\": 2,"),
         "Файл «f.lr1» записан в формате версии 2, а эта программа читает версии не новее 1. Откройте его более "
         "новой версией программы."},
        {"the version as a text", Edited("\"version\": 1,", "\"version\": \"1\","),
         "Файл «f.lr1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"a fractional version", Edited("\"version\": 1,", "\"version\": 1.5,"),
         "Файл «f.lr1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"version 0", Edited("\"version\": 1,", "\"version\": 0,"),
         "Файл «f.lr1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"no version", Edited("    \"version\": 1,\n", ""), "Файл «f.lr1»: нет ключа «version»."},
        {"a key missing", Edited("    \"pins\": \"8\",\n", ""), "Файл «f.lr1»: нет ключа «pins»."},
        {"the last key missing", Edited(",\n    \"weightCost\": \"1\"", ""), "Файл «f.lr1»: нет ключа «weightCost»."},
        {"a key written twice", Edited("    \"icSizeY\"", "    \"icMass\": \"2\",\n    \"icSizeY\""),
         "Файл «f.lr1»: ключ «icMass» повторяется, в строках 7 и 9."},
        {"an unknown key written twice", Edited("    \"version\": 1,\n", "    \"x\": 1,\n    \"version\": 1,\n    \"x\": 2,\n"),
         "Файл «f.lr1»: ключ «x» повторяется, в строках 3 и 5."},
        {"a number instead of a text", Edited("\"icCount\": \"100\"", "\"icCount\": 100"),
         "Файл «f.lr1», строка 4: значение ключа «icCount» должно быть текстом в кавычках."},
        {"no value", Edited("\"marginY1\": \"\"", "\"marginY1\": null"),
         "Файл «f.lr1», строка 25: значение ключа «marginY1» должно быть текстом в кавычках."},
        {"a list instead of a choice", Edited("\"Колодка\"", "[\"Колодка\"]"),
         "Файл «f.lr1», строка 20: значение ключа «control» должно быть текстом в кавычках."},
        {"a package not in the catalogue", Edited("\"2102\"", "\"2104\""),
         "Файл «f.lr1», строка 5: в списке «Тип корпуса ИС» нет значения «2104»."},
        {"a pin count that package lacks", Edited("\"pins\": \"8\"", "\"pins\": \"10\""),
         "Файл «f.lr1», строка 6: у корпуса «2102» нет числа выводов «10»."},
        {"a pin count written otherwise than listed", Edited("\"pins\": \"8\"", "\"pins\": \"08\""),
         "Файл «f.lr1», строка 6: у корпуса «2102» нет числа выводов «08»."},
        {"a package without its pin count", Edited("\"pins\": \"8\"", "\"pins\": \"\""),
         "Файл «f.lr1», строка 6: у корпуса «2102» нет числа выводов «»."},
        {"a pin count without a package", Edited("\"package\": \"2102\"", "\"package\": \"\""),
         "Файл «f.lr1», строка 6: у корпуса «» нет числа выводов «8»."},
        {"a construction type not in the list", Edited("\"Разъемная\"", "\"Разъёмная\""),
         "Файл «f.lr1», строка 12: в списке «Тип конструкции» нет значения «Разъёмная»."},
        {"a connector not in the catalogue", Edited("\"ГРПМШ1-45\"", "\"ГРПМШ1-46\""),
         "Файл «f.lr1», строка 15: в списке «Соединитель» нет значения «ГРПМШ1-46»."},
        {"a control element not in the catalogue", Edited("\"Колодка\"", "\"колодка\""),
         "Файл «f.lr1», строка 20: в списке «Элемент контроля» нет значения «колодка»."},
        {"over 1 MiB", PaddedTo(kDataFileSizeLimit + 1),
         "Файл «f.lr1» больше 1 МиБ: это не файл данных лабораторной работы."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDataFileReading read = ReadDataFile(c.bytes, QStringLiteral("f.lr1"));
        EXPECT_FALSE(read.inputs);
        EXPECT_EQ(Shown(read.message), c.message);
        EXPECT_TRUE(read.unknownKeys.isEmpty());
    }
}

class DataFileOnDisk : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Contents(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(DataFileOnDisk, SavedFileOpensBack)
{
    ASSERT_EQ(SaveDataFile(Path("работа.lr1"), WorkedExampleTexts()), QString());
    EXPECT_EQ(Contents("работа.lr1"), QByteArray(kWorkedExampleFile));
    const TDataFileReading read = ReadDataFile(Path("работа.lr1"));
    ASSERT_TRUE(read.inputs) << Shown(read.message);
    EXPECT_EQ(*read.inputs, WorkedExampleTexts());
}

TEST_F(DataFileOnDisk, FilesThatCannotBeReadAreNamed)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("папка.lr1"));
    QFile large(Path("large.lr1"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(64 * kDataFileSizeLimit));
    large.close();
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"нет.lr1", "Файл «%1» не найден."},
        {"папка.lr1", "Не удаётся прочитать файл «%1»."},
        {"large.lr1", "Файл «%1» больше 1 МиБ: это не файл данных лабораторной работы."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDataFileReading read = ReadDataFile(Path(QString::fromUtf8(c.name)));
        EXPECT_FALSE(read.inputs);
        EXPECT_EQ(read.message, QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(Path(QString::fromUtf8(c.name)))));
    }
}

TEST_F(DataFileOnDisk, SavingIntoAMissingFolderIsRefusedByName)
{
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
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = SaveDataFile(Path("работа.lr1"), WorkedExampleTexts());
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(Contents("работа.lr1"), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"работа.lr1"}));
}

} // namespace
