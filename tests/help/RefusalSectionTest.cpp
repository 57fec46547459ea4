// The help's table of what each wizard page refuses says what the page checks
// do: every field and condition it lists is refused with the message it gives
// (and its edge is accepted), and every check of the pages is listed; the
// arithmetic messages it names are those a student can meet.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

#include "design/InputChecks.h"
#include "design/Maindef.h"
#include "help/HelpPages.h"

namespace {

// The inputs of the three pages: the first entry of every list and the
// catalogue's values of the first package, connector and control element.
struct TPages {
    TIcDataInput ic;
    TBlockDataInput block;
    TWeightsInput weights;

    // The texts are positional: Put overwrites them by field number, so their order here must
    // agree with those numbers. The starting values must pass all three checks, because the tests
    // spoil one or a few fields and pin the refusal on those. Connector and control values come
    // from index 1 of their tables and the package from index 0, while the list rows are 0
    // throughout.
    TPages()
    {
        const TIcPackage& p = PackageTable[0];
        const TConnector& c = ConnectorTable[1];
        const TControlElement& e = ControlElementTable[1];
        ic = {{"100", PlainText(p.Mass), PlainText(p.SizeX), PlainText(p.SizeY), PlainText(p.PitchX),
               PlainText(p.PitchY)},
              0};
        block = {{"1", "7", PlainText(p.MarginX), PlainText(c.Mass), PlainText(c.Length), PlainText(c.Height),
                  PlainText(c.Width), PlainText(e.Mass), PlainText(e.Height), PlainText(e.Width)},
                 0,
                 0,
                 0};
        weights = {{"1", "1", "1", "1"}};
    }

