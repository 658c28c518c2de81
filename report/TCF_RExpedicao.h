#pragma once

#include "report/report_export.h"

#include "forms/TF_Print_Form5.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace controls {
class TNumEdit;
}

namespace report {

class CompanyComboBox;
class DateEdit;
class RadioGroup;

/// The designed base of the shipping-check window: its controls, their
/// names, captions, tab order and places, and nothing of its behaviour. The
/// window "Relatório de Expedição" (TF_RExpedicao) gives them their handlers.
///
/// Every filter is a check box followed by its value controls; a code filter
/// adds a search button (no focus, like a speed button) and its name label in
/// bold navy. The window opens 600 by 655 pixels and the clerk may make it
/// larger; the synthetic layout's break choice `rdgQuebra` is hidden until
/// that layout is chosen, and showing it makes the window taller by as much.
class REPORT_EXPORT TCF_RExpedicao : public forms::TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TCF_RExpedicao(QWidget* owner = nullptr);
    ~TCF_RExpedicao() override;

    static constexpr int Width = 600;
    static constexpr int AnalyticHeight = 655;
    static constexpr int SyntheticHeight = 697;

    /// The name of the window's translations (":/i18n/report_es.qm", ...).
    static QString catalogName();

protected:
    void retranslateUi() override;

    // The company selector over Q_Empresa.
    QLabel* Label9;
    CompanyComboBox* DBLookupComboBox1;

    // The fifteen filters, in tab order.
    QCheckBox* cbRegiao;
    controls::TNumEdit* nEdit6;
    QToolButton* B_Regiao;
    QLabel* Label10;
    QCheckBox* cbRomaneio;
    controls::TNumEdit* nEdit1;
    QToolButton* B_Romaneio;
    QLabel* Label1;
    QCheckBox* cbPedido;
    controls::TNumEdit* nEdit2;
    QToolButton* B_Pedido;
    QLabel* Label2;
    QCheckBox* cbAgente;
    controls::TNumEdit* nEdit5;
    QToolButton* B_Agente;
    QLabel* Label8;
    QCheckBox* cbCliente;
    controls::TNumEdit* nEdit4;
    QToolButton* B_Cliente;
    QLabel* Label6;
    QCheckBox* cbProduto;
    controls::TNumEdit* nEdit3;
    QToolButton* B_Produto;
    QLabel* Label3;
    QCheckBox* cbLinhas;
    QLineEdit* sEdit1;
    QToolButton* B_Linhas;
    QCheckBox* cbCaixa;
    QLineEdit* sEdit4;
    QCheckBox* cbOp;
    controls::TNumEdit* nEdit7;
    QToolButton* b_Op;
    QLabel* Label12;
    QCheckBox* cbProducao;
    DateEdit* VarnelDateTimeEdit1;
    DateEdit* VarnelDateTimeEdit2;
    QCheckBox* CbEtiqueta;
    DateEdit* cxDateEtiquetaInicial;
    DateEdit* cxDateEtiquetaFinal;
    QCheckBox* cbMovimento;
    DateEdit* VarnelDateTimeEdit3;
    DateEdit* VarnelDateTimeEdit4;
    QCheckBox* cbFaturamento;
    DateEdit* VarnelDateTimeEdit5;
    DateEdit* VarnelDateTimeEdit6;
    QCheckBox* cbUnidadeFabril;
    QLineEdit* sEdit2;
    QCheckBox* cbLoteAbate;
    controls::TNumEdit* nEdit8;
    QToolButton* B_LoteAbate;
    QLabel* Label13;

    // Layout and print options.
    RadioGroup* rgTipoImpressaoNovo;
    QCheckBox* CheckBox1;
    QCheckBox* cbCodRastreabilidade;
    QCheckBox* cbTodasEmpresas; ///< the recall list over every company of the user
    QCheckBox* cbListarCaixas;  ///< the recall list names every box
    RadioGroup* rdgQuebra;
    QFrame* pnlBottom;
    QLabel* lblNomeRelatorio;
    QLineEdit* EdtNomeRelatorio;
    QLabel* lblColuna;
    QComboBox* cxColuna;

private:
    void createCompanySelector(QVBoxLayout* page);
    void createFilters(QVBoxLayout* page);
    void createOptions(QVBoxLayout* page);
    void createBottomPanel(QVBoxLayout* page);

    QHBoxLayout* filterRow(QVBoxLayout* page, QCheckBox*& box, const QString& name);
    controls::TNumEdit* codeEdit(const QString& name);
    QToolButton* searchButton(const QString& name);
    QLabel* nameLabel(const QString& name);
    DateEdit* dateEdit(const QString& name, bool withTime);
    QLineEdit* textEdit(const QString& name, int width);
    void addRange(QHBoxLayout* row, DateEdit* from, DateEdit* to);

    QList<QLabel*> rangeLabels_;
};

} // namespace report
