#include "db/SecretText.h"

#include <QByteArray>

#include <cstring>

namespace db {

void wipeSecret(const QString& text)
{
    // Only characters on the heap are ever a secret; static ones are read-only.
    if (text.isEmpty() || !text.data_ptr().isMutable())
        return;
    ::explicit_bzero(const_cast<QChar*>(text.constData()), size_t(text.size()) * sizeof(QChar));
}

void wipeSecret(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !const_cast<QByteArray&>(bytes).data_ptr().isMutable())
        return;
    ::explicit_bzero(const_cast<char*>(bytes.constData()), size_t(bytes.size()));
}

} // namespace db
