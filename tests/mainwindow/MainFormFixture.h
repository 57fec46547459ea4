// A main window with its wizard and calculation window on the offscreen
// platform, with the platform doubles, and the wizard driven through its own
// handlers instead of its modal run.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "explanations/CalculationBoard.h"
#include "wizard/Enter2.h"
#include "wizard/EnterDlgForm.h"
#include "platform/FakePlatform.h"
#include "mainwindow/Main.h"
#include "design/Maindef.h"
#include "tests/support/Mnemonics.h"
#include "tests/wizard/WorkedExample.h"

// The worked example with connector 7, "ГРПП72" (155 x 15 x 9.1 mm, 63 g), which
// is too long for the short side of three board sizes: ten variants, not thirteen.
inline TWizardInputs LongConnectorInputs()
{
    TWizardInputs in;
    in.connector = 6;
    in.connectorMass = QStringLiteral("63");
    in.connectorLength = QStringLiteral("155");
    in.connectorHeight = QStringLiteral("9.1");
    in.connectorWidth = QStringLiteral("15");
    return in;
}

// The answers of the question "Далее" asks while the results are kept nowhere.
inline constexpr int kSaveReport = 0;
inline constexpr int kLeaveUnsaved = 1;
inline constexpr int kStay = 2;

class MainFormTest : public ::testing::Test {
protected:
    // Every cell of the results table as shown, headings first.
    QStringList TableTexts() const
    {
        QStringList texts;
        for (int row = 0; row <= VariantCount; ++row)
            for (int column = 0; column < form->Grid().ColumnCount(); ++column)
                texts << QString::fromStdString(form->ResultCellText(column, row));
        return texts;
    }

    void SetUp() override
    {
        ResetDesignStore();
        QApplication::setQuitOnLastWindowClosed(false);
        form = std::make_unique<TMainForm>(fake.platform);
        enterDlg = std::make_unique<TEnterDlg>(fake.platform, form.get());
        calcBoard = std::make_unique<TCalcBoard>(form.get());
        form->AttachWindows(*enterDlg, *calcBoard);
        form->SetWizardRun([this](int firstPage) {
            wizardFirstPages.push_back(firstPage);
            return wizardRun ? wizardRun() : TEnterDlg::ModalResultCancel;
        });
        form->resize(900, 600);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        calcBoard.reset();
        enterDlg.reset();
        form.reset();
        ResetDesignStore();
    }

    // Opens the wizard as its modal run would, then goes through all seven
    // pages with the given inputs and presses "Готово!". No box may appear.
    int DriveWizardToFinish(const TWizardInputs& in)
    {
        TEnterDlg& dlg = *enterDlg;
        Ui::TEnterDlg& u = dlg.Form();
        dlg.FormActivate();
        dlg.NextBtnClick(); // introduction
        dlg.NextBtnClick(); // schemes
        TypeIcData(u, in);
        dlg.NextBtnClick();
        TypeBlockData(u, in);
        dlg.NextBtnClick();
        TypeWeights(u, in);
        dlg.NextBtnClick(); // the enumeration
        dlg.NextBtnClick(); // the best variant
        dlg.NextBtnClick(); // "Готово!"
        EXPECT_TRUE(fake.boxes.shown.empty()) << fake.boxes.LastText().toStdString();
        return dlg.ModalResult();
    }

    // "Начать..." with a wizard run that finishes with these inputs.
    void RunWizard(const TWizardInputs& in = {})
    {
        wizardRun = [this, in] { return DriveWizardToFinish(in); };
        form->EnterBtnClick();
    }

    // "Начать..." with a wizard run that is opened and then cancelled.
    void CancelWizard()
    {
        wizardRun = [this] {
            enterDlg->FormActivate();
            return TEnterDlg::ModalResultCancel;
        };
        form->EnterBtnClick();
    }

    Ui::TMainForm& ui() { return form->ui; }

    FakePlatform fake;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TEnterDlg> enterDlg;
    std::unique_ptr<TCalcBoard> calcBoard;
    std::function<int()> wizardRun;
    // The page each run of the wizard was asked to start on.
    std::vector<int> wizardFirstPages;
};
