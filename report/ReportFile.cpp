#include "ReportFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "ReportLayout.h"
#include "ReportSections.h"

namespace {

QString Reason(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("Папки %1 нет: она удалена, переименована или её диск отключён.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return QStringLiteral("В папку %1 запись запрещена.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("Файл защищён от записи.");
    return QStringLiteral("Запись не удалась: диск переполнен или недоступен.");
}

QString Failure(const QString& path)
{
    return QStringLiteral("Не удалось сохранить отчёт в файл\n%1\n\n%2\nВыберите другую папку или другое имя файла.")
        .arg(QDir::toNativeSeparators(path), Reason(path));
}

} // namespace

QString ProposedReportPath(QDate date, const QString& folder)
{
    QString place = folder;
    if (place.isEmpty()) {
        place = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (place.isEmpty() || !QFileInfo(place).isDir())
            place = QDir::homePath();
    }
    return QDir(place).filePath(QStringLiteral("ЛР1 %1.pdf").arg(date.toString(Qt::ISODate)));
}

QString SaveReportPdf(const TReportContent& report, const QString& path)
{
    // Painted into memory first: the PDF writer closes its device when done,
    // which a QSaveFile does not allow.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(ReportProgramName);
        writer.setTitle(ReportWorkTitle);
        if (PaintReport(report, writer) == 0)
            return Failure(path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf.data()) != pdf.data().size() || !file.commit())
        return Failure(path);
    return {};
}