    // The check of the first page refused, leaving the pages forward in turn.
    TPageCheck LeaveForward(int& step) const
    {
        // Each check receives just its own page, yet a pitch typed on step 3 can be refused on
        // step 5, so earlier pages reach later checks through state kept outside this struct.
        // Resetting first keeps one walk from depending on the walk before it.
        ResetDesignStore();
        // The step is written before its check runs, so after a refusal it names the page that
        // refused. It is also 5 after a full pass, so a caller has to read accepted as well.
        step = 3;
        TPageCheck check = CheckIcData(ic);
        if (!check.accepted)
            return check;
        step = 4;
        check = CheckBlockData(block);
        if (!check.accepted)
            return check;
        step = 5;
        return CheckWeights(weights);
    }
};

// A field's text or a list's choice on a step: "" for a list leaves it unchosen.
void Put(TPages& pages, int step, int32_t field, const std::string& text)
{
    if (step == 3) {
        // A list field stands for a row choice, not for a place in texts, so it is sorted out
        // before the indexing below. Any non-empty text, such as the "x" in kRows, picks row 0; an
        // empty one gives -1.
        if (field == TIcDataInput::PackageList)
            pages.ic.packageRow = text.empty() ? -1 : 0;
        else
            pages.ic.texts[static_cast<size_t>(field)] = text;
    } else if (step == 4) {
        int32_t* list = field == TBlockDataInput::ConstructionList ? &pages.block.construction
                        : field == TBlockDataInput::ConnectorList  ? &pages.block.connector
                        : field == TBlockDataInput::ControlList    ? &pages.block.control
                                                                   : nullptr;
        // A null pointer here means that the field is a text box, where an empty string is stored
        // as typed instead of meaning "unchosen".
        if (list != nullptr)
            *list = text.empty() ? -1 : 0;
        else
            pages.block.texts[static_cast<size_t>(field)] = text;
    } else {
        pages.weights.texts[static_cast<size_t>(field)] = text;
    }
}

const std::string kCheck = InputTexts::kCheckInput;
// The help's cells have their whitespace simplified before they are compared, so this message is
// brought to the same form. kCheck is used as it stands and therefore must already be free of line
// breaks and double spaces.
const std::string kSpacing = QString::fromUtf8(InputTexts::kSpacingTooSmall).simplified().toStdString();

struct TRefusalRow {
    int step;
    const char* field;     // as the help names it
    const char* condition; // as the help states it
    int32_t input;
    const char* refused;
    const char* accepted; // the edge that passes
    const std::string& message;
};

// Field and condition must match the help letter for letter, since both end up in a set
// comparison. Two fields of step 3 share PackageList, so one unchosen list stands behind both
// lines. Where zero itself is refused, as for the pitches, the accepted value is an ordinary one;
// elsewhere it is the limit, as 6 against 5.99 for the spacing.
const TRefusalRow kRows[] = {
    {3, "Количество ИС в блоке", "меньше 1", TIcDataInput::Count, "0", "1", kCheck},
    {3, "Тип корпуса ИС", "ничего не выбрано", TIcDataInput::PackageList, "", "x", kCheck},
    {3, "Число задейств. выводов", "ничего не выбрано", TIcDataInput::PackageList, "", "x", kCheck},
    {3, "Масса одной ИС", "меньше 0", TIcDataInput::Mass, "-0.001", "0", kCheck},
    {3, "Размер ИС по оси X", "меньше 0", TIcDataInput::SizeX, "-1", "0", kCheck},
    {3, "Размер ИС по оси Y", "меньше 0", TIcDataInput::SizeY, "-1", "0", kCheck},
    {3, "Шаг установки ИС по оси X", "0 и меньше", TIcDataInput::PitchX, "0", "22.5", kCheck},
    {3, "Шаг установки ИС по оси Y", "0 и меньше", TIcDataInput::PitchY, "-1", "12.5", kCheck},
    {4, "Тип конструкции", "ничего не выбрано", TBlockDataInput::ConstructionList, "", "x", kCheck},
    {4, "Соединитель: Тип", "ничего не выбрано", TBlockDataInput::ConnectorList, "", "x", kCheck},
    {4, "Элемент контроля: Тип", "ничего не выбрано", TBlockDataInput::ControlList, "", "x", kCheck},
    {4, "Толщина печатной платы", "меньше 0", TBlockDataInput::BoardThickness, "-1", "0", kCheck},
    {4, "Соединитель: Масса", "меньше 0", TBlockDataInput::ConnectorMass, "-1", "0", kCheck},
    {4, "Соединитель: Длина", "меньше 0", TBlockDataInput::ConnectorLength, "-1", "0", kCheck},
    {4, "Соединитель: Высота", "меньше 0", TBlockDataInput::ConnectorHeight, "-1", "0", kCheck},
    {4, "Соединитель: Ширина", "меньше 0", TBlockDataInput::ConnectorWidth, "-1", "0", kCheck},
    {4, "Элемент контроля: Масса", "меньше 0", TBlockDataInput::ControlMass, "-1", "0", kCheck},
    {4, "Элемент контроля: Высота", "меньше 0", TBlockDataInput::ControlHeight, "-1", "0", kCheck},
    {4, "Элемент контроля: Ширина", "меньше 0", TBlockDataInput::ControlWidth, "-1", "0", kCheck},
    {4, "Краевые поля: X1 (X2)", "меньше 0", TBlockDataInput::MarginX1, "-1", "0", kCheck},
    {4, "Расстояние между ФЯ", "меньше 6", TBlockDataInput::CellSpacing, "5.99", "6", kSpacing},
    {5, "φ1", "меньше 0", TWeightsInput::Phi1, "-1", "0", kCheck},
    {5, "φ2", "меньше 0", TWeightsInput::Phi2, "-1", "0", kCheck},
    {5, "φ3", "меньше 0", TWeightsInput::Phi3, "-1", "0", kCheck},
    {5, "φ8", "меньше 0", TWeightsInput::Phi8, "-1", "0", kCheck},
};

struct THelpRow {
    std::string step, field, condition, message;
    // The defaulted comparison supplies both the ordering std::set needs and the equality
    // EXPECT_EQ uses. It covers all four strings, so a difference in the message alone makes two
    // distinct rows.
    auto operator<=>(const THelpRow&) const = default;
};

QString CellText(const QString& html)
{
    QString text = html;
    // Tags go before the entity is decoded, so a decoded ">" cannot be taken for the end of a tag.
    // For example, "<b>a</b> &gt; 0" becomes "a > 0".
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).simplified();
}

