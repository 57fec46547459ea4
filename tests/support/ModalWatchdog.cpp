/*
 * Polls for a modal window from a timer, which still fires inside the nested event loop of a
 * dialog's exec().
 */
#include "ModalWatchdog.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

ModalWatchdog::ModalWatchdog()
{
    timer_.setInterval(200);
    QObject::connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start();
}

void ModalWatchdog::Check()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A test that opens a real modal window on purpose sets this property on it.
    if (!modal || modal->property("lr1ExpectedModal").toBool())
        return;
    ADD_FAILURE() << "unexpected modal window: " << modal->metaObject()->className() << " \""
                  << modal->windowTitle().toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
