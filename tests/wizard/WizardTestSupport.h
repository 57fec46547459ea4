// A shown wizard on the platform doubles, with the store reset and helpers to
// type the worked example and to step through the pages by the buttons.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

#include "wizard/Enter2.h"
#include "wizard/EnterDlgForm.h"
#include "platform/FakePlatform.h"
#include "design/Maindef.h"
#include "tests/support/Mnemonics.h"

// Sends each character as the text of one key press, control characters and
// letters of any script included, as a keyboard would.
void TypeKeys(QWidget* widget, const QString& text);

class WizardTest : public ::testing::Test {
protected:
    static constexpr int kIntroPage = 0;
    static constexpr int kIcDataPage = 2;
    static constexpr int kBlockDataPage = 3;
    static constexpr int kWeightsPage = 4;
    static constexpr int kVariantsPage = 5;
    static constexpr int kClosingPage = 6;

    void SetUp() override;

    int Page() const { return ui.Notebook->currentIndex(); }
    void Next() { ui.NextBtn->click(); }
    void Back() { ui.PriorBtn->click(); }
    // Chooses the entry with this text; fails the test when the list has none.
    void Choose(QComboBox& list, const QString& text);

    // The worked example (WorkedExample.h), page by page.
    void TypeIcData();
    void TypeBlockData();
    // Steps forward from the current page until the page is reached; fails when a
    // step is refused.
    void StepForwardTo(int page);

    // Texts of the error boxes shown so far.
    QStringList Errors() const;

    FakePlatform fake;
    TEnterDlg dialog{fake.platform};
    Ui::TEnterDlg& ui = dialog.Form();
};
