#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Units.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>

namespace engine {

/// Measures text the same way for every device: on a reference surface of
/// 2540 dots per inch (one dot is ten thousandths of a millimetre) with
/// unhinted fonts, so that a memo breaks into the same lines on screen, in the
/// PDF file and on paper.
class TextMeasure
{
public:
    TextMeasure();

    /// Line height of \a font.
    Length lineHeight(const QFont& font);
    /// \a text broken into lines no wider than \a width: at every line break
    /// (empty lines kept, a final line break ignored) and at word boundaries,
    /// inside a word only when the word alone is wider than the box.
    QStringList wrap(const QString& text, const QFont& font, Length width);

    /// The width \a text takes on one line in \a font.
    Length width(const QString& text, const QFont& font);
    /// \a text as it fits \a width on one line: whole, else cut after its last
    /// word that leaves room for an ellipsis, else (one long word) cut between
    /// letters before the ellipsis; never half a letter.
    QString elide(const QString& text, const QFont& font, Length width);

    /// The font as the engine measures and draws it.
    static QFont deviceIndependent(QFont font);
    /// \a font at \a scale of its size.
    static QFont scaled(QFont font, double scale);

private:
    struct Metrics;
    Metrics& metrics(const QFont& font);

    QImage reference_;
    QHash<QString, Length> lineHeights_;
    QHash<QString, std::shared_ptr<Metrics>> metrics_;
    std::array<std::pair<QFont, Metrics*>, 4> recent_{};
};

} // namespace engine
