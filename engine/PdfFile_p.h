#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/DocumentInfo.h"
#include "engine/PageSetup.h"

#include "files/AtomicFile.h"
#include "files/FileError.h"

#include <QByteArray>
#include <QIODevice>

#include <optional>

class QPdfWriter;

namespace engine {

/// The PDF writer's device over an atomic file: every byte it hands over is
/// written and checked; the first failure is kept for the caller, as the
/// writer cannot carry an exception. The writer hands over many small pieces
/// per page; they go to the file in large blocks.
class CheckedDevice : public QIODevice
{
public:
    explicit CheckedDevice(files::AtomicFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    std::optional<files::FileError> failure;

    /// Writes what is still held; call when the writer is done.
    void finish() { pass(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failure)
            return -1;
        held_.append(data, size);
        if (held_.size() >= kBlock && !pass())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype kBlock = 256 * 1024;

    bool pass()
    {
        if (failure || held_.isEmpty())
            return !failure;
        try {
            file_.write(held_);
            held_.resize(0); // keeps its block for the next pieces
            return true;
        } catch (const files::FileError& e) {
            failure = e;
            return false;
        }
    }

    files::AtomicFile& file_;
    QByteArray held_;
};

/// Sets \a writer up for the pages of a document: the paper, no margins, 1,200
/// dots per inch, the title, creator and metadata packet.
void setUpPdfWriter(QPdfWriter& writer, const PageSetup& page, const DocumentInfo& info);

} // namespace engine
