/*
 * Stateless rewriting of captions and message texts before they are shown.
 */
#include "Captions.h"

QString WithoutMnemonic(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QString NormalizeLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Last, or a pair would become two breaks.
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}
