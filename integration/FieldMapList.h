#pragma once

#include "integration/integration_export.h"

#include <QString>

#include <memory>

namespace integration {

class TDeDadosParaJSON;

/// A boleto field map: lines of a key text and the entry the list owns, in the
/// order they were added. Keys may repeat: the boleto fields no dataset column
/// supplies all have the empty key.
class INTEGRATION_EXPORT FieldMapList
{
public:
    FieldMapList();
    ~FieldMapList();
    FieldMapList(const FieldMapList&) = delete;
    FieldMapList& operator=(const FieldMapList&) = delete;

    /// Appends a line; the list takes \a entry, which must not be null
    /// (std::invalid_argument).
    void add(const QString& key, std::unique_ptr<TDeDadosParaJSON> entry);
    int count() const;
    /// The key and the entry of line \a i; std::out_of_range outside the list.
    QString key(int i) const;
    const TDeDadosParaJSON& entry(int i) const;
    /// The first line with \a key, -1 when none.
    int indexOf(const QString& key) const;
    /// Frees every entry.
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace integration
