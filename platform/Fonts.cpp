#include "Fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    const QStringList sansFallback{sans, QStringLiteral("DejaVu Sans")};
    const QStringList monoFallback{mono, QStringLiteral("DejaVu Sans Mono")};
    // Without " Cyr" fontconfig would hand out a proportional font for a
    // monospaced family, and the calculation window's columns would not line up.
    for (const char* family : {"Arial Cyr", "arial cyr", "Arial", "MS Sans Serif", "System"})
        QFont::insertSubstitutions(QString::fromLatin1(family), sansFallback);
    for (const char* family : {"Courier New", "Courier New Cyr"})
        QFont::insertSubstitutions(QString::fromLatin1(family), monoFallback);
}
