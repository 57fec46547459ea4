#include "NextProgram.h"

QString HandOffText(const QStringList& fieldTexts)
{
    QString text;
    for (const QString& field : fieldTexts)
        text += field + QLatin1Char('_');
    return text;
}

QString HelpFileSetting(const QString& applicationDir)
{
    QString setting = applicationDir;
    if (!setting.endsWith(QLatin1Char('/')) && !setting.endsWith(QLatin1Char('\\')))
        setting += QLatin1Char('/');
    return setting + QStringLiteral("orvelt.hlp>second");
}
