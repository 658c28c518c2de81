#pragma once

#include "report/report_export.h"

#include "forms/TF_Single_Form5.h"

class QToolButton;

namespace forms {
class DataGrid;
}

namespace report {

/// The designed base of the product-line picker: the toolbar buttons
/// "Selecionar &Tudo" and "&Ok" after "&Sair", and the grid of the lines with
/// multiple row marking. TF_RExpedicaoLinhas gives them their handlers.
class REPORT_EXPORT TCF_RExpedicaoLinhas : public forms::TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TCF_RExpedicaoLinhas(QWidget* owner = nullptr);
    ~TCF_RExpedicaoLinhas() override;

protected:
    void retranslateUi() override;

    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    forms::DataGrid* DBGrid1;
};

} // namespace report
