// The calculation window on the offscreen platform: its settings, its showing and
// hiding, and the text it holds.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRawFont>
#include <QTest>

#include "explanations/CalculationBoard.h"
#include "DerivationTestSupport.h"

namespace {

// The tests drive one calculation board through its public calls and compare the text it holds
// with the lines the derivation code gives for the same table cell. The fixture fills the design
// store, shows a bare main window and makes the board as its child, so each test begins with a
// board that exists but has not been shown. Visibility is checked twice, on the widget and in the
// shared flag CalcWindowShown, because the two have to change together. Closing has to leave the
// object alive, since later steps use the same board again.
const QString Caption = QStringLiteral("Окно вычислений");

class CalcBoardTest : public DesignTest {
protected:
    void SetUp() override
    {
        DesignTest::SetUp();
        LoadEnumeratedWorkedExample(1);
        mainWindow_.show();
        board_ = new TCalcBoard(&mainWindow_);
    }

    void TearDown() override
    {
        // The board is a heap child of mainWindow_, whose destructor would free it only after the
        // base TearDown has run. Deleting it here detaches it from the parent first. Had the board
        // already gone, the QPointer would be null and the delete would do nothing.
        delete board_.data();
        DesignTest::TearDown();
    }

    // Looks the text area up by object name on each call, so it gives null until the board has
    // made one.
    QPlainTextEdit* Memo() const { return board_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")); }

    void Explain(int column, int row)
    {
        // The window is shown before the text is written, so a second call also covers writing
        // into a window that is already visible.
        board_->ShowForDerivation();
        board_->ExplainCell(column, row, ResultCellFor);
    }

    // Puts newlines between the lines and none after the last, the form in which Text() returns
    // them. The strings are read as UTF-8, which keeps the Cyrillic letters whole.
    static QString Joined(const Lines& lines)
    {
        QStringList text;
        for (const std::string& line : lines)
            text << QString::fromStdString(line);
        return text.join(QLatin1Char('\n'));
    }

    QWidget mainWindow_;
    // Turns null by itself when the board is destroyed, which lets a test tell a hidden board from
    // a deleted one.
    QPointer<TCalcBoard> board_;
};

TEST_F(CalcBoardTest, StartsHiddenAsAToolWindowOfTheMainWindow)
{
    EXPECT_FALSE(board_->isVisible());
    EXPECT_FALSE(CalcWindowShown);
    EXPECT_EQ(board_->windowTitle(), Caption);
    EXPECT_TRUE(board_->isWindow());
    EXPECT_EQ(board_->parentWidget(), &mainWindow_);
    const Qt::WindowFlags flags = board_->windowFlags();
    // The window type is a value spread over several low bits, so it is masked out and compared
    // whole; testing for single bits could also match another type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(CalcBoardTest, TextAreaIsAReadOnlyMonospacedPage)
{
    // Made when first needed, so that the program starts sooner.
    EXPECT_EQ(Memo(), nullptr);
    // Text() has to answer with an empty string even while there is no text area to ask.
    EXPECT_EQ(board_->Text(), QString());
    board_->ShowForDerivation();
    QPlainTextEdit* memo = Memo();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    // Checked apart from read-only, because selecting and copying with the keys depends on this
    // flag.
    EXPECT_TRUE(memo->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->accessibleName(), Caption);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(memo->font().pixelSize(), 12);
    // QFontInfo describes the font really matched, while QFont holds only the request, so a silent
    // substitution shows up here.
    const QFontInfo resolved(memo->font());
    EXPECT_TRUE(resolved.fixedPitch()) << resolved.family().toStdString();
    EXPECT_EQ(resolved.family(), QStringLiteral("Liberation Mono"));
    // The derivations are Russian: the font itself must carry the Cyrillic letters,
    // a fallback font would break the columns.
    const QRawFont raw = QRawFont::fromFont(memo->font());
    // ё and № lie outside the unbroken Unicode run from А to я, so a font may have the plain
    // alphabet and still lack them.
    for (const char16_t letter : {u'Ж', u'ё', u'я', u'№'})
        EXPECT_TRUE(raw.supportsCharacter(QChar(letter))) << int(letter);
}

TEST_F(CalcBoardTest, FirstShowingPlacesAndActivatesTheWindow)
{
    board_->ShowForDerivation();
    // Activation arrives through the event queue, so the active window is read only after the
    // events are handled.
    QApplication::processEvents();
    EXPECT_TRUE(board_->isVisible());
    EXPECT_TRUE(CalcWindowShown);
    EXPECT_EQ(board_->frameGeometry(), QRect(QPoint(162, 237), QSize(470, 198)));
    EXPECT_EQ(QApplication::activeWindow(), board_.data());
    // The text area fills the window.
    EXPECT_EQ(Memo()->geometry(), board_->rect());
}

// The states of the window from one double-click, close request or derivation to
// the next.
TEST_F(CalcBoardTest, ShowsReplacesHidesAndShowsAgain)
{
    Explain(ResultColumn::Nx, 1);
    EXPECT_TRUE(board_->isVisible());
    EXPECT_EQ(board_->Text(), Joined(Explained(ResultColumn::Nx, 1)));

    Explain(ResultColumn::Mass, 2);
    EXPECT_TRUE(CalcWindowShown);
    EXPECT_EQ(board_->Text(), Joined(Explained(ResultColumn::Mass, 2)));

    board_->RequestClose();
    EXPECT_FALSE(board_->isVisible());
    EXPECT_FALSE(CalcWindowShown);
    ASSERT_FALSE(board_.isNull());
    EXPECT_EQ(board_->Text(), Joined(Explained(ResultColumn::Mass, 2))) << "the text stays while hidden";

    Explain(ResultColumn::Variant, 3);
    EXPECT_TRUE(board_->isVisible());
    EXPECT_TRUE(CalcWindowShown);
    // Row 3 is a real variant, yet the Mass text of the step before must go: a cell without a
    // derivation clears the area.
    EXPECT_TRUE(board_->Text().isEmpty()) << "the variant number has no derivation";

    Explain(ResultColumn::Quality, 0);
    EXPECT_TRUE(board_->Text().isEmpty()) << "the heading row names no variant";
}

TEST_F(CalcBoardTest, CloseBoxHidesInsteadOfClosing)
{
    Explain(ResultColumn::Volume, 1);
    // A QCloseEvent starts out accepted, so finding it refused proves that the board itself turned
    // it down.
    QCloseEvent closeBox;
    QApplication::sendEvent(board_.data(), &closeBox);
    EXPECT_FALSE(closeBox.isAccepted());
    EXPECT_FALSE(board_->isVisible());
    EXPECT_FALSE(CalcWindowShown);

    Explain(ResultColumn::Volume, 1);
    // close() returns false when the widget refuses the event; the board still has to be hidden
    // afterwards.
    EXPECT_FALSE(board_->close());
    EXPECT_FALSE(board_->isVisible());
    EXPECT_FALSE(CalcWindowShown);
    ASSERT_FALSE(board_.isNull());
}

TEST_F(CalcBoardTest, KeepsThePlaceAndSizeTheUserGaveIt)
{
    board_->ShowForDerivation();
    // Differs in place and size from the first showing, so a board that placed itself afresh would
    // be noticed.
    const QRect userGeometry(QPoint(40, 60), QSize(520, 260));
    board_->setGeometry(userGeometry);
    board_->RequestClose();
    board_->ShowForDerivation();
    EXPECT_EQ(board_->geometry(), userGeometry);

    // A derivation into the shown window leaves it where it is.
    const QRect moved(QPoint(90, 30), QSize(480, 210));
    board_->setGeometry(moved);
    Explain(ResultColumn::Ny, 1);
    EXPECT_EQ(board_->geometry(), moved);
}

// The keys reach the text area the way the student presses them: through the
// focus the shown window gives it, shortcut handling included.
TEST_F(CalcBoardTest, TextCanBeSelectedAndCopiedButNotChanged)
{
    Explain(ResultColumn::CellCount, 1);
    QApplication::processEvents();
    const QString text = board_->Text();
    ASSERT_EQ(QApplication::focusWidget(), Memo());
    // Emptied first, so that text left from earlier cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    // Ctrl+A has left the whole text selected, so a single accepted letter would replace all of
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(board_->Text(), text);
}

// A screen reader finds the text area by its name and reads the derivation from it.
TEST_F(CalcBoardTest, ScreenReaderReadsTheDerivation)
{
    Explain(ResultColumn::Quality, 2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Memo());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), Caption);
    EXPECT_TRUE(accessible->state().readOnly);
    QAccessibleTextInterface* textInterface = accessible->textInterface();
    ASSERT_NE(textInterface, nullptr);
    // The end offset is exclusive, so the character count reaches the last character.
    const QString read = textInterface->text(0, textInterface->characterCount());
    EXPECT_EQ(read, Joined(Explained(ResultColumn::Quality, 2)));
}

TEST_F(CalcBoardTest, AppendsEveryLineEmptyOnesIncluded)
{
    board_->ClearCalcWindow();
    board_->AppendCalcLine(QString());
    board_->AppendCalcLine(QStringLiteral("a"));
    board_->AppendCalcLine(QString());
    // Three lines give two newlines. Code that took an empty text to mean "no lines yet" would
    // lose the first line and give "a\n".
    EXPECT_EQ(board_->Text(), QStringLiteral("\na\n"));
    board_->ClearCalcWindow();
    EXPECT_TRUE(board_->Text().isEmpty());
    board_->AppendCalcLine(QStringLiteral("b"));
    EXPECT_EQ(board_->Text(), QStringLiteral("b"));
}

} // namespace
