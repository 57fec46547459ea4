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

// As many characters can be typed as the last variant's number has, so that
// every variant can be typed: a sign, then digits. A lone sign or an empty field
// stands, and counts as the first variant.
QValidator::State TVarSpin::validate(QString& text, int&) const
{
    if (text == textFromValue(value()))
        return QValidator::Acceptable;
    if (text.size() > textFromValue(maximum()).size())
        return QValidator::Invalid;
    const qsizetype digitsFrom = !text.isEmpty() && IsSign(text.front()) ? 1 : 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (!IsDecimalDigit(text[i]))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

// A typed value beyond a bound is taken as that bound.
int TVarSpin::valueFromText(const QString& text) const
{
    if (!IsWholeNumberText(text))
        return minimum();
    return qBound(minimum(), text.toInt(), maximum());
}
