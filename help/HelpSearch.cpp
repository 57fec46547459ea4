/*
 * Loads each help page into a text document, cuts it into sections at its named headings and
 * matches words against their plain text. The list of sections is built on first use and kept, so
 * a later search reads no page again. Both kinds of search treat ё as е: the one across pages
 * folds the texts, the one within a page uses a pattern.
 */
#include "HelpSearch.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "HelpPages.h"
#include "HelpTopics.h"

namespace {

// The section a block of a page opens: a heading with a name to link to.
QString AnchorOpenedBy(const QTextBlock& block)
{
    // An anchor inside an ordinary paragraph opens no section; its text stays with the section
    // already open.
    if (block.blockFormat().headingLevel() == 0)
        return {};
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.first();
    }
    return {};
}

QList<THelpSection> SectionsOf(const QString& page)
{
    QTextDocument document;
    document.setHtml(HelpPageHtml(page));
    const QString pageTitle = document.metaInformation(QTextDocument::DocumentTitle);
    QList<THelpSection> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString anchor = AnchorOpenedBy(block);
        // The new section starts with empty text and its heading is appended below like any other
        // block, so words of the title are found too.
        if (!anchor.isEmpty())
            sections.append({page, anchor, pageTitle, block.text().simplified(), {}});
        else if (sections.isEmpty())
            continue; // the navigation line above the page's title
        sections.last().text += block.text() + QLatin1Char('\n');
    }
    return sections;
}

// «ё» is often typed as «е», and the program's own texts write «Объем».
QString FoldedYo(QString text)
{
    return text.replace(QChar(0x0451), QChar(0x0435)).replace(QChar(0x0401), QChar(0x0415));
}

} // namespace

QRegularExpression FindPattern(const QString& typed)
{
    // Case does not matter: «[её]» takes «Е» and «Ё» too.
    QString pattern;
    // Folding comes first, so that Ё, ё, Е and е all end as е here: «Счёт.» gives сч[её]т\. with
    // the dot matched literally.
    for (const QChar letter : FoldedYo(typed).toLower())
        pattern += letter == QChar(0x0435) ? QStringLiteral("[\u0435\u0451]") : QRegularExpression::escape(QString(letter));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

QUrl THelpSection::Url() const
{
    QUrl url = HelpPageUrl(page);
    url.setFragment(anchor);
    return url;
}

const QList<THelpSection>& HelpSections()
{
    static const QList<THelpSection> sections = [] {
        QList<THelpSection> all;
        for (const QString& page : HelpPageNames())
            all += SectionsOf(page);
        return all;
    }();
    return sections;
}

QList<THelpSection> FindInAllPages(const QString& words)
{
    const QStringList wanted = FoldedYo(words).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<THelpSection> found;
    // Without this, all_of would be true for an empty list and every section would be returned.
    if (wanted.isEmpty())
        return found;
    for (const THelpSection& section : HelpSections()) {
        const QString text = FoldedYo(section.text);
        const bool holdsAll = std::all_of(wanted.begin(), wanted.end(), [&text](const QString& word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
        if (holdsAll)
            found.append(section);
    }
    return found;
}
