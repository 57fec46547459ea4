/*
 * Composes the texts used when moving on to the next laboratory program: the hand-off string, the
 * message for a failed start, and the help file setting. No state is kept between calls. For the
 * message, WhyNotStarted picks the wording from the outcome in TProgramStart, and the public
 * function appends what the student can do next.
 */
#include "NextProgram.h"

QString HandOffText(const QStringList& fieldTexts)
{
    // The fields "1,5" and "20" give "1,5_20_". An empty field still adds its underscore, so later
    // fields keep their places; an empty list gives an empty text.
    QString text;
    for (const QString& field : fieldTexts)
        text += field + QLatin1Char('_');
    return text;
}

namespace {

// The program's own folder first, then those of PATH, one to a line.
QString FolderLines(const QStringList& folders)
{
    QString lines;
    for (const QString& folder : folders)
        lines += QStringLiteral("\n    ") + folder;
    return lines;
}

QString WhyNotStarted(const QString& fileName, const TProgramStart& start)
{
    using TOutcome = TProgramStart::TOutcome;
    const QString program = QStringLiteral("Программа «%1»").arg(fileName);
    const QString searched =
        QStringLiteral("в папке этой программы, затем в папках PATH:") + FolderLines(start.searched);
    switch (start.outcome) {
    case TOutcome::WineNeeded:
        return program + QStringLiteral(" найдена:\n    %1\nЭто программа для Windows, и запустить её можно только "
                                        "через wine, но wine не найдена ")
                             .arg(start.found)
               + searched;
    case TOutcome::FailedToStart:
        // The two-string arg fills both places in one pass, so a "%2" inside the path is not taken
        // for a place marker.
        return program + QStringLiteral(" найдена, но не запускается:\n    %1\n(%2)").arg(start.found, start.reason);
    // Started shares the not-found wording, so call this only after a start that failed.
    case TOutcome::NotFound:
    case TOutcome::Started:
        break;
    }
    return program + QStringLiteral(" не найдена. Она искалась ") + searched;
}

} // namespace

QString NextProgramNotStartedText(const QString& fileName, const TProgramStart& start)
{
    return WhyNotStarted(fileName, start)
           + QStringLiteral("\n\nЧисло ИС и весовые коэффициенты для неё помещены в буфер обмена. Результаты "
                            "остаются на экране: «Далее» можно нажать ещё раз, «Выход» завершает работу.");
}

QString HelpFileSetting(const QString& applicationDir)
{
    // "C:/Lab" becomes "C:/Lab/orvelt.hlp>second"; an empty directory gives "/orvelt.hlp>second".
    QString setting = applicationDir;
    if (!setting.endsWith(QLatin1Char('/')) && !setting.endsWith(QLatin1Char('\\')))
        setting += QLatin1Char('/');
    return setting + QStringLiteral("orvelt.hlp>second");
}
