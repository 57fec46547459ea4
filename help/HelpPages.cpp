#include "HelpPages.h"

#include <QDir>
#include <QFile>

#include "CataloguePage.h"

namespace {

const QString kResourceFolder = QStringLiteral(":/help");

} // namespace

QStringList HelpPageNames()
{
    QStringList names = QDir(kResourceFolder).entryList({QStringLiteral("*.html")});
    names << QString::fromLatin1(kCataloguePage);
    return names;
}

QString HelpPageHtml(const QString& page)
{
    if (page == QLatin1String(kCataloguePage))
        return CataloguePage();
    QFile file(kResourceFolder + QLatin1Char('/') + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
