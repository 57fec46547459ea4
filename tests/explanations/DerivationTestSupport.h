// Shared set-up of the derivation tests: the store states they explain and a sink
// that collects the lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/design/DesignTestSupport.h"
#include "explanations/Derivations.h"
#include "design/ResultColumns.h"
#include "mainwindow/ResultTexts.h"

using Lines = std::vector<std::string>;

// The derivation of a results-table cell, quoting the table as the main window shows it.
inline Lines Explained(int column, int k, const CellTextSource& cellText = ResultCellFor)
{
    Lines lines;
    ExplainColumn(column, k, [&lines](const std::string& line) { lines.push_back(line); }, cellText);
    return lines;
}

template <class... Parts>
std::string Cat(const Parts&... parts)
{
    std::string text;
    (text += ... += parts);
    return text;
}

// The inputs of the worked example, enumerated and rated as the wizard leaves them.
inline void LoadEnumeratedWorkedExample(int32_t constructionType = 1)
{
    LoadWorkedExample();
    ConstructionType = constructionType;
    EnumerateVariants();
    FindBestVariant();
}

// The enumeration keeps the first accepted candidate of board row 1, the one with
// the connector along the 135 mm side; the worked example itself lays it along the
// 110 mm side. That candidate alone makes the list here.
inline void LoadWorkedExampleVariant()
{
    LoadWorkedExample();
    TLayoutVariant variant = Candidate(1, true, 1);
    ASSERT_TRUE(ComputeVariant(variant));
    VariantCount = 1;
    Variants[1] = variant;
    RateVariants();
    FindBestVariant();
}

