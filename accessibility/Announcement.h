// The program's spoken messages in one window: a control without size that a
// screen reader knows as a notification and speaks each time it appears.
#pragma once

#include <QWidget>

class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget* window);

    // The text becomes the notification's name, and the notification appears
    // afresh, so that the same text is said again.
    void Say(const QString& text);
};
