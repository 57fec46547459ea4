#include "ReportContent.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

#include "chart/AreaChart.h"
#include "explanations/DerivationText.h"
#include "explanations/Derivations.h"
#include "design/Maindef.h"
#include "chart/Pngr.h"
#include "mainwindow/ResultTexts.h"
#include "wizard/Enter2.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// "&&" stands for one ampersand; a single one marks the mnemonic letter.
QString WithoutMnemonic(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// The label whose buddy the input is, with the title of the group around the
// input before it: "Размер ИС: пo оси X, мм".
QString LabelOf(const QWidget& input, const QWidget& page)
{
    QString label = input.accessibleName();
    for (const QLabel* candidate : page.findChildren<QLabel*>()) {
        if (candidate->buddy() == &input) {
            label = WithoutMnemonic(candidate->text()).simplified();
            break;
        }
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(input.parentWidget()); group && !group->title().isEmpty())
        label = WithoutMnemonic(group->title()).simplified() + QStringLiteral(": ") + label;
    return label;
}

QString TextOf(const QWidget& input)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&input))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&input))
        return list->currentText();
    return {};
}

TInputSection Section(const QWidget& page, std::initializer_list<const QWidget*> inputs)
{
    TInputSection section{page.accessibleName(), {}};
    for (const QWidget* input : inputs)
        section.rows.push_back({LabelOf(*input, page), TextOf(*input)});
    return section;
}

std::shared_ptr<TPnGraph> PaperChart(const TPnGraph& screen)
{
    auto paper = std::make_shared<TPnGraph>();
    paper->CopyChartFrom(screen);
    MarkPackagesForPaper(*paper);
    // The screen's legend covers the top right corner of the plot, where the
    // curves of the larger boards end; paper keeps it beside the plot.
    paper->SetLegendPlace(TLegendPlace::BesidePlot);
    // No panel frame and a white face: paper shows the drawing only.
    paper->SetBevelOuter(TPanelBevel::None);
    paper->SetBevelInner(TPanelBevel::None);
    paper->SetBorderWidth(0);
    QPalette palette = paper->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    paper->setPalette(palette);
    paper->setFont(screen.font());
    return paper;
}

} // namespace

TWizardRecord RecordWizardInputs(const Ui::TEnterDlg& u)
{
    TWizardRecord record;
    record.sections.push_back(Section(*u.BlockData1Page, {u.N1Edit, u.Pak1Combo, u.Nzv1Combo, u.mIcEdit, u.LxEdit,
                                                          u.LyEdit, u.TxEdit, u.TyEdit}));
    record.sections.push_back(Section(*u.BlockData2Page,
                                      {u.Type1Combo, u.Hpp1Edit, u.rPlatesEdit, u.Conn1Combo, u.ConnMEdit,
                                       u.ConnLEdit, u.ConnHEdit, u.ConnBEdit, u.Cont1Combo, u.ContMEdit,
                                       u.ContHEdit, u.ContBEdit, u.X1Edit, u.Y1Edit, u.Y2Edit}));
    record.sections.push_back(Section(*u.WeightsPage, {u.Phi1Edit, u.Phi2Edit, u.Phi3Edit, u.Phi8Edit}));
    record.sketchArea = u.VarPicture->size();
    record.sketchFont = u.VarPicture->font();
    return record;
}

TReportContent CollectReport(const TWizardRecord& wizard, const TStudent& student, const TChartPage& chartPage,
                             QDate date)
{
    TReportContent report;
    report.date = date;
    report.student = student;
    report.wizard = wizard;

    for (const std::string& heading : ResultHeadings)
        report.headings << FromUtf8(heading);
    for (int k = 1; k <= VariantCount; ++k) {
        QStringList row;
        for (int c = 0; c < ResultColumnCount; ++c)
            row << FromUtf8(ResultCellFor(c, k));
        report.rows.push_back(row);
    }

    const int best = BestVariant;
    report.bestVariant = best;
    const auto& normalized = NormalizedValues.at(static_cast<size_t>(best));
    for (int j = 1; j <= 3; ++j)
        report.normalizedValues << FromUtf8(explain::QualityFigureText(normalized.at(static_cast<size_t>(j))));

    // The derivations quote the table's cells as the table shows them; the
    // variant number and the inputs have none and write nothing.
    for (int column = 0; column < ResultColumnCount; ++column) {
        TDerivation derivation{report.headings.at(column).trimmed(), {}};
        ExplainColumn(
            column, best, [&](const std::string& line) { derivation.lines << FromUtf8(line); }, ResultCellFor);
        if (!derivation.lines.isEmpty())
            report.derivations.push_back(derivation);
    }

    if (!chartPage.Shown().pairItem.isEmpty()) {
        report.chart = PaperChart(*chartPage.ICGraph);
        report.shownChart = chartPage.Shown();
    }

    for (int r = 0; r < ReferenceRowCount; ++r)
        report.reference.emplace_back(FromUtf8(ReferenceRowTitles.at(static_cast<size_t>(r))), FromUtf8(ReferenceValueFor(r)));
    return report;
}
