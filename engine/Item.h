#pragma once

#include "engine/Units.h"
#include "engine/engine_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace engine {

class Report;

/// One element of a band. Positions are relative to the band (or, inside a
/// region, to the region), in thousandths of a millimetre. Print-time code may
/// change any field between runs and before each band prints: captions,
/// visibility, a data item's field, a region's top, a memo's text, a picture.
struct ENGINE_EXPORT Item
{
    enum class Kind {
        Label,          ///< fixed text
        DataText,       ///< a field of the current row, by its display format
        Sum,            ///< running sum of a field, reset when \c resetGroup starts
        Memo,           ///< fixed text that wraps at words and grows downwards
        DataMemo,       ///< a field that wraps at words and grows downwards
        Line,           ///< a rule along the top edge (or the left edge when vertical)
        Image,          ///< a picture in the box
        Region,         ///< a container of \c children, shown, hidden and moved as a whole
        SystemVariable, ///< print date-time or page numbers, by \c text as pattern
        SubReport,      ///< \c subReport printed over its own data inside the band
    };
    enum class Variable { PrintDateTime, PrintDate, PrintTime, PageNumber, PageCount, PageNofM };
    /// How a single-line text that does not fit its box prints. A number (an
    /// identifier, code, count, weight, date or the page counter) is read
    /// digit by digit: it is never cut, it grows into the free space beside
    /// its box and then shrinks down to 70% of its size. Free text (a name, a
    /// description, a title) ends after its last whole word that fits, or
    /// with an ellipsis, inside its box. Neither comes nearer than 0.6 mm to
    /// another text on its line.
    enum class Fit {
        Auto,   ///< a number for sums, system variables and data items whose value
                ///< is a number or a date or that have a display format; else text
        Number, ///< an identifier held as text, a date range in a caption
        Text,
    };

    Item();
    explicit Item(Kind kind, const QString& name = {});
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    QString name;
    Kind kind = Kind::Label;
    Length left = 0;
    Length top = 0;
    Length width = 0;
    Length height = 0;
    bool visible = true;

    /// Caption of a label, text of a memo. For a system variable the pattern:
    /// "{page}" and "{pages}" stand for the page number and the page count; for
    /// a date-time variable an empty pattern gives the default display.
    QString text;
    /// Field of a data item, memo or sum; empty prints nothing.
    QString field;
    /// Float mask or date-time pattern; empty for the plain display.
    QString displayFormat;
    /// Group whose start resets a sum; empty sums over the whole report.
    QString resetGroup;

    Fit fit = Fit::Auto;

    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;

    /// Thickness of a line in points; a line lies along the top of its box.
    double lineWeight = 0.75;
    bool vertical = false;

    QImage picture;
    bool stretch = true;
    bool keepAspectRatio = false;
    bool center = true;

    Variable variable = Variable::PageNofM;

    /// Name of an item of the same band or region above this one. This item
    /// follows it by \c shiftDistance as it grows or moves, and takes its
    /// place when it is hidden; its own \c top is then not used.
    QString shiftRelativeTo;
    /// The distance kept below \c shiftRelativeTo; the loader takes it from
    /// the stored positions.
    Length shiftDistance = 0;

    std::vector<std::unique_ptr<Item>> children;
    std::unique_ptr<Report> subReport;

    Length bottom() const { return top + height; }
    /// This item or one of its descendants named \a name (not inside
    /// sub-reports), or nullptr.
    Item* find(const QString& name);
};

} // namespace engine
