// The worked example on the formulas page holds as printed: every equation,
// recomputed from the numbers it shows, gives the number it ends with; a value
// written after "≈" is the rounding of what precedes it, one after "=" is that
// value itself.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "help/HelpPages.h"

namespace {

// Reads the printed arithmetic of the example: numbers (1E-4 included), + − · /,
// parentheses and [ ] for the whole part. Anything else (a name) reads as nothing.
class TPrintedExpression {
public:
    explicit TPrintedExpression(const QString& text) : text_(text.simplified()) {}

    // A recursive descent: Sum calls Product, Product calls Factor, and Factor calls Sum again
    // inside brackets, all moving the shared position at_. The text must be used up to its end, so
    // "250 mm" reads as nothing and not as 250.
    std::optional<double> Value()
    {
        at_ = 0;
        std::optional<double> value = Sum();
        Blanks();
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void Blanks()
    {
        while (at_ < text_.size() && text_[at_] == QLatin1Char(' '))
            ++at_;
    }
    bool Take(QChar c)
    {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    std::optional<double> Sum()
    {
        std::optional<double> value = Product();
        // Terms are taken from left to right: 135 − 2·5 − 19.5 gives 125 and then 105.5. A term
        // that cannot be read empties the value, which ends the loop and passes the failure up.
        while (value) {
            if (Take(QLatin1Char('+'))) {
                const auto term = Product();
                value = term ? std::optional(*value + *term) : std::nullopt;
            } else if (Take(QChar(0x2212)) || Take(QLatin1Char('-'))) {
                const auto term = Product();
                value = term ? std::optional(*value - *term) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> Product()
    {
        std::optional<double> value = Factor();
        // Division and multiplication rank equally and also run from left to right, so a product
        // meant as a divisor needs parentheses, as in 100/(5·6).
        while (value) {
            if (Take(QChar(0x00B7))) {
                const auto factor = Factor();
                value = factor ? std::optional(*value * *factor) : std::nullopt;
            } else if (Take(QLatin1Char('/'))) {
                const auto factor = Factor();
                value = factor ? std::optional(*value / *factor) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> Factor()
    {
        if (Take(QLatin1Char('('))) {
            const auto value = Sum();
            return value && Take(QLatin1Char(')')) ? value : std::nullopt;
        }
        // Square brackets round down: [105.5/22.5] is [4.688...], that is 4. A missing closing
        // bracket makes the whole factor unreadable.
        if (Take(QLatin1Char('['))) {
            const auto value = Sum();
            return value && Take(QLatin1Char(']')) ? std::optional(std::floor(*value)) : std::nullopt;
        }
        Blanks();
        // \G ties the match to the current position. Without it the search would skip over a name
        // and take a later number, reading "M·4" as 4. No sign is accepted before the digits, so a
        // leading minus reads as nothing.
        static const QRegularExpression number(QStringLiteral("\\G\\d+(\\.\\d+)?(E[-+]?\\d+)?"));
        const QRegularExpressionMatch match = number.match(text_, at_);
        if (!match.hasMatch())
            return std::nullopt;
        at_ += match.capturedLength();
        return match.captured().toDouble();
    }

    QString text_;
    qsizetype at_ = 0;
};

int DecimalsOf(const QString& number)
{
    // "3.33" has its point at 1 and a size of 4, which gives 2 decimals. An exponent would be
    // counted as decimals, so the caller first makes sure that the text is a plain number.
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
}

// What is wrong with one printed equation; empty when it holds.
QString FaultOf(const QString& equation)
{
    // A relation counts only with a space on both sides. In a chain each side is compared with its
    // neighbour, so n relations give n + 1 sides.
    static const QRegularExpression relation(QStringLiteral(" (=|≈|≤|>) "));
    QStringList sides;
    QStringList relations;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : relation.globalMatch(equation)) {
        sides << equation.mid(from, match.capturedStart() - from);
        relations << match.captured(1);
        from = match.capturedEnd();
    }
    sides << equation.mid(from);
    if (relations.isEmpty())
        return QStringLiteral("no relation in it");
    for (qsizetype i = 0; i < relations.size(); ++i) {
        const std::optional<double> left = TPrintedExpression(sides[i]).Value();
        const std::optional<double> right = TPrintedExpression(sides[i + 1]).Value();
        // In "L = 250 > 170" the first relation is skipped because of the name, and 250 > 170 is
        // still checked.
        if (!left || !right)
            continue; // a name on either side
        const QString& how = relations[i];
        // For "=" the gap may be 1e-9, scaled up for results above 1. That absorbs floating-point
        // noise but no printed rounding: 100/(5·6) = 3.33 misses by 0.0033.
        const double gap = std::fabs(*left - *right);
        // For "≈" the gap may be half a unit of the last printed decimal, 0.005 for 3.33. A gap of
        // practically zero is refused, since 68.2/12.5 is exactly 5.456 and calls for "=". The
        // right side must be one plain number, not an expression.
        bool holds = true;
        if (how == QStringLiteral("="))
            holds = gap <= 1e-9 * std::fmax(1.0, std::fabs(*right));
        else if (how == QStringLiteral("≤"))
            holds = *left <= *right;
        else if (how == QStringLiteral(">"))
            holds = *left > *right;
        else // ≈: a number rounded to its printed decimals, and not the exact value
            holds = QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)?$")).match(sides[i + 1].trimmed()).hasMatch() &&
                    gap <= 0.5 * std::pow(10.0, -DecimalsOf(sides[i + 1].trimmed())) * (1 + 1e-9) && gap > 1e-12;
        if (!holds)
            return QStringLiteral("%1 %2 %3 does not hold (%4 against %5)")
                .arg(sides[i], how, sides[i + 1])
                .arg(*left, 0, 'g', 12)
                .arg(*right, 0, 'g', 12);
    }
    return {};
}

QString ExampleSection()
{
    const QString page = HelpPageHtml(QStringLiteral("formulas.html"));
    const qsizetype start = page.indexOf(QStringLiteral("<a name=\"example\">"));
    // The section runs from the anchor to the end of the page, so equations printed after the
    // example are checked too. A missing anchor gives an empty string, which the tests assert
    // against.
    return start < 0 ? QString() : page.mid(start);
}

QString PlainText(QString html)
{
    // Tags are removed before the entities are decoded; in the other order a decoded "<" would
    // open a false tag and swallow the text up to the next ">".
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
}

// The dot does not match a line break here, so an equation has to stand on one source line to be
// found. One that is split stays in the table's text, where the last test looks for leftover
// signs.
const QRegularExpression kEquation(QStringLiteral("<span class=\"eq\">(.*?)</span>"));

struct TEquationCase {
    const char* equation;
    bool holds;
};

TEST(WorkedExample, TheCheckOfAPrintedEquationTellsRightFromWrong)
{
    // The false cases cover rounded inputs (0.121·4 + 1.100 is 1.584, not 1.582), the wrong sign
    // for an exact or a rounded value, an expression after "≈", a wrong whole part and a broken
    // limit.
    const TEquationCase cases[] = {
        {"M = 0.1206795·4 + 1.0996828 = 1.5824008", true},
        {"M = 0.121·4 + 1.100 = 1.582", false},
        {"100/(5·6) ≈ 3.33", true},
        {"100/(5·6) = 3.33", false},
        {"68.2/12.5 ≈ 5.456", false},
        {"1.582/2.236 + 7.61/12.46 ≈ 0.7077 + 0.6109", false},
        {"Nx = [(135 − 2·5 − 19.5)/22.5] + 1 = [105.5/22.5] + 1 = 4 + 1 = 5", true},
        {"Nx = [4.69] + 1 = 6", false},
        {"L = 250 > 170", true},
        {"102 ≤ 100", false},
    };
    for (const TEquationCase& c : cases)
        EXPECT_EQ(FaultOf(QString::fromUtf8(c.equation)).isEmpty(), c.holds) << c.equation;
}

TEST(WorkedExample, EveryPrintedEquationHoldsWithItsPrintedNumbers)
{
    const QString section = ExampleSection();
    ASSERT_FALSE(section.isEmpty());
    int equations = 0;
    for (const QRegularExpressionMatch& match : kEquation.globalMatch(section)) {
        const QString equation = PlainText(match.captured(1));
        EXPECT_EQ(FaultOf(equation).toStdString(), "") << equation.toStdString();
        ++equations;
    }
    // With no match the loop would pass without checking anything, so at least one equation is
    // required.
    EXPECT_GT(equations, 0);
}

// The data above the table are given, not worked out.
TEST(WorkedExample, NoEquationOfTheTableStandsOutsideTheChecked)
{
    const QString section = ExampleSection();
    const qsizetype table = section.indexOf(QStringLiteral("<table"));
    ASSERT_GE(table, 0);
    QString rest = section.mid(table);
    // The equations are cut out while their span tags are still there to find them by. PlainText
    // then drops the remaining tags together with the "=" of their attributes, so a sign that is
    // left belongs to visible text.
    rest.remove(kEquation);
    const QString text = PlainText(rest);
    EXPECT_FALSE(text.contains(QLatin1Char('='))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("≈"))) << text.toStdString();
}

} // namespace
