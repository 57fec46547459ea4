// The XMP metadata of a report's PDF: the document's title, author (the
// student) and subject (the assignment) as Dublin Core names them, and in a
// namespace of this program what the teacher's tool reads back: the inputs of
// the run shown as the data file writes them (the assignment's record
// included), the best variant's number and K as the report shows them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr char kReportXmpNamespace[] = "urn:konstr-lr1:report:1";

struct TReportXmp {
    QString title;
    QString author;
    QString subject;
    QByteArray dataFile;
    QString bestVariant;
    QString quality;

    bool operator==(const TReportXmp&) const = default;
};

QByteArray WriteReportXmp(const TReportXmp& xmp);

// None when the packet is not well-formed XML or holds no data file of this program.
std::optional<TReportXmp> ReadReportXmp(const QByteArray& xmp);
