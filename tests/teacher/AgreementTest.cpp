// The answer key against the program itself: each assignment typed into the real
// wizard as a student would, or opened with «Открыть...», the wizard finished,
// the best variant marked in the main window, and its row of the results table
// and its derivation of K read.
#include <QDir>

#include "datafile/DataFile.h"
#include "tests/mainwindow/MainFormFixture.h"
#include "TeacherTestSupport.h"
#include "WizardTyping.h"

namespace {

// Number, board, package of cells, housing, m, V, λ and K, as the answers list them.
constexpr int kAnsweredColumns[] = {0, 3, 7, 9, 10, 11, 12, 13};

class AgreementTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        ASSERT_EQ(RunTool({"assign", "--count", "16", "--seed", "314", "--out", scratch.Path()}).status, kAllWell);
        const TTeacherRun run = RunTool({"answers", "--csv", scratch.Path()});
        ASSERT_EQ(run.status, kAllWell) << run.err;
        answers = ReadCsv(run.out);
        ASSERT_EQ(answers.size(), 17U);
        answers.erase(answers.begin()); // the headings
    }

    // The whole run of the wizard from its first page, with the texts typed.
    bool FinishWizardTyping(const TInputTexts& in)
    {
        int result = 0;
        wizardRun = [this, in, &result] { return result = FinishTyping(*enterDlg, in); };
        form->EnterBtnClick();
        return fake.boxes.shown.empty() && result == TEnterDlg::ModalResultOk;
    }

    // «Открыть...»: the wizard starts on the first page of data with the file's
    // texts in place, and the student steps through to "Готово!".
    bool FinishWizardOpening(const std::string& file)
    {
        int result = 0;
        wizardRun = [this, &result] {
            TEnterDlg& dlg = *enterDlg;
            dlg.StartRun(wizardFirstPages.back());
            for (int step = TEnterDlg::IcDataPage; step < TEnterDlg::PageCount; ++step)
                dlg.NextBtnClick();
            return result = dlg.ModalResult();
        };
        form->OpenDataFile(QString::fromStdString(file));
        return fake.boxes.shown.empty() && result == TEnterDlg::ModalResultOk;
    }

    // The marked row of the results table and the last line of its derivation
    // of K, which puts the normalised values in.
    void ExpectTheProgramsBestRow(const TTextRow& answer, const TInputTexts& in)
    {
        ui().Best1Btn->click();
        const int best = HighlightRow;
        ASSERT_GE(best, 1);
        EXPECT_EQ(answer[1], std::to_string(form->Grid().RowCount() - 1)) << "variant count";
        for (size_t c = 0; c < std::size(kAnsweredColumns); ++c)
            EXPECT_EQ(answer[2 + c], form->ResultCellText(kAnsweredColumns[c], best)) << "column " << kAnsweredColumns[c];

        calcBoard->ExplainCell(13, best, [this](int column, int row) { return form->ResultCellText(column, row); });
        const std::string kLine = calcBoard->Text().split(u'\n').last().toStdString();
        const std::string normalised = "K = " + answer[10] + "*" + in.weightMass.toStdString() + " + " + answer[11] +
                                       "*" + in.weightVolume.toStdString() + " + " + answer[12] + "*" +
                                       in.weightFailureRate.toStdString();
        EXPECT_EQ(kLine.substr(0, normalised.size()), normalised);
        EXPECT_TRUE(kLine.ends_with(" = " + answer[9])) << kLine;
    }

    static TInputTexts InputsOf(const std::string& file)
    {
        const TDataFileReading reading = ReadDataFile(QString::fromStdString(file));
        EXPECT_TRUE(reading.inputs) << reading.message.toStdString();
        return reading.inputs.value_or(TInputTexts{});
    }

    TScratchFolder scratch;
    std::vector<TTextRow> answers; // one row per file, in the order of the names
};

} // namespace

TEST_F(AgreementTest, AnswersAreTheBestRowsWhenTheFilesAreTypedIntoTheWizard)
{
    for (const TTextRow& answer : answers) {
        SCOPED_TRACE(answer[0]);
        const TInputTexts in = InputsOf(answer[0]);
        ASSERT_TRUE(FinishWizardTyping(in)) << fake.boxes.LastText().toStdString();
        ExpectTheProgramsBestRow(answer, in);
    }
}

TEST_F(AgreementTest, AnswersAreTheBestRowsWhenTheFilesAreOpenedInTheProgram)
{
    for (const TTextRow& answer : answers) {
        SCOPED_TRACE(answer[0]);
        ASSERT_TRUE(FinishWizardOpening(answer[0])) << fake.boxes.LastText().toStdString();
        ExpectTheProgramsBestRow(answer, InputsOf(answer[0]));
    }
}
