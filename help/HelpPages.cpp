#include "HelpPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "CataloguePage.h"
#include "design/WizardSteps.h"

namespace {

const QString kResourceFolder = QStringLiteral(":/help");

// The pages name the wizard's steps through <step n="3"/> (the number and the
// name: 3 «Данные ИС») and <steptitle n="3"/> (Шаг 3 из 7. Данные ИС), so that
// they always read as the wizard's step indicator does.
QString WithStepNames(QString page)
{
    static const QRegularExpression step(QStringLiteral("<(step|steptitle) n=\"(\\d)\"/>"));
    QRegularExpressionMatch match;
    while ((match = step.match(page)).hasMatch()) {
        const int index = match.captured(2).toInt() - 1;
        const std::string name =
            match.captured(1) == QLatin1String("step") ? WizardStepMention(index) : WizardStepTitle(index);
        page.replace(match.capturedStart(), match.capturedLength(), QString::fromStdString(name));
    }
    return page;
}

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
    return file.open(QIODevice::ReadOnly) ? WithStepNames(QString::fromUtf8(file.readAll())) : QString();
}
