// The command «Отчёт...» in the main window: its place and its keys, the
// dialog of name and group, the preview, printing, and saving through the
// file chooser.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStandardPaths>

#include <unistd.h>

#include "design/Maindef.h"
#include "chart/Pngr.h"
#include "mainwindow/ResultTexts.h"
#include "help/HelpTopics.h"
#include "report/ReportHelp.h"
#include "report/StudentDlg.h"
#include "tests/printing/LoadedPrintSystem.h"
#include "ReportTestSupport.h"

namespace {

using ReportCommand = ReportTest;

TEST_F(ReportCommand, StandsBelowDaleeLikeTheOtherCommands)
{
    QPushButton& report = *ui().ReportBtn;
    EXPECT_EQ(report.geometry(), QRect(14, 160, 110, 33));
    EXPECT_EQ(report.size(), ui().EnterBtn->size());
    EXPECT_EQ(report.text(), QStringLiteral("Отчё&т..."));
    EXPECT_EQ(report.accessibleName(), QStringLiteral("Отчёт..."));
    EXPECT_FALSE(report.toolTip().isEmpty());
    EXPECT_EQ(report.accessibleDescription(), report.toolTip());
    EXPECT_TRUE(report.autoDefault());
}

// The dialog of name and group and the preview: every control named for a
// screen reader, with its hint, in a tab order that follows the window.
TEST_F(ReportCommand, DialogsAreReachableByKeyboardAndScreenReader)
{
    TStudentDlg student(TStudent{}, form.get());
    QPrinter printer;
    TReportPreview preview(LoadedPrintSystem(), printer, form.get());
    struct Case {
        const char* dialog;
        std::vector<QWidget*> controls; // in tab order
    };
    const std::vector<Case> cases{
        {"name and group",
         {student.NameEdit, student.GroupEdit, student.ConclusionsEdit, student.OkBtn, student.CancelBtn}},
        {"preview",
         {preview.PrintBtn, preview.SaveBtn, preview.ZoomInBtn, preview.ZoomOutBtn, preview.CloseBtn, preview.Preview}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        for (size_t i = 0; i < c.controls.size(); ++i) {
            QWidget* control = c.controls[i];
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
            if (control != preview.Preview) {
                EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
            }
            if (i + 1 < c.controls.size()) {
                QWidget* next = control->nextInFocusChain();
                while (next->focusPolicy() == Qt::NoFocus || next->isHidden())
                    next = next->nextInFocusChain();
                // The preview takes the focus in its page view.
                QWidget* expected = c.controls[i + 1];
                EXPECT_TRUE(next == expected || expected->isAncestorOf(next))
                    << "after " << control->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(preview.SaveBtn->isDefault());
}

// Hidden before results, shown with them, and kept through every later state,
// exactly as «Далее»; Ctrl+P opens the report only when the command shows.
TEST_F(ReportCommand, FollowsDaleeThroughEveryStateAndCtrlPOnlyWithResults)
{
    const auto pressCtrlP = [this] { QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier); };
    const auto expectAsDalee = [this](const char* state) {
        EXPECT_EQ(ui().ReportBtn->isVisible(), ui().DaleeBtn->isVisible()) << state;
    };
    dialogs.studentAccepted = false;

    expectAsDalee("start");
    EXPECT_FALSE(ui().ReportBtn->isVisible());
    pressCtrlP();
    EXPECT_TRUE(dialogs.studentsShown.empty()) << "Ctrl+P before results";

    CancelWizard();
    expectAsDalee("first run cancelled");
    pressCtrlP();
    EXPECT_TRUE(dialogs.studentsShown.empty()) << "Ctrl+P after a cancelled first run";

    FinishWorkedExample();
    expectAsDalee("results");
    EXPECT_TRUE(ui().ReportBtn->isVisible());
    pressCtrlP();
    EXPECT_EQ(dialogs.studentsShown.size(), 1u) << "Ctrl+P with results";

    ui().Notebook->setCurrentIndex(2);
    expectAsDalee("chart page");
    form->Best1BtnClick();
    expectAsDalee("best variant marked");
    CancelWizard();
    expectAsDalee("second run cancelled");
    RunWizard(LongConnectorInputs());
    expectAsDalee("second run finished");
    EXPECT_EQ(dialogs.previews, 0) << "the dialog of name and group was cancelled";
}

// The inputs are those the results were computed from: a later run of the
// wizard with other texts, cancelled, leaves them in the report as they were.
TEST_F(ReportCommand, ReportsTheInputsOfTheResultsShown)
{
    FinishWorkedExample();
    wizardRun = [this] {
        enterDlg->FormActivate();
        enterDlg->Form().N1Edit->setText(QStringLiteral("64"));
        return TEnterDlg::ModalResultCancel;
    };
    form->EnterBtnClick();
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    SaveReport({pdf});
    const QString text = Collapsed(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                       QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Количество ИС в блоке 100"))) << text.left(600).toStdString();

    const TReportContent report = ReportShown();
    ASSERT_EQ(report.rows.size(), static_cast<size_t>(VariantCount));
    for (int row = 1; row <= VariantCount; ++row) {
        const QStringList& cells = report.rows[static_cast<size_t>(row - 1)];
        ASSERT_EQ(cells.size(), ResultColumnCount);
        for (int column = 0; column < ResultColumnCount; ++column)
            EXPECT_EQ(cells[column].toStdString(), form->ResultCellText(column, row)) << column << ", " << row;
    }
}

// The name and group are kept for the rest of the run; a cancel shows nothing.
TEST_F(ReportCommand, KeepsTheStudentForTheRun)
{
    FinishWorkedExample();
    form->ReportBtnClick();
    dialogs.studentAccepted = false;
    form->ReportBtnClick();
    ASSERT_EQ(dialogs.studentsShown.size(), 2u);
    EXPECT_TRUE(dialogs.studentsShown[0].name.isEmpty());
    EXPECT_EQ(dialogs.studentsShown[1].name, QStringLiteral("Иванова Мария"));
    EXPECT_EQ(dialogs.studentsShown[1].group, QStringLiteral("ЭВС-21"));
    EXPECT_EQ(dialogs.studentsShown[1].conclusions, TypedConclusions);
    EXPECT_EQ(dialogs.previews, 1);
}

// The conclusions are typed on as many lines as the student likes; Tab leaves
// them for the buttons instead of typing a tab.
TEST_F(ReportCommand, TheDialogTakesConclusionsOnSeveralLines)
{
    TStudentDlg dialog(TStudent{QStringLiteral("Иванова Мария"), QString(), QStringLiteral("Первая строка.")},
                       form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.ConclusionsEdit->toPlainText(), QStringLiteral("Первая строка."));
    dialog.ConclusionsEdit->setFocus();
    dialog.ConclusionsEdit->moveCursor(QTextCursor::End);
    QTest::keyClick(dialog.ConclusionsEdit, Qt::Key_Return);
    dialog.ConclusionsEdit->insertPlainText(QStringLiteral("Вторая."));
    EXPECT_EQ(dialog.Student().conclusions, QStringLiteral("Первая строка.\nВторая."));
    EXPECT_EQ(dialog.Student().name, QStringLiteral("Иванова Мария"));
    QTest::keyClick(dialog.ConclusionsEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.OkBtn);
    EXPECT_EQ(dialog.Student().conclusions, QStringLiteral("Первая строка.\nВторая."));
}

TEST_F(ReportCommand, PreviewShowsEveryPage)
{
    FinishWorkedExample();
    int pages = 0;
    dialogs.inPreview = [&pages](TReportPreview& preview) {
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        preview.Preview->updatePreview();
        pages = preview.Preview->pageCount();
        preview.CloseBtn->click();
    };
    form->ReportBtnClick();
    EXPECT_EQ(pages, static_cast<int>(LayoutOnPdf(ReportShown()).pages.size()));
}

// «Печать...»: the pages go to the printer chosen in the print dialog; a
// cancelled print dialog prints nothing.
TEST_F(ReportCommand, PrintsToThePrinterChosen)
{
    FinishWorkedExample();
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    dialogs.inPreview = [](TReportPreview& preview) { preview.PrintBtn->click(); };
    form->ReportBtnClick();
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(printed));

    dialogs.choosePrinter = [printed](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    };
    form->ReportBtnClick();
    EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
    const QString pages = QString::number(LayoutOnPdf(ReportShown()).pages.size());
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {printed}).contains(QStringLiteral("Pages:           ") + pages));
}

TEST_F(ReportCommand, ProposesTheDatedNameInTheDocumentsFolder)
{
    FinishWorkedExample();
    dialogs.typedStudent = {};
    SaveReport({});
    ASSERT_EQ(fake.files.asked.size(), 1u);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folderProposed = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(fake.files.asked[0].start,
              QDir(folderProposed).filePath(QStringLiteral("ЛР1 %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
    EXPECT_TRUE(fake.files.asked[0].filter.contains(QStringLiteral("*.pdf")));
    EXPECT_TRUE(fake.boxes.shown.empty());
}

// The student typed for the title page names the file; without an assignment
// there is no number.
TEST_F(ReportCommand, ProposesTheStudentsNameWhenTyped)
{
    FinishWorkedExample();
    SaveReport({});
    ASSERT_EQ(fake.files.asked.size(), 1u);
    EXPECT_EQ(QFileInfo(fake.files.asked[0].start).fileName(), QStringLiteral("ЛР1 Иванова ЭВС-21.pdf"));
}

// A folder that refuses the file: the message names the file, no piece of it
// is left behind, and the chooser opens again at once with the same path, so
// another place can be chosen and the report saved there.
TEST_F(ReportCommand, AFailedSaveNamesTheFileLeavesNothingAndAsksAgain)
{
    FinishWorkedExample();
    struct Case {
        const char* name;
        QString folder;
    };
    const QString readOnly = folder.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes into any folder that permissions close; the process
    // file system refuses new files even to it.
    const QString refusing = geteuid() == 0 ? QStringLiteral("/proc") : readOnly;
    const std::vector<Case> cases{
        {"read-only folder", refusing},
        {"vanished folder", folder.filePath(QStringLiteral("removed"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.boxes.Forget();
        fake.files.asked.clear();
        const QString failing = QDir(c.folder).filePath(QStringLiteral("ЛР1.pdf"));
        const QString elsewhere = folder.filePath(QStringLiteral("%1.pdf").arg(QString::fromUtf8(c.name)));
        SaveReport({failing, elsewhere});

        ASSERT_EQ(fake.boxes.shown.size(), 1u);
        EXPECT_EQ(fake.boxes.shown[0].kind, FakeMessageBoxes::Kind::Error);
        EXPECT_TRUE(fake.boxes.shown[0].text.contains(QDir::toNativeSeparators(failing)))
            << fake.boxes.shown[0].text.toStdString();
        // Neither the file nor the temporary it is written through.
        EXPECT_TRUE(QDir(c.folder).entryList({QStringLiteral("ЛР1*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
        ASSERT_EQ(fake.files.asked.size(), 2u);
        EXPECT_EQ(fake.files.asked[1].start, failing);
        EXPECT_TRUE(QFileInfo(elsewhere).size() > 0);
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the windows show of the work, to compare before and after a report.
struct TShownWork {
    std::vector<std::string> cells;
    int32_t sketchVariant;
    int32_t highlightRow;
    int32_t seriesCount;
    long double stepY;

    bool operator==(const TShownWork&) const = default;
};

TShownWork ShownWork(TMainForm& form)
{
    TShownWork work{{}, SketchVariant, HighlightRow, form.ChartPage().ICGraph->SeriesCount(),
                    form.ChartPage().ICGraph->StepY()};
    for (int row = 0; row <= VariantCount; ++row)
        for (int column = 0; column < ResultColumnCount; ++column)
            work.cells.push_back(form.ResultCellText(column, row));
    return work;
}

TEST_F(ReportCommand, LeavesTheWorkAsItWas)
{
    FinishWorkedExample();
    form->Best1BtnClick();
    const TShownWork before = ShownWork(*form);
    dialogs.choosePrinter = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    };
    dialogs.inPreview = [](TReportPreview& preview) {
        preview.PrintBtn->click();
        preview.SaveBtn->click();
    };
    fake.files.answers.push_back(QStringLiteral("/proc/ЛР1.pdf"));
    form->ReportBtnClick();
    EXPECT_EQ(fake.boxes.shown.size(), 1u) << "the failed save";
    EXPECT_TRUE(ShownWork(*form) == before);
}

} // namespace

namespace {

// F1 in the preview and in the dialog of name and group opens the help's
// section on that window.
TEST_F(ReportCommand, F1InTheReportsWindowsOpensTheirSectionsOfTheHelp)
{
    FinishWorkedExample();
    dialogs.inPreview = [](TReportPreview& preview) {
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        QTest::keyClick(&preview, Qt::Key_F1);
        preview.CloseBtn->click();
    };
    form->ReportBtnClick();
    ASSERT_FALSE(fake.help.topics.isEmpty());
    EXPECT_EQ(fake.help.topics.last(), QString::fromLatin1(HelpTopic::kReportPreview));

    TStudentDlg student(TStudent{}, form.get());
    OpenHelpOnF1(student, fake.help, HelpTopic::kReportStudent);
    student.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&student));
    QTest::keyClick(student.NameEdit, Qt::Key_F1);
    EXPECT_EQ(fake.help.topics.last(), QString::fromLatin1(HelpTopic::kReportStudent));
    EXPECT_EQ(TopicUrl(QString::fromLatin1(HelpTopic::kReportStudent)).toString(),
              QStringLiteral("qrc:/help/report.html#student"));
}

} // namespace
