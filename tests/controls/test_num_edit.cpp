#include "tests/controls/GuiTestEnvironment.h"

#include "controls/NumberFormat.h"
#include "controls/TNumEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <cfloat>
#include <vector>

using controls::NumberFormat;
using controls::TNumEdit;
using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the refusals instead of sounding them.
class CountingNumEdit : public TNumEdit
{
public:
    using TNumEdit::TNumEdit;
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// A key as the clerk presses it: a character, or a key with modifiers.
struct Key
{
    char character = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Key typed(char c)
{
    return {c};
}
const Key backspace{0, Qt::Key_Backspace};
const Key home{0, Qt::Key_Home};
const Key selectAll{0, Qt::Key_A, Qt::ControlModifier};
const Key copy{0, Qt::Key_C, Qt::ControlModifier};
const Key paste{0, Qt::Key_V, Qt::ControlModifier};

std::vector<Key> typedAll(const char* text)
{
    std::vector<Key> keys;
    for (; *text; ++text)
        keys.push_back(typed(*text));
    return keys;
}

void press(QWidget* w, const Key& k)
{
    if (k.character)
        QTest::keyClick(w, k.character, k.modifiers);
    else
        QTest::keyClick(w, k.key, k.modifiers);
}

// Two code fields in a window, the first one focused.
class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        first = new CountingNumEdit(&window);
        first->setObjectName(QStringLiteral("nEdit1"));
        second = new CountingNumEdit(&window);
        second->setObjectName(QStringLiteral("nEdit2"));
        layout->addWidget(first);
        layout->addWidget(second);
        // Wide enough for every digit the number can hold.
        window.resize(500, window.sizeHint().height());
        ASSERT_TRUE(showActive(window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
    }

    QWidget window;
    CountingNumEdit* first = nullptr;
    CountingNumEdit* second = nullptr;
};

// --- typing ------------------------------------------------------------------

struct TypingCase
{
    const char* name;
    int decimals;
    QString text;
    int caret; // -1: the whole text selected
    std::vector<Key> keys;
    QString expectedText;
    int expectedCaret; // -1: not checked
    int beeps;
    double expectedValue;
};

class Typing : public NumEditTest, public ::testing::WithParamInterface<TypingCase>
{
};

TEST_P(Typing, FollowsTheCodeFieldRules)
{
    const TypingCase& c = GetParam();
    first->setDecimals(c.decimals);
    first->setText(c.text);
    if (c.caret < 0)
        first->selectAll();
    else
        first->setCursorPosition(c.caret);

    for (const Key& k : c.keys)
        press(first, k);

    EXPECT_EQ(first->text(), c.expectedText);
    if (c.expectedCaret >= 0) {
        EXPECT_EQ(first->cursorPosition(), c.expectedCaret);
    }
    EXPECT_EQ(first->beeps, c.beeps);
    EXPECT_DOUBLE_EQ(double(first->value()), c.expectedValue);
}

const TypingCase typingCases[] = {
    {"FullStopBecomesComma", 2, u"12"_s, 2, {typed('.')}, u"12,"_s, 3, 0, 12},
    {"SeparatorRefusedWithoutDecimals", 0, u"12"_s, 2, {typed(',')}, u"12"_s, 2, 1, 12},
    {"LetterRefused", 0, u"12"_s, 1, {typed('a'), typed(' ')}, u"12"_s, 1, 2, 12},
    {"MinusMakesNegativeAndShiftsCaret", 0, u"15"_s, 1, {typed('-')}, u"-15"_s, 2, 0, -15},
    {"MinusTwiceGivesThePositiveBack", 0, u"15"_s, 2, typedAll("--"), u"15"_s, 2, 0, 15},
    {"MinusOnZeroChangesNothing", 0, u"0"_s, 1, {typed('-')}, u"0"_s, 1, 0, 0},
    {"MinusReplacesWholeSelection", 0, u"15"_s, -1, {typed('-')}, u"-"_s, 1, 0, 0},
    {"DigitBeforeMinusRefused", 0, u"-15"_s, 0, {typed('7')}, u"-15"_s, 0, 1, -15},
    {"DigitAfterFullDecimalsRefused", 2, u"12,34"_s, 5, {typed('5')}, u"12,34"_s, 5, 1, 12.34},
    {"DigitAmongFullDecimalsTakesLastPlace",
     2,
     u"12,34"_s,
     4,
     {typed('9')},
     u"12,39"_s,
     5,
     0,
     12.39},
    {"BackspaceAtEndDeletesLastDecimal", 2, u"12,34"_s, 5, {backspace}, u"12,3"_s, 4, 0, 12.3},
    {"BackspaceAmongDecimalsDeletesOne", 2, u"12,34"_s, 4, {backspace}, u"12,4"_s, 3, 0, 12.4},
    {"SeparatorCutsWhatExceedsDecimals", 2, u"123456"_s, 2, {typed(',')}, u"12,34"_s, 3, 0, 12.34},
    {"SecondSeparatorMovesIntoDecimals", 2, u"12,3"_s, 1, {typed(',')}, u"12,3"_s, 3, 0, 12.3},
    {"TypingReplacesWholeSelection", 2, u"15,00"_s, -1, typedAll("7,5"), u"7,5"_s, 3, 0, 7.5},
    // Copying must never change the field, even with the caret among full decimals.
    {"CopyAmongFullDecimalsChangesNothing", 2, u"12,34"_s, 4, {copy}, u"12,34"_s, 4, 0, 12.34},
    // A minus alone is still a sign: a digit may only follow it.
    {"DigitBeforeALoneMinusRefused", 0, u"15"_s, -1, {typed('-'), home, typed('1')}, u"-"_s, 0, 1, 0},
    // A long double holds 18 digits exactly; the 19th and 20th are refused.
    {"NineteenthDigitRefused", 0, u""_s, 0, typedAll("99999999999999999999"),
     u"999999999999999999"_s, 18, 2, 999999999999999999.0},
    {"DecimalsCountAmongTheDigits", 2, u"12345678901234567"_s, 17, typedAll(",55"),
     u"12345678901234567,5"_s, 19, 1, 12345678901234567.5},
    {"LeadingZerosAreNoDigits", 0, u"0"_s, 1, typedAll("123456789012345678"),
     u"0123456789012345678"_s, 19, 0, 123456789012345678.0},
    {"CtrlASelectsTheWholeNumber", 2, u"12,34"_s, 2, {selectAll, typed('5')}, u"5"_s, 1, 0, 5},
};

INSTANTIATE_TEST_SUITE_P(NumEdit, Typing, ::testing::ValuesIn(typingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the field and coming back writes the value in fixed format: that
// must never change it, whatever the clerk typed.
struct RoundTripCase
{
    const char* name;
    int decimals;
    const char* typedText;
};

class FocusRoundTrip : public NumEditTest, public ::testing::WithParamInterface<RoundTripCase>
{
};

TEST_P(FocusRoundTrip, KeepsTheValue)
{
    first->setDecimals(GetParam().decimals);
    first->selectAll();
    QTest::keyClicks(first, QString::fromLatin1(GetParam().typedText));
    const long double typedValue = first->value();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(first, Qt::Key_Tab);
        ASSERT_TRUE(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Backtab);
        ASSERT_TRUE(first->hasFocus());
        EXPECT_EQ(first->value(), typedValue) << first->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumEdit, FocusRoundTrip,
    ::testing::Values(RoundTripCase{"EighteenNines", 0, "999999999999999999"},
                      RoundTripCase{"TwentyNines", 0, "99999999999999999999"},
                      RoundTripCase{"TwentyFourDigitCode", 0, "123456789012345678901234"},
                      RoundTripCase{"LongWithDecimals", 2, "1234567890123456,78"},
                      RoundTripCase{"NegativeFraction", 6, "-0,000001"},
                      RoundTripCase{"ThirdOfSomething", 6, "333333333333,333333"}),
    [](const auto& info) { return std::string(info.param.name); });

// A field does not scroll: in a code field as wide as the report window's
// the digits stop where the field ends, and what it holds is what it shows.
TEST_F(NumEditTest, TypingStopsWhenTheVisibleWidthIsFull)
{
    first->setFixedWidth(68);
    first->selectAll();
    QTest::keyClicks(first, u"1234567890123456"_s);
    const QString held = first->text();
    ASSERT_FALSE(held.isEmpty());
    EXPECT_LT(held.size(), 16) << held.toStdString();
    EXPECT_EQ(first->beeps, 16 - int(held.size()));
    EXPECT_EQ(held, u"1234567890123456"_s.left(held.size()));
    EXPECT_EQ(first->cursorPosition(), held.size());
    EXPECT_LT(first->fontMetrics().horizontalAdvance(held), first->width());
    // Room made by deleting takes a digit again.
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClicks(first, u"9"_s);
    EXPECT_EQ(first->text(), held.chopped(1) + u'9');
}

TEST_F(NumEditTest, AValueTooLongForTheFieldSurvivesTheFocus)
{
    first->setDecimals(2);
    first->setValue(1.5e25L);
    const long double before = first->value();
    EXPECT_EQ(before, 1.5e25L);
    second->setFocus();
    first->setFocus();
    EXPECT_EQ(first->value(), before);
}

// A paste passes no typing rule: what it would make of the number is
// checked, and held to the field's decimals and width as typing is.
TEST_F(NumEditTest, PasteRefusedWhenTheNumberCouldNotHoldIt)
{
    struct Case
    {
        QString text;
        int caret;
        QString clipboard;
        bool refused;
        int decimals = 0;
        int width = 0; // the field's own when 0
    };
    const Case cases[] = {
        {u""_s, 0, u"123456789012345678901234"_s, true},
        {u"-15"_s, 0, u"5"_s, true},
        {u"15"_s, 2, u"-3"_s, true},
        // A code field would show 8 and bind 7.9.
        {u""_s, 0, u"7,9"_s, true},
        {u"25000"_s, 5, u",9"_s, true},
        {u""_s, 0, u"7,0"_s, false},
        {u""_s, 0, u"1,239"_s, true, 2},
        {u"1,2"_s, 3, u"39"_s, true, 2},
        {u""_s, 0, u"1,23"_s, false, 2},
        // Wider than the field: more digits than the clerk sees.
        {u""_s, 0, u"1234567890123456"_s, true, 0, 68},
        {u""_s, 0, u"1234"_s, false, 0, 68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        first->setMinimumWidth(0);
        first->setMaximumWidth(QWIDGETSIZE_MAX);
        if (c.width > 0)
            first->setFixedWidth(c.width);
        first->setDecimals(c.decimals);
        first->setText(c.text);
        first->setCursorPosition(c.caret);
        first->beeps = 0;
        QGuiApplication::clipboard()->setText(c.clipboard);
        press(first, paste);
        const QString pasted = c.text.left(c.caret) + c.clipboard + c.text.mid(c.caret);
        EXPECT_EQ(first->text(), c.refused ? c.text : pasted);
        EXPECT_EQ(first->beeps, c.refused ? 1 : 0);
        if (!c.refused) {
            // What it holds is what it shows after leaving and coming back.
            const long double held = first->value();
            second->setFocus();
            first->setFocus();
            EXPECT_EQ(first->value(), held);
        }
    }
}

TEST_F(NumEditTest, PastedTextReadsAsItsDigits)
{
    first->setDecimals(0);
    first->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1a2b3"));
    press(first, paste);
    EXPECT_EQ(first->text(), QStringLiteral("1a2b3"));
    EXPECT_EQ(first->beeps, 0);
    EXPECT_DOUBLE_EQ(double(first->value()), 123);
    // Formatted when the focus comes back.
    second->setFocus();
    first->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("123"));
}

// --- leaving the field: the range check ------------------------------------

struct RangeCase
{
    const char* name;
    double minValue;
    double maxValue;
    QString text;
    bool outOfRangeReceiver;
    bool keepsFocus;
    int beeps;
    int outOfRangeCalls;
};

class Range : public NumEditTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(Range, DecidesWhetherTheFocusMayLeave)
{
    const RangeCase& c = GetParam();
    first->setDecimals(0);
    first->setMinValue(c.minValue);
    first->setMaxValue(c.maxValue);
    first->setText(c.text);
    int outOfRange = 0;
    if (c.outOfRangeReceiver)
        QObject::connect(first, &TNumEdit::OnOutOfRange, [&](TNumEdit* sender) {
            EXPECT_EQ(sender, first);
            ++outOfRange;
        });
    QSignalSpy firstExits(first, &TNumEdit::OnExit);
    QSignalSpy firstEnters(first, &TNumEdit::OnEnter);
    QSignalSpy secondEnters(second, &TNumEdit::OnEnter);
    QSignalSpy secondExits(second, &TNumEdit::OnExit);

    QTest::keyClick(first, Qt::Key_Tab);

    EXPECT_EQ(first->hasFocus(), c.keepsFocus);
    EXPECT_EQ(firstExits.count(), c.keepsFocus ? 0 : 1);
    EXPECT_EQ(first->beeps, c.beeps);
    EXPECT_EQ(outOfRange, c.outOfRangeCalls);
    if (c.keepsFocus) {
        EXPECT_EQ(first->selectedText(), first->text());
        // The field the focus was heading for never had it.
        EXPECT_EQ(secondEnters.count(), 0);
        EXPECT_EQ(secondExits.count(), 0);
        EXPECT_EQ(firstEnters.count(), 0);
    } else {
        EXPECT_TRUE(second->hasFocus());
        EXPECT_EQ(secondEnters.count(), 1);
    }
}

const RangeCase rangeCases[] = {
    {"AboveRangeBeepsAndStays", 1, 10, u"11"_s, false, true, 1, 0},
    {"AboveRangeCallsOnOutOfRangeInsteadOfBeeping", 1, 10, u"11"_s, true, true, 0, 1},
    {"BelowRangeStays", 1, 10, u"0"_s, false, true, 1, 0},
    {"UpperBoundLeaves", 1, 10, u"10"_s, false, false, 0, 0},
    {"BothBoundsZeroLetAnythingLeave", 0, 0, u"999999"_s, false, false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(NumEdit, Range, ::testing::ValuesIn(rangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumEditTest, OutOfRangeFieldsNextToEachOtherDoNotFightForTheFocus)
{
    for (CountingNumEdit* field : {first, second}) {
        field->setDecimals(0);
        field->setMinValue(1);
        field->setMaxValue(10);
        field->setText(QStringLiteral("50"));
    }
    QSignalSpy secondExits(second, &TNumEdit::OnExit);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->beeps, 1);
    EXPECT_EQ(second->beeps, 0);
    EXPECT_EQ(secondExits.count(), 0);
}

// --- focus, mouse and display ---------------------------------------------------

TEST_F(NumEditTest, GainingTheFocusWritesFixedFormatAndSelectsAll)
{
    second->setDecimals(2);
    second->setText(QStringLiteral("1a2b3"));
    QSignalSpy enters(second, &TNumEdit::OnEnter);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->text(), QStringLiteral("123,00"));
    EXPECT_EQ(second->selectedText(), QStringLiteral("123,00"));
    EXPECT_EQ(enters.count(), 1);
}

TEST_F(NumEditTest, AClickIntoTheFieldSelectsAllOnlyWhenItBringsTheFocus)
{
    second->setDecimals(0);
    second->setValue(4321);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("4321"));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    EXPECT_FALSE(second->hasSelectedText());
}

TEST_F(NumEditTest, UnfocusedDisplayIsTheFormattedValue)
{
    second->setDecimals(2);
    EXPECT_EQ(second->text(), QStringLiteral("0,00"));
    second->clear();
    EXPECT_DOUBLE_EQ(double(second->value()), 0);
    EXPECT_EQ(second->formattedText(), QStringLiteral("0,00"));

    first->setDecimals(0);
    first->clear();
    QTest::keyClicks(first, QStringLiteral("1234567"));
    EXPECT_EQ(first->text(), QStringLiteral("1234567")); // focused: as typed
    second->setFocus();
    EXPECT_EQ(first->formattedText(), QStringLiteral("1.234.567"));
    first->setShowSeparator(false);
    EXPECT_EQ(first->formattedText(), QStringLiteral("1234567"));
}

TEST_F(NumEditTest, DecimalsRewriteTheValue)
{
    first->setDecimals(2);
    first->setValue(12.5);
    EXPECT_EQ(first->text(), QStringLiteral("12,50"));
    first->setDecimals(0);
    EXPECT_EQ(first->text(), QStringLiteral("13"));
    EXPECT_EQ(first->selectedText(), QStringLiteral("13")); // focused: selected
}

// --- the number format itself ------------------------------------------------

struct FormatCase
{
    long double value;
    int decimals;
    bool grouped;
    QString expected;
};

class Format : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(Format, WritesTheModulesNumberFormat)
{
    const FormatCase& c = GetParam();
    const NumberFormat format;
    EXPECT_EQ(c.grouped ? format.withSeparators(c.value, c.decimals)
                        : format.fixed(c.value, c.decimals),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    NumEdit, Format,
    ::testing::Values(FormatCase{0, 2, false, u"0,00"_s}, FormatCase{15, 0, false, u"15"_s},
                      FormatCase{1234567, 0, true, u"1.234.567"_s},
                      FormatCase{-1234567.891L, 2, true, u"-1.234.567,89"_s},
                      FormatCase{999, 0, true, u"999"_s},
                      // Ties away from zero, as the ERP rounds.
                      FormatCase{0.125L, 2, false, u"0,13"_s}, FormatCase{-2.5L, 0, false, u"-3"_s},
                      FormatCase{9.996L, 2, true, u"10,00"_s},
                      // A negative value that rounds to nothing shows no sign.
                      FormatCase{-0.004L, 2, false, u"0,00"_s},
                      FormatCase{999999999999999999.0L, 0, false, u"999999999999999999"_s},
                      // Beyond the 18 digits a long double holds exactly.
                      FormatCase{12345678901234567890.0L, 0, false, u"1,23456789012345679E+19"_s},
                      FormatCase{1e18L, 0, true, u"1E+18"_s},
                      FormatCase{1.5e25L, 2, false, u"1,5E+25"_s}));

struct ReadCase
{
    QString text;
    long double value;
};

class Read : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(Read, SkipsEverythingButDigitsAndOneSeparator)
{
    EXPECT_EQ(NumberFormat().textToValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(NumEdit, Read,
                         ::testing::Values(ReadCase{u""_s, 0}, ReadCase{u",5"_s, 0.5L},
                                           ReadCase{u"1a2b3"_s, 123},
                                           ReadCase{u"1.234.567"_s, 1234567},
                                           ReadCase{u"12,3,4"_s, 12.34L}, ReadCase{u"-15"_s, -15},
                                           ReadCase{u"x-15"_s, 15}, ReadCase{u"-"_s, 0},
                                           // The exponent form fixed() writes.
                                           ReadCase{u"1,5E+25"_s, 1.5e25L},
                                           ReadCase{u"-1,23456789012345679E+19"_s,
                                                    -1.23456789012345679e19L},
                                           ReadCase{u"9E+99999"_s, LDBL_MAX},
                                           ReadCase{u"1E-99999"_s, 0},
                                           ReadCase{u"E+5"_s, 5}, ReadCase{u"1E+"_s, 1}));

// What fixed() writes reads back to a value that it writes the same way:
// the value settles after one pass and never drifts.
TEST(NumberFormatRoundTrip, WrittenTextReadsBackToItself)
{
    const NumberFormat format;
    const long double values[] = {1.0L / 3,  2e17L / 3, 0.1L,     -1e-30L,       LDBL_MAX,
                                  -LDBL_MAX, 1e18L - 1, 9.995L,   123456.789L,   0};
    for (const long double v : values) {
        for (const int decimals : {0, 2, 6}) {
            const QString written = format.fixed(v, decimals);
            EXPECT_EQ(format.fixed(format.textToValue(written), decimals), written);
        }
    }
}

} // namespace
