/*
 * Scans boxes by their label text against a generated plant and checks each scan's result, the
 * running totals and the terms on which a check may be finished. The suite builds one plant and
 * picks two packing lists from it, one to load and one that supplies a stray label; every test
 * then opens its own sessions on that plant. Checks are stored in the plant, so one left open is
 * resumed by the next opening of the same list. Tests therefore finish the checks they open.
 */
#include "tests/scan/ScanPlant.h"

#include "scan/BoxLabels.h"
#include "scan/LoadingCheck.h"

#include "db/NativeStatement.h"
#include "labels/ElementString.h"
#include "labels/LabelReader.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using scan::LoadingCheck;
using scan::Result;

namespace {

class LoadingCheckTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        plant = new ScanPlant();
        auto c = plant->open();
        // Two packing lists of company 1 whose every box the report lists
        // and the plant labelled: one to load, one whose boxes stray.
        db::NativeStatement lists(*c, u"SELECT SEQUENCIAL_ROMANEIO FROM \"ZETRA_VEN.ROMANEIO\" "
                                      u"WHERE CODIGO_EMPRESA = 1 ORDER BY 1"_s);
        // Ends at the second usable list: the lowest number becomes packingList, the next one
        // other.
        while (lists.next() && other == 0) {
            const qint64 n = lists.value(0).toInt();
            const auto l = scan::BoxLabels::read(*c, 1.0, n);
            // The tests index boxes up to 3 and need some left over as missing, hence the lower
            // bound; the upper one holds the full load to 150 scans.
            const bool usable = l.size() >= 6 && l.size() <= 150 &&
                                std::all_of(l.begin(), l.end(), [](const scan::BoxLabel& b) {
                                    return !b.elementString.isEmpty();
                                });
            if (usable && packingList == 0) {
                packingList = n;
                boxes = l;
            } else if (usable) {
                other = n;
                strayLabel = l.front().elementString;
            }
        }
        // other is filled only after packingList, so testing it covers both.
        ASSERT_NE(other, 0);
    }
    static void TearDownTestSuite() { delete plant; }

    // The default list is evaluated at each call, so it is the one SetUpTestSuite picked and not
    // the initial 0.
    std::unique_ptr<LoadingCheck> open(db::Connection& c, const QString& station = u"DOCA-1"_s,
                                       qint64 list = packingList)
    {
        scan::CheckRequest r;
        r.company = 1.0;
        r.packingList = list;
        r.station = station;
        // A fixed day keeps shelf-life results independent of the clock.
        r.today = QDate(2024, 6, 28);
        return LoadingCheck::open(c, r);
    }

    static QByteArray label(std::size_t i) { return boxes[i].elementString.toLatin1(); }

    static inline ScanPlant* plant = nullptr;
    static inline qint64 packingList = 0;
    static inline qint64 other = 0;
    static inline std::vector<scan::BoxLabel> boxes;
    static inline QString strayLabel;
};

// A label of box \a i with its weight off by \a kg.
QByteArray reweighed(const QByteArray& text, double kg)
{
    // The text must be readable and carry a net weight, as both are dereferenced untested.
    labels::Label l = *labels::LabelReader::read(text).label;
    for (labels::Element& e : l.elements) {
        // 3102 holds the net weight in hundredths of a kilogram: 12.50 kg with 0.9 added becomes
        // 1340.
        if (e.ai == u"3102"_s)
            e.data = labels::ElementString::weightHundredths(*l.netKg + kg);
    }
    return labels::ElementString::transmitted(l.elements).toLatin1();
}

} // namespace

TEST_F(LoadingCheckTest, EveryBoxScannedOnceIsAMatchedLoad)
{
    auto c = plant->open();
    auto check = open(*c);
    EXPECT_FALSE(check->resumed());
    ASSERT_EQ(check->expected().size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The symbology prefix and the line ending imitate what a scanner sends around the label.
        const scan::Scan s = check->scan("]C1" + label(i) + "\r\n");
        EXPECT_EQ(s.result, Result::Ok) << check->describe(s).toStdString();
        EXPECT_EQ(s.sequence, qint64(i + 1));
    }
    EXPECT_FALSE(check->hasDiscrepancies());
    const scan::CheckTotals t = check->totals();
    EXPECT_EQ(t.all.expected, int(boxes.size()));
    EXPECT_EQ(t.all.missing(), 0);
    // Allows a hundredth of a kilogram per box for rounding, so 1.5 kg for 150 boxes.
    EXPECT_NEAR(t.all.scannedKg, t.all.expectedKg, 0.01 * boxes.size());
    // An empty reason is accepted here because nothing is missing or in dispute.
    check->finish({});
    EXPECT_TRUE(check->finished());
    EXPECT_THROW(check->scan(label(0)), scan::CheckRefused);
}

