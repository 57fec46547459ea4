/*
 * Names the report's file and writes it. The report is painted into a memory buffer, the finished
 * bytes get their author and subject, and only then is the target opened, so a painting failure
 * never reaches the disk. Errors come back as text for the student, with the cause worked out
 * afterwards from the state of the folder and file.
 */
#include "ReportFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include "datafile/WorkFileNames.h"
#include "PdfDocumentInfo.h"
#include "ReportLayout.h"
#include "ReportSections.h"

namespace {

// Goes from the folder to the file, since a missing folder would make the later tests meaningless.
// The last text is what remains when none of the tests explains the failure.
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

QString ProposedReportPath(QDate date, const QString& folder, const QString& stem)
{
    QString place = folder;
    if (place.isEmpty()) {
        place = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A documents folder that is configured but does not exist is passed over as well.
        if (place.isEmpty() || !QFileInfo(place).isDir())
            place = QDir::homePath();
    }
    if (!stem.isEmpty())
        return QDir(place).filePath(stem + QStringLiteral(".pdf"));
    return QDir(place).filePath(QStringLiteral("ЛР1 %1.pdf").arg(date.toString(Qt::ISODate)));
}

QString ReportFileStem(const TReportContent& report)
{
    const std::optional<TAssignmentRecord>& record = report.assignment.record;
    // A name of blanks only counts as not typed; a typed one is passed on untrimmed.
    const auto typedOr = [](const QString& typed, const QString& kept) {
        return typed.trimmed().isEmpty() ? kept : typed;
    };
    // Without a record the number is 0 and the fallback texts are empty.
    return WorkFileStem(typedOr(report.student.name, record ? record->student : QString()),
                        typedOr(report.student.group, record ? record->group : QString()), record ? record->number : 0);
}

QString SaveReportPdf(const TReportContent& report, const QString& path)
{
    // Painted into memory first: the PDF writer closes its device when done,
    // which a QSaveFile does not allow.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read. Title, creator and metadata
        // are set before PaintReport begins the document.
        QPdfWriter writer(&pdf);
        writer.setCreator(ReportProgramName);
        writer.setTitle(ReportWorkTitle);
        writer.setDocumentXmpMetadata(WriteReportXmp(ReportXmpOf(report)));
        if (PaintReport(report, writer) == 0)
            return Failure(path);
    }
    const QByteArray bytes =
        WithAuthorAndSubject(pdf.data(), report.student.name.trimmed(), ReportSubject(report.assignment));
    QSaveFile file(path);
    // The tests run in order and stop at the first failure. Without a successful commit, QSaveFile
    // drops its temporary and an existing file keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Failure(path);
    return {};
}
