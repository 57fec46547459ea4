// assign: the same seed writes the same files; every assignment passes the
// wizard with at least three variants and one best; the handout lists them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <set>

#include "datafile/DataFile.h"
#include "teacher/Grading.h"
#include "datafile/InputLabels.h"
#include "design/Maindef.h"
#include "TeacherTestSupport.h"

namespace {

// Lists plain files only, sorted by name, so that two folders' lists compare directly and the
// tests can rely on positions such as first(), at(1) and last(). A folder that does not exist
// gives an empty list, not an error.
QStringList FilesIn(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
}

// Uses EXPECT, since ASSERT cannot stand in a function that returns a value: a file that does not
// open fails the test, and the caller goes on with empty bytes.
QByteArray Bytes(const std::string& folder, const QString& name)
{
    QFile file(QDir(QString::fromStdString(folder)).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A PDF carries the moment it was written (and from Qt 6.8 a random document
// id): the hand-out is the same when its pages read the same.
QByteArray Content(const std::string& folder, const QString& name)
{
    if (!name.endsWith(QLatin1String(".pdf")))
        return Bytes(folder, name);
    // The last argument "-" sends the text to standard output, so no extra file appears in the
    // folder under test.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QDir(QString::fromStdString(folder)).filePath(name), QStringLiteral("-")});
    // The wait comes first because the exit code means something only once the process has ended.
    EXPECT_TRUE(text.waitForFinished(60000) && text.exitCode() == 0) << "pdftotext (poppler-utils) failed";
    return text.readAllStandardOutput();
}

TTeacherRun Assign(int count, const std::string& seed, const std::string& folder)
{
    return RunTool({"assign", "--count", std::to_string(count), "--seed", seed, "--out", folder});
}

} // namespace

TEST(AssignTest, TheSameSeedWritesTheSameFilesTwice)
{
    TScratchFolder scratch;
    ASSERT_EQ(Assign(12, "77", scratch.Path("first")).status, kAllWell);
    ASSERT_EQ(Assign(12, "77", scratch.Path("second")).status, kAllWell);
    ASSERT_EQ(Assign(12, "78", scratch.Path("other")).status, kAllWell);
    const QStringList names = FilesIn(scratch.Path("first"));
    ASSERT_EQ(names.size(), 14) << "twelve files, the list and the cards";
    // The name lists must match before the loop, which walks only the names of "first": an extra
    // file in "second" would otherwise go unseen.
    EXPECT_EQ(FilesIn(scratch.Path("second")), names);
    int differing = 0;
    for (const QString& name : names) {
        EXPECT_EQ(Content(scratch.Path("first"), name), Content(scratch.Path("second"), name)) << name.toStdString();
        if (Content(scratch.Path("first"), name) != Content(scratch.Path("other"), name))
            ++differing;
    }
    // Each of the 14 files has to change with the seed, the list and the cards included; a single
    // file that reads the same under 77 and 78 fails here.
    EXPECT_EQ(differing, names.size()) << "another seed gives other assignments";
}

TEST(AssignTest, EveryAssignmentPassesTheWizardWithASingleBestVariant)
{
    TScratchFolder scratch;
    const TTeacherRun run = Assign(60, "2026", scratch.Path());
    ASSERT_EQ(run.status, kAllWell) << run.err;
    // With --seed given there is nothing to report, so both streams stay empty; a seed is told on
    // stderr only when the tool draws it.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    std::set<QByteArray> distinct;
    for (const QString& name : FilesIn(scratch.Path())) {
        if (!name.endsWith(QLatin1String(".lr1")))
            continue;
        SCOPED_TRACE(name.toStdString());
        const TDataFileReading reading = ReadDataFile(QDir(QString::fromStdString(scratch.Path())).filePath(name));
        ASSERT_TRUE(reading.inputs) << reading.message.toStdString();
        EXPECT_TRUE(reading.message.isEmpty());
        // Written again from the inputs alone, without the assignment record: otherwise the number
        // or check code would make two files with equal inputs look distinct.
        distinct.insert(WriteDataFile(*reading.inputs));
        // The checks below read VariantCount, Variants and BestVariant for the inputs just graded,
        // so this has to come first in each round. ASSERT stops the test before it reads results
        // of inputs that were refused.
        ASSERT_TRUE(Grade(*reading.inputs).accepted);
        EXPECT_GE(VariantCount, 3);
        // Ahead of every other variant as the program compares, and as a
        // student reads the column of quality indices.
        const TLayoutVariant& best = Variants.at(static_cast<size_t>(BestVariant));
        // Variants are numbered from 1 to VariantCount inclusive, and BestVariant uses the same
        // numbering.
        for (int32_t k = 1; k <= VariantCount; ++k) {
            if (k == BestVariant)
                continue;
            const TLayoutVariant& other = Variants.at(static_cast<size_t>(k));
            EXPECT_LT(best.QualityIndex, other.QualityIndex) << "variant " << k;
            // Not covered by the strict comparison above: two unequal indices can still round to
            // the same text, and the table would then show a tie.
            EXPECT_NE(FormatFixed(best.QualityIndex, 10, 4), FormatFixed(other.QualityIndex, 10, 4)) << "variant " << k;
        }
    }
    EXPECT_EQ(distinct.size(), 60U) << "no two assignments alike";
}

TEST(AssignTest, NamesCarryAsManyDigitsAsTheCountNeeds)
{
    // Two digits are the minimum, so 1 gives 01 and 10 still fits; at 100 every name widens to
    // three, which turns the first one into 001.
    const struct {
        int count;
        const char* first;
        const char* last;
    } cases[] = {{1, "variant-01.lr1", "variant-01.lr1"},
                 {10, "variant-01.lr1", "variant-10.lr1"},
                 {100, "variant-001.lr1", "variant-100.lr1"}};
    for (const auto& c : cases) {
        TScratchFolder scratch;
        ASSERT_EQ(Assign(c.count, "1", scratch.Path()).status, kAllWell);
        const QStringList names = FilesIn(scratch.Path());
        ASSERT_EQ(names.size(), c.count + 2) << c.count;
        // The fixed positions follow from name order: "assignments.csv", then "handout.pdf", then
        // the "variant-" files. Zero padding makes that order the numeric one as well. With a
        // count of 1, at(2) and last() are the same file.
        EXPECT_EQ(names.first(), QLatin1String("assignments.csv"));
        EXPECT_EQ(names.at(1), QLatin1String("handout.pdf"));
        EXPECT_EQ(names.at(2), QLatin1String(c.first));
        EXPECT_EQ(names.last(), QLatin1String(c.last));
    }
}

TEST(AssignTest, TheHandoutListsTheInputsOfEveryFile)
{
    TScratchFolder scratch;
    ASSERT_EQ(Assign(5, "9", scratch.Path()).status, kAllWell);
    const std::vector<TTextRow> rows = ReadCsv(Bytes(scratch.Path(), "assignments.csv").toStdString());
    ASSERT_EQ(rows.size(), 6U);
    constexpr size_t kRecordColumns = 6; // №, group, student, seed, check code, file
    // The record columns come first, then one column per entry of InputLabels in that array's
    // order; the loop at the end of this test relies on it.
    ASSERT_EQ(rows[0].size(), kRecordColumns + InputLabels.size());
    EXPECT_EQ(rows[0][0], "№");
    EXPECT_EQ(rows[0][3], "Зерно");
    EXPECT_EQ(rows[0][6], "Количество ИС в блоке");
    EXPECT_EQ(rows[0][9], "Масса одной ИС, г");
    // Row 0 holds the headings, so the row index is also the assignment number.
    for (size_t number = 1; number < rows.size(); ++number) {
        const TTextRow& row = rows[number];
        ASSERT_EQ(row.size(), rows[0].size());
        EXPECT_EQ(row[0], std::to_string(number));
        EXPECT_EQ(row[3], "9");
        const TDataFileReading reading =
            ReadDataFile(QDir(QString::fromStdString(scratch.Path())).filePath(QString::fromStdString(row[5])));
        ASSERT_TRUE(reading.inputs && reading.assignment) << row[5];
        EXPECT_EQ(row[4], reading.assignment->checkCode.toStdString());
        // InputLabels[c].text is a pointer to a member, so one loop reaches every input field. For
        // c = 3 it compares column 6 + 3 = 9, the mass of one IC, with the same field read from
        // the file.
        for (size_t c = 0; c < InputLabels.size(); ++c)
            EXPECT_EQ(row[kRecordColumns + c], ((*reading.inputs).*InputLabels[c].text).toStdString())
                << row[5] << ": " << InputLabels[c].heading;
    }
}

TEST(AssignTest, NeverWritesIntoAFolderThatHoldsFiles)
{
    TScratchFolder scratch;
    ASSERT_EQ(Assign(3, "1", scratch.Path("group")).status, kAllWell);
    const TTeacherRun again = Assign(2, "5", scratch.Path("group"));
    EXPECT_EQ(again.status, kBadInput);
    EXPECT_NE(again.err.find(scratch.Path("group")), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("не пуста"), std::string::npos) << again.err;
    // Five is three assignments plus the list and the cards, so the refused run for two has
    // neither added nor removed a file.
    EXPECT_EQ(FilesIn(scratch.Path("group")).size(), 5) << "the earlier assignments stay as they were";

    // Here --out names an existing file: the status is the same as for a filled folder, but the
    // message must tell the two apart.
    const TTeacherRun onAFile = Assign(2, "5", scratch.Path("group") + "/assignments.csv");
    EXPECT_EQ(onAFile.status, kBadInput);
    EXPECT_NE(onAFile.err.find("не папка"), std::string::npos) << onAFile.err;
}
