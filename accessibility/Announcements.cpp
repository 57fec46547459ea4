#include "Announcements.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

QString ChoiceText(const QComboBox& list)
{
    return list.currentIndex() < 0 ? QString() : list.currentText();
}

// Said after Qt's own focus event, which is sent after the event filters.
void SayFocusLater(QWidget& widget, int child)
{
    QTimer::singleShot(0, &widget, [target = QPointer<QWidget>(&widget), child] {
        if (!target || !target->hasFocus())
            return;
        QAccessibleEvent event(target.data(), QAccessible::Focus);
        if (child >= 0)
            event.setChild(child);
        QAccessible::updateAccessibility(&event);
    });
}

class TEventHook : public QObject {
public:
    TEventHook(QObject& watched, QEvent::Type type, std::function<void()> action)
        : QObject(&watched), type_(type), action_(std::move(action))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void Announce(QWidget& widget, const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget& speaker = focus != nullptr && focus->window() == widget.window() ? *focus : widget;
    // The same description again would not be heard: it changes through empty.
    if (speaker.accessibleDescription() == text)
        speaker.setAccessibleDescription(QString());
    speaker.setAccessibleDescription(text);
}

void ExposeChoice(QComboBox& list)
{
    list.setAccessibleDescription(ChoiceText(list));
    QObject::connect(&list, &QComboBox::currentTextChanged, &list,
                     [&list] { list.setAccessibleDescription(ChoiceText(list)); });
}

void FollowChoice(QComboBox& leader, QComboBox& follower)
{
    QObject::connect(&follower, &QComboBox::currentTextChanged, &leader, [&leader, &follower] {
        if (!leader.hasFocus())
            return;
        leader.setAccessibleDescription(ChoiceText(leader) + QStringLiteral("; ") + follower.accessibleName()
                                        + QStringLiteral(": ") + ChoiceText(follower));
    });
}

int AccessibleCellIndex(QAbstractItemView& view, int row, int column)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    if (table == nullptr || table->tableInterface() == nullptr)
        return -1;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell != nullptr ? table->indexOfChild(cell) : -1;
}

void SayCurrentCellOnFocus(QAbstractItemView& view)
{
    new TEventHook(view, QEvent::FocusIn, [&view] {
        const QModelIndex current = view.currentIndex();
        if (current.isValid())
            SayFocusLater(view, AccessibleCellIndex(view, current.row(), current.column()));
    });
}

void SayFocusOnActivation(QWidget& window)
{
    new TEventHook(window, QEvent::WindowActivate, [&window] {
        if (QWidget* focus = window.focusWidget())
            SayFocusLater(*focus, -1);
    });
}
