// Shared set-up of the design-core tests.
#pragma once

#include <gtest/gtest.h>

#include "design/Maindef.h"
#include "WorkedExample.h"

// Every test starts from the store as it is at program start.
class DesignTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDesignStore(); }
    void TearDown() override { ResetDesignStore(); }
};

inline TLayoutVariant Candidate(int32_t row, bool horizontal, int32_t scheme)
{
    TLayoutVariant v;
    v.BoardSizeIndex = row;
    v.ConnectorHorizontal = horizontal;
    v.ConstructionType = scheme <= 3 ? 1 : 2;
    v.LayoutScheme = scheme;
    return v;
}
