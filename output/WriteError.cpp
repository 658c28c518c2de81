#include "output/WriteError.h"

namespace output {

using namespace Qt::StringLiterals;

WriteError::WriteError(const QString& path, const QString& reason)
    : files::FileError(u"cannot write "_s + path + u": "_s + reason)
{
}

WriteError::WriteError(const files::FileError& failure) : files::FileError(failure.message()) {}

WriteCancelled::WriteCancelled(const QString& path)
    : std::runtime_error((u"cancelled: "_s + path + u" was not written"_s).toStdString())
{
}

} // namespace output
