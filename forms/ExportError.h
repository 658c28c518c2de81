#pragma once

#include "forms/forms_export.h"

#include <QString>

#include <stdexcept>

namespace forms {

/// A spreadsheet or PDF file that could not be written: the folder refuses
/// it, the disk is full, the workbook breaks a limit of the format. The text
/// names the file and the reason.
class FORMS_EXPORT ExportError : public std::runtime_error
{
public:
    explicit ExportError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace forms
