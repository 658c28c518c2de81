#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Report.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace engine {

/// Reads the JSON form of a template into a Report. Lengths are integers in
/// thousandths of a millimetre; items of a region are given in the band's
/// coordinates, as the designs list them, and kept relative to the region so
/// that moving the region moves them. Every key is checked, so that a typing
/// error in a template fails loudly instead of printing a wrong report.
class TemplateLoader
{
public:
    explicit TemplateLoader(const QString& origin);
    std::unique_ptr<Report> load(const QByteArray& json);

private:
    std::unique_ptr<Report> report(const QJsonObject& o, const QString& where, const QFont& font);
    std::unique_ptr<Band> band(const QJsonObject& o, Band::Kind kind, const QString& where,
                               const QFont& font);
    std::unique_ptr<Item> item(const QJsonObject& o, const QString& where, const QFont& font);
    void itemContent(Item& item, const QJsonObject& o, const QString& where);
    QFont font(const QJsonObject& o, const QFont& base, const QString& where);
    void checkKeys(const QJsonObject& o, const QStringList& allowed, const QString& where);
    void checkReferences(const Report& report, const QString& where);
    Length length(const QJsonObject& o, const QString& key, const QString& where,
                  Length fallback = 0);
    [[noreturn]] void fail(const QString& where, const QString& what) const;

    QString origin_;
};

} // namespace engine
