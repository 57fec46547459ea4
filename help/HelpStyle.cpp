/*
 * Rewrites a style sheet rule by rule, changing text colours only and leaving the backgrounds as
 * they are. Each rule's declarations are matched for a background and a text colour, the palette's
 * values fill in for a missing one, and LegibleOn settles the colour written back. The text
 * between the rewritten parts is copied across unchanged, and a rule for links is added at the
 * end.
 */
#include "HelpStyle.h"

#include <QRegularExpression>

#include "platform/Contrast.h"

QString StyleSheetOnPalette(const QString& styleSheet, const QColor& page, const QColor& text, const QColor& link)
{
    static const QRegularExpression rule(QStringLiteral(R"(\{([^}]*)\})"));
    static const QRegularExpression background(QStringLiteral(R"(background-color:\s*(#[0-9a-fA-F]{6}))"));
    // The lookbehind keeps this from matching the tail of background-color, which would take a
    // background for the text's colour.
    static const QRegularExpression colour(QStringLiteral(R"((?<![-\w])color:\s*(#[0-9a-fA-F]{6}))"));
    QString result;
    qsizetype copied = 0;
    for (QRegularExpressionMatchIterator rules = rule.globalMatch(styleSheet); rules.hasNext();) {
        const QRegularExpressionMatch match = rules.next();
        QString declarations = match.captured(1);
        const QRegularExpressionMatch ownBackground = background.match(declarations);
        const QRegularExpressionMatch ownColour = colour.match(declarations);
        // Nothing is lost by skipping: copied stays put, so the next rewritten rule or the final
        // tail carries this text along.
        if (!ownBackground.hasMatch() && !ownColour.hasMatch())
            continue;
        const QColor under = ownBackground.hasMatch() ? QColor(ownBackground.captured(1)) : page;
        const QColor wanted = ownColour.hasMatch() ? QColor(ownColour.captured(1)) : text;
        const QString legible = LegibleOn(under, wanted).name();
        if (ownColour.hasMatch())
            declarations.replace(ownColour.capturedStart(1), ownColour.capturedLength(1), legible);
        else
            declarations += QStringLiteral("%1color: %2; ")
                                .arg(declarations.trimmed().endsWith(QLatin1Char(';')) ? QString() : QStringLiteral("; "),
                                     legible);
        // Offsets refer to the original sheet, which never changes, so a replacement of another
        // length does not shift later matches.
        result += styleSheet.mid(copied, match.capturedStart(1) - copied) + declarations;
        copied = match.capturedEnd(1);
    }
    // Links take the palette's colour, which is chosen for its own page.
    return result + styleSheet.mid(copied) + QStringLiteral("\na { color: %1; }\n").arg(LegibleOn(page, link).name());
}
