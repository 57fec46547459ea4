// Errors of the design core. Their messages are shown to the student as they are.
#pragma once

#include <stdexcept>
#include <string>

// A division by zero, a 0/0, an overflow or an integer conversion out of range
// in the computation. It abandons the computation where it happens.
class EArithmeticError : public std::runtime_error {
public:
    enum class Kind { ZeroDivide, InvalidOp, Overflow, IntRange };
    explicit EArithmeticError(Kind kind);
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// A typed text that is not a number of the accepted form.
class EConvertError : public std::runtime_error {
public:
    // text: the typed text that could not be read; what() quotes it.
    explicit EConvertError(const std::string& text);
    const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};
