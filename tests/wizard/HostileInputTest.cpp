// Whatever a student types or pastes into a field, the wizard never crashes,
// answers only with its own messages (or goes on), shows no undefined number in
// the sketch, and leaves the field's text exactly as it was typed.
#include <QLineEdit>

#include "wizard/Sketch.h"
#include "WizardTestSupport.h"
#include "WorkedExample.h"

namespace {

// Every text is put in turn into each line edit of the dialog, with the worked example in the
// others, and the wizard is stepped until it refuses or finishes. The outcome is then judged by
// the boxes shown, the page reached, the dialog's result and the field's text. The variant number
// has its own test, which types keys into the spin box and compares its value with the variant
// drawn.
struct HostileText {
    const char* name;
    QString text;
};

// 1e4000 is beyond a double (about 1.8e308) but within an 80-bit long double, so the outcome can
// depend on the type that reads it.
const HostileText kHostileTexts[] = {
    {"Empty", ""},
    {"Blanks", "   "},
    {"ThreeHundredDigits", QString(300, u'7')},
    {"ThreeHundredLetters", QString(300, u'Ж')},
    {"HugeExponent", "1e4000"},
    {"MinusZero", "-0"},
    {"BareExponent", "1e"},
    {"ArabicDigit", "\u0663"},
    {"ControlCharacters", "1\t\x01\x1b\x7f"},
    {"LoneComma", ","},
    {"NaN", "NaN"},
    {"Inf", "inf"},
    {"Hex", "0x10"},
};

// Messages are compared whole, so even the \n\r pairs must match; the arithmetic ones are taken
// from what() and follow its wording.
QStringList OwnMessages()
{
    QStringList messages = {
        "Проверьте, пожалуста, правильность введенных данных.",
        "Для обеспечения в блоке режима естественной\n\rконвекции  расстояние  между  ФЯ выбирается\n\rболее 6..8 мм. ",
        "Для блока не найдено вариантов!\nНеобходимо изменить исходные данные.",
    };
    for (const auto kind : {EArithmeticError::Kind::ZeroDivide, EArithmeticError::Kind::InvalidOp,
                            EArithmeticError::Kind::Overflow, EArithmeticError::Kind::IntRange})
        messages << QString::fromUtf8(EArithmeticError(kind).what());
    return messages;
}

} // namespace

class HostileInput : public WizardTest, public ::testing::WithParamInterface<HostileText> {
protected:
    // A fresh run with the worked example in every field but one.
    void StartWith(QLineEdit& field, const QString& text)
    {
        ResetDesignStore();
        // One dialog serves all fields of the loop, so boxes left from the previous field would
        // count against this one.
        fake.boxes.Forget();
        ::TypeIcData(ui);
        ::TypeBlockData(ui);
        for (QLineEdit* weight : {ui.Phi1Edit, ui.Phi2Edit, ui.Phi3Edit, ui.Phi8Edit})
            weight->setText("1");
        ui.Y1Edit->clear();
        ui.Y2Edit->clear();
        // Set after the example and the clearing, otherwise those would overwrite the text when
        // the field is one of theirs.
        field.setText(text);
        // A finished run leaves the dialog hidden, and StepAsFarAsAccepted takes no step unless it
        // is visible.
        dialog.show();
        dialog.FormActivate();
    }

    // Steps forward until a step is refused or the run ends; paints the sketch
    // whenever the page of variants is reached.
    void StepAsFarAsAccepted()
    {
        for (int step = 0; step <= TEnterDlg::PageCount && dialog.isVisible(); ++step) {
            const int before = Page();
            Next();
            // A refusal leaves the page as it was, say 2 where 3 was due. A finishing step hides
            // the dialog and is not taken for a refusal.
            if (dialog.isVisible() && Page() != before + 1)
                return;
            if (Page() == kVariantsPage)
                ExpectSketchesWithoutUndefinedNumbers();
        }
    }

    void ExpectSketchesWithoutUndefinedNumbers()
    {
        // Grabbing renders the widget at once, so the painting code runs without waiting for a
        // paint event.
        EXPECT_FALSE(ui.VarPicture->grab().isNull());
        for (int32_t variant = 1; variant <= VariantCount; ++variant) {
            for (const QString& line : SketchLines(variant))
                EXPECT_FALSE(line.contains("INF") || line.contains("NAN")) << line.toStdString();
        }
    }
};

TEST_P(HostileInput, InEveryFieldIsAnsweredByTheWizardItself)
{
    const QString& text = GetParam().text;
    const QStringList own = OwnMessages();
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        // A spin box holds a line edit of its own, which findChildren also returns; it is left to
        // the variant test.
        if (qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            continue;
        SCOPED_TRACE(field->objectName().toStdString());
        StartWith(*field, text);
        StepAsFarAsAccepted();

        const QStringList errors = Errors();
        EXPECT_LE(errors.size(), 1);
        for (const QString& error : errors)
            EXPECT_TRUE(own.contains(error)) << error.toStdString();
        if (dialog.isVisible()) {
            // A run that stops must have said why, exactly once.
            EXPECT_EQ(errors.size(), 1) << "stopped on page " << Page() << " without a word";
            EXPECT_GE(Page(), kIcDataPage);
            EXPECT_LE(Page(), kWeightsPage);
        } else {
            EXPECT_EQ(dialog.result(), TEnterDlg::ModalResultOk);
        }
        EXPECT_EQ(field->text(), text) << "the typed text was changed";
    }
}

TEST_P(HostileInput, InTheVariantFieldKeepsAVariantThatExists)
{
    // StartWith has already cleared this field, so the empty text leaves the worked example
    // intact.
    StartWith(*ui.Y1Edit, "");
    StepForwardTo(kVariantsPage);
    ui.VarSpin->selectAll();
    TypeKeys(ui.VarSpin, GetParam().text);
    // Commits the typed text now, as leaving the field would, so that value() and text() are
    // final.
    ui.VarSpin->interpretText();
    EXPECT_GE(ui.VarSpin->value(), 1);
    EXPECT_LE(ui.VarSpin->value(), VariantCount);
    EXPECT_EQ(SketchVariant, ui.VarSpin->value());
    EXPECT_EQ(ui.VarSpin->text(), QString::number(ui.VarSpin->value())) << "the field shows the variant drawn";
    ExpectSketchesWithoutUndefinedNumbers();
}

INSTANTIATE_TEST_SUITE_P(Typed, HostileInput, ::testing::ValuesIn(kHostileTexts),
                         [](const auto& info) { return std::string(info.param.name); });
