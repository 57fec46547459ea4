// The help's pages by file name: those written in the resources, and the
// catalogue, which is made from the reference tables that the computation uses,
// so that it always shows the values the program works with.
#pragma once

#include <QString>
#include <QStringList>

QStringList HelpPageNames();
// The page's HTML; empty for a name the help does not have.
QString HelpPageHtml(const QString& page);

inline constexpr char kCataloguePage[] = "catalogue.html";
