#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include "DocumentAccessible.h"
#include "FieldAccessible.h"
#include "FieldCaret.h"
#include "ListAccessible.h"

QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QLineEdit"))
        return new TFieldAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(widget)->isEditable())
        return new TListAccessible(static_cast<QComboBox*>(widget));
    // What the program says by itself, in a notification a screen reader speaks when it appears.
    if (className == QLatin1String("TAnnouncement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The help's page: read-only, with a caret the keys move.
    if (className == QLatin1String("THelpBrowser"))
        return new TDocumentAccessible(static_cast<QTextEdit*>(widget));
    // Frames and panels group the controls on them; a stack of pages shows one
    // page at a time, which is itself a group. An unnamed group is passed over
    // by a screen reader, a named one is said when the focus enters it.
    if (className == QLatin1String("QFrame") || className == QLatin1String("TPanel")
        || className == QLatin1String("QStackedWidget"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

void InstallAccessibility()
{
    QAccessible::installFactory(&ProgramAccessible);
    TellFieldCaretsEarly();
}
