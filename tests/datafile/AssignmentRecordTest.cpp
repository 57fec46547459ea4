// An issued assignment's record in its data file, and what a data file tells
// a person: file names and texts as they are, whatever they hold.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "datafile/AssignmentRecord.h"
#include "datafile/DataFile.h"
#include "datafile/WorkFileNames.h"
#include "DataFileSamples.h"

namespace {

// Builds the record from fixed texts and the worked example, so two calls with the same flag give
// equal records and a test can compare a whole record with a fresh one.
TAssignmentRecord Issued(bool taskOnly = false)
{
    TAssignmentRecord record{QStringLiteral("РТ-31"), 7, QStringLiteral("Иванов И. И."), QStringLiteral("2026"),
                             taskOnly, {}};
    // The code is set last, since it is worked out from the parts already in the record, and the
    // task-only flag decides which inputs it covers.
    record.checkCode = CheckCodeOf(record, WorkedExampleTexts());
    return record;
}

} // namespace

TEST(AssignmentRecord, ComesBackWithTheInputs)
{
    for (const bool taskOnly : {false, true}) {
        const TDataFileReading read =
            ReadDataFile(WriteDataFile(WorkedExampleTexts(), Issued(taskOnly)), QStringLiteral("a.lr1"));
        ASSERT_TRUE(read.inputs) << read.message.toStdString();
        EXPECT_EQ(*read.inputs, WorkedExampleTexts());
        EXPECT_EQ(read.assignment, Issued(taskOnly));
        EXPECT_TRUE(read.message.isEmpty()) << "no unknown keys";
        EXPECT_TRUE(CodeMatches(*read.assignment, *read.inputs));
    }
}

TEST(AssignmentRecord, AFileWithoutOneOpensAsBefore)
{
    // The sample holds no assignment key at all, which is allowed; a record with just some of its
    // keys is refused, as BadDataFiles shows.
    const TDataFileReading read = ReadDataFile(QByteArray(kWorkedExampleFile), QStringLiteral("a.lr1"));
    ASSERT_TRUE(read.inputs);
    EXPECT_FALSE(read.assignment);
}

TEST(AssignmentRecord, TheCheckCodeIsTenHexDigitsOfEveryPartAndIssuedInput)
{
    const TAssignmentRecord record = Issued();
    // Files already handed out must keep matching: the canonical form never changes.
    EXPECT_EQ(record.checkCode, QStringLiteral("e2eba000bd"));
    EXPECT_EQ(record.checkCode.size(), 10);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{10}$")).match(record.checkCode).hasMatch());
    TInputTexts changed = WorkedExampleTexts();
    changed.weightCost = QStringLiteral("0.5");
    EXPECT_FALSE(CodeMatches(record, changed));
    // One text part at a time gets an extra character while the code stays the old one, so a part
    // left out of the code would show up as a match. The number is not a text and gets its own
    // check below.
    for (QString TAssignmentRecord::*part :
         {&TAssignmentRecord::group, &TAssignmentRecord::student, &TAssignmentRecord::seed}) {
        TAssignmentRecord edited = record;
        edited.*part += u'x';
        EXPECT_FALSE(CodeMatches(edited, WorkedExampleTexts()));
    }
    TAssignmentRecord renumbered = record;
    renumbered.number = 8;
    EXPECT_FALSE(CodeMatches(renumbered, WorkedExampleTexts()));
    // A task-only assignment's code leaves the look-ups out: the student fills them in.
    const TAssignmentRecord taskOnly = Issued(true);
    // Starting afresh drops the weight changed above, so icMass, 1.1 turned into 9, is the one
    // difference: the task-only code must still match and the full code must not.
    changed = WorkedExampleTexts();
    changed.icMass = QStringLiteral("9");
    EXPECT_TRUE(CodeMatches(taskOnly, changed));
    EXPECT_FALSE(CodeMatches(record, changed));
}

// The program keeps the code only while the issued inputs are those it was made of.
TEST(AssignmentRecord, TheSavedRecordKeepsItsCodeOnlyWhileTheIssuedInputsStand)
{
    const TKeptAssignment kept = KeepAssignment(Issued(), WorkedExampleTexts());
    EXPECT_EQ(RecordToSave(kept, WorkedExampleTexts()), Issued());
    TInputTexts changed = WorkedExampleTexts();
    // Two inputs move away from the issue, icCount from 100 to 101 and cellSpacing from 7 to 8.
    // The code is then dropped, the student stays, and both labels are listed in that order.
    changed.icCount = QStringLiteral("101");
    changed.cellSpacing = QStringLiteral("8");
    const TAssignmentRecord saved = RecordToSave(kept, changed);
    EXPECT_EQ(saved.checkCode, QString());
    EXPECT_EQ(saved.student, Issued().student);
    EXPECT_TRUE(DiffersFromIssue(kept, changed));
    EXPECT_EQ(ChangedIssuedLabels(kept, changed),
              QStringList({QStringLiteral("Количество ИС в блоке"), QStringLiteral("Расстояние между ФЯ, мм")}));
    // Reopened after such a save: changed, but which fields is no longer known.
    const TKeptAssignment reopened = KeepAssignment(saved, changed);
    // The record is now kept with the very inputs it is compared to, so no field differs; the
    // empty code is what still tells of the change.
    EXPECT_TRUE(DiffersFromIssue(reopened, changed));
    EXPECT_TRUE(ChangedIssuedLabels(reopened, changed).isEmpty());
}

