/*
 * Supplies one valid data file as text and derives broken files from it, each paired with the
 * exact message a reader must give. Small helpers replace a piece of the sample, pad it to a
 * wanted size or compose the lines of an assignment's record, and the table is built from their
 * results. The expected messages name line numbers counted in the sample, so adding, removing or
 * moving a line there means changing the messages too. Nothing is shared but the constant sample:
 * each helper works on its own copy, so tests can run in any order.
 */
#include "DataFileSamples.h"

#include <gtest/gtest.h>

#include "datafile/DataFile.h"

const char kWorkedExampleFile[] = R"({
    "format": "konstr-lr1",
    "version": 1,
    "icCount": "100",
    "package": "2102",
    "pins": "8",
    "icMass": "1.1",
    "icSizeX": "19.5",
    "icSizeY": "6.8",
    "icPitchX": "22.5",
    "icPitchY": "12.5",
    "construction": "Разъемная",
    "boardThickness": "1",
    "cellSpacing": "7",
    "connector": "ГРПМШ1-45",
    "connectorMass": "41",
    "connectorLength": "102",
    "connectorHeight": "9",
    "connectorWidth": "22.5",
    "control": "Колодка",
    "controlMass": "10",
    "controlHeight": "13",
    "controlWidth": "12.5",
    "marginX": "5",
    "marginY1": "",
    "marginY2": "",
    "weightMass": "1",
    "weightVolume": "1",
    "weightFailureRate": "1",
    "weightCost": "1"
}
)";

