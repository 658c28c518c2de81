#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Units.h"

#include <QByteArray>
#include <QRectF>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

/// The display list of one page is a byte string of operations, each a fixed
/// header followed by its UTF-16 text. Pages are this compact so that a day of
/// shipments (thousands of pages) can be kept, or spilled to disk, whole.
enum class OpKind : quint8 {
    Text,     ///< resource: font; text drawn in the box on one line, clipped to it
    PageText, ///< as Text, with "{page}" and "{pages}" filled in when painted; the
              ///< text is followed by the free span of its line (two Lengths),
              ///< that the page counter fits into once the page count is known
    Line,     ///< from (x, y) by (w, h); length: thickness in hundredths of a point
    Image,    ///< resource: picture; align: ImageFlags
};

enum TextAlign : quint8 { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
enum ImageFlags : quint8 { ImageStretch = 1, ImageKeepAspect = 2, ImageCenter = 4 };

/// Where a picture of \a natural size goes in its \a box by its ImageFlags, in
/// the box's own units: at its natural size from the top-left corner,
/// stretched to the box, or fitted keeping its proportions; centred on
/// request. The caller clips it to the box.
inline QRectF imageTarget(const QRectF& box, const QSizeF& natural, QSizeF pixels, quint8 flags)
{
    QRectF r = box;
    if (!(flags & ImageStretch))
        r = QRectF(box.topLeft(), natural);
    else if (flags & ImageKeepAspect)
        r = QRectF(box.topLeft(), pixels.scaled(box.size(), Qt::KeepAspectRatio));
    if (flags & ImageCenter)
        r.moveCenter(box.center());
    return r;
}

struct OpHeader
{
    OpKind kind;
    quint8 align;
    quint16 resource;
    Length x;
    Length y;
    Length w;
    Length h;
    quint32 length; ///< UTF-16 units of text that follow (Line: thickness)
};
static_assert(sizeof(OpHeader) == 24);

/// The stretch of a line, page coordinates, free of the neighbours of a text.
struct FreeSpan
{
    Length left = 0;
    Length right = 0;
};

/// The page being built: a byte buffer that keeps its capacity from page to
/// page and appends with one copy per piece. Growing a QByteArray or a vector
/// in small pieces costs more than the rest of the layout.
class PageBuffer
{
public:
    void clear() { size_ = 0; }
    /// Drops what was appended after the buffer was \a size long.
    void truncate(qsizetype size) { size_ = std::min(size, size_); }
    const char* data() const { return data_.get(); }
    qsizetype size() const { return size_; }

    void append(const OpHeader& op, QStringView text = {}, const FreeSpan& span = {})
    {
        const bool hasText = op.kind == OpKind::Text || op.kind == OpKind::PageText;
        const qsizetype textBytes = hasText ? text.size() * 2 : 0;
        const qsizetype spanBytes = op.kind == OpKind::PageText ? qsizetype(sizeof span) : 0;
        reserve(size_ + qsizetype(sizeof op) + textBytes + spanBytes);
        std::memcpy(data_.get() + size_, &op, sizeof op);
        size_ += sizeof op;
        if (textBytes > 0) {
            std::memcpy(data_.get() + size_, text.utf16(), std::size_t(textBytes));
            size_ += textBytes;
        }
        if (spanBytes > 0) {
            std::memcpy(data_.get() + size_, &span, sizeof span);
            size_ += spanBytes;
        }
    }

private:
    void reserve(qsizetype wanted)
    {
        if (wanted <= capacity_)
            return;
        capacity_ = std::max({wanted, 2 * capacity_, qsizetype(64 * 1024)});
        auto grown = std::make_unique<char[]>(std::size_t(capacity_));
        if (size_ > 0)
            std::memcpy(grown.get(), data_.get(), std::size_t(size_));
        data_ = std::move(grown);
    }

    std::unique_ptr<char[]> data_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

/// Reads the operations of one page in order.
class OpReader
{
public:
    explicit OpReader(const QByteArray& page) : page_(page) {}

    /// The next operation; \a span is set for a PageText.
    bool next(OpHeader& op, QStringView& text, FreeSpan* span = nullptr)
    {
        if (pos_ + qsizetype(sizeof op) > page_.size())
            return false;
        std::memcpy(&op, page_.constData() + pos_, sizeof op);
        pos_ += sizeof op;
        text = {};
        if (op.kind == OpKind::Text || op.kind == OpKind::PageText) {
            text =
                QStringView(reinterpret_cast<const char16_t*>(page_.constData() + pos_), op.length);
            pos_ += qsizetype(op.length) * 2;
        }
        if (op.kind == OpKind::PageText) {
            if (span)
                std::memcpy(span, page_.constData() + pos_, sizeof *span);
            pos_ += qsizetype(sizeof *span);
        }
        return true;
    }

private:
    const QByteArray& page_;
    qsizetype pos_ = 0;
};

} // namespace engine