// The rows of the refusal table, one for each field a row lists.
std::set<THelpRow> HelpRows()
{
    const QString page = HelpPageHtml(QStringLiteral("guide.html"));
    const qsizetype section = page.indexOf(QStringLiteral("name=\"refusals\""));
    const qsizetype start = page.indexOf(QStringLiteral("<table"), section);
    // The cut runs from the first table after the refusals anchor to that table's end, so other
    // tables of the guide are left out.
    const QString table = page.mid(start, page.indexOf(QStringLiteral("</table>"), start) - start);
    // The pattern wants bare tr and td tags, so a heading row made of th cells is passed over. The
    // dot also matches line breaks, which lets a cell run over several source lines.
    static const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td></tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    std::set<THelpRow> rows;
    // A field cell reading "A; B" gives two rows that share step, condition and message. The
    // separator is a semicolon with one space, and identical rows merge in the set.
    for (const QRegularExpressionMatch& match : row.globalMatch(table))
        for (const QString& field : CellText(match.captured(2)).split(QStringLiteral("; ")))
            rows.insert({CellText(match.captured(1)).toStdString(), field.toStdString(),
                         CellText(match.captured(3)).toStdString(), CellText(match.captured(4)).toStdString()});
    return rows;
}

TEST(RefusalSection, EveryRowIsRefusedOnItsStepWithItsMessageAndItsEdgePasses)
{
    for (const TRefusalRow& row : kRows) {
        SCOPED_TRACE(row.field);
        // Fresh pages for every row leave one spoiled field at a time, so a refusal can be traced
        // to it.
        TPages pages;
        Put(pages, row.step, row.input, row.refused);
        int step = 0;
        const TPageCheck refused = pages.LeaveForward(step);
        EXPECT_FALSE(refused.accepted);
        // The page that owns the field has to refuse it; a refusal that comes a page later fails
        // here even if its message is right.
        EXPECT_EQ(step, row.step);
        EXPECT_EQ(QString::fromStdString(refused.message).simplified().toStdString(), row.message);
        EXPECT_EQ(refused.faultField, row.input);
        // The same field is overwritten, which returns the pages to a good state. The edge value
        // then has to get through all three checks, not just that of its own page.
        Put(pages, row.step, row.input, row.accepted);
        EXPECT_TRUE(pages.LeaveForward(step).accepted) << row.accepted;
    }
}

TEST(RefusalSection, TheHelpListsEveryCheckAndNoOther)
{
    std::set<THelpRow> checked;
    for (const TRefusalRow& row : kRows)
        checked.insert({std::to_string(row.step), row.field, row.condition, row.message});
    // The comparison works both ways: a row missing from the help and a row the help has in excess
    // both fail. It sees only kRows and the help, so a check added to a page needs a line in each.
    std::set<THelpRow> listed = HelpRows();
    // The first row speaks of every field that is read as a number.
    const auto any = std::find_if(listed.begin(), listed.end(), [](const THelpRow& r) { return r.step == "3, 4, 5"; });
    ASSERT_NE(any, listed.end());
    EXPECT_EQ(any->message, kCheck);
    // The joint row has no single step and so no counterpart in kRows; it is checked by itself and
    // taken out before the sets are compared. The assertion above must come first, because end()
    // can be neither read nor erased.
    listed.erase(any);
    EXPECT_EQ(listed, checked);
}