TEST_F(LoadingCheckTest, EachDiscrepancyGetsItsResult)
{
    auto c = plant->open();
    auto check = open(*c);
    ASSERT_FALSE(check->resumed()); // the last test finished its check
    struct Case
    {
        QByteArray scan;
        Result result;
    };
    // Order matters: the second label(1) is doubled only because the first was stored, and the
    // indexes into scans() below follow these rows.
    const Case cases[] = {
        {label(1), Result::Ok},
        {label(1), Result::Doubled},
        {strayLabel.toLatin1(), Result::OtherList},
        {reweighed(label(2), 0.9), Result::WeightDiffers},
        {"garbage", Result::Unreadable},
        {"]C1" "0197891000123457" "2199999999999999999", Result::Unknown},
        {"]d2\x1d" + label(3), Result::Ok},
    };
    for (const Case& k : cases) {
        const scan::Scan s = check->scan(k.scan);
        EXPECT_EQ(s.result, k.result) << k.scan.toStdString() << ": "
                                      << check->describe(s).toStdString();
    }
    const scan::Scan stray = check->scans()[2];
    EXPECT_EQ(stray.detail, QString::number(other));
    EXPECT_TRUE(check->describe(check->scans()[1]).contains(u"DOCA-1"_s));
    EXPECT_TRUE(check->hasDiscrepancies());
    // Boxes 1, 2 and 3 count as loaded, the one with the differing weight included; the other four
    // scans account for no further box.
    EXPECT_EQ(check->missing().size(), boxes.size() - 3);
    // A reason of blanks counts as none, and the refusal leaves the check open for the next call.
    EXPECT_THROW(check->finish(u"  "_s), scan::CheckRefused);
    check->finish(u"Caminhão lotado"_s);
    EXPECT_EQ(check->reason(), u"Caminhão lotado"_s);
}

TEST_F(LoadingCheckTest, ResumedAndSharedByTwoStations)
{
    {
        auto c = plant->open();
        auto check = open(*c, u"DOCA-1"_s);
        check->scan(label(0));
        check->scan(label(1));
        // The station goes down here: nothing but what was committed stays.
    }
    auto c1 = plant->open();
    auto c2 = plant->open();
    auto one = open(*c1, u"DOCA-1"_s);
    auto two = open(*c2, u"DOCA-2"_s);
    EXPECT_TRUE(one->resumed());
    EXPECT_EQ(one->id(), two->id());
    EXPECT_EQ(two->totals().all.scanned, 2);
    EXPECT_EQ(two->scan(label(2)).result, Result::Ok);
    // Station one stores after station two without having looked: it reads
    // the other's scan first and finds the box doubled.
    const scan::Scan again = one->scan(label(2));
    EXPECT_EQ(again.result, Result::Doubled);
    EXPECT_TRUE(one->describe(again).contains(u"DOCA-2"_s));
    EXPECT_EQ(one->totals().all.scanned, 3);

    // Undo is a row of its own and takes back the station's own last scan,
    // not the later one of the other station.
    const auto undo = two->undoLast();
    // The rows are now 1 and 2 from the first session, 3 from DOCA-2, 4 the doubled scan from
    // DOCA-1. The undo becomes row 5 and names sequence 3, which is index 2 in scans().
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->result, Result::Undo);
    EXPECT_EQ(undo->undoes, 3);
    one->refresh();
    EXPECT_EQ(one->scans().size(), 5u);
    // Three less the undone one; the doubled row 4 does not take its place.
    EXPECT_EQ(one->totals().all.scanned, 2);
    EXPECT_TRUE(one->scans()[2].undone);
    EXPECT_FALSE(one->scans()[3].undone);
    one->finish(u"teste"_s);
}

TEST_F(LoadingCheckTest, RightsDecideWhatTheCheckShowsAndOpens)
{
    // VISITANTE has no employee row: it sees no order of a company by region.
    auto visitor = plant->open(u"VISITANTE"_s);
    EXPECT_THROW(open(*visitor), scan::CheckRefused);
    auto c = plant->open();
    scan::CheckRequest r;
    // The list exists, but under company 1, where this same user can open it.
    r.company = 9.0;
    r.packingList = packingList;
    EXPECT_THROW(LoadingCheck::open(*c, r), scan::CheckRefused);
}

TEST_F(LoadingCheckTest, ShelfLifeRefusesExpiredAndShortDatedBoxes)
{
    auto c = plant->open();
    const auto otherLabels = scan::BoxLabels::read(*c, 1.0, other);
    struct Case
    {
        QDate today;
        int minimumDays;
        const char* says;
    };
    // The box expires between the two days: by 2030 it is past its date, while in June 2024 it is
    // still good but has fewer than 5000 days left.
    for (const Case& k : {Case{{2030, 1, 1}, 0, "vencida"}, Case{{2024, 6, 28}, 5000, "vence em"}}) {
        scan::CheckRequest r;
        r.company = 1.0;
        r.packingList = other;
        r.station = u"DOCA-3"_s;
        r.today = k.today;
        r.settings.minimumShelfLifeDays = k.minimumDays;
        auto check = LoadingCheck::open(*c, r);
        const scan::Scan s = check->scan(otherLabels.front().elementString.toLatin1());
        EXPECT_EQ(s.result, Result::ShelfLife);
        EXPECT_TRUE(check->describe(s).contains(QString::fromLatin1(k.says)))
            << check->describe(s).toStdString();
        // A refused box is not on the truck.
        EXPECT_EQ(check->totals().all.scanned, 0);
        // Without this the second case would resume the first one's check. A reason is needed
        // since no box was loaded.
        check->finish(u"recusada"_s);
    }
}
