/*
 * Pairs each field with a function that parses its text and stores the value, and runs the pairs
 * in order until one throws EConvertError.
 */
#include "FieldReading.h"

#include "DesignErrors.h"
#include "NumberText.h"

bool ReadFieldsInOrder(std::initializer_list<TFieldReading> fields)
{
    for (const TFieldReading& field : fields) {
        try {
            field.store(field.edit->text().toStdString());
        } catch (const EConvertError&) {
            return false;
        }
    }
    return true;
}

TStoreText IntoWholeNumber(int32_t& target)
{
    // The target is held by reference and must outlive the returned function. A throw from the
    // parser comes before the assignment, so the old value stays.
    return [&target](const std::string& text) { target = ParseWholeNumber(text); };
}

TStoreText IntoDecimal(long double& target)
{
    return [&target](const std::string& text) { target = ParseDecimal(text); };
}

TStoreText IntoDecimal(TReal40& target)
{
    return [&target](const std::string& text) {
        const long double value = ParseDecimal(text);
        try {
            target = value;
        } catch (const EArithmeticError&) {
            throw EConvertError(text);
        }
    };
}
