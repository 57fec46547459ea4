// Every derivation of one variant of each layout scheme, as a student checks it
// by hand: the lines with numbers put in, worked out on paper from the catalogue
// data of the worked example's inputs.
#include "DerivationTestSupport.h"

#include <map>

namespace {

class EveryScheme : public DesignTest {};

// The lines of each derivation that carry numbers (1-based, as the student counts).
const std::map<int, std::vector<size_t>> NumericLines{
    {ResultColumn::Nx, {8}},
    {ResultColumn::Ny, {9}},
    {ResultColumn::CellCount, {7}},
    {ResultColumn::Package, {12, 13, 14, 16, 20}},
    {ResultColumn::InnerSize, {3, 5, 6, 7, 8}},
    {ResultColumn::Mass, {9, 10, 17, 19, 22, 23, 24}},
    {ResultColumn::Volume, {7}},
    {ResultColumn::FailureIntensity, {5}},
};

struct SchemeCase {
    const char* name;
    int32_t constructionType;
    int variant;
    std::map<int, Lines> numeric; // by column, in the order of NumericLines
};

// Board row 1 laid with the connector along 135 mm (scheme 1, housing 4 "2,5М"),
// row 2 along 240 mm (scheme 3, housing 6 "4М"), row 1 again for construction
// type 2 (scheme 4, housing 2 "1,5М") and row 13 along 170 mm (scheme 5, housing
// 7 "1К"). The mass sums are those of the unrounded parts.
const SchemeCase Cases[] = {
    {"scheme_1_connector_on_the_135_mm_side", 1, 1,
     {
         {ResultColumn::Nx, {"Nx = [(135-2*5-19.5)/22.5]+1 = 5"}},
         {ResultColumn::Ny, {"Ny = [(110-22.5-12.5-6.8)/12.5]+1 = 6"}},
         {ResultColumn::CellCount, {"Nфя = 100/(5*6) = 4"}},
         {ResultColumn::Package,
          {"hя = 1.5+1+13 = 15.5 мм.", "Hя = 15.5+7 = 22.5 мм.", "Lп = 22.5*4 = 90 мм.", "Нп = 110 мм.",
           "Bп = 135+2*4 = 143 мм."}},
         {ResultColumn::InnerSize,
          {"Вариант компоновки блока - 1", "Lвн =90+50+30 = 170 мм.", "Высота Hвн = Bп = 143 мм.",
           "Ширина Bвн = Hп + hз2", "Bвн = 110+30 = 140 мм."}},
         {ResultColumn::Mass,
          {"Мпп = 2470*1*135*110/1E9 = 0.0366795 кг.",
           "Mf = 0.0011*5*6+0.0366795+0.041+0.01 = 0.121 кг.",
           "Мпз = 2*2700*194*157*0.004/1E6 = 0.658 кг.", "Муг = 8E-8*2700*250 = 0.054 кг.",
           "Мкп = 2470*250*157*0.004/1E6 = 0.388 кг.", "Mк = 0.658+0.054+0.388 = 1.1 кг.",
           "M = 0.121*4+1.1 = 1.582 кг."}},
         {ResultColumn::Volume, {"V = 250*194*157/1E6 = 7.61 дм.куб."}},
         {ResultColumn::FailureIntensity, {"Lam = 1E-4*4 = 0.0004"}},
     }},
    {"scheme_3_connector_on_the_240_mm_side", 1, 2,
     {
         {ResultColumn::Nx, {"Nx = [(240-2*5-19.5)/22.5]+1 = 10"}},
         {ResultColumn::Ny, {"Ny = [(135-22.5-12.5-6.8)/12.5]+1 = 8"}},
         {ResultColumn::CellCount, {"Nфя = 100/(10*8) = 2"}},
         {ResultColumn::Package,
          {"hя = 1.5+1+13 = 15.5 мм.", "Hя = 15.5+7 = 22.5 мм.", "Lп = 22.5*2 = 45 мм.", "Нп = 135 мм.",
           "Bп = 240+2*4 = 248 мм."}},
         {ResultColumn::InnerSize,
          {"Вариант компоновки блока - 3", "Lвн =45+50+30 = 125 мм.", "Высота Hвн = Hп + hз2",
           "Hвн = 135+30 = 165 мм.", "Ширина Bвн = Bп = 248 мм."}},
         {ResultColumn::Mass,
          {"Мпп = 2470*1*240*135/1E9 = 0.080028 кг.",
           "Mf = 0.0011*10*8+0.080028+0.041+0.01 = 0.219 кг.",
           "Мпз = 2*2700*194*257*0.004/1E6 = 1.077 кг.", "Муг = 8E-8*2700*250 = 0.054 кг.",
           "Мкп = 2470*250*257*0.004/1E6 = 0.635 кг.", "Mк = 1.077+0.054+0.635 = 1.766 кг.",
           "M = 0.219*2+1.766 = 2.204 кг."}},
         {ResultColumn::Volume, {"V = 250*194*257/1E6 = 12.46 дм.куб."}},
         {ResultColumn::FailureIntensity, {"Lam = 1E-4*2 = 0.0002"}},
     }},
    // The board and its cells are those of scheme 1: only the block differs.
    {"scheme_4_connector_on_the_135_mm_side", 2, 1,
     {
         {ResultColumn::InnerSize,
          {"Вариант компоновки блока - 4", "Lвн =143+50+30 = 223 мм.", "Высота Hвн = Hп + hз2",
           "Hвн = 110+30 = 140 мм.", "Ширина Bвн = Lп = 90 мм."}},
         {ResultColumn::Mass,
          {"Мпп = 2470*1*135*110/1E9 = 0.0366795 кг.",
           "Mf = 0.0011*5*6+0.0366795+0.041+0.01 = 0.121 кг.",
           "Мпз = 2*2700*194*90.5*0.004/1E6 = 0.379 кг.", "Муг = 8E-8*2700*250 = 0.054 кг.",
           "Мкп = 2470*250*90.5*0.004/1E6 = 0.224 кг.", "Mк = 0.379+0.054+0.224 = 0.657 кг.",
           "M = 0.121*4+0.657 = 1.139 кг."}},
         {ResultColumn::Volume, {"V = 250*194*90.5/1E6 = 4.39 дм.куб."}},
     }},
    {"scheme_5_connector_on_the_170_mm_side", 2, 13,
     {
         {ResultColumn::Nx, {"Nx = [(170-2*5-19.5)/22.5]+1 = 7"}},
         {ResultColumn::Ny, {"Ny = [(200-22.5-12.5-6.8)/12.5]+1 = 13"}},
         {ResultColumn::CellCount, {"Nфя = 100/(7*13) = 2"}},
         {ResultColumn::Package,
          {"hя = 1.5+1+13 = 15.5 мм.", "Hя = 15.5+7 = 22.5 мм.", "Lп = 22.5*2 = 45 мм.", "Нп = 200 мм.",
           "Bп = 170+2*4 = 178 мм."}},
         {ResultColumn::InnerSize,
          {"Вариант компоновки блока - 5", "Lвн =200+30+50+30 = 310 мм.", "Высота Hвн = Bп = 178 мм.",
           "Ширина Bвн = Lп = 45 мм."}},
         {ResultColumn::Mass,
          {"Мпп = 2470*1*170*200/1E9 = 0.08398 кг.",
           "Mf = 0.0011*7*13+0.08398+0.041+0.01 = 0.235 кг.",
           "Мпз = 2*2700*194*57*0.004/1E6 = 0.239 кг.", "Муг = 8E-8*2700*319 = 0.069 кг.",
           "Мкп = 2470*319*57*0.004/1E6 = 0.18 кг.", "Mк = 0.239+0.069+0.18 = 0.487 кг.",
           "M = 0.235*2+0.487 = 0.958 кг."}},
         {ResultColumn::Volume, {"V = 319*194*57/1E6 = 3.53 дм.куб."}},
         {ResultColumn::FailureIntensity, {"Lam = 1E-4*2 = 0.0002"}},
     }},
};

TEST_F(EveryScheme, NumericLinesOfEveryDerivation)
{
    for (const SchemeCase& c : Cases) {
        ResetDesignStore();
        LoadEnumeratedWorkedExample(c.constructionType);
        for (const auto& [column, expected] : c.numeric) {
            const Lines lines = Explained(column, c.variant);
            // A shorter list ends the text earlier: scheme 5 has no sum for the height.
            std::vector<size_t> at = NumericLines.at(column);
            at.resize(expected.size());
            ASSERT_EQ(lines.size(), at.back()) << c.name << ", column " << column;
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(lines[at[i] - 1], expected[i]) << c.name << ", column " << column << ", line " << at[i];
        }
    }
}

} // namespace
