/*
 * Builds the stem of a file name from what is known of the student and the assignment, then passes
 * it through SafeFileStem, which replaces unsuitable characters, collapses blanks, cuts to length
 * and trims the end.
 */
#include "WorkFileNames.h"

#include <QStringList>

namespace {

// Beyond this a name grows past what some file systems keep of a path.
constexpr qsizetype kLongestStem = 120;

bool Unsafe(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
           || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

QString SafeFileStem(const QString& text)
{
    QString stem;
    for (const QChar c : text)
        stem += Unsafe(c) ? QChar(u'_') : c;
    stem = stem.simplified().left(kLongestStem);
    // Trimmed after the cut, which may itself leave a blank or dot last.
    while (stem.endsWith(u'.') || stem.endsWith(u' '))
        stem.chop(1);
    return stem;
}

QString WorkFileStem(const QString& student, const QString& group, int number)
{
    QStringList parts;
    const QString surname = student.simplified().section(u' ', 0, 0);
    if (!surname.isEmpty())
        parts << surname;
    // Group 31 and number 7 give "31-07", number 7 alone "07"; zero or less adds nothing.
    QString assignment = group.simplified();
    if (number > 0)
        assignment += (assignment.isEmpty() ? QString() : QStringLiteral("-"))
                      + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    if (!assignment.isEmpty())
        parts << assignment;
    if (parts.isEmpty())
        return {};
    return SafeFileStem(QStringLiteral("ЛР1 ") + parts.join(u' '));
}
