#pragma once

#include "reportrun/reportrun_export.h"

#include "reportrun/layouts/PrintTimeState.h"

#include <QCoreApplication>
#include <QImage>


namespace engine {
class PrintContext;
class Report;
} // namespace engine

namespace report {

/// The print-time handlers of the three layouts: the title, the user line, the
/// "Região:" or "Equipe:" caption, the company logo, the filter summary of
/// every page header, the observation line of each order and the shape of
/// the synthetic break header. They read the PrintTimeState the run worked
/// out once before the report is generated, and never touch the report's
/// data.
///
/// One instance per run and template: the user and the logo come with the
/// state, read once by the run; the handlers never read the database.
class REPORTRUN_EXPORT ReportBandHandlers
{
    Q_DECLARE_TR_FUNCTIONS(ReportBandHandlers)

public:
    /// Handlers that print \a state.
    explicit ReportBandHandlers(PrintTimeState state);

    const PrintTimeState& state() const { return state_; }

    /// Installs ppAnaliticoBeforePrint, ppHeaderBand1BeforePrint and
    /// ppGroupHeaderBand1BeforePrint on \a report, which must outlive this
    /// object's use of it.
    void attachAnalitico(engine::Report& report);
    /// Installs ppSinteticoBeforePrint and ppHeaderBand2BeforePrint.
    void attachSintetico(engine::Report& report);
    /// Installs ppRecolhimentoBeforePrint and ppHeaderBand3BeforePrint.
    void attachRecolhimento(engine::Report& report);

    /// The value of a code row of the filter summary: the filter's name, or
    /// "<Todas>" when no code is given.
    static QString codeText(const PrintTimeState::Code& code);
    /// The note under the page header: the user's region or team rights.
    static QString permissionNote(bool regionMode);
    /// The value of a text row: the text as typed, or "<Todas>" when empty.

    static QString textOrAll(const QString& text);
    static QString lotsText(const QString& lots);

private:
    void ppAnaliticoBeforePrint(engine::Report& report);
    void ppSinteticoBeforePrint(engine::Report& report);
    void ppHeaderBand1BeforePrint(engine::Report& report);
    void ppHeaderBand2BeforePrint(engine::Report& report);
    void ppRecolhimentoBeforePrint(engine::Report& report);
    void ppHeaderBand3BeforePrint(engine::Report& report);
    void ppGroupHeaderBand1BeforePrint(engine::Report& report, const engine::PrintContext& row);
    void shapeBreakHeader(engine::Report& report, bool byOrder);
    void loadLogo(engine::Report& report, const QString& image);

    const PrintTimeState state_;
};

} // namespace report