// Both arguments are C strings, so neither piece can hold a zero byte. Every occurrence is
// replaced, so the piece must be long enough to be found once: the bare value "1" would hit
// several keys.
QByteArray Edited(const char* from, const char* to)
{
    QByteArray text(kWorkedExampleFile);
    // A piece that is not found would leave the sample valid and the caller testing the wrong
    // file, so it fails the running test. EXPECT is used because ASSERT returns without a value
    // and cannot stand in a function that returns one.
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

QByteArray PaddedTo(qsizetype size)
{
    QByteArray text(kWorkedExampleFile);
    // Blanks between JSON tokens carry no meaning, so the file stays valid at whatever length is
    // asked for. The size has to be no smaller than the sample's own, since the difference is the
    // number of blanks put in.
    text.insert(text.lastIndexOf('}'), QByteArray(size - text.size(), ' '));
    return text;
}

QByteArray RecordLines(const char* number, const char* taskOnly)
{
    // Starting from a QByteArray makes each + join texts; two plain C strings cannot be added.
    return QByteArray("    \"version\": 1,\n    \"assignmentNumber\": ") + number +
           ",\n    \"assignmentGroup\": \"РТ-31\",\n    \"assignmentStudent\": \"\",\n"
           "    \"assignmentTaskOnly\": " + taskOnly +
           ",\n    \"assignmentSeed\": \"5\",\n    \"assignmentCode\": \"0123456789\",\n";
}

std::vector<TBadDataFile> BadDataFiles()
{
    return {
        {"not UTF-8", Edited("\"19.5\"", "\"19\xFF\x35\""),
         "Файл «%1», строка 8: текст не в кодировке UTF-8."},
        {"a UTF-8 sequence cut short at the end", QByteArray(kWorkedExampleFile) + "\xD0",
         "Файл «%1», строка 32: текст не в кодировке UTF-8."},
        {"an empty file", QByteArray(),
         "Файл «%1» не является файлом данных лабораторной работы: строка 1 не читается как JSON."},
        {"INI instead of JSON", "[lr1]\nicCount = 100\n",
         "Файл «%1» не является файлом данных лабораторной работы: строка 1 не читается как JSON."},
        {"a comma missing", Edited("\"pins\": \"8\",", "\"pins\": \"8\""),
         "Файл «%1» не является файлом данных лабораторной работы: строка 7 не читается как JSON."},
        {"a list, not an object", "[\"konstr-lr1\", 1]",
         "Файл «%1» не является файлом данных лабораторной работы: в нём нет ключа «format» со значением "
         "«konstr-lr1»."},
        {"another program's JSON", Edited("\"konstr-lr1\"", "\"konstr-lr2\""),
         "Файл «%1» не является файлом данных лабораторной работы: в нём нет ключа «format» со значением "
         "«konstr-lr1»."},
        {"a newer format version", Edited("\"version\": 1,", "\"version\": 2,"),
         "Файл «%1» записан в формате версии 2, а эта программа читает версии не новее 1. Откройте его более "
         "новой версией программы."},
        {"the version as a text", Edited("\"version\": 1,", "\"version\": \"1\","),
         "Файл «%1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"a fractional version", Edited("\"version\": 1,", "\"version\": 1.5,"),
         "Файл «%1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"version 0", Edited("\"version\": 1,", "\"version\": 0,"),
         "Файл «%1», строка 3: значение ключа «version» должно быть целым числом не меньше 1."},
        {"no version", Edited("    \"version\": 1,\n", ""), "Файл «%1»: нет ключа «version»."},
        {"a key missing", Edited("    \"pins\": \"8\",\n", ""), "Файл «%1»: нет ключа «pins»."},
        {"the last key missing", Edited(",\n    \"weightCost\": \"1\"", ""), "Файл «%1»: нет ключа «weightCost»."},
        {"a key written twice", Edited("    \"icSizeY\"", "    \"icMass\": \"2\",\n    \"icSizeY\""),
         "Файл «%1»: ключ «icMass» повторяется, в строках 7 и 9."},
        {"an unknown key written twice", Edited("    \"version\": 1,\n", "    \"x\": 1,\n    \"version\": 1,\n    \"x\": 2,\n"),
         "Файл «%1»: ключ «x» повторяется, в строках 3 и 5."},
        {"a number instead of a text", Edited("\"icCount\": \"100\"", "\"icCount\": 100"),
         "Файл «%1», строка 4: значение ключа «icCount» должно быть текстом в кавычках."},
        {"no value", Edited("\"marginY1\": \"\"", "\"marginY1\": null"),
         "Файл «%1», строка 25: значение ключа «marginY1» должно быть текстом в кавычках."},
        {"a list instead of a choice", Edited("\"Колодка\"", "[\"Колодка\"]"),
         "Файл «%1», строка 20: значение ключа «control» должно быть текстом в кавычках."},
        {"a package not in the catalogue", Edited("\"2102\"", "\"2104\""),
         "Файл «%1», строка 5: в списке «Тип корпуса ИС» нет значения «2104»."},
        {"a pin count that package lacks", Edited("\"pins\": \"8\"", "\"pins\": \"10\""),
         "Файл «%1», строка 6: у корпуса «2102» нет числа выводов «10»."},
        {"a pin count written otherwise than listed", Edited("\"pins\": \"8\"", "\"pins\": \"08\""),
         "Файл «%1», строка 6: у корпуса «2102» нет числа выводов «08»."},
        {"a package without its pin count", Edited("\"pins\": \"8\"", "\"pins\": \"\""),
         "Файл «%1», строка 6: у корпуса «2102» нет числа выводов «»."},
        {"a pin count without a package", Edited("\"package\": \"2102\"", "\"package\": \"\""),
         "Файл «%1», строка 6: у корпуса «» нет числа выводов «8»."},
        {"a construction type not in the list", Edited("\"Разъемная\"", "\"Разъёмная\""),
         "Файл «%1», строка 12: в списке «Тип конструкции» нет значения «Разъёмная»."},
        {"a connector not in the catalogue", Edited("\"ГРПМШ1-45\"", "\"ГРПМШ1-46\""),
         "Файл «%1», строка 15: в списке «Соединитель» нет значения «ГРПМШ1-46»."},
        {"a control element not in the catalogue", Edited("\"Колодка\"", "\"колодка\""),
         "Файл «%1», строка 20: в списке «Элемент контроля» нет значения «колодка»."},
        {"over 1 MiB", PaddedTo(kDataFileSizeLimit + 1),
         "Файл «%1» больше 1 МиБ: это не файл данных лабораторной работы."},
        // What Qt's reader would let through, against JSON.
        {"a raw tab inside a text", Edited("\"Колодка\"", "\"Колод\tка\""),
         "Файл «%1» не является файлом данных лабораторной работы: строка 20 не читается как JSON."},
        {"a raw escape character inside a text", Edited("\"Колодка\"", "\"\x1b]0;title\x07\""),
         "Файл «%1» не является файлом данных лабораторной работы: строка 20 не читается как JSON."},
        {"a raw line feed inside a text", Edited("\"Колодка\"", "\"Колод\nка\""),
         "Файл «%1» не является файлом данных лабораторной работы: строка 20 не читается как JSON."},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + QByteArray(kWorkedExampleFile),
         "Файл «%1» не является файлом данных лабораторной работы: строка 1 не читается как JSON."},
        // The wizard's fields hold at most 32767 characters.
        {"a text longer than a field holds", Edited("\"Колодка\"", ("\"" + QByteArray(32768, 'x') + "\"").constData()),
         "Файл «%1», строка 20: текст ключа «control» длиннее 32767 знаков, больше, чем вмещает поле мастера."},
        // An assignment's record comes whole.
        {"a record without its code", Edited("    \"version\": 1,\n",
                                             "    \"version\": 1,\n    \"assignmentGroup\": \"РТ-31\",\n"
                                             "    \"assignmentNumber\": 7,\n    \"assignmentStudent\": \"\",\n"
                                             "    \"assignmentSeed\": \"5\",\n    \"assignmentTaskOnly\": false,\n"),
         "Файл «%1»: нет ключа «assignmentCode»."},
        {"an assignment number of 0", Edited("    \"version\": 1,\n", RecordLines("0", "false").constData()),
         "Файл «%1», строка 4: значение ключа «assignmentNumber» должно быть целым числом не меньше 1."},
        {"an assignment number as a text", Edited("    \"version\": 1,\n", RecordLines("\"7\"", "false").constData()),
         "Файл «%1», строка 4: значение ключа «assignmentNumber» должно быть целым числом не меньше 1."},
        {"task-only as a text", Edited("    \"version\": 1,\n", RecordLines("7", "\"да\"").constData()),
         "Файл «%1», строка 7: значение ключа «assignmentTaskOnly» должно быть true или false."},
    };
}
