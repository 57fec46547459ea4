/*
 * Binds the F1 key of a window to one help topic.
 */
#include "ReportHelp.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "platform/Platform.h"

void OpenHelpOnF1(QWidget& window, IHelpViewer& help, const char* topic)
{
    // The window owns the shortcut, so both go together; help and the topic's characters are not
    // copied and must outlive the window.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated, &window,
                     [&window, &help, topic] { help.ShowTopic(&window, QString::fromLatin1(topic)); });
}
