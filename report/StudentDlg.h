// The short dialog before the report: the student's name and group and the
// conclusions of the work, which the program cannot know. Each may stay empty.
#pragma once

#include <QDialog>

#include "ReportContent.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TStudentDlg : public QDialog {
    Q_OBJECT

public:
    explicit TStudentDlg(const TStudent& student, QWidget* parent = nullptr);
    TStudent Student() const;

    QLineEdit* NameEdit = nullptr;
    QLineEdit* GroupEdit = nullptr;
    QPlainTextEdit* ConclusionsEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
