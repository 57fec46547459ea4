// The teacher's whole loop on the real program: a group's task-only
// assignments issued from a roster, each student's work made in the main
// window and its wizard (the look-ups typed from the catalogue, the report
// saved as PDF through its own command), and check naming every outcome.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "datafile/DataFile.h"
#include "design/ResultColumns.h"
#include "report/ReportFile.h"
#include "report/ReportPreview.h"
#include "teacher/CatalogueValues.h"
#include "tests/mainwindow/MainFormFixture.h"
#include "tests/report/FakeReportDialogs.h"
#include "TeacherTestSupport.h"
#include "WizardTyping.h"

namespace {

// The order sets the numbers: assignment n belongs to kRoster[n - 1], and its file is files[n -
// 1]. The cases below name students by these positions, so inserting or moving a name shifts their
// expected rows and notes.
const QStringList kRoster{QStringLiteral("Иванов Иван Иванович"), QStringLiteral("Петрова Анна"),
                          QStringLiteral("Сидоров С. С."), QStringLiteral("Кузнецова Е. В."),
                          QStringLiteral("Смирнов А. А.")};
// Issue passes the same group to the tool as a literal of its own; the two must stay equal, or the
// reports would name a group other than the issued one.
const QString kGroup = QStringLiteral("РТ-31");

// The helpers are public: the table's cases below are plain functions of the fixture.
class TeacherLoopTest : public MainFormTest {
public:
    void SetUp() override
    {
        // The base comes first because the next line already uses its form.
        MainFormTest::SetUp();
        form->Report().SetDialogs(dialogs);
        Issue(kRoster);
        // The students' files are saved here and check reads it, so the folder has to exist before
        // either happens.
        ASSERT_TRUE(QDir().mkpath(Handed()));
    }

    // A task-only set for the roster, in the folder "issued".
    void Issue(const QStringList& names)
    {
        // Writes one name per line in UTF-8, each with its line break, the last one included.
        QFile roster(QString::fromStdString(scratch.Path("roster.txt")));
        ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
        roster.write((names.join(u'\n') + u'\n').toUtf8());
        // Closed before the tool runs, so that all buffered text is on disk when the tool reads
        // the roster.
        roster.close();
        // assign refuses a folder that holds files, and a test may issue a second group after the
        // one from SetUp, so the earlier set has to go first.
        QDir(QString::fromStdString(scratch.Path("issued"))).removeRecursively();
        // The seed is fixed, so every run of the tests works on the same assignments.
        const TTeacherRun run = RunTool({"assign", "--names", scratch.Path("roster.txt"), "--group", "РТ-31",
                                         "--task-only", "--seed", "2027", "--out", scratch.Path("issued")});
        ASSERT_EQ(run.status, kAllWell) << run.err;
        const QDir issued(QString::fromStdString(scratch.Path("issued")));
        files.clear();
        // The file names start with the zero-padded assignment number, so name order is roster
        // order and files[n - 1] is assignment n, also past nine.
        for (const QString& name : issued.entryList({QStringLiteral("*.lr1")}, QDir::Files, QDir::Name))
            files.push_back(issued.filePath(name));
        ASSERT_EQ(files.size(), static_cast<size_t>(names.size()));
    }

    // Without a name this gives the folder itself, which is what check is pointed at; with one,
    // the path of that file in it.
    QString Handed(const QString& name = {}) const
    {
        const QString folder = QString::fromStdString(scratch.Path("handed"));
        return name.isEmpty() ? folder : QDir(folder).filePath(name);
    }

    // For files that must hold both inputs and an assignment record: callers dereference the two
    // without asking again. A file that lacks either fails the test here, with the reader's
    // message.
    static TDataFileReading Read(const QString& path)
    {
        const TDataFileReading reading = ReadDataFile(path);
        EXPECT_TRUE(reading.inputs && reading.assignment) << reading.message.toStdString();
        return reading;
    }

    // The issued inputs of assignment n (from 1) with the catalogue's values looked up.
    TInputTexts Answered(int n) const { return WithCatalogueValues(*Read(files[static_cast<size_t>(n - 1)]).inputs); }

