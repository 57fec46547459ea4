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

// A value the student typed that no block can have: it is below zero, or at
// or below the least that the computation can work with.
struct TBound {
    int32_t field;
    bool (*outOfBounds)();
};

// The fields and lists at fault, found in any order, and the first of them in
// the order of the page on screen.
template <size_t N>
class TFaults {
public:
    explicit TFaults(const std::array<int32_t, N>& pageOrder, int32_t unread) : pageOrder_(pageOrder), unread_(unread)
    {
        if (unread >= 0)
            Mark(unread);
    }
    // Whether the field's text was read on this leaving: the values of those
    // after an unreadable one are still the earlier ones.
    bool WasRead(int32_t field) const { return unread_ < 0 || field < unread_; }
    void Mark(int32_t field) { marked_[static_cast<size_t>(field)] = true; }
    void MarkIf(bool atFault, int32_t field)
    {
        if (atFault)
            Mark(field);
    }
    void CheckBounds(std::initializer_list<TBound> bounds)
    {
        for (const TBound& bound : bounds)
            MarkIf(WasRead(bound.field) && bound.outOfBounds(), bound.field);
    }
    int32_t First() const
    {
        for (const int32_t field : pageOrder_)
            if (marked_[static_cast<size_t>(field)])
                return field;
        return -1;
    }

private:
    std::array<int32_t, N> pageOrder_;
    int32_t unread_;
    std::array<bool, N> marked_{};
};

TPageCheck Refused(std::string message, int32_t unreadField, int32_t faultField)
{
    TPageCheck check;
    check.accepted = false;
    check.message = std::move(message);
    check.unreadField = unreadField;
    check.faultField = faultField;
    return check;
}

// The controls of each page in the order of the page on screen.
constexpr std::array<int32_t, TIcDataInput::PackageList + 1> kIcDataOrder{
    TIcDataInput::Count, TIcDataInput::PackageList, TIcDataInput::Mass,  TIcDataInput::SizeX,
    TIcDataInput::SizeY, TIcDataInput::PitchX,      TIcDataInput::PitchY};
constexpr std::array<int32_t, TBlockDataInput::ControlList + 1> kBlockDataOrder{
    TBlockDataInput::ConstructionList, TBlockDataInput::BoardThickness,  TBlockDataInput::CellSpacing,
    TBlockDataInput::ConnectorList,    TBlockDataInput::ConnectorMass,   TBlockDataInput::ConnectorLength,
    TBlockDataInput::ConnectorHeight,  TBlockDataInput::ConnectorWidth,  TBlockDataInput::ControlList,
    TBlockDataInput::ControlMass,      TBlockDataInput::ControlHeight,   TBlockDataInput::ControlWidth,
    TBlockDataInput::MarginX1};
constexpr std::array<int32_t, TWeightsInput::FieldCount> kWeightsOrder{TWeightsInput::Phi1, TWeightsInput::Phi2,
                                                                       TWeightsInput::Phi3, TWeightsInput::Phi8};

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
    TFaults faults(kIcDataOrder, unread);
    faults.MarkIf(input.packageRow < 0, TIcDataInput::PackageList);
    // With no IC, or a pitch that is not positive, the computation can only end
    // in a division by zero or in negative cell counts.
    faults.CheckBounds({
        {TIcDataInput::Count, [] { return IcCount < 1; }},
        {TIcDataInput::Mass, [] { return CurrentIc.Mass < 0.0L; }},
        {TIcDataInput::SizeX, [] { return CurrentIc.SizeX < 0.0L; }},
        {TIcDataInput::SizeY, [] { return CurrentIc.SizeY < 0.0L; }},
        {TIcDataInput::PitchX, [] { return CurrentIc.PitchX <= 0.0L; }},
        {TIcDataInput::PitchY, [] { return CurrentIc.PitchY <= 0.0L; }},
    });
    if (faults.First() >= 0)
        return Refused(InputTexts::kCheckInput, unread, faults.First());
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
    TFaults faults(kBlockDataOrder, unread);
    faults.MarkIf(input.construction < 0, TBlockDataInput::ConstructionList);
    faults.MarkIf(input.connector < 0, TBlockDataInput::ConnectorList);
    faults.MarkIf(input.control < 0, TBlockDataInput::ControlList);
    faults.CheckBounds({
        {TBlockDataInput::BoardThickness, [] { return BoardThickness < 0.0L; }},
        {TBlockDataInput::MarginX1, [] { return CurrentIc.MarginX < 0.0L; }},
        {TBlockDataInput::ConnectorMass, [] { return CurrentConnector.Mass < 0.0L; }},
        {TBlockDataInput::ConnectorLength, [] { return CurrentConnector.Length < 0.0L; }},
        {TBlockDataInput::ConnectorHeight, [] { return CurrentConnector.Height < 0.0L; }},
        {TBlockDataInput::ConnectorWidth, [] { return CurrentConnector.Width < 0.0L; }},
        {TBlockDataInput::ControlMass, [] { return CurrentControl.Mass < 0.0L; }},
        {TBlockDataInput::ControlHeight, [] { return CurrentControl.Height < 0.0L; }},
        {TBlockDataInput::ControlWidth, [] { return CurrentControl.Width < 0.0L; }},
    });
    // Only a spacing read on this leaving speaks for itself: one held from an
    // earlier visit says nothing of what is typed now.
    const bool spacingTooSmall = faults.WasRead(TBlockDataInput::CellSpacing) && CellSpacing < kLeastCellSpacing;
    faults.MarkIf(spacingTooSmall, TBlockDataInput::CellSpacing);
    if (faults.First() >= 0)
        return Refused(spacingTooSmall ? InputTexts::kSpacingTooSmall : InputTexts::kCheckInput, unread,
                       faults.First());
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
    // A weight below zero would reward the heavier, larger or less reliable block.
    TFaults faults(kWeightsOrder, unread);
    faults.CheckBounds({
        {TWeightsInput::Phi1, [] { return Phi1 < 0.0L; }},
        {TWeightsInput::Phi2, [] { return Phi2 < 0.0L; }},
        {TWeightsInput::Phi3, [] { return Phi3 < 0.0L; }},
        {TWeightsInput::Phi8, [] { return Phi8 < 0.0L; }},
    });
    if (faults.First() >= 0)
        return Refused(InputTexts::kCheckInput, unread, faults.First());
    try {
        EnumerateVariants();
    } catch (const EArithmeticError& error) {
        return Refused(error.what(), -1, -1);
    }
    if (VariantCount == 0) {
        TPageCheck check = Refused(InputTexts::kNoVariant, -1, -1);
        check.backToIcData = true;
        return check;
    }
    return {};
}
