// A report's PDF read back with poppler: what the program put into its
// metadata (the inputs and record of the run shown, the best variant and K as
// shown then), what its pages show now, and who it names as its student.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "datafile/DataFile.h"
#include "datafile/ReportXmp.h"
#include "FileSources.h"

// A report of the lab work is far below this; a larger file is read no further.
inline constexpr qint64 kReportSizeLimit = 64 * 1024 * 1024;
inline constexpr char kReportTooLarge[] = "Файл «%1» больше 64 МиБ: это не отчёт лабораторной работы.";

struct TReportReading {
    QString fault; // why it is no report of this program; empty when it is
    TReportXmp carried;
    TDataFileReading data;     // the data file it carries
    QString shownBest;         // the variant number its pages show, empty when none is found
    QString shownQuality;      // and its K
};

TReportReading ReadReport(const TFileSource& source);
TReportReading ReadReport(const QByteArray& pdf, const std::string& shown);
