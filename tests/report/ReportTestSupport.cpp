/*
 * Takes the main window from the wizard to a saved report, and gives tests the means to measure
 * the report or read it back. FinishWith leaves results and a chosen chart pair on the form;
 * SaveReport and ReportShown work from that state, so they come after it.
 */
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "chart/ChartPage.h"

const QString TypedConclusions =
    QStringLiteral("Рассмотрено тринадцать вариантов компоновки блока; наилучшим по комплексному показателю "
                   "качества оказался вариант № 10 с платой 130x170 мм в корпусе 3М.\n"
                   "\n"
                   "С ростом числа выводов корпуса ИС площадь платы растёт при обоих способах размещения.");

void ReportTest::SetUp()
{
    MainFormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    form->Report().SetDialogs(dialogs);
    dialogs.typedStudent = {QStringLiteral("Иванова Мария"), QStringLiteral("ЭВС-21"), TypedConclusions};
}

void ReportTest::FinishWorkedExample()
{
    FinishWith({}, 0);
}

void ReportTest::FinishWith(const TWizardInputs& inputs, int pair)
{
    RunWizard(inputs);
    TChartPage& chart = form->ChartPage();
    chart.YSpin->setValue(10);
    chart.XSpin->setValue(10);
    ChoosePair(pair);
}

void ReportTest::ChoosePair(int pair)
{
    form->ChartPage().PakCombo->setCurrentIndex(pair);
    // Called directly, so it runs even when pair is already current and the combo box sends no
    // change signal.
    form->PakComboChange();
}

TWizardInputs BookInputs()
{
    TWizardInputs in;
    in.construction = 1;
    return in;
}

// Apart from the spacing, each number has fifteen significant digits, as many as a double is sure
// to hold.
TWizardInputs LongNumberInputs()
{
    TWizardInputs in;
    in.icMass = QStringLiteral("1.12345678901234");
    in.sizeX = QStringLiteral("19.5123456789012");
    in.sizeY = QStringLiteral("6.80000000000001");
    in.pitchX = QStringLiteral("22.5123456789012");
    in.pitchY = QStringLiteral("12.5000000000001");
    in.thickness = QStringLiteral("1.23456789012345");
    in.spacing = QStringLiteral("7.3");
    in.marginX = QStringLiteral("5.00000000000001");
    in.connectorMass = QStringLiteral("41.0000000000001");
    in.controlMass = QStringLiteral("10.0000000000001");
    return in;
}

void ReportTest::SaveReport(const QStringList& chosenPaths)
{
    // Queued before ReportBtnClick, because the preview's Save button is clicked while that call
    // is still running.
    for (const QString& path : chosenPaths)
        fake.files.answers.push_back(path);
    dialogs.inPreview = [](TReportPreview& preview) { preview.SaveBtn->click(); };
    form->ReportBtnClick();
}

TReportContent ReportTest::ReportShown()
{
    return CollectReport(enterDlg->InputRecord(), dialogs.typedStudent, form->ChartPage(), form->ShownTables(),
                         QDate::currentDate());
}

TReportLayout LayoutOnPdf(const TReportContent& report)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(ReportPageLayout());
    // Declared last, so it is destroyed first, while writer and sink still exist.
    QPainter painter(&writer);
    return LayOutReport(report, painter);
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // False after 60 seconds or a failed start, and the exit code then goes unread. The
    // expectation does not end the test: the caller still gets whatever was printed.
    const bool finished = tool.waitForFinished(60000);
    EXPECT_TRUE(finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        << program.toStdString() << " failed (poppler-utils installed?): "
        << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString Collapsed(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // replace works in place, hence the copy; " a \n\n b " becomes "a b".
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}
