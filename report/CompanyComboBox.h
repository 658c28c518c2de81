#pragma once

#include "report/report_export.h"

#include <QComboBox>

namespace report {

/// The company selector: a drop-down list of the user's companies that tells
/// when its list closes, whether or not another company was chosen, with the
/// choice already made.
class REPORT_EXPORT CompanyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CompanyComboBox(QWidget* parent = nullptr);
    ~CompanyComboBox() override;

    void hidePopup() override;

Q_SIGNALS:
    void closeUp();
};

} // namespace report
