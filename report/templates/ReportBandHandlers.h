#pragma once

#include "report/reportrun_export.h"

#include "report/templates/PrintTimeState.h"

#include <QCoreApplication>
#include <QImage>

#include <functional>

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
/// One instance per report run object (one per window): it holds the two
/// logo marks, so the logo is read from the database at most once per image
/// and window, also when that read fails.
class REPORTRUN_EXPORT ReportBandHandlers
{
    Q_DECLARE_TR_FUNCTIONS(ReportBandHandlers)

public:
    /// The database routines the handlers call; by default DatabaseUser and
    /// CompanyLogo of the session.
    struct Services
    {
        std::function<QString()> databaseUser;
        std::function<QImage()> companyLogo;
    };

    explicit ReportBandHandlers(Services services = {});

    /// The texts the handlers print from the next generation on.
    void setState(const PrintTimeState& state) { state_ = state; }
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
    /// The value of a text row: the text as typed, or "<Todas>" when empty.
    static QString textOrAll(const QString& text);

private:
    void ppAnaliticoBeforePrint(engine::Report& report);
    void ppSinteticoBeforePrint(engine::Report& report);
    void ppHeaderBand1BeforePrint(engine::Report& report);
    void ppHeaderBand2BeforePrint(engine::Report& report);
    void ppRecolhimentoBeforePrint(engine::Report& report);
    void ppHeaderBand3BeforePrint(engine::Report& report);
    void ppGroupHeaderBand1BeforePrint(engine::Report& report, const engine::PrintContext& row);
    void shapeBreakHeader(engine::Report& report, bool byOrder);
    void loadLogo(engine::Report& report, const QString& image, bool& mark);

    PrintTimeState state_;
    Services services_;
    bool logoLoaded1_ = false; ///< ppImage1 of the analytic page header
    bool logoLoaded2_ = false; ///< ppImage2 of the synthetic page header
    bool logoLoaded3_ = false; ///< ppImage3 of the recall list's page header
};

} // namespace report