TEST(RefusalSection, AnUnreadableTextIsRefusedOnEveryStep)
{
    const std::pair<int, int32_t> fields[] = {{3, TIcDataInput::Count}, {3, TIcDataInput::PitchY},
                                              {4, TBlockDataInput::CellSpacing}, {5, TWeightsInput::Phi8}};
    for (const auto& [onStep, field] : fields) {
        // Three ways to be unreadable: nothing typed, a word, and a number with a second point.
        for (const char* text : {"", "сто", "1.5.1"}) {
            TPages pages;
            Put(pages, onStep, field, text);
            int step = 0;
            const TPageCheck check = pages.LeaveForward(step);
            EXPECT_EQ(step, onStep);
            EXPECT_EQ(check.message, kCheck) << text;
        }
    }
    TPages pages;
    // The starting "100" is accepted, so it is the decimal part that makes this text refused.
    Put(pages, 3, TIcDataInput::Count, "100.0");
    int step = 0;
    EXPECT_EQ(pages.LeaveForward(step).message, kCheck) << "a count is a whole number";
}

struct TArithmeticCase {
    int step;
    int32_t field;
    const char* text;
};

// Each message the help names comes on leaving step 5 with such a value.
TEST(RefusalSection, TheArithmeticMessagesInTheHelpAreThoseAStudentCanMeet)
{
    const QString page = HelpPageHtml(QStringLiteral("guide.html"));
    // These values are positive, so their own pages let them through and the failure appears on
    // leaving step 5. 1E4932 lies below the 80-bit long double limit of about 1.19E4932, so one
    // weight of that size fits there, but two added together do not.
    const TArithmeticCase cases[] = {
        {3, TIcDataInput::PitchX, "1E-30"},
        {3, TIcDataInput::PitchY, "1e-10"},
        {4, TBlockDataInput::BoardThickness, "1.1E4932"},
        {4, TBlockDataInput::MarginX1, "1.1E4932"},
        {4, TBlockDataInput::ConnectorHeight, "1.1E4932"},
        {5, TWeightsInput::Phi1, "1E4932"},
    };
    for (const TArithmeticCase& c : cases) {
        TPages pages;
        Put(pages, c.step, c.field, c.text);
        if (c.step == 5) // the weights overflow only in their sum
            for (const int32_t weight : {TWeightsInput::Phi2, TWeightsInput::Phi3})
                Put(pages, 5, weight, c.text);
        int step = 0;
        const TPageCheck check = pages.LeaveForward(step);
        ASSERT_FALSE(check.accepted) << c.text;
        EXPECT_EQ(step, 5);
        // Unlike the lack of a variant, tested below, an arithmetic failure does not ask for a
        // return to step 3.
        EXPECT_FALSE(check.backToIcData);
        // The message must fill the first cell of a row exactly as the check returns it, with no
        // markup or added spaces inside.
        EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>") + QString::fromStdString(check.message) +
                                  QStringLiteral("</td>")))
            << check.message;
    }
    EXPECT_FALSE(page.contains(QStringLiteral("Деление на ноль"))) << "a zero divisor is refused on its page";
}

TEST(RefusalSection, NoVariantTakesTheStudentBackToStep3)
{
    TPages pages;
    // Both values are accepted by their own pages, zero being allowed for the length; it is the
    // whole design that yields no variant. This refusal therefore sets backToIcData.
    Put(pages, 4, TBlockDataInput::ConnectorLength, "0");
    Put(pages, 3, TIcDataInput::SizeX, "1000");
    int step = 0;
    const TPageCheck check = pages.LeaveForward(step);
    EXPECT_EQ(check.message, InputTexts::kNoVariant);
    EXPECT_TRUE(check.backToIcData);
    const QString page = HelpPageHtml(QStringLiteral("guide.html"));
    EXPECT_TRUE(page.contains(QString::fromUtf8(InputTexts::kNoVariant).simplified()));
    EXPECT_TRUE(page.contains(QStringLiteral("мастер возвращается на шаг 3")));
}

} // namespace
