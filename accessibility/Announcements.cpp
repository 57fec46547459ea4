/*
 * Turns focus and choice changes in item views and combo boxes into spoken messages. Signal
 * handlers and an event hook build the text and pass it to Announce, which looks for the window's
 * TAnnouncement and makes one only when there is none. FollowChoice writes the follower's choice
 * into the leader's accessible description, and SayChoiceChanges reads that description back when
 * the leader changes.
 */
#include "Announcements.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QTimer>

#include <functional>

#include "Announcement.h"

namespace {

QString ChoiceText(const QComboBox& list)
{
    return list.currentIndex() < 0 ? QString() : list.currentText();
}

class TEventHook : public QObject {
public:
    TEventHook(QObject& watched, QEvent::Type type, std::function<void()> action)
        : QObject(&watched), type_(type), action_(std::move(action))
    {
        // The hook is a child of the watched object, so it is deleted along with it.
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == type_)
            action_();
        // The action has run before the watched object handles the event; false lets the event go
        // on to it.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void Announce(QWidget& widget, const QString& text)
{
    QWidget* window = widget.window();
    auto* announcement = window->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    if (announcement == nullptr)
        announcement = new TAnnouncement(window);
    announcement->Say(text);
}

QString LastAnnouncement(const QWidget& widget)
{
    const auto* announcement = widget.window()->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    return announcement != nullptr ? announcement->accessibleName() : QString();
}

void SayChoiceChanges(QComboBox& list)
{
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list] {
        const bool open = list.view() != nullptr && list.view()->isVisible();
        if (!list.hasFocus() || open || list.currentIndex() < 0)
            return;
        // Slots run in the order they were connected, so a handler that refills the follower has
        // to be connected before this one for the new description to be said.
        const QString followers = list.accessibleDescription();
        Announce(list, followers.isEmpty() ? ChoiceText(list) : ChoiceText(list) + QStringLiteral("; ") + followers);
    });
}

void FollowChoice(QComboBox& leader, QComboBox& follower)
{
    const auto describe = [&leader, &follower] {
        leader.setAccessibleDescription(follower.currentIndex() < 0 ? QString()
                                                                   : follower.accessibleName().simplified()
                                                                         + QStringLiteral(": ") + ChoiceText(follower));
    };
    // Called once by hand, since the signal reports later changes only.
    describe();
    // With the leader as context, the connection ends when either list is destroyed, and the
    // captured references go with it.
    QObject::connect(&follower, &QComboBox::currentIndexChanged, &leader, describe);
}

void SayCurrentCellOnFocus(QAbstractItemView& view, std::function<QString(const QModelIndex&)> reading)
{
    // After the view's own handling of the focus, which makes a first current
    // cell and tells the screen reader of the view: the cell is said after it.
    new TEventHook(view, QEvent::FocusIn, [&view, reading = std::move(reading)] {
        // A zero timer waits for the event loop and is dropped if the view is destroyed first; by
        // then the focus may have moved on, so it is checked again.
        QTimer::singleShot(0, &view, [&view, reading] {
            const QModelIndex current = view.currentIndex();
            if (view.hasFocus() && current.isValid())
                Announce(view, reading(current));
        });
    });
}
