#include "labels/ApplicationIdentifiers.h"

#include <array>

namespace labels {

namespace {

using F = DataFormat;

// From the GS1 General Specifications, section 3.2. Identifiers whose first
// two digits are 00-04, 11-20, 31-36 have a predefined length: a scanner may
// send them with no group separator after them.
constexpr std::array table{
    ApplicationIdentifier{u"00", u"SSCC", F::Numeric, 18, 18, true, true, 0},
    ApplicationIdentifier{u"01", u"GTIN", F::Numeric, 14, 14, true, true, 0},
    ApplicationIdentifier{u"02", u"CONTENT", F::Numeric, 14, 14, true, true, 0},
    ApplicationIdentifier{u"10", u"BATCH/LOT", F::Alphanumeric, 1, 20, false, false, 0},
    ApplicationIdentifier{u"11", u"PROD DATE", F::Date, 6, 6, true, false, 0},
    ApplicationIdentifier{u"13", u"PACK DATE", F::Date, 6, 6, true, false, 0},
    ApplicationIdentifier{u"15", u"BEST BEFORE", F::Date, 6, 6, true, false, 0},
    ApplicationIdentifier{u"17", u"USE BY", F::Date, 6, 6, true, false, 0},
    ApplicationIdentifier{u"21", u"SERIAL", F::Alphanumeric, 1, 20, false, false, 0},
    ApplicationIdentifier{u"3100", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 0},
    ApplicationIdentifier{u"3101", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 1},
    ApplicationIdentifier{u"3102", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 2},
    ApplicationIdentifier{u"3103", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 3},
    ApplicationIdentifier{u"3104", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 4},
    ApplicationIdentifier{u"3105", u"NET WEIGHT (kg)", F::Numeric, 6, 6, true, false, 5},
    ApplicationIdentifier{u"3300", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 0},
    ApplicationIdentifier{u"3301", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 1},
    ApplicationIdentifier{u"3302", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 2},
    ApplicationIdentifier{u"3303", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 3},
    ApplicationIdentifier{u"3304", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 4},
    ApplicationIdentifier{u"3305", u"GROSS WEIGHT (kg)", F::Numeric, 6, 6, true, false, 5},
    ApplicationIdentifier{u"37", u"COUNT", F::Numeric, 1, 8, false, false, 0},
    ApplicationIdentifier{u"7002", u"NSN/MEAT CUT", F::Alphanumeric, 1, 30, false, false, 0},
    ApplicationIdentifier{u"7030", u"PROCESSOR # 0", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7031", u"PROCESSOR # 1", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7032", u"PROCESSOR # 2", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7033", u"PROCESSOR # 3", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7034", u"PROCESSOR # 4", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7035", u"PROCESSOR # 5", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7036", u"PROCESSOR # 6", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7037", u"PROCESSOR # 7", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7038", u"PROCESSOR # 8", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"7039", u"PROCESSOR # 9", F::CountryAlpha, 4, 30, false, false, 0},
    ApplicationIdentifier{u"90", u"INTERNAL", F::Alphanumeric, 1, 30, false, false, 0},
    ApplicationIdentifier{u"91", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"92", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"93", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"94", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"95", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"96", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"97", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"98", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
    ApplicationIdentifier{u"99", u"INTERNAL", F::Alphanumeric, 1, 90, false, false, 0},
};

} // namespace

const ApplicationIdentifier* ApplicationIdentifiers::find(QStringView text)
{
    // No identifier of the table is the beginning of another, so the first
    // that the text begins with is the one.
    for (const ApplicationIdentifier& entry : table) {
        if (text.startsWith(QStringView(entry.ai)))
            return &entry;
    }
    return nullptr;
}

const ApplicationIdentifier* ApplicationIdentifiers::byName(QStringView ai)
{
    for (const ApplicationIdentifier& entry : table) {
        if (ai == QStringView(entry.ai))
            return &entry;
    }
    return nullptr;
}

int ApplicationIdentifiers::checkDigit(QStringView digits)
{
    // Weights 3 and 1 alternate from the rightmost digit.
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

bool ApplicationIdentifiers::checkDigitValid(QStringView digits)
{
    if (digits.size() < 2)
        return false;
    return checkDigit(digits.chopped(1)) == digits.back().unicode() - u'0';
}

} // namespace labels
