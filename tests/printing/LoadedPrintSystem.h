// The print system as the tests find it: the module built beside them in bin/.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "printing/PrintSystem.h"

inline IPrintSystem& LoadedPrintSystem()
{
    QString whyNot;
    IPrintSystem* printing = PrintSystem(whyNot);
    if (printing == nullptr) {
        ADD_FAILURE() << whyNot.toStdString();
        std::abort();
    }
    return *printing;
}
