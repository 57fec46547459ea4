#include "ReportTestSupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "chart/ChartPage.h"

void ReportTest::SetUp()
{
    MainFormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    form->Report().SetDialogs(dialogs);
    dialogs.typedStudent = {QStringLiteral("Иванова Мария"), QStringLiteral("ЭВС-21")};
}

void ReportTest::FinishWorkedExample()
{
    RunWizard();
    TChartPage& chart = *ui().ChartPage;
    chart.YSpin->setValue(10);
    chart.XSpin->setValue(10);
    chart.PakCombo->setCurrentIndex(0);
    form->PakComboChange();
}

void ReportTest::SaveReport(const QStringList& chosenPaths)
{
    for (const QString& path : chosenPaths)
        fake.files.answers.push_back(path);
    dialogs.inPreview = [](TReportPreview& preview) { preview.SaveBtn->click(); };
    form->ReportBtnClick();
}

TReportContent ReportTest::ReportShown()
{
    return CollectReport(enterDlg->InputRecord(), dialogs.typedStudent, *ui().ChartPage, form->ShownTables(),
                         QDate::currentDate());
}

TReportLayout LayoutOnPdf(const TReportContent& report)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(ReportPageLayout());
    QPainter painter(&writer);
    return LayOutReport(report, painter);
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(60000);
    EXPECT_TRUE(finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        << program.toStdString() << " failed (poppler-utils installed?): "
        << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QString Collapsed(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}
