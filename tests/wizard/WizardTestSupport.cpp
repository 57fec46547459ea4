/*
 * Drives the shown wizard through its own widgets: the shared typing helpers fill the fields, and
 * pages turn by button clicks, so the checks on leaving a page run as in use. The design store is
 * reset before the dialog is shown and activated. Refusals are read back from the fake message
 * boxes.
 */
#include "WizardTestSupport.h"

#include <QTest>

#include "WorkedExample.h"

void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void WizardTest::SetUp()
{
    ResetDesignStore();
    dialog.show();
    dialog.FormActivate();
}

void WizardTest::Choose(QComboBox& list, const QString& text)
{
    const int index = list.findText(text);
    ASSERT_GE(index, 0) << list.objectName().toStdString() << " has no entry " << text.toStdString();
    list.setCurrentIndex(index);
}

void WizardTest::TypeIcData()
{
    ::TypeIcData(ui);
    // The package choice fills the pins list, so this reading depends on both choices having taken
    // effect.
    ASSERT_EQ(ui.Nzv1Combo->currentText(), "8");
}

void WizardTest::TypeBlockData()
{
    ::TypeBlockData(ui);
    for (const QComboBox* list : {ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo})
        ASSERT_GE(list->currentIndex(), 0) << list->objectName().toStdString();
}

void WizardTest::StepForwardTo(int page)
{
    while (Page() < page) {
        const int before = Page();
        Next();
        // A refused step leaves the page unchanged; without this return the loop would click
        // forever.
        ASSERT_EQ(Page(), before + 1) << "the step from page " << before << " was refused: "
                                      << fake.boxes.LastText().toStdString();
    }
}

QStringList WizardTest::Errors() const
{
    QStringList texts;
    for (const FakeMessageBoxes::Shown& box : fake.boxes.shown) {
        if (box.kind == FakeMessageBoxes::Kind::Error)
            texts << box.text;
    }
    return texts;
}