    // «Открыть...» on the file, the fields typed over as given, the wizard finished.
    void OpenAndFinish(const QString& file, const TInputTexts& typed)
    {
        // The wizard's run writes into this local by reference. That works because the run happens
        // inside the OpenDataFile call below; the stored wizardRun must be set anew before a
        // wizard opens again, as both helpers here do.
        int result = 0;
        wizardRun = [this, typed, &result] {
            TEnterDlg& dlg = *enterDlg;
            // Starts on the page most recently recorded as the first one, so the test follows the
            // program's choice of page and does not set its own.
            dlg.StartRun(wizardFirstPages.back());
            TypeIntoWizard(dlg.Form(), typed);
            // One click for each page from IcDataPage to the last; the click on the last page is
            // the one that ends the wizard. If an opened file began on another page, the number of
            // clicks would no longer fit.
            for (int step = TEnterDlg::IcDataPage; step < TEnterDlg::PageCount; ++step)
                dlg.NextBtnClick();
            // The same value goes to the program as the wizard's outcome and to the test for the
            // check below.
            return result = dlg.ModalResult();
        };
        form->OpenDataFile(file);
        ASSERT_EQ(result, TEnterDlg::ModalResultOk) << fake.boxes.LastText().toStdString();
    }

    // «Начать...» and the card's values typed from the first page, no file opened.
    void TypeAndFinish(const TInputTexts& typed)
    {
        // Follows the pattern of OpenAndFinish, but FinishTyping does both the typing and the
        // paging, and the wizard is opened by the button, so the data carries no assignment
        // record.
        int result = 0;
        wizardRun = [this, typed, &result] { return result = FinishTyping(*enterDlg, typed); };
        form->EnterBtnClick();
        ASSERT_EQ(result, TEnterDlg::ModalResultOk) << fake.boxes.LastText().toStdString();
    }

    void SaveData(const QString& name)
    {
        // The answer to the file question is queued before the click, because the question is
        // asked while the click is being handled.
        fake.files.answers.push_back(Handed(name));
        form->SaveBtnClick();
    }

    // «Отчёт...» with the name and group the dialog was preset with, then «Сохранить в PDF...».
    void SaveReport(const QString& name, const QString& typedName = {})
    {
        // The typed student, the file's path and the action in the preview must all be in place
        // before ReportBtnClick, which goes through the dialogs within that one call.
        dialogs.typedStudent = {typedName, kGroup, QString()};
        fake.files.answers.push_back(Handed(name));
        dialogs.inPreview = [](TReportPreview& preview) { preview.SaveBtn->click(); };
        form->ReportBtnClick();
    }

    // The report as the command makes it from the run shown, for assignment n's file.
    TReportContent ReportShown(int n)
    {
        // Needs assignment n's file to have been finished in the wizard just before: the results,
        // chart and tables come from what the form shows, and n only chooses the issued record and
        // the name.
        const TDataFileReading opened = Read(files[static_cast<size_t>(n - 1)]);
        TReportContent report = CollectReport(enterDlg->InputRecord(), {kRoster[n - 1], kGroup, QString()}, form->ChartPage(),
                                              form->ShownTables(), QDate::currentDate());
        // The issued record and inputs come from the file, the field texts from the wizard, so a
        // value the student changed shows up as a difference in the report.
        report.assignment = ReportAssignmentOf(KeepAssignment(*opened.assignment, *opened.inputs),
                                               enterDlg->FieldTexts());
        // Stamped last, over the finished report. Cases that change a number after this call count
        // on the stamp no longer matching it.
        StampShownResult(report);
        return report;
    }

    // check over the handed-in folder: the row of assignment n, or of the first stranger for 0.
    TTextRow CheckRow(int n, TExitStatus expectedStatus = kBadInput)
    {
        const std::vector<TTextRow> rows = Check(expectedStatus);
        // Row 0 holds the headings and rows 1 to files.size() the assignments, so the first
        // submission that belongs to none comes right after: row 6 for a group of five.
        const size_t at = n > 0 ? static_cast<size_t>(n) : files.size() + 1;
        // A missing row comes back as five empty cells, so the caller fails on the verdict and
        // does not read past the end.
        return at < rows.size() ? rows[at] : TTextRow(5);
    }

