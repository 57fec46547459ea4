// Fails the running test and closes any modal window that a test did not expect.
// Every box of the program goes through the platform doubles, so a real modal
// widget in a test is a fault; without this it would block the test for ever.
#pragma once

#include <QObject>
#include <QTimer>

class ModalWatchdog : public QObject {
public:
    ModalWatchdog();

private:
    void Check();
    QTimer timer_;
};
