#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Document.h"
#include "engine/DocumentInfo.h"
#include "engine/PageStore_p.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>

#include <vector>

namespace engine {

/// The shared resources of a document's pages, referred to by number from the
/// display lists: fonts with their colour, pictures.
struct Document::Private
{
    struct Font
    {
        QFont font;
        QColor color;
    };

    PageSetup page;
    DocumentInfo info;
    std::vector<Font> fonts;
    QHash<QString, int> fontIds;
    std::vector<QImage> images;
    QHash<qint64, int> imageIds;
    PageStore pages;

    int fontId(const QFont& font, const QColor& color);
    int imageId(const QImage& image);
};

} // namespace engine