    // kBadInput is the usual status here even when the row asked for is right: a group in which
    // some have handed in nothing does not end with kAllWell, and no test below hands in work for
    // everybody.
    std::vector<TTextRow> Check(TExitStatus expectedStatus = kBadInput)
    {
        const TTeacherRun run = RunTool({"check", "--csv", "--issued", scratch.Path("issued"), Handed().toStdString()});
        EXPECT_EQ(run.status, expectedStatus) << run.err;
        const std::vector<TTextRow> rows = ReadCsv(run.out);
        // At least the headings and one row per assignment; submissions from outside the group add
        // more, so the number is not exact.
        EXPECT_GE(rows.size(), files.size() + 1) << run.out;
        return rows;
    }

    // Holds everything a test writes: the roster, "issued" with the teacher's set and "handed"
    // with the students' work.
    TScratchFolder scratch;
    // Paths of the issued data files in roster order, replaced as a whole by each call of Issue.
    std::vector<QString> files;
    FakeReportDialogs dialogs;
};

// What poppler's pdfinfo says of a file; a failed run fails the test.
QString Pdfinfo(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000) && tool.exitCode() == 0) << tool.readAllStandardError().toStdString();
    // Reading takes the text out of the buffer, but the message above is built only on failure, so
    // after a good run this still sees all of stderr. It catches warnings that pdfinfo prints
    // while ending with 0.
    EXPECT_EQ(tool.readAllStandardError(), QByteArray()) << "the PDF reads without a complaint";
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// One way of handing in work and what check must say of it. The work is a function of the fixture
// because the table is built before any fixture exists.
struct TOutcome {
    const char* name;
    std::function<void(TeacherLoopTest&)> studentWork;
    int row; // the assignment, 0 for a submission of none
    const char* verdict;
    // An empty text is found in any string, so "" leaves the row's notes unchecked.
    const char* note; // a part of the row's notes
};

// Adds the parameter in a class of its own, so that the plain TEST_F tests can go on using
// TeacherLoopTest, which has none.
class TeacherLoopCase : public TeacherLoopTest, public ::testing::WithParamInterface<TOutcome> {};

