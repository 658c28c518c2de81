/*
 * Maps a scan's result to one of three feedbacks, and a feedback to its colour.
 */
#include "scanwindow/Feedback.h"

namespace scanwindow {

Feedback feedbackOf(scan::Result result)
{
    switch (result) {
    case scan::Result::Ok:
        return Feedback::Ok;
    case scan::Result::Doubled:
    case scan::Result::WeightDiffers:
    case scan::Result::Undo:
        return Feedback::Warning;
    case scan::Result::OtherList:
    case scan::Result::Unknown:
    case scan::Result::Unreadable:
    case scan::Result::ShelfLife:
        break;
    }
    // Refused is also the fallback: a value no case lists is shown as refused, not as a box that
    // may go on.
    return Feedback::Refused;
}

QColor colourOf(Feedback feedback)
{
    switch (feedback) {
    case Feedback::Ok:
        return QColor(0x1b, 0x8a, 0x2e);
    case Feedback::Warning:
        return QColor(0xe0, 0x9a, 0x00);
    case Feedback::Refused:
        break;
    }
    return QColor(0xc6, 0x1a, 0x1a);
}

} // namespace scanwindow
