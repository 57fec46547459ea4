/*
 * Records what the windows ask of the desktop, then answers as the test scripted. Every box passes
 * through Record, which keeps shown and beepsBeforeBox in step, one entry each.
 */
#include "FakePlatform.h"

#include <QWidget>

void FakeWindowActivation::Activate(QWidget* window, const std::function<void()>& refused)
{
    asked.push_back(window);
    if (refuse) {
        // Runs inside the call, while the Qt version calls it later from a timer.
        if (refused)
            refused();
        return;
    }
    window->raise();
    window->activateWindow();
}

bool FakeMessageBoxes::Confirm(QWidget*, const QString& text)
{
    Record(Kind::Confirm, text);
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

int FakeMessageBoxes::Choose(QWidget*, const QString& text, const QStringList& answers, int defaultAnswer,
                             int escapeAnswer)
{
    Record(Kind::Choice, text);
    // Record has just added this box, so back() is its entry.
    shown.back().answers = answers;
    shown.back().defaultAnswer = defaultAnswer;
    shown.back().escapeAnswer = escapeAnswer;
    if (choiceAnswers.empty())
        return defaultAnswer;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

void FakeMessageBoxes::Information(QWidget*, const QString& text)
{
    Record(Kind::Information, text);
}

void FakeMessageBoxes::Error(QWidget*, const QString& text)
{
    Record(Kind::Error, text);
}

void FakeMessageBoxes::Record(Kind kind, const QString& text)
{
    shown.push_back({kind, text});
    // A running count, not reset between boxes: one beep before each of two boxes gives 1, then 2.
    beepsBeforeBox.push_back(beeps);
}
