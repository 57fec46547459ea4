// Any bytes opened as a data file: a file the reader takes must come back with
// the same texts and record when written and read again, and no message may
// carry a control character to the screen or terminal that shows it.
#include <cstdint>

#include "datafile/DataFile.h"
#include "FuzzCheck.h"

namespace {

bool HasControl(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TDataFileReading first = ReadDataFile(bytes, QStringLiteral("f.lr1"));
    FUZZ_CHECK(!HasControl(first.message), "message with a control character: %s", qPrintable(first.message));
    FUZZ_CHECK(first.inputs || !first.assignment, "a record without inputs");
    if (!first.inputs)
        return 0;
    const TDataFileReading again = ReadDataFile(WriteDataFile(*first.inputs, first.assignment), QStringLiteral("f.lr1"));
    FUZZ_CHECK(again.inputs.has_value(), "written back, refused: %s", qPrintable(again.message));
    FUZZ_CHECK(*again.inputs == *first.inputs, "the texts changed on writing back");
    FUZZ_CHECK(again.assignment == first.assignment, "the record changed on writing back");
    FUZZ_CHECK(again.unknownKeys.isEmpty(), "written back with keys it does not know");
    return 0;
}
