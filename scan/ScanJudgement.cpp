// How a loading check judges one scan: read the label, find its box among
// the packing list's, and compare the label with what the plant recorded.
#include "scan/LoadingCheck_p.h"

#include "labels/LabelReader.h"

#include <cmath>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

Judgement judged(Result result, const QString& box, const QString& detail = {})
{
    return Judgement{result, box, detail, std::nullopt};
}

// What the label says against the plant's record, when they differ: the
// identifier, the label's value and the record's.
QString labelMismatch(const labels::Label& label, const ExpectedBox& box)
{
    const auto differs = [](const QString& ai, const QString& read, const QString& recorded) {
        return u"(%1) %2 ≠ %3"_s.arg(ai, read, recorded);
    };
    const QString day = u"dd/MM/yyyy"_s;
    if (label.production.isValid() && box.production.isValid() && label.production != box.production)
        return differs(u"11"_s, label.production.toString(day), box.production.toString(day));
    if (label.expiry.isValid() && box.expiry.isValid() && label.expiry != box.expiry)
        return differs(u"17"_s, label.expiry.toString(day), box.expiry.toString(day));
    if (!label.lot.isEmpty() && label.lot != box.lot)
        return differs(u"10"_s, label.lot, box.lot.isEmpty() ? u"-"_s : box.lot);
    return {};
}

} // namespace

const ExpectedBox* LoadingCheck::Private::find(const QString& number) const
{
    auto it = expectedIndex.constFind(number);
    // The report shows a hindquarter's box by its first 15 digits and a 1
    // (the hindquarter mark); its label carries the whole number.
    if (it == expectedIndex.cend() && number.size() > 15) {
        const QString shown = number.left(15) + u'1';
        it = expectedIndex.constFind(shown);
    }
    return it == expectedIndex.cend() ? nullptr : &expected[*it];
}

Judgement LoadingCheck::Private::judge(QByteArrayView raw) const
{
    const labels::LabelReading reading = labels::LabelReader::read(raw, request.settings.reader);
    if (!reading.ok())
        return judged(Result::Unreadable, {}, labels::LabelReader::refusalText(reading));
    const labels::Label& label = *reading.label;
    if (label.boxNumber.isEmpty())
        return judged(Result::Unreadable, {}, LoadingCheck::tr("Etiqueta sem número de caixa (AI 21)"));
    const ExpectedBox* box = find(label.boxNumber);
    if (!box) {
        const BoxElsewhere where = source.boxElsewhere(label.boxNumber);
        if (!where.exists)
            return judged(Result::Unknown, label.boxNumber);
        return judged(Result::OtherList, label.boxNumber,
                      where.packingList ? QString::number(*where.packingList) : QString());
    }
    Judgement j = judgeBox(label, *box);
    j.kg = label.netKg;
    return j;
}

Judgement LoadingCheck::Private::judgeBox(const labels::Label& label, const ExpectedBox& box) const
{
    if (const auto first = loaded.constFind(box.box); first != loaded.cend())
        return judged(Result::Doubled, box.box, QString::number(*first));
    const QString mismatch = labelMismatch(label, box);
    if (!mismatch.isEmpty())
        return judged(Result::Unknown, box.box, mismatch);
    const QDate today = request.today.isValid() ? request.today : QDate::currentDate();
    const QDate expiry = label.expiry.isValid() ? label.expiry : box.expiry;
    // Expired, or with less shelf life left than the plant ships.
    if (expiry.isValid() && today.daysTo(expiry) < std::max(request.settings.minimumShelfLifeDays, 0))
        return judged(Result::ShelfLife, box.box, expiry.toString(Qt::ISODate));
    if (label.netKg && std::abs(*label.netKg - box.netKg) > request.settings.tolerance(box.netKg) + 1e-9)
        return judged(Result::WeightDiffers, box.box, QString::number(box.netKg, 'f', 3));
    return judged(Result::Ok, box.box);
}

} // namespace scan
