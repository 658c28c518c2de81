#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace report {

/// What the print-time handlers of the layouts print of the request: the
/// filter summary as the clerk set it, the title, the layout and the options.
/// The report run works it out once from its request and its context, before
/// the report is generated, so every page header shows the same.
struct PrintTimeState
{
    /// A code filter's numeric edit and the name its label shows.
    struct Code
    {
        double value = 0;
        QString name;
    };
    /// A date range: its check box and the displayed texts of its two edits.
    struct Range
    {
        bool on = false;
        QString from;
        QString to;
    };

    QString user;                   ///< the session's login, on every page
    QImage logo;                    ///< the company's logo; null without one
    QString companyName;            ///< RAZAO_SOCIAL of the company in the selector
    bool regionMode = true;         ///< Filtro_Digitacao_Pedido is exactly "R"
    bool synthetic = false;         ///< rgTipoImpressaoNovo on "Sintético"
    bool breakByOrder = false;      ///< rdgQuebra on "Pedido"
    QString title;                  ///< EdtNomeRelatorio
    bool orderObservations = false; ///< CheckBox1

    Code region;             ///< nEdit6, Label10
    Code packingList;        ///< nEdit1, Label1
    QString packingListText; ///< the text of nEdit1 as shown
    Code order;              ///< nEdit2, Label2
    Code agent;              ///< nEdit5, Label8
    Code customer;           ///< nEdit4, Label6
    Code product;            ///< nEdit3, Label3
    Code productionOrder;    ///< nEdit7, Label12
    QString productLines;    ///< sEdit1
    QString box;             ///< sEdit4
    QString plant;           ///< sEdit2
    Range production;        ///< cbProducao, VarnelDateTimeEdit1 and 2
    Range packing;           ///< CbEtiqueta, cxDateEtiquetaInicial and Final
    Range movement;          ///< cbMovimento, VarnelDateTimeEdit3 and 4
    Range invoicing;         ///< cbFaturamento, VarnelDateTimeEdit5 and 6

    bool recall = false;   ///< rgTipoImpressaoNovo on "Recolhimento"
    /// The slaughter lots of the lot filter, one line each with number,
    /// slaughter day and origin; empty without the filter.
    QString slaughterLots;
    /// The line that says the user's rights leave orders out of the list;
    /// empty when the user sees every order of the company.
    QString restriction;
    /// The companies a recall list covers, as its header names them.
    QString companies;
    /// The logo of each company a recall list covers, by company code, when
    /// it covers more than one: each company's group shows its own, and the
    /// page header none.
    QHash<qint64, QImage> companyLogos;
    /// The recall list names every box under its product line.
    bool boxLevel = false;
};

} // namespace report
