/*
 * Carries each message as the accessible name of a zero-size child widget that takes neither focus
 * nor mouse.
 */
#include "Announcement.h"

TAnnouncement::TAnnouncement(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void TAnnouncement::Say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}
