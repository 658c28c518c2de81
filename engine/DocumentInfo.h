#pragma once

#include <QString>

namespace engine {

/// What a report's PDF file says of itself: its title (what a file manager
/// and a PDF reader show), its author (the user who printed it) and the
/// program that made it. Empty parts fall back to the page set-up's
/// document name, or are left out.
struct DocumentInfo
{
    QString title;
    QString author;
    QString creator;
};

} // namespace engine
