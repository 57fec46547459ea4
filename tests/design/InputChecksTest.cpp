// The checks of the three input pages, without the wizard: what each reports of
// a refusal, which the wizard and the teacher's tool both act on.
#include "DesignTestSupport.h"
#include "design/InputChecks.h"

namespace {

class InputChecksTest : public DesignTest {};

// A block data page the checks accept (not the worked example's figures).
TBlockDataInput AcceptableBlockData()
{
    TBlockDataInput input;
    input.texts = {"1", "7", "2.5", "6.8", "102", "9", "5", "12", "22.5", "12.5"};
    input.construction = 0;
    input.connector = 0;
    input.control = 0;
    return input;
}

TEST_F(InputChecksTest, ReadingStopsAtTheFirstUnreadableTextAndNamesIt)
{
    TIcDataInput input;
    input.texts = {"40", "1.5", "x", "7", "22.5", "12.5"};
    input.packageRow = 3;
    const TPageCheck check = CheckIcData(input);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, InputTexts::kCheckInput);
    EXPECT_EQ(check.unreadField, TIcDataInput::SizeX);
    // Read before the refusal, so stored; the choice is not.
    EXPECT_EQ(IcCount, 40);
    EXPECT_EQ(CurrentIc.Mass, 1.5L);
    EXPECT_EQ(PackageIndex, 0);
}

TEST_F(InputChecksTest, AnAcceptedPageStoresItsChoices)
{
    TIcDataInput ic;
    ic.texts = {"100", "1", "19.5", "6.8", "22.5", "12.5"};
    ic.packageRow = 5;
    EXPECT_TRUE(CheckIcData(ic).accepted);
    EXPECT_EQ(PackageIndex, 5);

    TBlockDataInput block = AcceptableBlockData();
    block.construction = 1;
    block.connector = 2;
    block.control = 1;
    const TPageCheck check = CheckBlockData(block);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.unreadField, -1);
    EXPECT_EQ(ConstructionType, 2);
    EXPECT_EQ(ConnectorType, 3);
    EXPECT_EQ(ControlType, 2);
}

TEST_F(InputChecksTest, AListWithoutChoiceRefusesThePageWithNoFieldAtFault)
{
    TBlockDataInput block = AcceptableBlockData();
    block.connector = -1;
    const TPageCheck check = CheckBlockData(block);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, InputTexts::kCheckInput);
    EXPECT_EQ(check.unreadField, -1);
    EXPECT_EQ(ConnectorType, 0);
}

// A size that cannot be is refused once the page has been read: what was read
// stays stored, and the choices are not taken.
TEST_F(InputChecksTest, ANegativeValueIsStoredButRefusesThePageAndNamesItsField)
{
    TIcDataInput ic;
    ic.texts = {"100", "1", "19.5", "-6.8", "22.5", "12.5"};
    ic.packageRow = 5;
    const TPageCheck icCheck = CheckIcData(ic);
    EXPECT_FALSE(icCheck.accepted);
    EXPECT_EQ(icCheck.message, InputTexts::kCheckInput);
    EXPECT_EQ(icCheck.unreadField, -1);
    EXPECT_EQ(icCheck.faultField, TIcDataInput::SizeY);
    EXPECT_EQ(CurrentIc.SizeY, -6.8L);
    EXPECT_EQ(CurrentIc.PitchY, 12.5L);
    EXPECT_EQ(PackageIndex, 0);

    TBlockDataInput block = AcceptableBlockData();
    block.texts[TBlockDataInput::ControlMass] = "-12";
    block.construction = 1;
    const TPageCheck blockCheck = CheckBlockData(block);
    EXPECT_FALSE(blockCheck.accepted);
    EXPECT_EQ(blockCheck.faultField, TBlockDataInput::ControlMass);
    EXPECT_EQ(CurrentControl.Width, 12.5L);
    EXPECT_EQ(ConstructionType, 0);

    TWeightsInput weights;
    weights.texts = {"1", "1", "-1", "1"};
    const TPageCheck weightsCheck = CheckWeights(weights);
    EXPECT_FALSE(weightsCheck.accepted);
    EXPECT_EQ(weightsCheck.faultField, TWeightsInput::Phi3);
    EXPECT_EQ(VariantCount, 0) << "nothing enumerated";
}

// Only a spacing read on this leaving says the spacing is too small.
TEST_F(InputChecksTest, TheSpacingMessageSpeaksOnlyForASpacingReadNow)
{
    TBlockDataInput block = AcceptableBlockData();
    block.texts[TBlockDataInput::BoardThickness] = "x";
    ASSERT_LT(static_cast<long double>(CellSpacing), 6.0L);
    TPageCheck check = CheckBlockData(block);
    EXPECT_EQ(check.message, InputTexts::kCheckInput);
    EXPECT_EQ(check.faultField, TBlockDataInput::BoardThickness);

    block = AcceptableBlockData();
    block.texts[TBlockDataInput::CellSpacing] = "5.9";
    block.texts[TBlockDataInput::ConnectorMass] = "x";
    check = CheckBlockData(block);
    EXPECT_EQ(check.message, InputTexts::kSpacingTooSmall);
    EXPECT_EQ(check.unreadField, TBlockDataInput::ConnectorMass);
    EXPECT_EQ(check.faultField, TBlockDataInput::CellSpacing);
}

TEST_F(InputChecksTest, NoVariantSendsTheStudentBackToTheIcData)
{
    LoadWorkedExample();
    IcCount = 100000;
    TWeightsInput weights;
    weights.texts = {"1", "1", "1", "1"};
    const TPageCheck check = CheckWeights(weights);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, InputTexts::kNoVariant);
    EXPECT_TRUE(check.backToIcData);
}

} // namespace
