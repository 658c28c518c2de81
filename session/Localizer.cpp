#include "session/Localizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSettings>

#include <stdexcept>

namespace session {

using namespace Qt::StringLiterals;

struct Localizer::Private
{
    QString language;
    QHash<QString, QString> texts;
    bool active = false;
};

Localizer::Localizer() : d(std::make_unique<Private>()) {}

Localizer::~Localizer()
{
    setActive(false);
}

void Localizer::loadFile(const QString& path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the translation file " + path.toStdString() + ": "
                                 + probe.errorString().toStdString());
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("the translation file " + path.toStdString()
                                 + " is not an INI file");
    const int count = file.value(u"Languages/Count"_s).toInt();
    d->texts.clear();
    d->language.clear();
    if (count <= 0)
        return;
    d->language = file.value(u"Languages/%1"_s.arg(std::min(1, count - 1))).toString();
    file.beginGroup(d->language);
    for (const QString& key : file.childKeys())
        d->texts.insert(key, file.value(key).toString());
}

QString Localizer::language() const
{
    return d->language;
}

bool Localizer::active() const
{
    return d->active;
}

void Localizer::setActive(bool active)
{
    if (active == d->active || !QCoreApplication::instance())
        return;
    d->active = active ? QCoreApplication::installTranslator(this)
                       : !QCoreApplication::removeTranslator(this);
}

QString Localizer::translate(const char*, const char* sourceText, const char*, int) const
{
    return d->texts.value(QString::fromUtf8(sourceText));
}

bool Localizer::isEmpty() const
{
    return d->texts.isEmpty();
}

} // namespace session
