/*
 * Asks for the name, group and conclusions that go into the report. The constructor fills the
 * editors from the given record, connects the button box to accepting or rejecting the dialog and
 * sets the keyboard's path through the controls. Student() reads the editors afresh on each call,
 * whichever way the dialog was closed, so the caller has to look at the dialog's result before
 * using the values.
 */
#include "StudentDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Captions.h"

namespace {

QLineEdit* Field(const QString& text, const QString& name, const QString& hint, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setAccessibleDescription(hint);
    edit->setMinimumWidth(260);
    return edit;
}

// The role decides what a click does: the box emits accepted for AcceptRole and rejected for
// RejectRole, so the buttons need no connections of their own. The box owns the button it returns.
QPushButton* Command(QDialogButtonBox& box, const QString& text, const QString& name,
                     QDialogButtonBox::ButtonRole role, const QString& hint)
{
    QPushButton* button = box.addButton(text, role);
    button->setObjectName(name);
    button->setAccessibleName(WithoutMnemonic(text));
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    return button;
}

} // namespace

TStudentDlg::TStudentDlg(const TStudent& student, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StudentDlg"));
    setWindowTitle(QStringLiteral("Отчёт"));

    NameEdit = Field(student.name, QStringLiteral("NameEdit"),
                     QStringLiteral("Фамилия и имя для титула отчёта; можно оставить пустым"), this);
    GroupEdit = Field(student.group, QStringLiteral("GroupEdit"),
                      QStringLiteral("Учебная группа для титула отчёта; можно оставить пустым"), this);
    auto* nameLabel = new QLabel(QStringLiteral("&Фамилия, имя:"), this);
    // The buddy is what makes the label's mnemonic work: its Alt key moves the focus to the
    // editor.
    nameLabel->setBuddy(NameEdit);
    NameEdit->setAccessibleName(QStringLiteral("Фамилия, имя"));
    auto* groupLabel = new QLabel(QStringLiteral("&Группа:"), this);
    groupLabel->setBuddy(GroupEdit);
    GroupEdit->setAccessibleName(QStringLiteral("Группа"));

    ConclusionsEdit = new QPlainTextEdit(student.conclusions, this);
    ConclusionsEdit->setObjectName(QStringLiteral("ConclusionsEdit"));
    const QString conclusionsHint =
        QStringLiteral("Выводы по работе для отдельного раздела отчёта; можно оставить пустым и вписать от руки");
    ConclusionsEdit->setToolTip(conclusionsHint);
    ConclusionsEdit->setAccessibleDescription(conclusionsHint);
    ConclusionsEdit->setAccessibleName(QStringLiteral("Выводы"));
    // Tab goes on to the buttons: the conclusions need no tab characters.
    ConclusionsEdit->setTabChangesFocus(true);
    ConclusionsEdit->setMinimumSize(420, 120);
    auto* conclusionsLabel = new QLabel(QStringLiteral("&Выводы:"), this);
    conclusionsLabel->setBuddy(ConclusionsEdit);

    auto* fields = new QFormLayout;
    fields->addRow(nameLabel, NameEdit);
    fields->addRow(groupLabel, GroupEdit);
    fields->addRow(conclusionsLabel, ConclusionsEdit);

    auto* buttons = new QDialogButtonBox(this);
    OkBtn = Command(*buttons, QStringLiteral("Продолжить"), QStringLiteral("OkBtn"), QDialogButtonBox::AcceptRole,
                    QStringLiteral("Показать отчёт"));
    OkBtn->setDefault(true);
    CancelBtn = Command(*buttons, QStringLiteral("Отмена"), QStringLiteral("CancelBtn"),
                        QDialogButtonBox::RejectRole, QStringLiteral("Не делать отчёт"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Данные для отчёта:"), this));
    layout->addLayout(fields);
    layout->addWidget(buttons);

    // Each pair begins with the control that ended the one before; the calls build a chain, so
    // their order matters.
    setTabOrder(NameEdit, GroupEdit);
    setTabOrder(GroupEdit, ConclusionsEdit);
    setTabOrder(ConclusionsEdit, OkBtn);
    setTabOrder(OkBtn, CancelBtn);
    NameEdit->setFocus();
}

// Returns the texts as typed, untrimmed and possibly empty. Lines of the conclusions are parted by
// '\n', the character at which the report splits them into paragraphs.
TStudent TStudentDlg::Student() const
{
    return {NameEdit->text(), GroupEdit->text(), ConclusionsEdit->toPlainText()};
}
