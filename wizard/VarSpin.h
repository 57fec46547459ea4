// The variant number field: kept within 1 and its upper bound, with as many
// characters typed as the upper bound has digits.
#pragma once

#include <QSpinBox>

class TVarSpin : public QSpinBox {
    Q_OBJECT

public:
    explicit TVarSpin(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
};
