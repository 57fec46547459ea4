// The block-level derivations of the inner size, the mass, the volume and the
// failure intensity.
#include "DerivationTestSupport.h"

namespace {

// Adds nothing to DesignTest; it gives these tests a suite name of their own.
class BlockDerivations : public DesignTest {};

// The three lines that open every inner-size text. Just the scheme number varies, which lets the
// tests combine this head with a tail for each scheme.
Lines InnerSizeHead(const std::string& scheme)
{
    return {"Расчёт размеров внутреннего объема блока", "", Cat("Вариант компоновки блока - ", scheme)};
}

// The head is taken by value, so appending works on a copy and the shared constant MassLegend
// stays as it is.
Lines Joined(Lines head, const Lines& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// One variant of each scheme: 1 is the worked example (package 90 x 135 x 118);
// 3 is variant 2 of construction type 1 (45 x 135 x 248); 4 and 5 are variants 1
// and 13 of construction type 2 (90 x 110 x 143 and 45 x 200 x 178). The depth of
// scheme 5 is made of the package height, and its printed sum adds up to it.
TEST_F(BlockDerivations, InnerSizeOfEachScheme)
{
    struct Case {
        int32_t scheme;
        int32_t constructionType; // 0: the worked example's own variant
        // Index into Variants, where the first variant is 1.
        int variant;
        Lines tail;
    };
    // The schemes differ in which package dimension becomes the depth, height and width. In each
    // of them the 50 and 30 go to the depth, and the further 30 goes to whichever side takes the
    // package height Hп. For scheme 1 that gives 90+50+30 = 170 and 135+30 = 165; in scheme 5 the
    // height is the depth, so all three add up there: 200+30+50+30 = 310.
    const Case cases[] = {
        {1, 0, 1, {
            "Глубина Lвн = Lп+hз3+hз4",
            Cat("Lвн =", "90", "+50+30 = ", "170", " мм."),
            Cat("Высота Hвн = Bп = ", "118", " мм."),
            "Ширина Bвн = Hп + hз2",
            Cat("Bвн = ", "135", "+30 = ", "165", " мм."),
        }},
        {3, 1, 2, {
            "Глубина Lвн = Lп+hз3+hз4",
            Cat("Lвн =", "45", "+50+30 = ", "125", " мм."),
            "Высота Hвн = Hп + hз2",
            Cat("Hвн = ", "135", "+30 = ", "165", " мм."),
            Cat("Ширина Bвн = Bп = ", "248", " мм."),
        }},
        {4, 2, 1, {
            "Глубина Lвн = Bп+hз3+hз4",
            Cat("Lвн =", "143", "+50+30 = ", "223", " мм."),
            "Высота Hвн = Hп + hз2",
            Cat("Hвн = ", "110", "+30 = ", "140", " мм."),
            Cat("Ширина Bвн = Lп = ", "90", " мм."),
        }},
        {5, 2, 13, {
            "Глубина Lвн = Hп+hз2+hз3+hз4",
            Cat("Lвн =", "200", "+30+50+30 = ", "310", " мм."),
            Cat("Высота Hвн = Bп = ", "178", " мм."),
            Cat("Ширина Bвн = Lп = ", "45", " мм."),
        }},
    };
    for (const Case& c : cases) {
        // Each case loads its own variants, so nothing of the previous case may remain.
        ResetDesignStore();
        if (c.constructionType == 0)
            LoadWorkedExampleVariant();
        else
            LoadEnumeratedWorkedExample(c.constructionType);
        // The variant numbers depend on the order of the enumeration. If that order changes, the
        // test stops here with a clear reason instead of reporting a whole text that differs.
        ASSERT_EQ(Variants[c.variant].LayoutScheme, c.scheme);
        const Lines expected = Joined(InnerSizeHead(std::to_string(c.scheme)), c.tail);
        EXPECT_EQ(Explained(ResultColumn::InnerSize, c.variant), expected) << "scheme " << c.scheme;
    }
}

TEST_F(BlockDerivations, InnerSizeOfAnUnknownSchemeStopsAfterTheSchemeLine)
{
    LoadWorkedExampleVariant();
    // Overwrites the computed scheme with 2, a number that the table of schemes above does not
    // contain. The expected text is then the head alone, without formulas or sums.
    Variants[1].LayoutScheme = 2;
    EXPECT_EQ(Explained(ResultColumn::InnerSize, 1), InnerSizeHead("2"));
}

TEST_F(BlockDerivations, InnerSizePrintsFractionsWithOneDecimal)
{
    LoadEnumeratedWorkedExample(1);
    ASSERT_EQ(Variants[3].LayoutScheme, 1); // package 67.5 x 130 x 148
    EXPECT_EQ(Explained(ResultColumn::InnerSize, 3)[4], Cat("Lвн =", "67.5", "+50+30 = ", "147.5", " мм."));
}

// The eight lines without numbers that open every mass text. The first computed line therefore has
// index 8, which the indexed checks further down rely on.
const Lines MassLegend{
    "Расчёт массы блока :", "M = Mf*Nf+Mк, где", "Mf - масса одной ФЯ, Nf - количество ФЯ в блоке ,Мк - масса корпуса блока.", "Массу одной ФЯ рассчитываем по ф-ле: Mf = Mис*Nx*Ny+Mпп+Мсоед+Мэк, где",
    "Мис - масса ИС, Nx - количесво ИС по оси X, Ny - количесво ИС по оси Y,", "Мпп - масса ПП, Мсоед - масса соединителя, Мэк - масса эл-та контроля.", "Массу ПП рассчитываем по ф-ле: Мпп = Roпп*Hпп*Lx*Ly, где", "Roпп - плотность ПП, Нпп - толщина ПП, Lx - размер ПП по оси X, Ly - размер ПП по оси Y.",
};

// The worked example: board 110 x 135, 32 ICs of 1.1 g, housing 5 (250 x 194 x 190.5).
TEST_F(BlockDerivations, MassFullTextOfTheWorkedExample)
{
    LoadWorkedExampleVariant();
    // The sums use unrounded parts, so the printed figures need not add up: 0.123*4+1.323 would be
    // 1.815, but 0.1228795*4+1.3228062 = 1.8143242 prints as 1.814. The cell mass is 0.0011*32 +
    // 0.0366795 + 0.041 + 0.01 = 0.1228795.
    const Lines expected = Joined(MassLegend, {
        Cat("Мпп = ", "2470", "*", "1", "*", "110", "*", "135", "/1E9 = ",
            "0.0366795", " кг."),
        Cat("Mf = ", "0.0011", "*", "4", "*", "8", "+", "0.0366795",
            "+", "0.041", "+", "0.01", " = ", "0.123", " кг."),
        "Массу корпуса блока рассчитываем по ф-ле: Мк = Мпз+Муг+Мкп, где",
        "Мпз - масса передней и задней стенки блока, Муг - масса 4-х уголков",
        "крепления 10х10хL толщ. 1 мм, Мкп - масса коммутационной платы.",
        "Мпз = 2*RoAl*H*B*Hпз/1E6, где ",
        "RoAl - плотность Al, Hпз - толщина стенок = 0.004 м.",
        "Здесь и далее H,B,L - высота, ширина и глубина блока соответственно.",
        Cat("Мпз = 2*2700*", "194", "*", "190.5", "*0.004/1E6 = ", "0.798", " кг."),
        "Муг = 8E-8*RoAl*L",
        Cat("Муг = 8E-8*2700*", "250", " = ", "0.054", " кг."),
        "Мкп = RoPP*L*B*Hкп/1E6, где ",
        "Нкп - толщина коммутационной платы = 0.004 м",
        Cat("Мкп = ", "2470", "*", "250", "*", "190.5", "*0.004/1E6 = ", "0.471", " кг."),
        Cat("Mк = ", "0.798", "+", "0.054", "+", "0.471", " = ", "1.323",
            " кг."),
        Cat("M = ", "0.123", "*", "4", "+", "1.323", " = ", "1.814", " кг."),
    });
    EXPECT_EQ(Explained(ResultColumn::Mass, 1), expected);
}

std::string Fixed(long double value, int precision, int decimals)
{
    return FormatNumber(value, TFloatFormat::Fixed, precision, decimals);
}

// Variant 1 of the enumeration lays the connector along the 135 mm side: the board
// mass takes Lx 135 and Ly 110. The parts are worked out here in the written order.
TEST_F(BlockDerivations, MassOfAVariantWithTheConnectorOnTheVerticalSide)
{
    LoadEnumeratedWorkedExample(1);
    const TLayoutVariant& v = Variants[1];
    // The swapped board sides below hold just for a connector on the vertical side, so the test
    // ends here if variant 1 is laid out otherwise.
    ASSERT_FALSE(v.ConnectorHorizontal);
    const auto h = static_cast<size_t>(v.HousingIndex);
    // Thickness, density, Lx and Ly, with 1E-9 turning cubic millimetres into cubic metres:
    // 2470*135*110*1E-9 = 0.0366795 kg.
    const long double board = 1.0L * 2470.0L * 135.0L * 110.0L * 1E-9L;
    // The factor 0.001 turns grams into kilograms for the ICs, the connector and the control
    // element. With 5 by 6 ICs the sum is 0.033+0.0366795+0.041+0.01 = 0.1206795.
    const long double cell = 1.1L * 0.001L * (v.Nx * v.Ny) + board + 41.0L * 0.001L + 10.0L * 0.001L;
    // 5400 is 2*2700, the density of the two walls taken together; 1E-6 turns the area from square
    // millimetres into square metres, and 0.004 is the thickness in metres.
    const long double walls = HousingH[h] * 5400.0L * HousingB[h] * 1E-6L * 0.004L;
    // 10800 is 4*2700 for the four angles. The section of each is 20 mm of strip by 1 mm, written
    // 0.02 * 0.001, and the other 0.001 turns the length into metres. Without the density the
    // factors give the 8E-8 of the printed formula.
    const long double angles = HousingL[h] * 10800.0L * 0.001L * 0.02L * 0.001L;
    const long double backplane = HousingL[h] * 2470.0L * HousingB[h] * 1E-6L * 0.004L;
    const long double housing = walls + angles + backplane;

    const Lines lines = Explained(ResultColumn::Mass, 1);
    // The checks below index up to 23, so the length has to be certain first.
    ASSERT_EQ(lines.size(), 24U);
    // Lx comes first, so 135 precedes 110, the reverse of the worked example; the product is the
    // same.
    EXPECT_EQ(lines[8], Cat("Мпп = ", "2470", "*", "1", "*", "135", "*", "110",
                            "/1E9 = ", PlainText(board), " кг."));
    EXPECT_EQ(lines[9], Cat("Mf = ", "0.0011", "*", "5", "*", "6", "+",
                            PlainText(board), "+", "0.041", "+", "0.01", " = ",
                            Fixed(cell, 7, 3), " кг."));
    EXPECT_EQ(lines[16], Cat("Мпз = 2*2700*", Fixed(HousingH[h], 10, 3), "*", Fixed(HousingB[h], 10, 3),
                             "*0.004/1E6 = ", Fixed(walls, 10, 3), " кг."));
    EXPECT_EQ(lines[18], Cat("Муг = 8E-8*2700*", Fixed(HousingL[h], 10, 3), " = ", Fixed(angles, 10, 3),
                             " кг."));
    EXPECT_EQ(lines[21], Cat("Мкп = ", "2470", "*", Fixed(HousingL[h], 10, 3), "*",
                             Fixed(HousingB[h], 10, 3), "*0.004/1E6 = ", Fixed(backplane, 10, 3), " кг."));
    EXPECT_EQ(lines[22], Cat("Mк = ", Fixed(walls, 10, 3), "+", Fixed(angles, 10, 3), "+",
                             Fixed(backplane, 10, 3), " = ", Fixed(housing, 10, 3), " кг."));
    // The cell count is 4 because 100 ICs at 30 per cell need 3.33 cells, rounded up. The total is
    // formed from the unrounded cell and housing masses and rounded once, at the end.
    EXPECT_EQ(lines[23], Cat("M = ", Fixed(cell, 10, 3), "*", "4", "+",
                             Fixed(housing, 10, 3), " = ", Fixed(4 * cell + housing, 10, 3), " кг."));
}

TEST_F(BlockDerivations, VolumeFullText)
{
    LoadWorkedExampleVariant();
    // 250*194*190.5 is 9239250 cubic millimetres, or 9.23925 after the division, and the text
    // shows it with two decimals as 9.24.
    const Lines expected{
        "Расчёт объема блока", "", "V = L*H*B/1E6 дм.куб. , где", "L - глубина блока, мм.,", "H - высота блока, мм.,", "B - ширина блока, мм.,",
        Cat("V = ", "250", "*", "194", "*", "190.5", "/1E6 = ", "9.24",
            " дм.куб."),
    };
    EXPECT_EQ(Explained(ResultColumn::Volume, 1), expected);
}

TEST_F(BlockDerivations, FailureIntensityFullText)
{
    LoadWorkedExampleVariant();
    // The only input is the number of cells, 4 in the worked example. The result 0.0004 is still
    // printed in plain form, not with an exponent.
    const Lines expected{
        "Расчёт интенсивности отказов блока", "", "Lam = 1E-4*Nf, где", "Nf - количество ФЯ в блоке, т.е. количество разъёмов.",
        Cat("Lam = 1E-4*", "4", " = ", "0.0004"),
    };
    EXPECT_EQ(Explained(ResultColumn::FailureIntensity, 1), expected);
}

} // namespace
