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

#include "CalculationBoard.h"
#include "Enter2.h"
#include "FakePlatform.h"
#include "Main.h"
#include "Maindef.h"

// What a student types and chooses in the wizard; the defaults are the worked
// example: package "2102" with 8 pins, 100 ICs, construction "Разъемная",
// connector "ГРПМШ1-45", control element "Колодка", all weights 1.
struct TWizardInputs {
    QString icCount = QStringLiteral("100");
    int package = 0; // position in the package list
    int pins = 0;    // position in the pins list
    QString icMass = QStringLiteral("1.1");
    QString sizeX = QStringLiteral("19.5");
    QString sizeY = QStringLiteral("6.8");
    QString pitchX = QStringLiteral("22.5");
    QString pitchY = QStringLiteral("12.5");
    int construction = 0;
    QString thickness = QStringLiteral("1");
    QString spacing = QStringLiteral("7");
    QString marginX = QStringLiteral("5");
    int connector = 0;
    QString connectorMass = QStringLiteral("41");
    QString connectorLength = QStringLiteral("102");
    QString connectorHeight = QStringLiteral("9");
    QString connectorWidth = QStringLiteral("22.5");
    int control = 0;
    QString controlMass = QStringLiteral("10");
    QString controlHeight = QStringLiteral("13");
    QString controlWidth = QStringLiteral("12.5");
    QString phi1 = QStringLiteral("1");
    QString phi2 = QStringLiteral("1");
    QString phi3 = QStringLiteral("1");
    QString phi8 = QStringLiteral("1");
};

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

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDesignStore();
        QApplication::setQuitOnLastWindowClosed(false);
        form = std::make_unique<TMainForm>(fake.platform);
        enterDlg = std::make_unique<TEnterDlg>(fake.platform, form.get());
        calcBoard = std::make_unique<TCalcBoard>(form.get());
        form->AttachWindows(*enterDlg, *calcBoard);
        form->SetWizardRun([this] { return wizardRun ? wizardRun() : TEnterDlg::ModalResultCancel; });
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
        u.N1Edit->setText(in.icCount);
        u.Pak1Combo->setCurrentIndex(in.package);
        dlg.Pak1ComboChange();
        u.Nzv1Combo->setCurrentIndex(in.pins);
        u.mIcEdit->setText(in.icMass);
        u.LxEdit->setText(in.sizeX);
        u.LyEdit->setText(in.sizeY);
        u.TxEdit->setText(in.pitchX);
        u.TyEdit->setText(in.pitchY);
        dlg.NextBtnClick();
        u.Type1Combo->setCurrentIndex(in.construction);
        u.Hpp1Edit->setText(in.thickness);
        u.rPlatesEdit->setText(in.spacing);
        u.X1Edit->setText(in.marginX);
        u.Conn1Combo->setCurrentIndex(in.connector);
        u.ConnMEdit->setText(in.connectorMass);
        u.ConnLEdit->setText(in.connectorLength);
        u.ConnHEdit->setText(in.connectorHeight);
        u.ConnBEdit->setText(in.connectorWidth);
        u.Cont1Combo->setCurrentIndex(in.control);
        u.ContMEdit->setText(in.controlMass);
        u.ContHEdit->setText(in.controlHeight);
        u.ContBEdit->setText(in.controlWidth);
        dlg.NextBtnClick();
        u.Phi1Edit->setText(in.phi1);
        u.Phi2Edit->setText(in.phi2);
        u.Phi3Edit->setText(in.phi3);
        u.Phi8Edit->setText(in.phi8);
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
};
