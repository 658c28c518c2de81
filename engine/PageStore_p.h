#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include <QByteArray>
#include <QByteArrayView>
#include <QTemporaryFile>

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// The finished pages of a document. Pages stay in memory until they pass
/// spillThreshold bytes in all; from then on they live in a temporary file
/// that is removed with the store, so that a report of thousands of pages
/// keeps a small, bounded memory. Pages may be read on one thread while
/// the next are appended on another.
class PageStore
{
public:
    explicit PageStore(qint64 spillThreshold = 4 * 1024 * 1024);
    ~PageStore();

    void append(QByteArrayView page);
    int count() const;
    /// Page \a index (0-based). Throws engine::Error when the file fails.
    QByteArray page(int index) const;
    bool spilled() const { return file_ != nullptr; }

private:
    void spill();

    mutable std::mutex mutex_;
    qint64 threshold_;
    QByteArray memory_;
    std::unique_ptr<QTemporaryFile> file_;
    std::vector<qint64> offsets_{0};
};

} // namespace engine
