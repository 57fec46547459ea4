// Telling a screen reader what the program did by itself. Qt 6.4 has no
// announcement event, but a screen reader speaks a change of the focused
// control's description: what is to be said becomes that description.
#pragma once

class QAbstractItemView;
class QComboBox;
class QString;
class QWidget;

// Said through the control that has the keyboard focus in widget's window,
// or through widget itself when the focus is elsewhere. Said again when
// repeated.
void Announce(QWidget& widget, const QString& text);

// A list's choice as its description, kept current, also when the program
// changes it; a list that the program refills after a choice in another
// (the pins after the package) is followed: its new choice is said through
// the list that changed it.
void ExposeChoice(QComboBox& list);
void FollowChoice(QComboBox& leader, QComboBox& follower);

// When the view gets the keyboard focus back (after another window, a Tab, a
// page), its current cell is said, not only the view.
void SayCurrentCellOnFocus(QAbstractItemView& view);
// The accessible child index of a cell of a table view, for focus events.
int AccessibleCellIndex(QAbstractItemView& view, int row, int column);

// The focus of the window, as it stands when it is activated, is said again:
// a field focused while its window was still being mapped is missed.
void SayFocusOnActivation(QWidget& window);
