#include "labels/Label.h"

namespace labels {

QString Label::value(QStringView ai) const
{
    for (const Element& e : elements) {
        if (e.ai == ai)
            return e.data;
    }
    return {};
}

} // namespace labels
