// answers: the best variant of each file in the texts of the results table and
// of the quality derivation; refused files named on stderr with the wizard's or
// the data file's message while the others are still answered.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "datafile/DataFile.h"
#include "explanations/Derivations.h"
#include "design/InputChecks.h"
#include "mainwindow/ResultTexts.h"
#include "TeacherTestSupport.h"
#include "tests/datafile/WorkedExampleTexts.h"

namespace {

void Save(const std::string& path, const TInputTexts& inputs)
{
    ASSERT_EQ(SaveDataFile(QString::fromStdString(path), inputs), QString());
}

void SaveBytes(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool Mentions(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// The worked example's best variant is row 10 of its results table.
TEST(AnswersTest, TheWorkedExampleAnswersWithTheRowTheProgramShowsBest)
{
    TScratchFolder scratch;
    Save(scratch.Path("example.lr1"), WorkedExampleTexts());
    const TTeacherRun run = RunTool({"answers", "--csv", scratch.Path("example.lr1")});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<TTextRow> rows = ReadCsv(run.out);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], (TTextRow{"Файл", "Вариантов", "№ вар.", "Размер ПП", "Lп*Hп*Bп", "Корпус (L*H*B)", "m, кг",
                                 "V, дм.куб.", "Инт. отк.", "Пок. кач.", "Норм. масса", "Норм. объём",
                                 "Норм. инт. отк."}));
    ASSERT_EQ(rows[1].size(), rows[0].size());
    const TTextRow expectedStart{scratch.Path("example.lr1"), "13", "10", "130x170", "45x130x178",
                                 "3М   (250x194x190.5)", "1.66", "9.24", "0.0002", "1.8824"};
    EXPECT_EQ(TTextRow(rows[1].begin(), rows[1].begin() + 10), expectedStart);

    // The normalised values as the derivation of K quotes them for that row.
    std::string kLine;
    ExplainColumn(13, 10, [&](const std::string& line) { kLine = line; }, ResultCellFor);
    EXPECT_EQ(kLine, "K = " + rows[1][10] + "*1 + " + rows[1][11] + "*1 + " + rows[1][12] + "*1 = 1.8824");
}

TEST(AnswersTest, RefusedFilesAreNamedOnStderrAndTheOthersStillAnswered)
{
    TScratchFolder scratch;
    TInputTexts narrow = WorkedExampleTexts();
    narrow.cellSpacing = QStringLiteral("5,9");
    TInputTexts noPackage = WorkedExampleTexts();
    noPackage.package.clear();
    noPackage.pins.clear();
    TInputTexts noHousing = WorkedExampleTexts();
    noHousing.icCount = QStringLiteral("100000"); // no housing is deep enough
    Save(scratch.Path("a-narrow.lr1"), narrow);
    Save(scratch.Path("b-good.lr1"), WorkedExampleTexts());
    Save(scratch.Path("c-no-package.lr1"), noPackage);
    SaveBytes(scratch.Path("d-broken.lr1"), "{\n  \"format\": \n");
    Save(scratch.Path("e-no-variant.lr1"), noHousing);
    SaveBytes(scratch.Path("notes.txt"), "not a data file, not read");

    const TTeacherRun run = RunTool({"answers", scratch.Path()});
    EXPECT_EQ(run.status, kBadInput);
    // Only the answers on stdout: the headings and the one good file.
    const std::string table = run.out;
    ASSERT_EQ(std::count(table.begin(), table.end(), '\n'), 2) << table;
    EXPECT_TRUE(Mentions(table, "b-good.lr1"));
    EXPECT_FALSE(Mentions(table, "narrow"));

    const std::string& err = run.err;
    EXPECT_TRUE(Mentions(err, scratch.Path("a-narrow.lr1") +
                                  ": мастер не примет исходные данные (шаг 4 «Данные блока»):\n"
                                  "  Для обеспечения в блоке режима естественной\n"
                                  "  конвекции  расстояние  между  ФЯ выбирается\n"
                                  "  более 6..8 мм. \n"))
        << err;
    EXPECT_TRUE(Mentions(err, scratch.Path("c-no-package.lr1") + ": мастер не примет исходные данные (шаг 3 «Данные ИС»):\n  " +
                                  InputTexts::kCheckInput + "\n"))
        << err;
    EXPECT_TRUE(Mentions(err, "«" + scratch.Path("d-broken.lr1") + "»")) << err;
    // With no variant the wizard sends the student back to the first page of data.
    EXPECT_TRUE(Mentions(err, scratch.Path("e-no-variant.lr1") +
                                  ": мастер не примет исходные данные (шаг 3 «Данные ИС»):\n"
                                  "  Для блока не найдено вариантов!\n  Необходимо изменить исходные данные.\n"))
        << err;
    EXPECT_FALSE(Mentions(err, "notes.txt"));
    EXPECT_FALSE(Mentions(err, "b-good"));
}

// A key of a newer program is passed over, as the program passes it over.
TEST(AnswersTest, AFileWithUnknownKeysIsAnsweredWithANote)
{
    TScratchFolder scratch;
    QByteArray bytes = WriteDataFile(WorkedExampleTexts());
    bytes.replace("\"version\": 1,", "\"version\": 1,\n    \"heatSink\": \"none\",");
    SaveBytes(scratch.Path("newer.lr1"), bytes);
    const TTeacherRun run = RunTool({"answers", "--csv", scratch.Path("newer.lr1")});
    EXPECT_EQ(run.status, kAllWell);
    EXPECT_TRUE(Mentions(run.err, "«heatSink»")) << run.err;
    ASSERT_EQ(ReadCsv(run.out).size(), 2U);
    EXPECT_EQ(ReadCsv(run.out)[1][2], "10");
}

TEST(AnswersTest, FilesAndFoldersAreAnsweredInTheGivenOrder)
{
    TScratchFolder scratch;
    QDir().mkpath(QString::fromStdString(scratch.Path("group")));
    Save(scratch.Path("group/variant-02.lr1"), WorkedExampleTexts());
    Save(scratch.Path("group/variant-01.lr1"), WorkedExampleTexts());
    Save(scratch.Path("single.lr1"), WorkedExampleTexts());
    const TTeacherRun run = RunTool({"answers", "--csv", scratch.Path("single.lr1"), scratch.Path("group")});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    const std::vector<TTextRow> rows = ReadCsv(run.out);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[1][0], scratch.Path("single.lr1"));
    EXPECT_EQ(rows[2][0], scratch.Path("group/variant-01.lr1"));
    EXPECT_EQ(rows[3][0], scratch.Path("group/variant-02.lr1"));
}

