#include "VisibleText.h"

namespace {

bool IsControl(char16_t c)
{
    // Covers DEL and the C1 controls as well.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString VisibleText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!IsControl(code))
            shown += c;
        else if (code < 0x80)
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
    }
    return shown;
}
