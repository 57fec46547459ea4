// Reading typed fields into the design store, one after the other.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "Real40.h"

// Stores the value of a typed text; throws EConvertError when the text cannot be read.
using TStoreText = std::function<void(const std::string& text)>;

struct TFieldReading {
    const QLineEdit* edit;
    TStoreText store;
};

// Stores each field as soon as it has been read and stops at the first text that
// cannot be read: the fields before it keep their new values, those after it
// their old ones. False when a text could not be read.
bool ReadFieldsInOrder(std::initializer_list<TFieldReading> fields);

TStoreText IntoWholeNumber(int32_t& target);
TStoreText IntoDecimal(long double& target);
// A value too large for the 40-bit real cannot be held, so its text counts as unreadable.
TStoreText IntoDecimal(TReal40& target);
