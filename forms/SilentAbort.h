#pragma once

#include "forms/forms_export.h"

#include <exception>

namespace forms {

/// Ends an action that has already told the user why it cannot go on (or
/// that must end without a word, like a second click on a busy print button).
/// Nothing shows it: ExceptionHandler stops it before the error window.
class FORMS_EXPORT SilentAbort : public std::exception
{
public:
    const char* what() const noexcept override;
};

} // namespace forms
