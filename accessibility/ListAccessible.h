// What a screen reader is told about one of the program's drop-down lists:
// its choice as its value and its text, which is where a screen reader looks
// for the value of a closed list.
#pragma once

#include <QAccessibleWidget>

#include "StaticTextAccessible.h"

class QComboBox;

class TListAccessible : public QAccessibleWidget, public TStaticTextInterface {
public:
    explicit TListAccessible(QComboBox* list);

    using TStaticTextInterface::text;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    // The entries are read in the open list, which is a window of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    QString ShownText() const override;
    QRect ShownRect() const override;

private:
    QComboBox* List() const;
};
