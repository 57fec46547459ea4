// A button of the window's command panel that shows a command: the action
// carries the caption, the hint, the key and whether the command is on offer;
// the button follows it, and a click on it is the command.
#pragma once

class QAction;
class QPushButton;

void FollowAction(QPushButton& button, QAction& action);
