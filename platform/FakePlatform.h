// Test doubles of the platform services: scripted answers, and a record of
// everything that would have been shown or done.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "Platform.h"

class FakeMessageBoxes : public IMessageBoxes {
public:
    enum class Kind { Confirm, Choice, Information, Error };
    struct Shown {
        Kind kind;
        QString text;
        // A choice's answers, its default and Esc's answer.
        QStringList answers = {};
        int defaultAnswer = -1;
        int escapeAnswer = -1;
    };

    // Answers of the coming confirmations, in order; No when the script is empty.
    std::deque<bool> confirmAnswers;
    // Answers of the coming choices, in order; the default answer when empty.
    std::deque<int> choiceAnswers;
    std::vector<Shown> shown;
    int beeps = 0;
    // Beeps counted just before each box, to check "a beep, then the box".
    std::vector<int> beepsBeforeBox;

    bool Confirm(QWidget* parent, const QString& text) override;
    int Choose(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
               int escapeAnswer) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Beep() override { ++beeps; }

    QString LastText() const { return shown.empty() ? QString() : shown.back().text; }
    void Forget()
    {
        shown.clear();
        beepsBeforeBox.clear();
        beeps = 0;
    }

private:
    void Record(Kind kind, const QString& text);
};

class FakeClipboard : public IClipboard {
public:
    // Every text put there, copied or handed off, in order.
    QStringList texts;
    // The last hand-off: what a reader finds from then on, this program ended or not.
    QString handedOff;
    void SetText(const QString& text) override { texts << text; }
    void HandOff(const QString& text) override
    {
        texts << text;
        handedOff = text;
    }
};

class FakeProgramStarter : public IProgramStarter {
public:
    // Every file name asked for, in order.
    QStringList started;
    // The answer to every start.
    TProgramStart answer{TProgramStart::TOutcome::Started, {}, {}, {}};
    // What the started program does at its first moment, while this one still runs.
    std::function<void()> firstMoment;
    TProgramStart StartDetached(const QString& fileName) override
    {
        started << fileName;
        if (firstMoment && answer.Started())
            firstMoment();
        return answer;
    }
};

class FakeHelpViewer : public IHelpViewer {
public:
    QString setting;
    QStringList topics;
    void SetHelpFile(const QString& value) override { setting = value; }
    QString HelpFile() const override { return setting; }
    void ShowTopic(QWidget*, const QString& contextString) override { topics << contextString; }
};

class FakeFileDialogs : public IFileDialogs {
public:
    struct Asked {
        QString caption;
        QString start; // the folder, or the proposed path
        QString filter;
    };
    // Answers of the coming choosers, in order; a cancel when the script is empty.
    std::deque<QString> answers;
    std::vector<Asked> asked;

    QString OpenFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        return Answer({caption, folder, filter});
    }
    QString SaveFileName(QWidget*, const QString& caption, const QString& proposal,
                         const QString& filter) override
    {
        return Answer({caption, proposal, filter});
    }

private:
    QString Answer(Asked question)
    {
        asked.push_back(std::move(question));
        if (answers.empty())
            return QString();
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A desktop that gives the keyboard when asked, or, scripted, one that refuses.
class FakeWindowActivation : public IWindowActivation {
public:
    bool refuse = false;
    // Every window asked for, in order.
    std::vector<QWidget*> asked;
    void Activate(QWidget* window, const std::function<void()>& refused) override;
};

// All the doubles together, handing out a Platform that refers to them.
struct FakePlatform {
    FakeMessageBoxes boxes;
    FakeClipboard clipboard;
    FakeProgramStarter programs;
    FakeHelpViewer help;
    FakeFileDialogs files;
    FakeWindowActivation windows;
    Platform platform{boxes, clipboard, programs, help, files, windows};
};
