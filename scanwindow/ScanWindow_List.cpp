/*
 * Fills the box list and the totals from the check. Both are built anew each time: rowsOf() joins
 * the expected boxes with the scans that loaded them, adds the scans that loaded nothing, and
 * sorts; fillList() then drops the rows the filter hides. showChanges() is the common step after a
 * change: it redraws both, uses shownSequence_ to find another station's news, and moves that mark
 * to the newest scan.
 */
#include "scanwindow/ScanWindow.h"

#include "scan/LoadingCheck.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>

namespace scanwindow {

using namespace Qt::StringLiterals;

namespace {

// The values are column numbers and must follow the headers in retranslateUi() and the texts
// fillList() gives each row.
enum Column { State, Box, Order, Line, Product, Weight, Reading };

// One line of the list: a box of the packing list, or a scan that put no box
// of it on the truck.
struct Row
{
    // The order matters: rowsOf() sorts by these values, lowest first.
    enum Kind { Missing, Problem, Scanned } kind;
    QString state;
    QString box;
    qint64 order = 0;
    QString line;
    QString product;
    double kg = 0;
    QString reading;
    Feedback feedback = Feedback::Ok;
    bool expected = true; ///< a box of the packing list
};

QString readingOf(const scan::Scan& s)
{
    return u"%1 %2 (%3)"_s.arg(QLocale().toString(s.at.time(), u"HH:mm:ss"_s), s.user, s.station);
}

// Each box on the truck by the scan that put it there: the first scan, not
// taken back, that loads it.
QHash<QString, const scan::Scan*> loadingScans(const scan::LoadingCheck& check)
{
    // Points into the check's own scans, so the map must not be kept across a change to them. When
    // a box was loaded twice and the first scan is undone, the second one counts.
    QHash<QString, const scan::Scan*> loading;
    for (const scan::Scan& s : check.scans()) {
        if (!s.undone && scan::loads(s.result) && !loading.contains(s.box))
            loading.insert(s.box, &s);
    }
    return loading;
}

std::vector<Row> rowsOf(const scan::LoadingCheck& check)
{
    std::vector<Row> rows;
    const auto loading = loadingScans(check);
    for (const scan::ExpectedBox& b : check.expected()) {
        Row r{Row::Missing, ScanWindow::tr("Falta"), b.box, b.order, b.line,
              u"%1 - %2"_s.arg(b.product).arg(b.productName), b.netKg, {}, Feedback::Refused};
        // value() gives null for a box no scan has loaded, and the row stays missing. A loaded box
        // whose result is not Ok becomes a problem, but remains an expected box.
        if (const scan::Scan* s = loading.value(b.box)) {
            r.kind = s->result == scan::Result::Ok ? Row::Scanned : Row::Problem;
            r.state = scan::LoadingCheck::resultName(s->result);
            r.reading = readingOf(*s);
            r.feedback = feedbackOf(s->result);
        }
        rows.push_back(r);
    }
    // Both sorts are stable, so the last one, by kind alone, keeps this order within each kind:
    // among the problems, loaded boxes by order and line, then the scans that loaded nothing.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.order, a.line, a.product, a.box) < std::tie(b.order, b.line, b.product, b.box);
    });
    // The scans that put nothing on the truck, newest first.
    for (auto s = check.scans().rbegin(); s != check.scans().rend(); ++s) {
        if (s->undone || s->result == scan::Result::Undo || scan::loads(s->result))
            continue;
        // A scan without a box number shows the first 40 characters of its text instead. The
        // closing false marks the row as no box of the packing list.
        rows.push_back({Row::Problem, scan::LoadingCheck::resultName(s->result),
                        s->box.isEmpty() ? s->text.left(40) : s->box, 0, {}, check.describe(*s),
                        s->kg.value_or(0), readingOf(*s), feedbackOf(s->result), false});
    }
    // The missing first, then what the clerk must look at, then the rest.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.kind < b.kind; });
    return rows;
}

