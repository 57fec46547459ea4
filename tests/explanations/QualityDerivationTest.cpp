// The derivation of the complex quality index: two matrices over all variants,
// right-aligned in fields of 10 characters after a two-character row number, and
// the weighted sum of the chosen variant.
#include "DerivationTestSupport.h"

#include <algorithm>

namespace {

// The tests compare the lines of the quality derivation with text laid out by hand, first for the
// enumerated worked example and then for values written straight into the store. The first matrix
// quotes the results table through a cell text source, while the second formats NormalizedValues
// itself. The closing line multiplies the chosen variant's normalised values by Phi1, Phi2 and
// Phi3 and ends with its quality index. Both matrices run over VariantCount rows whichever variant
// is chosen, so the store must be filled before a derivation is asked for.
class QualityDerivation : public DesignTest {};

// Gives at most four decimals and drops trailing zeros: a value of 1 becomes "1" and two fifths
// become "0.4".
std::string F4(long double value)
{
    return FormatNumber(value, TFloatFormat::Fixed, 10, 4);
}

// The normalised matrix row as the store holds it, laid out by hand.
std::string NormalizedRow(int r)
{
    // Pads the number to two characters, so 9 becomes " 9" and 10 stays "10".
    std::string line = r < 10 ? " " + std::to_string(r) : std::to_string(r);
    for (int j = 1; j <= 3; ++j) {
        const std::string text = F4(NormalizedValues[r][j]);
        // The min keeps the unsigned subtraction from wrapping when the text is longer than the
        // field. "0.125" gets five blanks; an 11-character text gets none and loses its last
        // character.
        line += std::string(10 - std::min<size_t>(text.size(), 10), ' ') + text.substr(0, 10);
    }
    return line;
}

// The thirteen variants of the worked example's inputs; variant 10 is the best.
TEST_F(QualityDerivation, FullTextForTheWorkedExample)
{
    LoadEnumeratedWorkedExample(1);
    // The literal rows below hold for exactly these 13 variants, so the test stops here if the
    // enumeration gives another number.
    ASSERT_EQ(VariantCount, 13);
    ASSERT_EQ(BestVariant, 10);
    Lines expected{
        "Расчет комплексного показателя качества конструкции блока",
        "",
        "Матрица показателей для каждого варианта:",
        "№     Масса     Объём  инт.отказов",
        " 1      1.58      7.61    0.0004",
        " 2       2.2     12.46    0.0002",
        " 3      1.74      9.24    0.0003",
        " 4      1.79      9.24    0.0003",
        " 5      2.21     12.46    0.0002",
        " 6      2.17     12.46    0.0002",
        " 7      1.41      6.01    0.0005",
        " 8      1.53      7.61    0.0003",
        " 9      1.57      7.61    0.0003",
        "10      1.66      9.24    0.0002",
        "11      1.69      9.24    0.0002",
        "12      1.71      9.24    0.0002",
        "13      2.24     12.46    0.0002",
        "",
        "Матрица нормированных параметров:",
        "№     Масса     Объём  инт.отказов",
    };
    for (int r = 1; r <= VariantCount; ++r)
        expected.push_back(NormalizedRow(r));
    expected.push_back("");
    expected.push_back("Определение комплексного показателя качества:");
    // The terms can be checked from the first matrix, each value divided by the largest in its
    // column: 1.66/2.24 and 9.24/12.46 are both near 0.741, and 0.0002/0.0005 is 0.4, which
    // together make about 1.88.
    expected.push_back(Cat("K = ", F4(NormalizedValues[10][1]), "*", "1", " + ",
                           F4(NormalizedValues[10][2]), "*", "1", " + ", "0.4",
                           "*", "1", " = ", "1.8824"));
    EXPECT_EQ(Explained(ResultColumn::Quality, 10), expected);
}

// The heaviest variant (13) has 1 in the mass column, and so does the largest
// volume; the most cells (variant 7) give 1 in the failure-intensity column.
TEST_F(QualityDerivation, NormalisedMatrixOfTheWorkedExample)
{
    LoadEnumeratedWorkedExample(1);
    const Lines lines = Explained(ResultColumn::Quality, 13);
    // Four opening lines, 13 rows, three lines between the matrices, 13 rows and three closing
    // lines make 36. The normalised row of variant r is therefore lines[20 + r - 1].
    ASSERT_EQ(lines.size(), 4U + 13U + 3U + 13U + 3U);
    EXPECT_EQ(lines[20 + 12], "13         1         1       0.4");
    // Two characters of row number and two fields of 10 put the third field at offset 22. These
    // rows are plain ASCII, so bytes and characters agree.
    EXPECT_EQ(lines[20 + 6].substr(22), "         1");
    // Variant 1 has 0.0004 against the largest 0.0005, hence 0.8.
    EXPECT_EQ(lines[20 + 0].substr(22), "       0.8");
    EXPECT_EQ(lines.back(), Cat("K = ", "1", "*", "1", " + ", "1", "*",
                                "1", " + ", "0.4", "*", "1", " = ", "2.4"));
}

// The best variant's index line ends with the least value of the index column.
TEST_F(QualityDerivation, BestVariantEndsWithTheLeastIndex)
{
    for (const int32_t constructionType : {1, 2}) {
        // Clears what the previous construction type left, so that each pass enumerates from a
        // fresh store.
        ResetDesignStore();
        LoadEnumeratedWorkedExample(constructionType);
        std::string least;
        double leastValue = 1e30;
        for (int r = 1; r <= VariantCount; ++r) {
            const std::string text = ResultCellFor(ResultColumn::Quality, r);
            // Compares the values as the table shows them, and keeps the text so that the ending
            // can be matched letter for letter.
            if (std::stod(text) < leastValue) {
                leastValue = std::stod(text);
                least = text;
            }
        }
        const std::string last = Explained(ResultColumn::Quality, BestVariant).back();
        // The leading " = " makes the match cover the whole result and not just its last digits.
        const std::string ending = " = " + least;
        ASSERT_GE(last.size(), ending.size());
        EXPECT_EQ(last.substr(last.size() - ending.size()), ending) << "construction type " << constructionType;
    }
}

// Twelve variants built by hand: the row numbers take two characters, a text of
// 10 characters or more stands without a blank, and a normalised text is cut to 10.
class TwelveVariants : public QualityDerivation {
protected:
    void SetUp() override
    {
        QualityDerivation::SetUp();
        VariantCount = 12;
        for (int r = 1; r <= VariantCount; ++r) {
            Variants[r].Mass = r * 1.25L;
            // The table shows the volume a thousand times larger, so 0.001 in the store reads as
            // 1.
            Variants[r].Volume = r * 0.001L;
            Variants[r].FailureIntensity = r * 1E-4L;
            for (int j = 1; j <= 3; ++j)
                NormalizedValues[r][j] = r * 0.0625L;
        }
        // Eleven characters, one more than the field: the first matrix prints it whole, straight
        // after the row number.
        Variants[12].Mass = 12345678.25L;
        // Here the texts are cut: "-12345.6789" ends as "-12345.678", and the volume beside it as
        // "1234567.89".
        NormalizedValues[12][1] = -12345.6789L;
        NormalizedValues[12][2] = 1234567.891L;
        // Matches the weighted sum for row 3, 0.1875*2 + 0.1875*0.5 + 0.1875*0 = 0.46875, printed
        // as 0.4688. It is stored by hand because the derivation quotes the index and does not add
        // the terms up.
        Variants[3].QualityIndex = 0.46875L;
        Phi1 = 2.0L;
        Phi2 = 0.5L;
        // A zero weight still has its term written out, as "*0".
        Phi3 = 0.0L;
    }
};

TEST_F(TwelveVariants, FullText)
{
    const Lines expected{
        "Расчет комплексного показателя качества конструкции блока",
        "",
        "Матрица показателей для каждого варианта:",
        "№     Масса     Объём  инт.отказов",
        " 1      1.25         1    0.0001",
        " 2       2.5         2    0.0002",
        " 3      3.75         3    0.0003",
        " 4         5         4    0.0004",
        " 5      6.25         5    0.0005",
        " 6       7.5         6    0.0006",
        " 7      8.75         7    0.0007",
        " 8        10         8    0.0008",
        " 9     11.25         9    0.0009",
        "10      12.5        10     0.001",
        "11     13.75        11    0.0011",
        "1212345678.25        12    0.0012",
        "",
        "Матрица нормированных параметров:",
        "№     Масса     Объём  инт.отказов",
        " 1    0.0625    0.0625    0.0625",
        " 2     0.125     0.125     0.125",
        " 3    0.1875    0.1875    0.1875",
        " 4      0.25      0.25      0.25",
        " 5    0.3125    0.3125    0.3125",
        " 6     0.375     0.375     0.375",
        " 7    0.4375    0.4375    0.4375",
        " 8       0.5       0.5       0.5",
        " 9    0.5625    0.5625    0.5625",
        "10     0.625     0.625     0.625",
        "11    0.6875    0.6875    0.6875",
        "12-12345.6781234567.89      0.75",
        "",
        "Определение комплексного показателя качества:",
        Cat("K = ", "0.1875", "*", "2", " + ", "0.1875", "*", "0.5",
            " + ", "0.1875", "*", "0", " = ", "0.4688"),
    };
    EXPECT_EQ(Explained(ResultColumn::Quality, 3), expected);
}

// The fields are counted in characters: a Cyrillic text takes one place a letter.
TEST_F(TwelveVariants, FieldsCountCharactersNotBytes)
{
    // Stands in for the results table, so the first matrix can be fed any text; the other rows get
    // a plain "0".
    const Lines lines = Explained(ResultColumn::Quality, 1, [](int column, int row) -> std::string {
        if (row != 1)
            return "0";
        switch (column) {
        case ResultColumn::Mass:
            return "\u0442\u0435\u0441\u0442"; // four letters, eight bytes
        case ResultColumn::Volume:
            return "\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439"; // ten letters
        default:
            return "x";
        }
    });
    ASSERT_GE(lines.size(), 5U);
    // Four letters leave six blanks, where counting their eight bytes would leave two. The
    // ten-letter text fills its field and follows with no gap.
    EXPECT_EQ(lines[4], " 1      \u0442\u0435\u0441\u0442\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439"
                        "         x");
}

TEST_F(TwelveVariants, NoVariantsLeaveTheMatricesEmpty)
{
    VariantCount = 0;
    Lines lines;
    // Called directly, because the way through ExplainColumn writes nothing for a row past the
    // last variant, which row 1 is here. The closing line still takes row 1 from the arrays, and
    // its result is the stored index 0, not the 0.15625 its terms would give.
    ExplainQuality([&lines](const std::string& line) { lines.push_back(line); }, ResultCellFor, 1);
    const Lines expected{
        "Расчет комплексного показателя качества конструкции блока", "", "Матрица показателей для каждого варианта:", "№     Масса     Объём  инт.отказов", "", "Матрица нормированных параметров:", "№     Масса     Объём  инт.отказов", "",
        "Определение комплексного показателя качества:",
        Cat("K = ", "0.0625", "*", "2", " + ", "0.0625", "*", "0.5",
            " + ", "0.0625", "*", "0", " = ", "0"),
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
