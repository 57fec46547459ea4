// What a screen reader is told about the wizard beyond its controls' names:
// each page's content as a group named after its step, the step said when a
// page turns under a button that keeps the focus, the lists' choices, and the
// sketch of the variant in words.
#pragma once

#include <QString>

namespace Ui {
class TEnterDlg;
}
class QWidget;

void SetUpWizardReading(Ui::TEnterDlg& ui, QWidget& dialog);

// What is said when the page is reached with the focus on a button: the step,
// the page's title and, on a page without inputs, its texts.
QString PageAnnouncement(const Ui::TEnterDlg& ui, int page);

// The sketch's three lines, one a line, for the variant the page shows.
QString SketchDescription();
