#pragma once

#include "forms/forms_export.h"

#include <exception>
#include <functional>
#include <utility>

namespace forms {

/// The one place where a failure that no code caught ends up. Qt delivers
/// events through code that must not be unwound by an exception, so every
/// handler the windows run for a click, a key or a focus change runs through
/// run(), which hands a failure to handle().
///
/// Until the module installs its error window, a failure is shown in a plain
/// critical message box. A SilentAbort never reaches the installed handler.
class FORMS_EXPORT ExceptionHandler
{
public:
    using Handler = std::function<void(std::exception_ptr failure)>;

    /// Makes \a handler the module's handler (an empty one restores the
    /// message box); returns the one it replaces.
    static Handler install(Handler handler);

    /// Shows \a failure through the installed handler, unless it is a silent
    /// abort. A handler that fails in turn is logged, never rethrown.
    static void handle(std::exception_ptr failure);

    /// Runs \a action; a failure goes to handle(). True when it completed.
    template <typename Action> static bool run(Action&& action)
    {
        try {
            std::forward<Action>(action)();
            return true;
        } catch (...) {
            ++failureCount();
            handle(std::current_exception());
            return false;
        }
    }

    /// How many actions run() has seen end early, silent aborts included:
    /// a window compares it around a focus change to learn that the field it
    /// left refused its value.
    static unsigned failures() { return failureCount(); }

private:
    static unsigned& failureCount();
};

} // namespace forms
