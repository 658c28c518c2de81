// libFuzzer target: the numeric edit's reading of typed or pasted text.
//
// Whatever the text, reading it never fails and gives a number; writing that
// number and reading it back settles at once (leaving a field and entering it
// again never changes its value); and text of at most the digits a value
// holds exactly reads back to the very value it was typed as.
#include "controls/NumberFormat.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what, const QString& text, const QString& written)
{
    std::fprintf(stderr, "%s\n  text: %s\n  written: %s\n", what, qPrintable(text),
                 qPrintable(written));
    std::abort();
}

// The decimals the text was typed with, or -1 when it has none to count.
int typedDecimals(const controls::NumberFormat& format, const QString& text)
{
    if (text.contains(u'E'))
        return -1;
    const qsizetype separator = text.indexOf(format.decimalSeparator());
    if (separator < 0)
        return 0;
    int decimals = 0;
    for (const QChar c : QStringView(text).mid(separator + 1))
        decimals += c.isDigit() && c.unicode() < 128 ? 1 : 0;
    return decimals;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const controls::NumberFormat format(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const long double value = format.textToValue(text);
    if (std::isnan(value))
        fault("read as NaN", text, {});
    for (const int decimals : {0, 2, 6}) {
        const QString written = format.fixed(value, decimals);
        const QString again = format.fixed(format.textToValue(written), decimals);
        if (again != written)
            fault("the written value drifts when read back", text, written + QStringLiteral(" -> ") + again);
    }
    const int decimals = typedDecimals(format, text);
    if (decimals >= 0 && decimals <= 255 &&
        format.significantDigits(text) <= controls::NumberFormat::exactDigits) {
        const QString written = format.fixed(value, decimals);
        if (format.textToValue(written) != value)
            fault("a value the field holds exactly changed on the way back", text, written);
    }
    return 0;
}
