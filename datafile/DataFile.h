// Data files (.lr1): the inputs of the wizard's pages of data as a small UTF-8
// JSON text with one key a line, written and read by the program and by the
// teacher's tool alike, so that what one refuses the other refuses.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "AssignmentRecord.h"
#include "InputTexts.h"

// The inputs take under a kilobyte; anything much larger is not a data file.
inline constexpr qint64 kDataFileSizeLimit = 1024 * 1024;
inline constexpr char kDataFileSuffix[] = "lr1";

// With the record of an issued assignment when there is one.
QByteArray WriteDataFile(const TInputTexts& inputs, const std::optional<TAssignmentRecord>& record = std::nullopt);

// Writes the file whole or not at all, so a failed save leaves an earlier file
// as it was. Empty on success, else the message that names the file.
QString SaveDataFile(const QString& path, const TInputTexts& inputs,
                     const std::optional<TAssignmentRecord>& record = std::nullopt);

struct TDataFileReading {
    std::optional<TInputTexts> inputs; // absent when the file is refused
    std::optional<TAssignmentRecord> assignment; // for an issued assignment's file
    // Why the file was refused; for a file opened with keys this program does
    // not know, which keys were passed over; empty otherwise.
    QString message;
    QStringList unknownKeys;
};

// The messages name the file as fileName says, control characters shown as escapes.
TDataFileReading ReadDataFile(const QByteArray& bytes, const QString& fileName);
TDataFileReading ReadDataFile(const QString& path);
