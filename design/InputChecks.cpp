#include "InputChecks.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include "Maindef.h"

namespace {

// Below this spacing, in mm, natural convection between the cells fails.
constexpr long double kLeastCellSpacing = 6.0L;

// Stores the value of a typed text; throws EConvertError when it cannot be read.
using TStoreText = std::function<void(const std::string& text)>;

TStoreText IntoWholeNumber(int32_t& target)
{
    return [&target](const std::string& text) { target = ParseWholeNumber(text); };
}

TStoreText IntoDecimal(long double& target)
{
    return [&target](const std::string& text) { target = ParseDecimal(text); };
}

// A value too large for the 40-bit real cannot be held, so its text counts as unreadable.
TStoreText IntoDecimal(TReal40& target)
{
    return [&target](const std::string& text) {
        const long double value = ParseDecimal(text);
        try {
            target = value;
        } catch (const EArithmeticError&) {
            throw EConvertError(text);
        }
    };
}

// The position of the first text that could not be read, or -1.
template <size_t N>
int32_t ReadInOrder(const std::array<std::string, N>& texts, std::initializer_list<TStoreText> stores)
{
    int32_t field = 0;
    for (const TStoreText& store : stores) {
        try {
            store(texts[static_cast<size_t>(field)]);
        } catch (const EConvertError&) {
            return field;
        }
        ++field;
    }
    return -1;
}

TPageCheck Refused(std::string message, int32_t unreadField)
{
    TPageCheck check;
    check.accepted = false;
    check.message = std::move(message);
    check.unreadField = unreadField;
    return check;
}

// With no IC, or a pitch that is not positive, the computation can only end in
// a division by zero or in negative cell counts.
bool IcDataUsable()
{
    return IcCount >= 1 && CurrentIc.PitchX > 0.0L && CurrentIc.PitchY > 0.0L;
}

} // namespace

TPageCheck CheckIcData(const TIcDataInput& input)
{
    const int32_t unread = ReadInOrder(input.texts, {
                                                        IntoWholeNumber(IcCount),
                                                        IntoDecimal(CurrentIc.Mass),
                                                        IntoDecimal(CurrentIc.SizeX),
                                                        IntoDecimal(CurrentIc.SizeY),
                                                        IntoDecimal(CurrentIc.PitchX),
                                                        IntoDecimal(CurrentIc.PitchY),
                                                    });
    if (unread >= 0 || input.packageRow < 0 || !IcDataUsable())
        return Refused(InputTexts::kCheckInput, unread);
    PackageIndex = input.packageRow;
    return {};
}

TPageCheck CheckBlockData(const TBlockDataInput& input)
{
    const int32_t unread = ReadInOrder(input.texts, {
                                                        IntoDecimal(BoardThickness),
                                                        IntoDecimal(CellSpacing),
                                                        IntoDecimal(CurrentIc.MarginX),
                                                        IntoDecimal(CurrentConnector.Mass),
                                                        IntoDecimal(CurrentConnector.Length),
                                                        IntoDecimal(CurrentConnector.Height),
                                                        IntoDecimal(CurrentConnector.Width),
                                                        IntoDecimal(CurrentControl.Mass),
                                                        IntoDecimal(CurrentControl.Height),
                                                        IntoDecimal(CurrentControl.Width),
                                                    });
    // Checked whatever happened before: the spacing held from an earlier visit
    // counts when this reading stopped short of it.
    if (CellSpacing < kLeastCellSpacing)
        return Refused(InputTexts::kSpacingTooSmall, unread);
    if (unread >= 0 || input.construction < 0 || input.connector < 0 || input.control < 0)
        return Refused(InputTexts::kCheckInput, unread);
    ConstructionType = input.construction + 1;
    ConnectorType = input.connector + 1;
    ControlType = input.control + 1;
    return {};
}

TPageCheck CheckWeights(const TWeightsInput& input)
{
    const int32_t unread = ReadInOrder(input.texts, {
                                                        IntoDecimal(Phi1),
                                                        IntoDecimal(Phi2),
                                                        IntoDecimal(Phi3),
                                                        IntoDecimal(Phi8),
                                                    });
    if (unread >= 0)
        return Refused(InputTexts::kCheckInput, unread);
    try {
        EnumerateVariants();
    } catch (const EArithmeticError& error) {
        return Refused(error.what(), -1);
    }
    if (VariantCount == 0) {
        TPageCheck check = Refused(InputTexts::kNoVariant, -1);
        check.backToIcData = true;
        return check;
    }
    return {};
}
