// libFuzzer target: the label reader, on whatever bytes a scanner may send.
//
// Reading never fails, and a refusal always has its message; an element
// string it accepts, written back as the plant prints it, reads back to the
// very same elements and box number.
#include "labels/ElementString.h"
#include "labels/LabelReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what, const QByteArray& raw)
{
    std::fprintf(stderr, "%s\n  scan: %s\n", what, raw.toHex(' ').constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate today(2026, 12, 18);
    for (const QByteArray& separator : {QByteArray(), QByteArray("<GS>"), QByteArray("\x1b")}) {
        const labels::LabelReading r = labels::LabelReader::read(raw, {separator, today});
        if (!r.ok()) {
            if (labels::LabelReader::refusalText(r).isEmpty())
                fault("a refusal without its message", raw);
            continue;
        }
        if (!r.label->gs1)
            continue;
        const QString again = QStringLiteral("]C1") + labels::ElementString::transmitted(r.label->elements);
        const labels::LabelReading back = labels::LabelReader::read(again.toLatin1(), {{}, today});
        if (!back.ok() || back.label->elements != r.label->elements ||
            back.label->boxNumber != r.label->boxNumber)
            fault("an accepted element string does not read back", raw);
    }
    return 0;
}
