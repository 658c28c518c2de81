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

    /// The font as the engine measures and draws it.
    static QFont deviceIndependent(QFont font);

private:
    QImage reference_;
    QHash<QString, Length> lineHeights_;
};

} // namespace engine
