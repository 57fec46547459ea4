// The short dialog before the report: the student's name and group, which the
// program cannot know. Both may stay empty.
#pragma once

#include <QDialog>

#include "ReportContent.h"

class QLineEdit;
class QPushButton;

class TStudentDlg : public QDialog {
    Q_OBJECT

public:
    explicit TStudentDlg(const TStudent& student, QWidget* parent = nullptr);
    TStudent Student() const;

    QLineEdit* NameEdit = nullptr;
    QLineEdit* GroupEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