TEST(AnswersTest, AFolderWithoutDataFilesOrAMissingFileIsBadInput)
{
    TScratchFolder scratch;
    QDir().mkpath(QString::fromStdString(scratch.Path("empty")));
    const TTeacherRun run = RunTool({"answers", scratch.Path("empty"), scratch.Path("missing.lr1")});
    EXPECT_EQ(run.status, kBadInput);
    EXPECT_TRUE(Mentions(run.err, "в папке «" + scratch.Path("empty") + "» нет файлов данных .lr1")) << run.err;
    EXPECT_TRUE(Mentions(run.err, "«" + scratch.Path("missing.lr1") + "» не найден")) << run.err;
    EXPECT_EQ(ReadCsv(run.out).size(), 0U) << "the text table has its headings only";
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

// A name with a comma and quotes comes back whole from a spreadsheet; so do the
// headings with commas and the housings with blanks in them.
TEST(AnswersTest, CsvQuotesNamesAndTextsThatNeedIt)
{
    TScratchFolder scratch;
    const std::string name = scratch.Path("group \"A\", 1.lr1");
    Save(name, WorkedExampleTexts());
    const TTeacherRun run = RunTool({"answers", "--csv", name});
    ASSERT_EQ(run.status, kAllWell) << run.err;
    EXPECT_TRUE(run.out.find("\n\"" + scratch.Path() + "/group \"\"A\"\", 1.lr1\",13,") != std::string::npos) << run.out;
    EXPECT_TRUE(Mentions(run.out, ",\"m, кг\",")) << run.out;
    const std::vector<TTextRow> rows = ReadCsv(run.out);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1][0], name);
    EXPECT_EQ(rows[0][6], "m, кг");
    EXPECT_EQ(rows[1][5], "3М   (250x194x190.5)");
}
