#include "integration/Registration.h"

#include "integration/BoletoFieldMaps.h"
#include "integration/InvokableRegistry.h"
#include "integration/RemotableTypeRegistry.h"
#include "integration/ServiceUnit_p.h"

#include <QLoggingCategory>

#include <memory>

namespace integration {

Q_LOGGING_CATEGORY(lcIntegration, "expedicao.integration")

namespace {

struct LoadState
{
    bool registered = false;
    QStringList units; ///< units that have begun registering, in start-up order
    std::unique_ptr<BoletoFieldMaps> boletoFieldMaps;
};

LoadState& state()
{
    static LoadState s;
    return s;
}

// One line per unit: its first refusal (the cause, e.g. a setting not made)
// and how many entries followed it, not every entry it took down.
void logRefusals(const QStringList& refusals)
{
    for (qsizetype i = 0; i < refusals.size();) {
        const QString unit = refusals[i].section(u':', 0, 0);
        qsizetype end = i + 1;
        while (end < refusals.size() && refusals[end].section(u':', 0, 0) == unit)
            ++end;
        if (end - i > 1)
            qCWarning(lcIntegration, "%ls (%lld more entries refused)",
                      qUtf16Printable(refusals[i]), qlonglong(end - i - 1));
        else
            qCWarning(lcIntegration, "%ls", qUtf16Printable(refusals[i]));
        i = end;
    }
}

} // namespace

QStringList registerAll()
{
    LoadState& s = state();
    if (s.registered)
        return {};
    s.registered = true;
    QStringList refusals;
    for (const ServiceUnit& unit : serviceUnits()) {
        // Noted before its first entry, so that unloading removes a unit cut short too.
        s.units << unit.name;
        refusals << unit.registerIn(InvokableRegistry::instance(),
                                    RemotableTypeRegistry::instance());
    }
    s.boletoFieldMaps = std::make_unique<BoletoFieldMaps>();
    logRefusals(refusals);
    return refusals;
}

void unregisterAll()
{
    LoadState& s = state();
    s.boletoFieldMaps.reset();
    // Units leave in the reverse of their start-up order.
    while (!s.units.isEmpty()) {
        const QString unit = s.units.takeLast();
        InvokableRegistry::instance().unregisterUnit(unit);
        RemotableTypeRegistry::instance().unregisterUnit(unit);
    }
    s.registered = false;
}

const BoletoFieldMaps* boletoFieldMaps()
{
    return state().boletoFieldMaps.get();
}

} // namespace integration
