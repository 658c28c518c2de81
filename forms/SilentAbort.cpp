#include "forms/SilentAbort.h"

namespace forms {

// Defined here so that the type has one identity in every library that
// throws or catches it.
const char* SilentAbort::what() const noexcept
{
    return "silent abort";
}

} // namespace forms
