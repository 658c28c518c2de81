/*
 * Keeps pages back to back in one run of bytes, first in memory_, later in the file, and cuts them
 * out by offsets_, which hold for both. One mutex covers appending, counting and reading.
 */
#include "engine/PageStore_p.h"

#include "engine/Error.h"

using namespace Qt::StringLiterals;

namespace engine {

PageStore::PageStore(qint64 spillThreshold) : threshold_(spillThreshold) {}

PageStore::~PageStore() = default;

int PageStore::count() const
{
    const std::lock_guard lock(mutex_);
    // offsets_ starts with 0 and gains each page's end: pages of 10 and 5 bytes give 0, 10, 15, so
    // two pages.
    return int(offsets_.size()) - 1;
}

void PageStore::append(QByteArrayView page)
{
    const std::lock_guard lock(mutex_);
    if (file_) {
        if (file_->write(page.data(), page.size()) != page.size())
            throw Error(u"Cannot keep report pages: %1"_s.arg(file_->errorString()));
    } else {
        memory_.append(page);
        if (memory_.size() > threshold_)
            spill();
    }
    offsets_.push_back(offsets_.back() + page.size());
}

// Runs with mutex_ already held by append(); locking it again here would deadlock.
void PageStore::spill()
{
    file_ = std::make_unique<QTemporaryFile>();
    if (!file_->open() || file_->write(memory_) != memory_.size())
        throw Error(u"Cannot keep report pages: %1"_s.arg(file_->errorString()));
    memory_ = QByteArray();
}

QByteArray PageStore::page(int index) const
{
    const std::lock_guard lock(mutex_);
    if (index < 0 || index >= int(offsets_.size()) - 1)
        return {};
    const qint64 from = offsets_[std::size_t(index)];
    const qint64 size = offsets_[std::size_t(index) + 1] - from;
    if (!file_)
        return memory_.mid(from, size);
    // append() writes at the file's current position, so a read must put it back, or the next page
    // would overwrite earlier ones.
    const qint64 end = file_->pos();
    file_->seek(from);
    QByteArray bytes = file_->read(size);
    file_->seek(end);
    if (bytes.size() != size)
        throw Error(u"Cannot read report page %1: %2"_s.arg(index + 1).arg(file_->errorString()));
    return bytes;
}

} // namespace engine
