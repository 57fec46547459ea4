// Telling a screen reader what the program did by itself. Qt 6.4 has no
// announcement event, and the description changes it sends name the control
// instead of the new text (Orca 43 cannot speak them), so a notification of
// the window says it.
#pragma once

#include <QModelIndex>
#include <QString>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QWidget;

// Said in widget's window; said again when repeated.
void Announce(QWidget& widget, const QString& text);
// What was said last in widget's window; empty when nothing was.
QString LastAnnouncement(const QWidget& widget);

// A list's new choice is said when it changes under the arrow keys, which a
// screen reader does not hear from a closed list, with its description.
void SayChoiceChanges(QComboBox& list);
// A list that the program refills after a choice in another (the pins after
// the package) is the other's description, «Число задейств. выводов: 8»: said
// with the other's new choice and whenever the other is reached.
void FollowChoice(QComboBox& leader, QComboBox& follower);

// When the view gets the keyboard focus back (after another window, a Tab, a
// page), its current cell is said as reading gives it, not only the view.
void SayCurrentCellOnFocus(QAbstractItemView& view, std::function<QString(const QModelIndex&)> reading);
