#include "integration/FieldMapList.h"

#include "integration/TDeDadosParaJSON.h"

#include <stdexcept>
#include <vector>

namespace integration {

struct FieldMapList::Private
{
    struct Line
    {
        QString key;
        std::unique_ptr<TDeDadosParaJSON> entry;
    };
    std::vector<Line> lines;
};

FieldMapList::FieldMapList() : d(std::make_unique<Private>()) {}

FieldMapList::~FieldMapList() = default;

void FieldMapList::add(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry)
{
    if (!entry)
        throw std::invalid_argument("a boleto field map line needs its entry");
    d->lines.push_back({key, std::move(entry)});
}

int FieldMapList::count() const
{
    return int(d->lines.size());
}

QString FieldMapList::key(int i) const
{
    return d->lines.at(std::size_t(i)).key;
}

const TDeDadosParaJSON& FieldMapList::entry(int i) const
{
    return *d->lines.at(std::size_t(i)).entry;
}

int FieldMapList::indexOf(const QString& key) const
{
    for (std::size_t i = 0; i < d->lines.size(); ++i)
        if (d->lines[i].key == key)
            return int(i);
    return -1;
}

void FieldMapList::clear()
{
    d->lines.clear();
}

} // namespace integration
