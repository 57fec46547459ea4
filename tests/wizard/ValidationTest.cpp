// What leaving a data page forward reads, stores and refuses, and where the
// wizard lands after a refusal.
#include <limits>

#include "WizardTestSupport.h"

namespace {

// Types texts into the data pages, presses forward and then looks at three things: the recorded
// message boxes, the current page and the global design store. The store shows how far reading
// got, because fields are stored one by one until the first that cannot be read, and list
// positions follow only once the page's numbers have passed. Most refusals keep the wizard on the
// page, while a design without variants leads back to the IC data. Tests that press forward
// repeatedly clear the recorded boxes in between, since ExpectOneRefusal accepts exactly one.
const QString kCheckInput = "Проверьте, пожалуста, правильность введенных данных.";
// Compared whole, so the doubled spaces and the order "\n\r" are part of the expectation.
const QString kSpacingTooSmall = "Для обеспечения в блоке режима естественной\n\rконвекции  "
                                 "расстояние  между  ФЯ выбирается\n\rболее 6..8 мм. ";
const QString kNoVariant = "Для блока не найдено вариантов!\nНеобходимо изменить исходные данные.";

} // namespace

class Validation : public WizardTest {
protected:
    // Needs a box record that holds nothing from earlier attempts. The ASSERT leaves only this
    // helper, so a calling test goes on with its own checks after a failure.
    void ExpectOneRefusal(const QString& text, int page)
    {
        ASSERT_EQ(Errors(), QStringList{text});
        EXPECT_EQ(fake.boxes.beepsBeforeBox, std::vector<int>{1}) << "a beep, then the box";
        EXPECT_EQ(Page(), page);
    }
    void GoToIcData() { StepForwardTo(kIcDataPage); }
    // The IC data must be typed first: with its initial texts the IC page refuses to be left.
    void GoToBlockData()
    {
        TypeIcData();
        StepForwardTo(kBlockDataPage);
    }
};

TEST_F(Validation, InitialTextsOfTheIcPageAreRefusedAfterStoringTheCount)
{
    GoToIcData();
    Next();
    ExpectOneRefusal(kCheckInput, kIcDataPage);
    // The count is the first field read and its initial text is a valid number, so it reaches the
    // store; the fields after it keep the zeros of the reset store.
    EXPECT_EQ(IcCount, 100);
    EXPECT_EQ(CurrentIc.Mass, 0.0L);
    EXPECT_EQ(CurrentIc.SizeX, 0.0L);
    EXPECT_EQ(CurrentIc.PitchY, 0.0L);
}

TEST_F(Validation, ReadingStopsAtTheFirstUnreadableField)
{
    TypeIcData();
    // Two commas make the text unreadable. SizeX, read before it, is stored as 19.5, while the
    // "30" typed for the pitch after it is not.
    ui.LyEdit->setText("6,8,1");
    ui.TxEdit->setText("30");
    GoToIcData();
    Next();
    ExpectOneRefusal(kCheckInput, kIcDataPage);
    EXPECT_EQ(CurrentIc.SizeX, 19.5L);
    EXPECT_EQ(CurrentIc.SizeY, 0.0L);
    EXPECT_EQ(CurrentIc.PitchX, 0.0L);
}

TEST_F(Validation, NoPackageChosenIsRefusedAndKeepsThePackageRow)
{
    TypeIcData();
    ui.Pak1Combo->setCurrentIndex(-1);
    // A marker value: if the refused page wrote the package row, the 7 would be gone.
    PackageIndex = 7;
    GoToIcData();
    Next();
    ExpectOneRefusal(kCheckInput, kIcDataPage);
    EXPECT_EQ(PackageIndex, 7);
    EXPECT_EQ(CurrentIc.PitchY, 12.5L) << "the numbers were all read";
}

