#pragma once

#include "session/session_export.h"

#include <QTranslator>

#include <memory>

namespace session {

/// The localiser of the user-interface components' built-in texts (the
/// buttons of message boxes, the calendar of date edits, the grids' menus),
/// `cxLocalizer`. It reads "traducaodevexpress.ini", an INI file:
///
///     [Languages]
///     Count=2
///     0=Portuguese
///     1=Spanish
///
///     [Spanish]
///     Cancel=Cancelar
///     &Yes=&Sí
///
/// The section [Languages] lists the file's languages by position (from 0);
/// each language's section maps a built-in text to its translation. The
/// localiser uses the language at position 1, the last one when the file has
/// fewer, none when it has none; while active it translates every built-in
/// text the chosen section names, in whatever component asks.
class SESSION_EXPORT Localizer : public QTranslator
{
public:
    Localizer();
    ~Localizer() override;

    /// Loads \a path; throws std::runtime_error when the file exists but
    /// cannot be read or is not an INI file.
    void loadFile(const QString& path);
    /// The language in use, empty when none.
    QString language() const;
    bool active() const;
    /// Installs the localiser on the application, or removes it.
    void setActive(bool active);

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace session
