// The answer key against the program itself: each assignment typed into the real
// wizard as a student would, the wizard finished, the best variant marked in the
// main window, and its row of the results table and its derivation of K read.
#include <QDir>

#include "DataFile.h"
#include "MainFormFixture.h"
#include "TeacherTestSupport.h"

namespace {

void Choose(QComboBox& list, const QString& text)
{
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << list.objectName().toStdString() << " has no entry " << text.toStdString();
    list.setCurrentIndex(index);
}

// Field by field in the order of the pages; choosing a package fills its pins.
void TypeIntoWizard(Ui::TEnterDlg& u, const TInputTexts& in)
{
    u.N1Edit->setText(in.icCount);
    Choose(*u.Pak1Combo, in.package);
    Choose(*u.Nzv1Combo, in.pins);
    u.mIcEdit->setText(in.icMass);
    u.LxEdit->setText(in.icSizeX);
    u.LyEdit->setText(in.icSizeY);
    u.TxEdit->setText(in.icPitchX);
    u.TyEdit->setText(in.icPitchY);
    Choose(*u.Type1Combo, in.construction);
    u.Hpp1Edit->setText(in.boardThickness);
    u.rPlatesEdit->setText(in.cellSpacing);
    Choose(*u.Conn1Combo, in.connector);
    u.ConnMEdit->setText(in.connectorMass);
    u.ConnLEdit->setText(in.connectorLength);
    u.ConnHEdit->setText(in.connectorHeight);
    u.ConnBEdit->setText(in.connectorWidth);
    Choose(*u.Cont1Combo, in.control);
    u.ContMEdit->setText(in.controlMass);
    u.ContHEdit->setText(in.controlHeight);
    u.ContBEdit->setText(in.controlWidth);
    u.X1Edit->setText(in.marginX);
    u.Y1Edit->setText(in.marginY1);
    u.Y2Edit->setText(in.marginY2);
    u.Phi1Edit->setText(in.weightMass);
    u.Phi2Edit->setText(in.weightVolume);
    u.Phi3Edit->setText(in.weightFailureRate);
    u.Phi8Edit->setText(in.weightCost);
}

// Number, board, package of cells, housing, m, V, λ and K, as the answers list them.
constexpr int kAnsweredColumns[] = {0, 3, 7, 9, 10, 11, 12, 13};

class AgreementTest : public MainFormTest {
protected:
    // The whole run of the wizard; false when some step was refused.
    bool FinishWizardWith(const TInputTexts& in)
    {
        wizardRun = [this, in] {
            TEnterDlg& dlg = *enterDlg;
            dlg.FormActivate();
            TypeIntoWizard(dlg.Form(), in);
            for (int step = 0; step < 7; ++step)
                dlg.NextBtnClick();
            return dlg.ModalResult();
        };
        form->EnterBtnClick();
        return fake.boxes.shown.empty() && ResultsReady;
    }
};

} // namespace

TEST_F(AgreementTest, TheAnswersAreTheBestRowsTheProgramShowsForTheSameFiles)
{
    TScratchFolder scratch;
    ASSERT_EQ(RunTool({"assign", "--count", "16", "--seed", "314", "--out", scratch.Path()}).status, kAllWell);
    const TTeacherRun answers = RunTool({"answers", "--csv", scratch.Path()});
    ASSERT_EQ(answers.status, kAllWell) << answers.err;
    const std::vector<TTextRow> rows = ReadCsv(answers.out);
    ASSERT_EQ(rows.size(), 17U);

    for (size_t i = 1; i < rows.size(); ++i) {
        const TTextRow& answer = rows[i];
        SCOPED_TRACE(answer[0]);
        const TDataFileReading reading = ReadDataFile(QString::fromStdString(answer[0]));
        ASSERT_TRUE(reading.inputs) << reading.message.toStdString();
        ASSERT_TRUE(FinishWizardWith(*reading.inputs)) << fake.boxes.LastText().toStdString();

        ui().Best1Btn->click();
        const int best = HighlightRow;
        ASSERT_GE(best, 1);
        EXPECT_EQ(answer[1], std::to_string(form->Grid().RowCount() - 1)) << "variant count";
        for (size_t c = 0; c < std::size(kAnsweredColumns); ++c)
            EXPECT_EQ(answer[2 + c], form->ResultCellText(kAnsweredColumns[c], best)) << "column " << kAnsweredColumns[c];

        // The last line of the derivation of K puts the normalised values in.
        calcBoard->ExplainCell(13, best, [this](int column, int row) { return form->ResultCellText(column, row); });
        const QStringList lines = calcBoard->Text().split(u'\n');
        const std::string kLine = lines.last().toStdString();
        const std::string normalised = "K = " + answer[10] + "*" + reading.inputs->weightMass.toStdString() +
                                       " + " + answer[11] + "*" + reading.inputs->weightVolume.toStdString() +
                                       " + " + answer[12] + "*" + reading.inputs->weightFailureRate.toStdString();
        EXPECT_EQ(kLine.substr(0, normalised.size()), normalised);
        EXPECT_TRUE(kLine.ends_with(" = " + answer[9])) << kLine;
    }
}