TEST_F(Validation, PinCountsFollowTheChosenPackage)
{
    // Choosing a package refills the list of pin counts and selects its first entry.
    Choose(*ui.Pak1Combo, "2103");
    QStringList pins;
    for (int i = 0; i < ui.Nzv1Combo->count(); ++i)
        pins << ui.Nzv1Combo->itemText(i);
    EXPECT_EQ(pins, QStringList({"8", "9", "11", "12", "14", "16"}));
    EXPECT_EQ(ui.Nzv1Combo->currentText(), "8");

    TypeIcData();
    // Chosen again after TypeIcData(), so that nothing typed there can replace the choice.
    Choose(*ui.Pak1Combo, "2103");
    Choose(*ui.Nzv1Combo, "16");
    GoToIcData();
    Next();
    EXPECT_EQ(Page(), kBlockDataPage);
    // "16" is at position 5 in the pin list of 2103, whose rows start at 5, and 5 + 5 = 10.
    EXPECT_EQ(PackageIndex, 10);
}

// The second argument is the zero-based position in the pin list. It is added to the package's
// first row, so position 2 of 5122 giving 28 means that its rows begin at 26.
TEST_F(Validation, FindPackageRowCountsFromTheFirstRowOfThePackage)
{
    EXPECT_EQ(dialog.FindPackageRow("2102", 0), 0);
    EXPECT_EQ(dialog.FindPackageRow("2103", 5), 10);
    EXPECT_EQ(dialog.FindPackageRow("5122", 2), 28);
}

TEST_F(Validation, DecimalFieldsTakeACommaOrAPoint)
{
    for (const QString text : {"0,5", "0.5"}) {
        TypeIcData();
        ui.mIcEdit->setText(text);
        // The first round ends on the next page, so the tab is set back directly for the second.
        // The value 0.5 is exact in binary, which allows the comparison for equality below.
        ui.Notebook->setCurrentIndex(kIcDataPage);
        Next();
        EXPECT_EQ(Page(), kBlockDataPage) << text.toStdString();
        EXPECT_EQ(CurrentIc.Mass, 0.5L) << text.toStdString();
    }
}

TEST_F(Validation, TheNumberOfIcsIsAWholeNumber)
{
    for (const QString text : {"1,5", "1.5", "abc", ""}) {
        // Each round expects one box, so those of the round before have to go.
        fake.boxes.Forget();
        TypeIcData();
        ui.N1Edit->setText(text);
        ui.Notebook->setCurrentIndex(kIcDataPage);
        Next();
        ExpectOneRefusal(kCheckInput, kIcDataPage);
        // The count stays at the 0 of the reset store, as none of these texts is stored.
        EXPECT_EQ(IcCount, 0) << text.toStdString();
        EXPECT_EQ(CurrentIc.Mass, 0.0L) << "nothing after it is read";
    }
}

// Texts that read well as numbers but that the design cannot use. The distinction matters because
// such values do reach the store, unlike unreadable ones.
struct UnusableIcData {
    const char* name;
    const char* icCount;
    const char* pitchX;
    const char* pitchY;
};

class UnusableIcDataRefused : public Validation, public ::testing::WithParamInterface<UnusableIcData> {};

// No IC, or a pitch that is not positive, can only end in a division by zero
// or in negative cell counts later; the page refuses it at once.
TEST_P(UnusableIcDataRefused, WithTheGeneralMessageAfterStoringWhatWasRead)
{
    const UnusableIcData& data = GetParam();
    TypeIcData();
    // The rows of 2103 start at 5, so a PackageIndex of 0 afterwards shows that the choice was not
    // stored. With a package whose row is 0 the check would prove nothing.
    Choose(*ui.Pak1Combo, "2103");
    ui.N1Edit->setText(data.icCount);
    ui.TxEdit->setText(data.pitchX);
    ui.TyEdit->setText(data.pitchY);
    GoToIcData();
    Next();
    ExpectOneRefusal(kCheckInput, kIcDataPage);
    // QString's own conversions give the expected values, so the table must write decimals with a
    // point, not a comma.
    EXPECT_EQ(IcCount, QString(data.icCount).toInt());
    EXPECT_EQ(CurrentIc.PitchX, QString(data.pitchX).toDouble());
    EXPECT_EQ(CurrentIc.PitchY, QString(data.pitchY).toDouble());
    EXPECT_EQ(PackageIndex, 0) << "not updated";
}

