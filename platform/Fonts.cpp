#include "Fonts.h"

#include <QApplication>
#include <QStringList>

namespace {

// "Arial Cyr", "Courier New Cyr" and "MS Sans Serif" are unknown to fontconfig,
// which would hand out a proportional font even for "Courier New Cyr"; the
// calculation window's columns would then not line up.
bool IsMonospacedFamily(QStringView windowsFamily)
{
    return windowsFamily.startsWith(u"Courier New", Qt::CaseInsensitive);
}

void SetInstalledFamilies(QFont& font, bool monospaced)
{
    if (monospaced) {
        font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}

} // namespace

QFont DesignFont(QStringView windowsFamily, int pixelSize)
{
    QFont font;
    SetInstalledFamilies(font, IsMonospacedFamily(windowsFamily));
    font.setPixelSize(pixelSize);
    return font;
}

void InstallDesignFonts()
{
    QFont font = QApplication::font();
    SetInstalledFamilies(font, false);
    QApplication::setFont(font);
}
