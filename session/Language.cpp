#include "session/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <vector>

namespace session {

namespace {

// Qt's own catalog of a language: the print, file and message dialogs, their
// buttons and the calendar of the date edits.
QString qtCatalog(int language)
{
    switch (language) {
    case Language::Spanish:
        return QStringLiteral("qtbase_es");
    case Language::English:
        return QStringLiteral("qtbase_en");
    default:
        return QStringLiteral("qtbase_pt_BR");
    }
}

} // namespace

struct Language::Private
{
    int active = Portuguese;
    QStringList catalogs{QStringLiteral("forms"), QStringLiteral("session")};
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool installed = false;
};

Language& Language::instance()
{
    static Language language;
    return language;
}

Language::Language() : d(std::make_unique<Private>())
{
    QLocale::setDefault(localeOf(d->active));
}

Language::~Language() = default;

int Language::active() const
{
    return d->active;
}

QLocale Language::locale() const
{
    return localeOf(d->active);
}

QLocale Language::localeOf(int language)
{
    switch (language) {
    case Spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

void Language::setActive(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    // The first call installs Qt's Portuguese catalog even when the language
    // stays Portuguese.
    if (language == d->active && d->installed)
        return;
    const bool switched = language != d->active;
    d->active = language;
    QLocale::setDefault(localeOf(language));
    installTranslators();
    if (switched)
        Q_EMIT changed(language);
}

void Language::addCatalog(const QString& name)
{
    if (d->catalogs.contains(name))
        return;
    d->catalogs << name;
    installTranslators();
}

void Language::removeCatalog(const QString& name)
{
    if (d->catalogs.removeAll(name) > 0)
        installTranslators();
}

QString Language::qtTranslationsPath()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void Language::installTranslators()
{
    d->translators.clear(); // each removes itself from the application
    if (!QCoreApplication::instance())
        return;
    d->installed = true;
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(qtCatalog(d->active), qtTranslationsPath())) {
        QCoreApplication::installTranslator(qt.get());
        d->translators.push_back(std::move(qt));
    } else {
        qWarning("Qt's own %s catalog is missing from %s", qUtf8Printable(qtCatalog(d->active)),
                 qUtf8Printable(qtTranslationsPath()));
    }
    // The module's texts are written in Portuguese.
    if (d->active == Portuguese)
        return;
    const QString suffix = d->active == Spanish ? QStringLiteral("_es") : QStringLiteral("_en");
    for (const QString& catalog : std::as_const(d->catalogs)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/") + catalog + suffix)) {
            qWarning("No %s translations for %s", qUtf8Printable(suffix.mid(1)),
                     qUtf8Printable(catalog));
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        d->translators.push_back(std::move(translator));
    }
}

} // namespace session
