#pragma once

#include "report/report_export.h"

#include <QGroupBox>

class QButtonGroup;

namespace report {

/// A captioned group of exclusive choices with a position, as the ERP's radio
/// groups: itemIndex() is the position of the choice (0 for the first, -1 for
/// none). changed() follows every change of the choice, also one made by the
/// program; clicked() only the clerk's click on a choice.
class REPORT_EXPORT RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    /// The buttons are named after the group, "<name>_0", "<name>_1", ...
    RadioGroup(const QString& name, int items, QWidget* parent = nullptr);
    ~RadioGroup() override;

    int itemIndex() const;
    void setItemIndex(int index);
    void setItemText(int index, const QString& text);

Q_SIGNALS:
    void changed(int index);
    void clicked(int index);

private:
    QButtonGroup* buttons_;
};

} // namespace report
