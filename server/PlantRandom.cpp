#include "server/PlantRandom.h"

#include <algorithm>

namespace server {

qint64 PlantRandom::below(qint64 n)
{
    if (n <= 0)
        return 0;
    // Multiply-high keeps every value equally likely to within 2^-64.
    const unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * quint64(n);
    return qint64(product >> 64);
}

std::size_t PlantRandom::weighted(const std::vector<double>& runningTotals)
{
    Q_ASSERT(!runningTotals.empty());
    const double x = real(0, runningTotals.back());
    const auto it = std::upper_bound(runningTotals.begin(), runningTotals.end(), x);
    return std::min(std::size_t(it - runningTotals.begin()), runningTotals.size() - 1);
}

} // namespace server
