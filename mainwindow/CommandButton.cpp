/*
 * Keeps a button in step with an action in one direction and passes clicks back in the other.
 */
#include "CommandButton.h"

#include <QAction>
#include <QPushButton>

#include "platform/Captions.h"

void FollowAction(QPushButton& button, QAction& action)
{
    const auto follow = [&button, &action] {
        button.setText(action.text());
        button.setAccessibleName(WithoutMnemonic(action.text()));
        button.setToolTip(action.toolTip());
        button.setAccessibleDescription(action.toolTip());
        button.setEnabled(action.isEnabled());
        button.setVisible(action.isVisible());
    };
    // Called once by hand, since the signal reports only later changes.
    follow();
    // With the button as context, the connection ends when it is destroyed.
    QObject::connect(&action, &QAction::changed, &button, follow);
    QObject::connect(&button, &QPushButton::clicked, &action, &QAction::trigger);
}