void PrintTo(const TOutcome& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(TeacherLoopCase, CheckNamesTheOutcome)
{
    GetParam().studentWork(*this);
    const TTextRow row = CheckRow(GetParam().row);
    ASSERT_EQ(row.size(), 5U);
    // A submission from outside the group has no place in the roster, and index 0 - 1 would lie
    // before its start.
    if (GetParam().row > 0) {
        EXPECT_EQ(row[1], kRoster[GetParam().row - 1].toStdString());
    }
    EXPECT_EQ(row[2], GetParam().verdict) << row[4];
    EXPECT_NE(row[4].find(GetParam().note), std::string::npos) << row[4];
}

// Each case gets a fresh fixture with its own issued set and empty "handed" folder, so the file
// names and the row asked for depend on nothing from another case.
INSTANTIATE_TEST_SUITE_P(
    Submissions, TeacherLoopCase,
    ::testing::Values(
        TOutcome{"issued_file_unchanged",
                 [](TeacherLoopTest& t) {
                     t.OpenAndFinish(t.files[0], t.Answered(1));
                     t.SaveData(QStringLiteral("a.lr1"));
                 },
                 1, "верно", ""},
        TOutcome{"typed_from_the_card_without_the_file",
                 [](TeacherLoopTest& t) {
                     // Nothing is opened, so the report carries no assignment record; check still
                     // has to place it in row 3 and to say in the notes that the record is
                     // lacking.
                     t.TypeAndFinish(t.Answered(3));
                     t.SaveReport(QStringLiteral("typed.pdf"), kRoster[2]);
                 },
                 3, "верно", "без записи о задании"},
        TOutcome{"one_field_changed",
                 [](TeacherLoopTest& t) {
                     TInputTexts typed = t.Answered(2);
                     // Picks whichever of two values was not issued: "2" becomes "1", anything
                     // else becomes "2". The field therefore differs whatever the seed gave.
                     typed.boardThickness = typed.boardThickness == QStringLiteral("2") ? QStringLiteral("1")
                                                                                        : QStringLiteral("2");
                     t.OpenAndFinish(t.files[1], typed);
                     t.SaveData(QStringLiteral("b.lr1"));
                 },
                 2, "расхождение в данных", "Толщина печатной платы, мм «"},
        TOutcome{"neighbours_data",
                 [](TeacherLoopTest& t) {
                     // The record comes from file 3 and the values from assignment 4, so the row
                     // stays that of no. 3 while the note names whose data it is.
                     t.OpenAndFinish(t.files[2], t.Answered(4));
                     t.SaveData(QStringLiteral("c.lr1"));
                 },
                 3, "расхождение в данных", "это данные задания № 4 (Кузнецова Е. В.)"},
        TOutcome{"task_only_wrong_look_up",
                 [](TeacherLoopTest& t) {
                     TInputTexts typed = t.Answered(4);
                     // Appending a digit keeps the text a number, "24" would become "241", so the
                     // wizard accepts it and only the comparison with the catalogue can tell.
                     typed.connectorMass += QStringLiteral("1");
                     t.OpenAndFinish(t.files[3], typed);
                     t.SaveData(QStringLiteral("d.lr1"));
                 },
                 4, "расхождение в данных", "не как в справочнике: Соединитель: масса, г «"},
        TOutcome{"report_from_issued_file",
                 [](TeacherLoopTest& t) {
                     t.OpenAndFinish(t.files[4], t.Answered(5));
                     t.SaveReport(QStringLiteral("e.pdf"), kRoster[4]);
                 },
                 5, "верно", ""},
        TOutcome{"report_with_edited_quality_text",
                 [](TeacherLoopTest& t) {
                     t.OpenAndFinish(t.files[4], t.Answered(5));
                     TReportContent report = t.ReportShown(5);
                     // Rows are counted from 0 and variants from 1: best variant 3 stands in
                     // rows[2].
                     QString& shown = report.rows.at(static_cast<size_t>(report.bestVariant - 1))[ResultColumn::Quality];
                     // The new text must differ from the shown one, or nothing would have been
                     // edited; if "0.5" is already there, "0.4" is taken. The stamp was set in
                     // ReportShown and stays as it was.
                     shown = shown == QStringLiteral("0.5") ? QStringLiteral("0.4") : QStringLiteral("0.5");
                     ASSERT_EQ(SaveReportPdf(report, t.Handed(QStringLiteral("f.pdf"))), QString());
                 },
                 5, "неверный результат", "числа отчёта изменены"},
        TOutcome{"report_carrying_other_inputs",
                 [](TeacherLoopTest& t) {
                     t.OpenAndFinish(t.files[4], t.Answered(5));
                     TReportContent report = t.ReportShown(5);
                     const TDataFileReading other = ReadDataFile(t.files[0]);
                     // Only the data file inside the report and the student's name are exchanged
                     // for those of assignment 1; the results still come from assignment 5. The
                     // work therefore lands in row 1, with numbers that do not follow from the
                     // data it carries.
                     report.assignment.dataFile = WriteDataFile(t.Answered(1), other.assignment);
                     report.student.name = kRoster[0];
                     ASSERT_EQ(SaveReportPdf(report, t.Handed(QStringLiteral("g.pdf"))), QString());
                 },
                 1, "неверный результат", "отчёт сделан не по тем данным, которые он несёт"},
        TOutcome{"file_of_another_group",
                 [](TeacherLoopTest& t) {
                     ASSERT_EQ(RunTool({"assign", "--count", "2", "--group", "РТ-32", "--seed", "9", "--out",
                                        t.scratch.Path("other")})
                                   .status,
                               kAllWell);
                     // Copied straight into the handed-in folder without passing through the
                     // program, so the record of the other group arrives unchanged.
                     QFile::copy(QString::fromStdString(t.scratch.Path("other/variant-01.lr1")),
                                 t.Handed(QStringLiteral("h.lr1")));
                 },
                 0, "не из этой группы", "группы «РТ-32»"},
        TOutcome{"missing_submission",
                 [](TeacherLoopTest& t) {
                     // Only student 1 hands in work; the row asked for is that of student 2, who
                     // must be listed all the same.
                     t.OpenAndFinish(t.files[0], t.Answered(1));
                     t.SaveData(QStringLiteral("a.lr1"));
                 },
                 2, "не сдано", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The program presets the report's dialog from the assignment, names the files
// after the student and assignment, and the PDF's metadata says whose it is.
TEST_F(TeacherLoopTest, TheReportKnowsItsAssignment)
{
    OpenAndFinish(files[0], Answered(1));
    SaveReport(QStringLiteral("a.pdf"), kRoster[0]);
    ASSERT_TRUE(QFileInfo::exists(Handed(QStringLiteral("a.pdf")))) << fake.boxes.LastText().toStdString();
    ASSERT_FALSE(dialogs.studentsShown.empty());
    EXPECT_EQ(dialogs.studentsShown.back().name, kRoster[0]);
    EXPECT_EQ(dialogs.studentsShown.back().group, kGroup);
    ASSERT_FALSE(fake.files.asked.empty());
    // The suggested name takes only the surname from the full name and pads the number to two
    // digits: assignment 1 gives "РТ-31-01".
    EXPECT_EQ(QFileInfo(fake.files.asked.back().start).fileName(), QStringLiteral("ЛР1 Иванов РТ-31-01.pdf"));
    SaveData(QStringLiteral("a.lr1"));
    EXPECT_EQ(QFileInfo(fake.files.asked.back().start).fileName(), QStringLiteral("ЛР1 Иванов РТ-31-01.lr1"));
    // Compares the whole record with the issued one. The looked-up values were added on the way,
    // and filling them in must not count as a change.
    EXPECT_EQ(Read(Handed(QStringLiteral("a.lr1"))).assignment, Read(files[0]).assignment)
        << "saved unchanged, check code kept";
    const QString info = Pdfinfo({Handed(QStringLiteral("a.pdf"))});
    // The line break at the end belongs to the check: without it a longer title that begins the
    // same way would pass.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Лабораторная работа №1\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Иванов Иван Иванович\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Subject:         Задание № 1, группа РТ-31\n"))) << info.toStdString();
    const QString meta = Pdfinfo({QStringLiteral("-meta"), Handed(QStringLiteral("a.pdf"))});
    EXPECT_TRUE(meta.contains(QStringLiteral("<lr1:dataFile>{"))) << meta.toStdString();
    // The data file's JSON sits inside XML, where its quotation marks appear as &quot;.
    EXPECT_TRUE(meta.contains(QStringLiteral("&quot;assignmentNumber&quot;: 1,"))) << meta.toStdString();
    const TTextRow row = CheckRow(1);
    EXPECT_EQ(row[2], "верно") << row[4];
    // Both files are named in one row, the data file first although the PDF was saved before it,
    // so the order of saving does not decide.
    EXPECT_EQ(row[3], (Handed(QStringLiteral("a.lr1")) + QStringLiteral("; ") + Handed(QStringLiteral("a.pdf"))).toStdString());
}

// A changed issued value is taken (mistakes are part of the work), but the
// saved file loses its check code and the report's title page names the field.
TEST_F(TeacherLoopTest, ChangedInputsAreNamedOnTheTitlePage)
{
    TInputTexts typed = Answered(2);
    // One more than issued, say 31 for 30, so the field is sure to differ and still holds a whole
    // number.
    typed.icCount = QString::number(typed.icCount.toInt() + 1);
    OpenAndFinish(files[1], typed);
    SaveData(QStringLiteral("b.lr1"));
    // The code vouches for the issued values and so goes once one is changed, while the student's
    // name stays and the work can still be placed.
    EXPECT_EQ(Read(Handed(QStringLiteral("b.lr1"))).assignment->checkCode, QString());
    EXPECT_EQ(Read(Handed(QStringLiteral("b.lr1"))).assignment->student, kRoster[1]);
    const TReportContent report = ReportShown(2);
    EXPECT_EQ(ChangedInputsNote(report.assignment),
              QStringLiteral("Исходные данные отличаются от задания: Количество ИС в блоке."));
    SaveReport(QStringLiteral("b.pdf"), kRoster[1]);
    QProcess text;
    // First and last page are both 1, so the text found below must stand on the title page and not
    // further on.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), Handed(QStringLiteral("b.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    // Turns line breaks and runs of blanks into single spaces, so a sentence that is wrapped on
    // the page still matches.
    const QString titlePage = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(titlePage.contains(QStringLiteral("Задание № 2, группа РТ-31, студент Петрова Анна"))) << titlePage.toStdString();
    EXPECT_TRUE(titlePage.contains(QStringLiteral("Исходные данные отличаются от задания: Количество ИС в блоке.")))
        << titlePage.toStdString();
}

// As a teacher tries it: a group of 25 from a roster, task-only, and five
// students' work made in the program: one honest, one with a changed value,
// one with a neighbour's data, one without a report, one with an edited PDF.
TEST_F(TeacherLoopTest, AGroupOfTwentyFive)
{
    QStringList roster;
    for (int i = 1; i <= 25; ++i)
        roster << QStringLiteral("Студент%1 С. С.").arg(i);
    // Replaces the five assignments from SetUp; from here on files holds 25 paths, and kRoster no
    // longer describes them.
    Issue(roster);
    const auto student = [&roster](int n) { return roster[n - 1]; };

    OpenAndFinish(files[0], Answered(1)); // honest: data file and report
    SaveData(QStringLiteral("01.lr1"));
    SaveReport(QStringLiteral("01.pdf"), student(1));

    TInputTexts changed = Answered(2); // a value changed
    // "9" becomes "8" and anything else becomes "9", so the value differs from the issued one in
    // either case.
    changed.cellSpacing = changed.cellSpacing == QStringLiteral("9") ? QStringLiteral("8") : QStringLiteral("9");
    OpenAndFinish(files[1], changed);
    SaveReport(QStringLiteral("02.pdf"), student(2));

    OpenAndFinish(files[3], Answered(4)); // the neighbour's file, handed in as their own by no. 3
    // The data belongs to no. 4 but the name typed is that of no. 3. The work must count against
    // row 3, and row 4 must stay without a submission, as the table below expects.
    SaveReport(QStringLiteral("03.pdf"), student(3));

    OpenAndFinish(files[4], Answered(5)); // a data file only
    SaveData(QStringLiteral("05.lr1"));

    OpenAndFinish(files[5], Answered(6)); // the report's K edited
    // Put together here and not with ReportShown, which takes the student's name from kRoster; the
    // steps and their order are the same.
    TReportContent report = CollectReport(enterDlg->InputRecord(), {student(6), kGroup, QString()}, form->ChartPage(),
                                          form->ShownTables(), QDate::currentDate());
    const TDataFileReading opened = Read(files[5]);
    report.assignment = ReportAssignmentOf(KeepAssignment(*opened.assignment, *opened.inputs), enterDlg->FieldTexts());
    StampShownResult(report);
    // Changed after the stamp was set, which is what makes the edit show; before it, the stamp
    // would cover the changed number.
    report.rows.at(static_cast<size_t>(report.bestVariant - 1))[ResultColumn::Quality] = QStringLiteral("0.1");
    ASSERT_EQ(SaveReportPdf(report, Handed(QStringLiteral("06.pdf"))), QString());

    const std::vector<TTextRow> rows = Check();
    // 25 students and the row of headings. More rows would mean that some work had been taken for
    // a stranger's.
    ASSERT_EQ(rows.size(), 26U) << "a row per student, in the roster's order";
    const struct {
        int student;
        const char* verdict;
        const char* note;
    } expected[] = {
        {1, "верно", ""},
        {2, "расхождение в данных", "Расстояние между ФЯ, мм «"},
        {3, "расхождение в данных", "сдал отчёт по заданию № 4"},
        {4, "не сдано", ""},
        {5, "верно", ""},
        {6, "неверный результат", "числа отчёта изменены"},
        {7, "не сдано", ""},
        {25, "не сдано", ""},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.student);
        // The headings take row 0, so the student's number is the index as it stands.
        const TTextRow& row = rows[static_cast<size_t>(e.student)];
        EXPECT_EQ(row[1], student(e.student).toStdString());
        EXPECT_EQ(row[2], e.verdict) << row[4];
        EXPECT_NE(row[4].find(e.note), std::string::npos) << row[4];
    }
}
