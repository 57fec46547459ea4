#include "ReportReading.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <QRegularExpression>

#include <memory>

namespace {

QString Utf8(const poppler::ustring& text)
{
    const poppler::byte_array bytes = text.to_utf8();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// poppler hands the XMP packet over as the bytes of the stream, one to each
// character of its text (poppler 22 and 24 both); a packet already decoded is
// taken as it is.
QByteArray PacketBytes(const poppler::ustring& packet)
{
    QByteArray bytes;
    for (const unsigned short c : packet) {
        if (c > 0xFF) {
            const poppler::byte_array utf8 = packet.to_utf8();
            return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
        }
        bytes += static_cast<char>(c);
    }
    return bytes;
}

// poppler writes its complaints about a damaged file to stderr; the tool
// names the file itself.
void Silent(const std::string&, void*) {}

// The best variant's section of the report: "3. Наилучший вариант: № 12" and
// "показатель качества K = 0.8404".
void FindShownResult(const QString& text, TReportReading& reading)
{
    static const QRegularExpression best(QStringLiteral("Наилучший\\s+вариант:\\s*№\\s*(\\d+)"));
    static const QRegularExpression quality(QStringLiteral("показатель\\s+качества\\s+K\\s*=\\s*(\\S+)"));
    if (const QRegularExpressionMatch match = best.match(text); match.hasMatch())
        reading.shownBest = match.captured(1);
    if (const QRegularExpressionMatch match = quality.match(text); match.hasMatch())
        reading.shownQuality = match.captured(1);
}

QString Fault(const std::string& shown, const char* why)
{
    return QStringLiteral("Файл «%1»: %2").arg(QString::fromStdString(shown), QString::fromUtf8(why));
}

} // namespace

TReportReading ReadReport(const QByteArray& pdf, const std::string& shown)
{
    poppler::set_debug_error_function(Silent, nullptr);
    TReportReading reading;
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.constData(), static_cast<int>(pdf.size())));
    if (!document || document->is_locked()) {
        reading.fault = Fault(shown, "не читается как документ PDF");
        return reading;
    }
    const std::optional<TReportXmp> carried = ReadReportXmp(PacketBytes(document->metadata()));
    if (!carried) {
        reading.fault = Fault(shown, "это не отчёт программы: в нём нет её данных");
        return reading;
    }
    reading.carried = *carried;
    reading.data = ReadDataFile(carried->dataFile, QString::fromStdString(shown));
    QString text;
    for (int page = 0; page < document->pages(); ++page) {
        const std::unique_ptr<poppler::page> p(document->create_page(page));
        if (p)
            text += Utf8(p->text()) + u'\n';
    }
    FindShownResult(text, reading);
    return reading;
}

TReportReading ReadReport(const TFileSource& source)
{
    QString fault;
    const std::optional<QByteArray> bytes =
        ReadSmallFile(source, kReportSizeLimit, kReportTooLarge, fault);
    if (!bytes) {
        TReportReading reading;
        reading.fault = fault;
        return reading;
    }
    return ReadReport(*bytes, source.shown);
}
