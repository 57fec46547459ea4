#include "VarSpin.h"

namespace {

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

// Only the digits that the number conversion reads; a digit of another script
// would be shown while the first variant is drawn.
bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsWholeNumberText(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

TVarSpin::TVarSpin(QWidget* parent) : QSpinBox(parent)
{
    setMinimum(1);
}

// The shown value may have two digits; anything typed replaces it by one
// character. A lone sign or an empty field stands, and counts as the first variant.
QValidator::State TVarSpin::validate(QString& text, int&) const
{
    if (text == textFromValue(value()))
        return QValidator::Acceptable;
    if (text.size() > 1)
        return QValidator::Invalid;
    if (text.isEmpty() || IsSign(text.front()) || IsDecimalDigit(text.front()))
        return QValidator::Acceptable;
    return QValidator::Invalid;
}

// A typed value beyond a bound is taken as that bound.
int TVarSpin::valueFromText(const QString& text) const
{
    if (!IsWholeNumberText(text))
        return minimum();
    return qBound(minimum(), text.toInt(), maximum());
}
