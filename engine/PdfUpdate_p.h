#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/engine_export.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace files {
class AtomicFile;
}

namespace engine {

/// One value of a PDF file as it is written: numbers, keywords, names and
/// strings keep their bytes as they stand in the file, so that writing a
/// value again gives what was read.
struct ENGINE_EXPORT PdfValue
{
    enum class Kind { Atom, Array, Dictionary, Reference };
    Kind kind = Kind::Atom;
    QByteArray atom;                                   ///< Atom: its bytes ("12", "/F10", "(a)")
    std::vector<PdfValue> items;                       ///< Array
    std::vector<std::pair<QByteArray, PdfValue>> keys; ///< Dictionary, keys with their "/"
    int object = 0;                                    ///< Reference
    int generation = 0;                                ///< Reference

    static PdfValue reference(int object);
    static PdfValue name(const QByteArray& name);
    static PdfValue number(qint64 number);

    /// The value of \a key, or nullptr.
    const PdfValue* find(QByteArrayView key) const;
    void set(const QByteArray& key, PdfValue value);
    QByteArray text() const;
};

/// The objects of a PDF file with one classic cross-reference table, as our
/// PDF writer makes them, each read from the disk when it is asked for, so
/// that a file of thousands of pages is never held. Throws engine::Error,
/// naming \a displayName, when the file is not such a file.
class ENGINE_EXPORT PdfObjectReader
{
public:
    PdfObjectReader(const QString& path, const QString& displayName);

    const PdfValue& trailer() const { return trailer_; }
    /// Where the cross-reference table starts, and the file's size.
    qint64 crossReference() const { return crossReference_; }
    qint64 size() const { return size_; }

    struct Object
    {
        PdfValue value;
        bool stream = false;
        QByteArray data; ///< a stream's bytes as stored (still filtered)
    };
    Object object(int number);
    /// \a value itself, or the object it refers to.
    PdfValue resolved(const PdfValue& value);
    /// The page objects in order; the writer keeps them in one tree node.
    std::vector<int> pages();

private:
    QByteArray read(qint64 offset, qint64 length);
    [[noreturn]] void fail() const;

    QFile file_;
    QString displayName_;
    qint64 size_ = 0;
    qint64 crossReference_ = 0;
    PdfValue trailer_;
    std::vector<qint64> offsets_; ///< by object number; -1 when free
};

/// Finishes the PDF file being written to \a file by an incremental update
/// appended to it. Each page that carries a counter (\a counted, one per
/// page of the file) gains the drawing of its page of the PDF file
/// \a overlay as a form, placed over its own drawing; then the pages of the
/// PDF file \a tail, when given, follow the file's own. The file's pages are
/// neither read nor written again, so the join costs the counters and the
/// tail, not the file. False when \a goOn said stop.
ENGINE_EXPORT bool appendOverlay(files::AtomicFile& file, const QString& overlay,
                                 const std::vector<bool>& counted, const QString& tail,
                                 const std::function<bool()>& goOn);

} // namespace engine
