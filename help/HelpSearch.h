// Search across all of the help's pages: the sections whose text holds every
// one of the words asked for, in the order of the pages and of their sections.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

struct THelpSection {
    QString page;      // file name, "guide.html"
    QString anchor;    // the section's name on that page
    QString pageTitle; // "Как выполнить работу"
    QString title;     // the section's heading
    QString text;      // its heading and body as plain text

    QUrl Url() const;
};

// Every section of every page, read once from the pages as the help shows them.
const QList<THelpSection>& HelpSections();

// The sections holding all the words (blanks apart), whatever their case and
// with «е» for «ё»; a word may be the beginning of a longer one: «плат» finds
// «платы». None for no words.
QList<THelpSection> FindInAllPages(const QString& words);

// The words typed into a find field as the help looks for them within a page:
// in any case, «е» and «ё» alike, as the search across the pages does.
QRegularExpression FindPattern(const QString& typed);