bool shown(const Row& r, ScanWindow::Filter filter)
{
    switch (filter) {
    case ScanWindow::Filter::Missing:
        return r.kind == Row::Missing;
    case ScanWindow::Filter::Scanned:
        // A loaded box with a problem shows under this filter and under Problems; a scan that
        // loaded nothing has expected false and is left out here.
        return r.kind != Row::Missing && r.expected;
    case ScanWindow::Filter::Problems:
        return r.kind == Row::Problem;
    case ScanWindow::Filter::All:
        break;
    }
    return true;
}

QString kilos(double kg)
{
    return QLocale().toString(kg, 'f', 3);
}

} // namespace

ScanWindow::Filter ScanWindow::filter() const
{
    return Filter(std::max(filterCombo_->currentIndex(), 0));
}

void ScanWindow::fillList()
{
    boxList_->setUpdatesEnabled(false);
    boxList_->clear();
    QList<QTreeWidgetItem*> items;
    for (const Row& r : rowsOf(*check_)) {
        if (!shown(r, filter()))
            continue;
        // Zero stands for no value: a row made from a scan has order 0, and its cell stays blank.
        auto* item = new QTreeWidgetItem({r.state, r.box, r.order ? QString::number(r.order) : QString(),
                                          r.line, r.product, r.kg ? kilos(r.kg) : QString(), r.reading});
        item->setTextAlignment(Weight, Qt::AlignRight | Qt::AlignVCenter);
        if (r.kind != Row::Missing)
            item->setForeground(State, colourOf(r.feedback));
        if (r.kind == Row::Missing) {
            QFont bold = item->font(State);
            bold.setBold(true);
            item->setFont(State, bold);
        }
        items << item;
    }
    boxList_->addTopLevelItems(items);
    for (int c = State; c < Reading; ++c)
        boxList_->resizeColumnToContents(c);
    boxList_->setUpdatesEnabled(true);
}

void ScanWindow::fillTotals()
{
    const scan::CheckTotals totals = check_->totals();
    totalsList_->clear();
    const auto add = [this](const scan::TotalsLine& l, const QString& order, const QString& product) {
        auto* item = new QTreeWidgetItem(
            {order, product, QString::number(l.expected), QString::number(l.scanned),
             QString::number(l.missing()), kilos(l.expectedKg), kilos(l.scannedKg)});
        for (int c = 2; c < 7; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        totalsList_->addTopLevelItem(item);
        return item;
    };
    for (const scan::TotalsLine& l : totals.lines)
        add(l, QString::number(l.order), u"%1 - %2"_s.arg(l.product).arg(l.productName));
    QTreeWidgetItem* all = add(totals.all, tr("Total do romaneio"), {});
    QFont bold = all->font(0);
    bold.setBold(true);
    for (int c = 0; c < 7; ++c)
        all->setFont(c, bold);
    // The list is at most 150 pixels high, so the grand total could otherwise lie below the
    // visible part.
    totalsList_->scrollToItem(all);
    for (int c = 0; c < 7; ++c)
        totalsList_->resizeColumnToContents(c);
}

// After any scan, undo or another station's scan: the list, the totals, and
// who scanned last elsewhere.
void ScanWindow::showChanges()
{
    fillList();
    fillTotals();
    // Goes from the newest scan back to the last one shown. With the mark at 10, another station's
    // scan 11 and an own scan 12, the loop passes over 12 and announces 11.
    for (auto s = check_->scans().rbegin(); s != check_->scans().rend(); ++s) {
        if (s->sequence <= shownSequence_)
            break;
        if (s->station != check_->station()) {
            statusLabel_->setText(tr("Estação %1: %2").arg(s->station, check_->describe(*s)));
            break;
        }
    }
    // Moved only after the loop, which needs the old mark. The test is needed because back() on an
    // empty list is undefined.
    if (!check_->scans().empty())
        shownSequence_ = check_->scans().back().sequence;
    if (check_->finished())
        showFinished();
}

} // namespace scanwindow
