// Any bytes handed in as a report's PDF: the teacher's tool reads them with
// poppler and either names the file with its fault or reads the data file the
// report carries exactly as it reads that data file on its own.
#include <cstdint>

#include "FuzzCheck.h"
#include "teacher/ReportReading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray pdf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TReportReading reading = ReadReport(pdf, "f.pdf");
    if (!reading.fault.isEmpty()) {
        FUZZ_CHECK(reading.fault.startsWith(QStringLiteral("Файл «f.pdf»")), "fault not naming the file: %s",
                   qPrintable(reading.fault));
        return 0;
    }
    const TDataFileReading alone = ReadDataFile(reading.carried.dataFile, QStringLiteral("f.pdf"));
    FUZZ_CHECK(alone.inputs == reading.data.inputs && alone.assignment == reading.data.assignment
                   && alone.message == reading.data.message,
               "the carried data file read otherwise than alone");
    return 0;
}
