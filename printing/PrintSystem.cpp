/*
 * Finds the printing module on disk, loads it and returns the interface that its entry function
 * gives. PrintSystem joins the other two steps and runs them once: the candidate paths go to the
 * loader, and its result, good or bad, stands for the rest of the run.
 */
#include "PrintSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

const QString kModuleName = QStringLiteral(LR1_PRINTING_MODULE);

using TEntry = IPrintSystem* (*)();

} // namespace

QStringList PrintSystemFiles(const QString& applicationDir)
{
    // cleanPath folds any ".." steps, so the path reads plainly in the message that lists the
    // places searched.
    return {QDir(applicationDir).filePath(kModuleName),
            QDir::cleanPath(applicationDir + QStringLiteral("/" LR1_PRINTING_FROM_BINDIR "/") + kModuleName)};
}

IPrintSystem* LoadPrintSystem(const QStringList& files, QString& whyNot)
{
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        // Never unloaded, not even when the application object takes its
        // QLibrary with it: the printers and previews it made live on.
        auto* library = new QLibrary(file, QCoreApplication::instance());
        if (!library->load()) {
            whyNot = QStringLiteral("Модуль печати %1 не загружается:\n%2").arg(file, library->errorString());
            delete library;
            return nullptr;
        }
        // The cast is unchecked: only the number in the entry's name vouches that the function and
        // its interface match.
        const auto entry = reinterpret_cast<TEntry>(library->resolve(LR1_PRINT_SYSTEM_ENTRY));
        if (entry == nullptr) {
            whyNot = QStringLiteral("Модуль печати %1 не от этой версии программы: в нём нет входа %2.")
                         .arg(file, QStringLiteral(LR1_PRINT_SYSTEM_ENTRY));
            library->unload();
            delete library;
            return nullptr;
        }
        return entry();
    }
    whyNot = QStringLiteral("Не найден модуль печати %1. Он искался здесь:\n%2")
                 .arg(kModuleName, files.join(QLatin1Char('\n')));
    return nullptr;
}

IPrintSystem* PrintSystem(QString& whyNot)
{
    static QString failure;
    // A failed load is not tried again: later calls get null and the same reason, while after a
    // success whyNot is emptied.
    static IPrintSystem* const loaded = LoadPrintSystem(PrintSystemFiles(QCoreApplication::applicationDirPath()), failure);
    whyNot = failure;
    return loaded;
}
