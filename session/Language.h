#pragma once

#include "session/session_export.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>

namespace session {

/// The module's interface language: 1 Portuguese (the language the texts are
/// written in), 2 Spanish, 3 English. Switching installs the translations of
/// every registered catalog and Qt's own catalog of the language (its print,
/// file and message dialogs speak the module's language too); open windows
/// retranslate on the LanguageChange event Qt sends them, and changed() tells
/// everything else.
///
/// The language also sets the numbers and dates of the whole module, on
/// paper, in the windows, the numeric and date edits and the exports: it
/// makes its locale the default (QLocale::setDefault) from the moment it is
/// first used, whatever the machine's locale.
class SESSION_EXPORT Language : public QObject
{
    Q_OBJECT

public:
    enum Id { Portuguese = 1, Spanish = 2, English = 3 };

    static Language& instance();
    ~Language() override;

    int active() const;
    /// The numbers and dates of the active language: Brazilian Portuguese
    /// (1.290,045), Spanish (decimal comma) or English (1,290.045); dates are
    /// the module's dd/mm/yyyy in all three.
    QLocale locale() const;
    static QLocale localeOf(int language);
    /// Switches to \a language; any number but 2 or 3 selects Portuguese.
    void setActive(int language);

    /// Registers the translations embedded as ":/i18n/<name>_es.qm" and
    /// ":/i18n/<name>_en.qm" (the forms catalog is registered from the start);
    /// they apply at once when the active language is not Portuguese.
    void addCatalog(const QString& name);
    /// Drops the catalog \a name and its translators, before the library
    /// that embeds it is unloaded.
    void removeCatalog(const QString& name);

    /// Where Qt's own catalogs (qtbase_pt_BR, qtbase_es, qtbase_en) are read.
    static QString qtTranslationsPath();

Q_SIGNALS:
    void changed(int language);

private:
    Language();
    void installTranslators();

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace session
