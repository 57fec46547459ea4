/*
 * Presents a QComboBox as a control without children whose value and text are its current choice.
 * The value and the inherited text queries both draw on ShownText, so they cannot disagree, while
 * the state follows the visibility of the open list.
 */
#include "ListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

TListAccessible::TListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* TListAccessible::List() const
{
    return static_cast<QComboBox*>(widget());
}

QString TListAccessible::ShownText() const
{
    return List()->currentIndex() < 0 ? QString() : List()->currentText();
}

QRect TListAccessible::ShownRect() const
{
    // Already in screen coordinates, as the inherited characterRect and offsetAtPoint need it.
    return rect();
}

QString TListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return ShownText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List()->view() != nullptr && List()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.readOnly = true;
    return state;
}

void* TListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList TListAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void TListAccessible::doAction(const QString& actionName)
{
    // Press opens the list just as the menu action does; other names go to the base class.
    if (actionName == showMenuAction() || actionName == pressAction())
        List()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}
