/*
 * Gives each error its message when it is constructed: arithmetic errors by their kind, conversion
 * errors by quoting the text.
 */
#include "DesignErrors.h"

namespace {

const char* ArithmeticMessage(EArithmeticError::Kind kind)
{
    switch (kind) {
    case EArithmeticError::Kind::ZeroDivide:
        return "Деление на ноль";
    case EArithmeticError::Kind::InvalidOp:
        return "Недопустимая операция с плавающей точкой";
    case EArithmeticError::Kind::Overflow:
        return "Переполнение при операции с плавающей точкой";
    case EArithmeticError::Kind::IntRange:
        return "Выход целого значения за допустимый диапазон";
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    return "Арифметическая ошибка";
}

} // namespace

EArithmeticError::EArithmeticError(Kind kind)
    : std::runtime_error(ArithmeticMessage(kind)), kind_(kind)
{
}

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("\"" + text + "\" не является допустимым числом"), text_(text)
{
}
