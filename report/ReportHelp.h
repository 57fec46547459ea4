// F1 in the report's windows: the help's section on the window it is pressed in.
#pragma once

class IHelpViewer;
class QWidget;

// topic: a context string of the help (help/HelpTopics.h).
void OpenHelpOnF1(QWidget& window, IHelpViewer& help, const char* topic);
