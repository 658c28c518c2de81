// Values as the report prints them: float masks with the locale's separators,
// plain numbers, and the default date-time display.
#include "tests/engine/EngineTestSupport.h"

#include "engine/DisplayFormat.h"

#include <QDateTime>

namespace {

using namespace Qt::StringLiterals;

// A value goes in with a mask, and the text that comes out must match character for character. An
// empty mask asks for the plain display; a null QVariant gives an empty string even with a mask.
struct FormatCase
{
    // Becomes the test's name in GoogleTest, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    QVariant value;
    QString mask;
    QString expected;
};

class DisplayFormatTable : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(DisplayFormatTable, FormatsAsTheClerkReadsIt)
{
    // Brazilian Portuguese separates thousands with a point and decimals with a comma, the reverse
    // of the masks. The date and time patterns serve values without a mask; at midnight the time
    // part is left out.
    const engine::DisplayFormat format(QLocale(QLocale::Portuguese, QLocale::Brazil),
                                       u"dd/MM/yyyy"_s, u"HH:mm:ss"_s);
    EXPECT_EQ(format.format(GetParam().value, GetParam().mask), GetParam().expected);
}

// The second section serves negative values and carries its own minus. -0.0004 rounds to zero at
// three decimals, so it must print 0,000 without that minus.
const QString kWeight = u"#,0.000;-#,0.000"_s;

// Grouping must follow the rounded value: 999.9996 carries to 1000.000 and so gains a separator,
// 1.000,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormatTable,
    ::testing::Values(
        FormatCase{"WeightGroupsThousands", 1234.5, kWeight, u"1.234,500"_s},
        FormatCase{"NegativeWeightLeadingMinus", -1234.5, kWeight, u"-1.234,500"_s},
        FormatCase{"MillionsGroupTwice", 1234567.25, kWeight, u"1.234.567,250"_s},
        FormatCase{"SmallWeightKeepsLeadingZero", 0.25, kWeight, u"0,250"_s},
        FormatCase{"NegativeRoundingToZeroHasNoMinus", -0.0004, kWeight, u"0,000"_s},
        FormatCase{"HalfRoundsAwayFromZero", 2.0005, u"0.000"_s, u"2,001"_s},
        FormatCase{"NegativeHalfRoundsAwayFromZero", -2.0005, u"0.000"_s, u"-2,001"_s},
        FormatCase{"CarryIntoNewDigitAndGroup", 999.9996, kWeight, u"1.000,000"_s},
        FormatCase{"NoGroupingWithoutComma", 1234567.891, u"0.000"_s, u"1234567,891"_s},
        FormatCase{"IntegerWithMask", qint64(1500), kWeight, u"1.500,000"_s},
        FormatCase{"OptionalDecimalsDropTrailingZeros", 0.5, u"#.##"_s, u",5"_s},
        FormatCase{"MinimumIntegerDigits", 12.0, u"0000"_s, u"0012"_s},
        FormatCase{"ZeroSection", 0.0, u"0.00;-0.00;'zero'"_s, u"zero"_s},
        FormatCase{"LiteralPrefix", 1234.5, u"'R$ '#,0.00"_s, u"R$ 1.234,50"_s},
        FormatCase{"PlainWholeDouble", 5.0, QString(), u"5"_s},
        FormatCase{"PlainFraction", 2.5, QString(), u"2,5"_s},
        FormatCase{"PlainInteger", qint64(1234567), QString(), u"1234567"_s},
        FormatCase{"TextIgnoresMask", u"02/01/2025"_s, kWeight, u"02/01/2025"_s},
        FormatCase{"NullIsEmpty", QVariant(), kWeight, QString()},
        FormatCase{"MidnightShowsDateOnly", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QString(),
                   u"05/03/2024"_s},
        FormatCase{"TimeFollowsDate", QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5)), QString(),
                   u"05/03/2024 14:30:05"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
