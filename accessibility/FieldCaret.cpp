/*
 * An application-wide event filter, owned by qApp, catches a line edit's Polish event and sets the
 * caret to the position it already has. Returning false lets the event go on.
 */
#include "FieldCaret.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

class TFieldCaretEarly : public QObject {
public:
    using QObject::QObject;

protected:
    // A widget is polished once, as it is first shown.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->setCursorPosition(field->cursorPosition());
        }
        return false;
    }
};

} // namespace

void TellFieldCaretsEarly()
{
    qApp->installEventFilter(new TFieldCaretEarly(qApp));
}
