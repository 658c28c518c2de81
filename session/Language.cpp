#include "session/Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <vector>

namespace session {

struct Language::Private
{
    int active = Portuguese;
    QStringList catalogs{QStringLiteral("forms")};
    std::vector<std::unique_ptr<QTranslator>> translators;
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
    if (language == d->active)
        return;
    d->active = language;
    QLocale::setDefault(localeOf(language));
    installTranslators();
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

void Language::installTranslators()
{
    d->translators.clear(); // each removes itself from the application
    if (d->active == Portuguese || !QCoreApplication::instance())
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