TEST(WorkFileNames, SafeOnEveryFileSystem)
{
    // Outer blanks go and inner runs shrink to one. Path separators, the other reserved characters
    // and control characters each become an underscore. Dots and blanks at the end are cut, while
    // inner dots stay.
    const struct {
        const char* given;
        const char* stem;
    } cases[] = {
        {"07 Иванов И. И.", "07 Иванов И. И"},
        {"  Петрова   Анна  ", "Петрова Анна"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"Сидоров\x1b]0;x\x07", "Сидоров_]0;x_"},
        {"Кузнецов . .", "Кузнецов"},
        {"Ёлкина", "Ёлкина"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileStem(QString::fromUtf8(c.given)).toStdString(), c.stem) << c.given;
    // The first word of the student's name is used, and the number is padded to two digits: 7
    // gives 07, while 12 stays. With nothing given the stem is empty, not a bare prefix.
    EXPECT_EQ(WorkFileStem(QStringLiteral("Иванов Иван"), QStringLiteral("31"), 7), QStringLiteral("ЛР1 Иванов 31-07"));
    EXPECT_EQ(WorkFileStem(QStringLiteral("Иванов"), {}, 0), QStringLiteral("ЛР1 Иванов"));
    EXPECT_EQ(WorkFileStem({}, QStringLiteral("РТ/31"), 12), QStringLiteral("ЛР1 РТ_31-12"));
    EXPECT_EQ(WorkFileStem({}, {}, 0), QString());
}

// Found when tried with hostile files.
TEST(DataFileMessages, NameTheFileAsItIs)
{
    const QByteArray bad = Edited("\"2102\"", "\"2104\"");
    const struct {
        const char* name;
        QString fileName;
        QString shown;
    } cases[] = {
        {"placeholders in the name", QStringLiteral("%1 %2 %3.lr1"), QStringLiteral("%1 %2 %3.lr1")},
        {"an escape sequence in the name", QStringLiteral("\x1b[2J.lr1"), QStringLiteral("\\x1b[2J.lr1")},
        {"a line break in the name", QStringLiteral("a\nb.lr1"), QStringLiteral("a\\x0ab.lr1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One arg call does not look again inside the text it inserts, so a %1 in the file name
        // must come out as it is. Filling in the name first and the value after it would put the
        // value into the name.
        EXPECT_EQ(ReadDataFile(bad, c.fileName).message,
                  QStringLiteral("Файл «%1», строка 5: в списке «Тип корпуса ИС» нет значения «2104».").arg(c.shown));
    }
    // A value that holds control characters is shown escaped too.
    const TDataFileReading escaped = ReadDataFile(Edited("\"2102\"", "\"\\u001b[2J\""), QStringLiteral("f.lr1"));
    EXPECT_EQ(escaped.message,
              QStringLiteral("Файл «f.lr1», строка 5: в списке «Тип корпуса ИС» нет значения «\\x1b[2J»."));
}

TEST(DataFileMessages, ThousandsOfUnknownKeysListAFew)
{
    QByteArray keys;
    for (int i = 0; i < 3000; ++i)
        keys += "    \"k" + QByteArray::number(i) + "\": 0,\n";
    const TDataFileReading read =
        ReadDataFile(Edited("    \"version\": 1,\n", ("    \"version\": 1,\n" + keys).constData()), QStringLiteral("f.lr1"));
    ASSERT_TRUE(read.inputs);
    // The list keeps all 3000 keys; only the message is cut, to the first five and a count: 3000 -
    // 5 = 2995.
    EXPECT_EQ(read.unknownKeys.size(), 3000);
    EXPECT_EQ(read.message, QStringLiteral("Файл «f.lr1» открыт. Ключи, которых эта версия программы не знает, "
                                           "пропущены: «k0», «k1», «k2», «k3», «k4» и ещё 2995."));
}

// The longest text a field takes still opens.
TEST(DataFileReading, TextsAsLongAsAFieldHoldsOpen)
{
    TInputTexts typed = WorkedExampleTexts();
    // This is the last length accepted: BadDataFiles has a text of 32768 characters refused.
    typed.icCount = QString(32767, u'9');
    const TDataFileReading read = ReadDataFile(WriteDataFile(typed), QStringLiteral("f.lr1"));
    ASSERT_TRUE(read.inputs) << read.message.toStdString();
    EXPECT_EQ(read.inputs->icCount, typed.icCount);
}