// Each row spoils one value and leaves the others as in the worked example, so the refusal can be
// traced to that value.
INSTANTIATE_TEST_SUITE_P(IcPage, UnusableIcDataRefused,
                         ::testing::Values(UnusableIcData{"NoIc", "0", "22.5", "12.5"},
                                           UnusableIcData{"NegativeIcCount", "-5", "22.5", "12.5"},
                                           UnusableIcData{"ZeroPitchX", "100", "0", "12.5"},
                                           UnusableIcData{"NegativePitchY", "100", "22.5", "-1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lists are stored as numbers and not as texts: "Книжная" becomes 2, the construction type
// that the sketch prints as book-type.
TEST_F(Validation, BlockDataAreStoredWithTheListPositions)
{
    GoToBlockData();
    TypeBlockData();
    Choose(*ui.Type1Combo, "Книжная");
    Choose(*ui.Conn1Combo, "Каб. тканый");
    Choose(*ui.Cont1Combo, "Конт. площ.");
    // 7.3 has no exact binary form, so it reveals the precision of the stored spacing. Between 4
    // and 8 a 40-bit significand has steps of about 7.3e-12, which keeps the error under the 1e-11
    // allowed below. The other numbers are exact in binary and can be compared for equality.
    ui.rPlatesEdit->setText("7.3");
    Next();
    EXPECT_EQ(Page(), kWeightsPage);
    EXPECT_EQ(ConstructionType, 2);
    EXPECT_EQ(ConnectorType, 9);
    EXPECT_EQ(ControlType, 2);
    EXPECT_EQ(BoardThickness, 1.0L);
    EXPECT_NE(static_cast<long double>(CellSpacing), 7.3L) << "held with a 40-bit significand";
    EXPECT_NEAR(static_cast<double>(CellSpacing), 7.3, 1e-11);
    EXPECT_EQ(CurrentIc.MarginX, 5.0L);
    EXPECT_EQ(CurrentConnector.Mass, 41.0L);
    EXPECT_EQ(CurrentConnector.Length, 102.0L);
    EXPECT_EQ(CurrentConnector.Height, 9.0L);
    EXPECT_EQ(CurrentConnector.Width, 22.5L);
    EXPECT_EQ(CurrentControl.Mass, 10.0L);
    EXPECT_EQ(CurrentControl.Height, 13.0L);
    EXPECT_EQ(CurrentControl.Width, 12.5L);
}

// The expected outcome is a flag because a refusal here has just one message, the one about the
// spacing.
struct SpacingCase {
    const char* name;
    const char* spacing;
    bool accepted;
};

class Spacing : public Validation, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(Spacing, BelowSixMillimetresIsRefused)
{
    GoToBlockData();
    TypeBlockData();
    ui.rPlatesEdit->setText(GetParam().spacing);
    Next();
    if (GetParam().accepted) {
        EXPECT_EQ(Page(), kWeightsPage);
        EXPECT_TRUE(fake.boxes.shown.empty());
    } else {
        ExpectOneRefusal(kSpacingTooSmall, kBlockDataPage);
        // The spacing is judged before the list positions are written, so the construction type
        // keeps its reset value.
        EXPECT_EQ(ConstructionType, 0) << "the lists are not stored";
    }
}

// Six itself is accepted. A negative spacing counts as too small and gets the spacing message, not
// the general one.
INSTANTIATE_TEST_SUITE_P(BlockPage, Spacing,
                         ::testing::Values(SpacingCase{"FiveComma9", "5,9", false},
                                           SpacingCase{"Six", "6", true},
                                           SpacingCase{"SixPoint5", "6.5", true},
                                           SpacingCase{"Negative", "-7", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spacing held before (0 on a first visit) says nothing of the 7 typed now.
TEST_F(Validation, OnAFirstVisitAnUnreadableThicknessShowsTheGeneralMessage)
{
    GoToBlockData();
    TypeBlockData();
    ui.Hpp1Edit->setText("abc");
    Next();
    ExpectOneRefusal(kCheckInput, kBlockDataPage);
    EXPECT_EQ(static_cast<long double>(CellSpacing), 0.0L);
}

TEST_F(Validation, AnUnreadableThicknessAfterAGoodSpacingShowsTheGeneralMessage)
{
    GoToBlockData();
    TypeBlockData();
    // This first pass stores a spacing of 7. On the second, reading stops at the thickness, before
    // the new "3" is reached, so the 7 remains and the "3" does not bring up the spacing message.
    Next();
    Back();
    ui.Hpp1Edit->setText("abc");
    ui.rPlatesEdit->setText("3");
    Next();
    ExpectOneRefusal(kCheckInput, kBlockDataPage);
    EXPECT_EQ(static_cast<long double>(CellSpacing), 7.0L);
}

// A spacing beyond the range of the 40-bit real cannot be held, like a text
// that is not a number: reading stops there, and the spacing held before is
// kept but does not speak for the text typed.
TEST_F(Validation, ASpacingTooLargeToHoldCountsAsUnreadable)
{
    GoToBlockData();
    TypeBlockData();
    ui.rPlatesEdit->setText("1e39");
    Next();
    ExpectOneRefusal(kCheckInput, kBlockDataPage);
    EXPECT_EQ(static_cast<long double>(CellSpacing), 0.0L);
    EXPECT_EQ(CurrentIc.MarginX, 0.0L) << "nothing after it is read";

    // The same text again, now with a good spacing of 8 in the store. It shows that the old value
    // neither lets the page pass nor gets overwritten.
    fake.boxes.Forget();
    ui.rPlatesEdit->setText("8");
    Next();
    Back();
    ui.rPlatesEdit->setText("1e39");
    Next();
    ExpectOneRefusal(kCheckInput, kBlockDataPage);
    EXPECT_EQ(static_cast<long double>(CellSpacing), 8.0L);
}

TEST_F(Validation, AMissingConnectorOrControlElementIsRefused)
{
    for (QComboBox* list : {ui.Type1Combo, ui.Conn1Combo, ui.Cont1Combo}) {
        fake.boxes.Forget();
        // The round before ended on the block page with its numbers stored. Store and form both
        // start afresh, or the zero expected for ConnectorType and the walk through the pages
        // would depend on that round.
        ResetDesignStore();
        dialog.FormActivate();
        GoToBlockData();
        TypeBlockData();
        list->setCurrentIndex(-1);
        Next();
        ExpectOneRefusal(kCheckInput, kBlockDataPage);
        EXPECT_EQ(static_cast<long double>(CellSpacing), 7.0L) << "the numbers were all read";
        // Holds for each of the three lists, so even when only the control element is unchosen the
        // connector is not stored: the positions are written together or not at all.
        EXPECT_EQ(ConnectorType, 0) << list->objectName().toStdString();
    }
}

TEST_F(Validation, TheUnreadMarginsHaveNoEffect)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kVariantsPage);
    const int32_t count = VariantCount;
    // A copy, not a reference, because ResetDesignStore() below clears the array and the second
    // run fills it again.
    const auto first = Variants[1];

    ui.Y1Edit->setText("abc");
    ui.Y2Edit->setText("99");
    // With the store emptied, the equal results below must come from a new computation and not
    // from what the first run left.
    ResetDesignStore();
    dialog.FormActivate();
    StepForwardTo(kVariantsPage);
    EXPECT_EQ(VariantCount, count);
    EXPECT_EQ(Variants[1].Mass, first.Mass);
    EXPECT_EQ(Variants[1].BoardSizeIndex, first.BoardSizeIndex);
}

TEST_F(Validation, WeightsAreStoredAndTheVariantsComputed)
{
    TypeIcData();
    TypeBlockData();
    // The texts mix comma and point, and all four values are exact in binary, so they can be
    // compared for equality.
    ui.Phi1Edit->setText("2");
    ui.Phi2Edit->setText("0,5");
    ui.Phi3Edit->setText("0.25");
    ui.Phi8Edit->setText("7");
    StepForwardTo(kVariantsPage);
    EXPECT_EQ(Phi1, 2.0L);
    EXPECT_EQ(Phi2, 0.5L);
    EXPECT_EQ(Phi3, 0.25L);
    EXPECT_EQ(Phi8, 7.0L);
    EXPECT_GE(VariantCount, 1);
    // Entering the page of variants selects the first one and limits the number field to the
    // variants found.
    EXPECT_EQ(SketchVariant, 1);
    EXPECT_EQ(ui.VarSpin->value(), 1);
    EXPECT_EQ(ui.VarSpin->maximum(), VariantCount);
}

TEST_F(Validation, AnUnreadableWeightStaysOnTheWeightsPage)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kWeightsPage);
    ui.Phi3Edit->setText("x");
    Next();
    ExpectOneRefusal(kCheckInput, kWeightsPage);
    // The weights are read before the enumeration starts, so a refusal here leaves the count at
    // its reset value.
    EXPECT_EQ(VariantCount, 0) << "nothing computed";
}

TEST_F(Validation, NoVariantLeadsBackToTheIcPage)
{
    TypeIcData();
    TypeBlockData();
    // The IC page accepts this count; that no variant can hold so many ICs comes out only when the
    // weights page is left.
    ui.N1Edit->setText("100000");
    StepForwardTo(kWeightsPage);
    Next();
    ExpectOneRefusal(kNoVariant, kIcDataPage);
    EXPECT_TRUE(ui.PriorBtn->isEnabled());
    EXPECT_EQ(WithoutMnemonic(ui.NextBtn->text()), " Далее >");
    EXPECT_EQ(VariantCount, 0);

    // Correcting the count alone must be enough to reach the variants, so the failed attempt may
    // leave nothing behind that blocks the next one.
    fake.boxes.Forget();
    ui.N1Edit->setText("100");
    StepForwardTo(kVariantsPage);
    EXPECT_TRUE(fake.boxes.shown.empty());
}

// The same weight text goes into Phi1, Phi2 and Phi3. One of the two inputs causes the failure and
// the other stays harmless.
struct ArithmeticCase {
    const char* name;
    const char* pitchX;
    const char* weight;
    EArithmeticError::Kind kind;
};

class ArithmeticFailure : public Validation, public ::testing::WithParamInterface<ArithmeticCase> {};

// The enumeration may fail arithmetically on inputs every page accepts; the
// wizard names the error and stays usable on the weights page.
TEST_P(ArithmeticFailure, IsShownAndTheWeightsPageStaysUsable)
{
    const ArithmeticCase& data = GetParam();
    TypeIcData();
    TypeBlockData();
    ui.TxEdit->setText(data.pitchX);
    for (QLineEdit* weight : {ui.Phi1Edit, ui.Phi2Edit, ui.Phi3Edit})
        weight->setText(data.weight);
    StepForwardTo(kWeightsPage);
    Next();
    // The expected text is built from the error kind, so the case checks which arithmetic error
    // was reported and not only that there was one.
    ExpectOneRefusal(QString::fromUtf8(EArithmeticError(data.kind).what()), kWeightsPage);
    EXPECT_TRUE(ui.NextBtn->isEnabled());
    EXPECT_TRUE(ui.PriorBtn->isEnabled());

    fake.boxes.Forget();
    // Both inputs are put right, whichever caused the failure, so one body serves all cases.
    ui.TxEdit->setText("22.5");
    for (QLineEdit* weight : {ui.Phi1Edit, ui.Phi2Edit, ui.Phi3Edit})
        weight->setText("1");
    // Two steps back lead from the weights to the IC page. The corrected pitch is stored only when
    // that page is left forward again.
    Back();
    Back();
    StepForwardTo(kVariantsPage);
    EXPECT_TRUE(fake.boxes.shown.empty());
}

// A pitch of 1e-30 gives a number of ICs along X that no int can hold. 1e4932 lies just under the
// limit of the 80-bit extended format, about 1.19e4932, so it can still be read as a weight, but
// the quality index computed with it overflows.
INSTANTIATE_TEST_SUITE_P(
    Enumeration, ArithmeticFailure,
    ::testing::Values(ArithmeticCase{"IcCountAlongXOutOfRange", "1e-30", "1", EArithmeticError::Kind::IntRange},
                      ArithmeticCase{"QualityIndexOverflows", "22.5", "1e4932", EArithmeticError::Kind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Validation, LeavingTheVariantsFindsTheBestOne)
{
    TypeIcData();
    TypeBlockData();
    StepForwardTo(kVariantsPage);
    // The value held until the search has run; it is not the number of a variant found.
    EXPECT_EQ(BestVariant, 1000);
    Next();
    EXPECT_EQ(Page(), kClosingPage);
    // Fatal, because the loop uses BestVariant as an index.
    ASSERT_GE(BestVariant, 1);
    // The best variant is the one with the lowest quality index; ties are allowed.
    for (int k = 1; k <= VariantCount; ++k)
        EXPECT_GE(Variants[static_cast<size_t>(k)].QualityIndex, Variants[static_cast<size_t>(BestVariant)].QualityIndex);
}
