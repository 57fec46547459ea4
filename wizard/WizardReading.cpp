/*
 * Gives the wizard's panels and sketch their accessible names and descriptions, and announces
 * changes that moving the focus would not reveal. Setup names the panels once and connects
 * handlers to the page stack and the variant spin box. After a page turn the handlers wait for a
 * zero-length timer, so they read the state once the turn is complete. The sketch's words come
 * from the same lines that are painted.
 */
#include "WizardReading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "accessibility/Announcements.h"
#include "design/Maindef.h"
#include "Sketch.h"
#include "ui_EnterDlg.h"

namespace {

// A label's text as one line of speech.
QString Spoken(const QString& text)
{
    // simplified() trims the ends and turns line breaks and runs of blanks into single spaces.
    return text.simplified();
}

// The strip across the top of a page holds its title.
QString PageTitle(const QWidget& page)
{
    // The strip is known by the ending of its object name, so renaming it in the form would leave
    // the page without a spoken title.
    for (const QGroupBox* strip : page.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (!strip->objectName().endsWith(QLatin1String("TitleStrip")))
            continue;
        if (const QLabel* title = strip->findChild<QLabel*>())
            return Spoken(title->text());
    }
    return {};
}

// The frames below the title strip hold the page's content.
QList<QWidget*> ContentPanels(const QWidget& page)
{
    QList<QWidget*> panels;
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The class name is compared exactly because QLabel, among others, derives from QFrame and
        // a cast would take it for a panel as well.
        if (qstrcmp(child->metaObject()->className(), "QFrame") == 0)
            panels.append(child);
    }
    return panels;
}

// A label with a buddy names an input, so one such label anywhere in the page marks it as a page
// to fill in.
bool HasInputs(const QWidget& page)
{
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr)
            return true;
    }
    return false;
}

void SayPageWhenFocusStays(Ui::TEnterDlg& ui, QWidget& dialog)
{
    QObject::connect(ui.Notebook, &QStackedWidget::currentChanged, &dialog, [&ui, &dialog](int page) {
        // After the step: the page's entry focus is set once the page is shown.
        QTimer::singleShot(0, &dialog, [&ui, &dialog, page] {
            // Another turn may have come before the timer fired; the outdated page is then not
            // announced. With the dialog as context, the call is dropped if the dialog is
            // destroyed.
            if (ui.Notebook->currentIndex() != page || !dialog.isVisible())
                return;
            // A button keeps the focus across the turn, so nothing else would tell of the new
            // page.
            if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr)
                Announce(dialog, PageAnnouncement(ui, page));
        });
    });
}

void KeepSketchDescribed(Ui::TEnterDlg& ui, QWidget& dialog)
{
    ui.VarPicture->setAccessibleName(QStringLiteral("Эскиз варианта"));
    // Both the picture and the spin box get the text, so it can be read from either. On other
    // pages the old description stays until the variants page is entered again.
    const auto describe = [&ui] {
        if (ui.Notebook->currentWidget() != ui.VariantsPage)
            return;
        const QString description = SketchDescription();
        ui.VarPicture->setAccessibleDescription(description);
        ui.VarSpin->setAccessibleDescription(description);
    };
    QObject::connect(ui.VarSpin, &QSpinBox::valueChanged, &dialog, describe);
    // Each step of the spin box says the variant it has reached.
    QObject::connect(ui.VarSpin, &QSpinBox::valueChanged, &dialog, [&ui] {
        // Changes made by code while the focus is elsewhere stay silent.
        if (ui.VarSpin->hasFocus())
            Announce(*ui.VarSpin, SketchDescription());
    });
    // The page sets its first variant when it is entered, after the turn.
    QObject::connect(ui.Notebook, &QStackedWidget::currentChanged, &dialog,
                     [&dialog, describe] { QTimer::singleShot(0, &dialog, describe); });
}

} // namespace

// The page must be a valid index, since widget() returns null for others and the result is
// dereferenced.
QString PageAnnouncement(const Ui::TEnterDlg& ui, int page)
{
    const QWidget& shown = *ui.Notebook->widget(page);
    QStringList parts{shown.accessibleName(), PageTitle(shown)};
    if (!HasInputs(shown)) {
        for (const QWidget* panel : ContentPanels(shown)) {
            for (const QLabel* label : panel->findChildren<QLabel*>())
                parts.append(Spoken(label->text()));
        }
    }
    // A null QString equals an empty one, so missing names and blank labels drop out and leave no
    // stray ". " in the speech.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(". "));
}

QString SketchDescription()
{
    // Returns before SketchLines, which would throw for a number outside Variants; the description
    // is then empty.
    if (SketchVariant < 1 || SketchVariant > VariantCount)
        return {};
    const std::array<QString, 3> lines = SketchLines(SketchVariant);
    return QStringList(lines.begin(), lines.end()).join(u'\n');
}

// Call once for a dialog, after its pages exist: a second call would connect the handlers again
// and have each step of the spin box announced twice.
void SetUpWizardReading(Ui::TEnterDlg& ui, QWidget& dialog)
{
    for (int page = 0; page < ui.Notebook->count(); ++page) {
        QWidget& shown = *ui.Notebook->widget(page);
        for (QWidget* panel : ContentPanels(shown))
            panel->setAccessibleName(shown.accessibleName());
    }
    FollowChoice(*ui.Pak1Combo, *ui.Nzv1Combo);
    for (QComboBox* list : dialog.findChildren<QComboBox*>())
        SayChoiceChanges(*list);
    SayPageWhenFocusStays(ui, dialog);
    KeepSketchDescribed(ui, dialog);
}
