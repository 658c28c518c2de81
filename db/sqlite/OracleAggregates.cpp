#include "db/sqlite/OracleCall.h"

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ aggregates

/// SUM and AVG of NUMBER with decimals, summed exactly; past 38 digits the
/// sum goes on in floating point. Also an analytic function (OVER), whose
/// rows leaving the window are taken out again.
struct DecimalSum
{
    Exact exact;
    double inexact = 0;
    bool overflowed = false;
    qint64 count = 0;

    void add(Number n, int sign)
    {
        count += sign;
        const auto x = toExact(n);
        if (!overflowed && x) {
            const Exact signedX{sign * x->digits, x->scale};
            if (const auto s = exactSum(exact, signedX)) {
                exact = *s;
                return;
            }
        }
        if (!overflowed) {
            overflowed = true;
            inexact = fromExact(exact).value();
        }
        inexact += sign * n.value();
    }
    Number total() const { return overflowed ? Number::real(inexact) : fromExact(exact); }
};

/// The sum SQLite keeps for one group. Its memory is only 8-byte aligned and
/// the 128-bit digits need 16, so the sum sits at the first 16-byte boundary
/// inside it. nullptr before the first row when \a create is false.
DecimalSum* groupSum(Call& c, bool create)
{
    constexpr int align = alignof(DecimalSum);
    void* raw = c.aggregate(create ? int(sizeof(DecimalSum) + align) : 0);
    if (!raw) {
        if (create)
            throw std::bad_alloc();
        return nullptr;
    }
    const auto at = (reinterpret_cast<quintptr>(raw) + align - 1) & ~quintptr(align - 1);
    auto* sum = reinterpret_cast<DecimalSum*>(at);
    // SQLite zeroes new memory, which is already an empty DecimalSum.
    return sum;
}

template <int Sign> void sumStep(Call& c)
{
    if (c.isNull(0))
        return;
    groupSum(c, true)->add(c.number(0), Sign);
}

template <bool Average> void sumValue(Call& c)
{
    const DecimalSum* sum = groupSum(c, false);
    if (!sum || sum->count == 0)
        return c.setNull();
    c.setNumber(Average ? divide(sum->total(), Number::integer(sum->count)) : sum->total());
}

/// The one value of a scalar subquery; ORA-01427 at its second row.
struct SingleRow
{
    sqlite3_value* value;
    bool seen;
};

void singleRowStep(Call& c)
{
    auto* row = static_cast<SingleRow*>(c.aggregate(sizeof(SingleRow)));
    if (!row)
        throw std::bad_alloc();
    if (row->seen)
        fail(kTooManyRows);
    row->seen = true;
    row->value = c.duplicate(0);
}

void singleRowFinal(Call& c)
{
    auto* row = static_cast<SingleRow*>(c.aggregate(0));
    if (!row || !row->value)
        return c.setNull();
    c.setResult(row->value);
    sqlite3_value_free(row->value);
    row->value = nullptr;
}

const AggregateDef kFunctions[] = {
    {"ora_sum", entry<sumStep<1>>, resultEntry<sumValue<false>>, resultEntry<sumValue<false>>,
     entry<sumStep<-1>>},
    {"ora_avg", entry<sumStep<1>>, resultEntry<sumValue<true>>, resultEntry<sumValue<true>>,
     entry<sumStep<-1>>},
    {"ora_single_row", entry<singleRowStep>, resultEntry<singleRowFinal>, nullptr, nullptr},
};

} // namespace

std::span<const AggregateDef> aggregates()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
