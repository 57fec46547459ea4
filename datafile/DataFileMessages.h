// What a refused data file is told: %1 is always the file. Each message is made
// in one step (one arg() with every part), so that a "%1" in a file name or a
// value stays as it is.
#pragma once

namespace DataFileMessages {

inline constexpr char kNotFound[] = "Файл «%1» не найден.";
inline constexpr char kCannotRead[] = "Не удаётся прочитать файл «%1».";
inline constexpr char kTooLarge[] = "Файл «%1» больше 1 МиБ: это не файл данных лабораторной работы.";
inline constexpr char kNotUtf8[] = "Файл «%1», строка %2: текст не в кодировке UTF-8.";
inline constexpr char kNotJson[] =
    "Файл «%1» не является файлом данных лабораторной работы: строка %2 не читается как JSON.";
inline constexpr char kNotThisFormat[] =
    "Файл «%1» не является файлом данных лабораторной работы: в нём нет ключа «format» со значением «konstr-lr1».";
inline constexpr char kNotVersion[] =
    "Файл «%1», строка %2: значение ключа «version» должно быть целым числом не меньше 1.";
inline constexpr char kNewerVersion[] =
    "Файл «%1» записан в формате версии %2, а эта программа читает версии не новее %3. "
    "Откройте его более новой версией программы.";
inline constexpr char kDuplicateKey[] = "Файл «%1»: ключ «%2» повторяется, в строках %3 и %4.";
inline constexpr char kMissingKey[] = "Файл «%1»: нет ключа «%2».";
inline constexpr char kNotText[] = "Файл «%1», строка %2: значение ключа «%3» должно быть текстом в кавычках.";
inline constexpr char kNoSuchEntry[] = "Файл «%1», строка %2: в списке «%3» нет значения «%4».";
inline constexpr char kNoSuchPins[] = "Файл «%1», строка %2: у корпуса «%3» нет числа выводов «%4».";
inline constexpr char kTooLong[] =
    "Файл «%1», строка %2: текст ключа «%3» длиннее %4 знаков, больше, чем вмещает поле мастера.";
inline constexpr char kNotWholeNumber[] =
    "Файл «%1», строка %2: значение ключа «%3» должно быть целым числом не меньше 1.";
inline constexpr char kNotTrueOrFalse[] = "Файл «%1», строка %2: значение ключа «%3» должно быть true или false.";
// The keys of an unknown list past the first few: %1 those named, %2 how many more.
inline constexpr char kMoreKeys[] = "%1 и ещё %2";
inline constexpr char kUnknownKeys[] =
    "Файл «%1» открыт. Ключи, которых эта версия программы не знает, пропущены: %2.";
inline constexpr char kNotSaved[] =
    "Не удалось сохранить файл «%1»: в эту папку нельзя записывать, или на диске нет места. "
    "Прежний файл, если он был, не изменён.";

} // namespace DataFileMessages
