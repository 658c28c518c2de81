#include "integration/ServiceNamespaces_p.h"

#include <QSettings>

namespace integration {

using namespace Qt::StringLiterals;

namespace {

struct Setting
{
    const char* environmentVariable;
    QString key;
    QString service;
};

const Setting trackingSetting{"EXPEDICAO_TRACKING_NAMESPACE", u"integration/trackingNamespace"_s,
                              u"delivery-tracking"_s};
const Setting paymentSetting{"EXPEDICAO_PAYMENT_NAMESPACE", u"integration/paymentNamespace"_s,
                             u"payment-card"_s};

QString configured(const Setting& setting)
{
    QString value = qEnvironmentVariable(setting.environmentVariable).trimmed();
    if (value.isEmpty()) {
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"expedicao"_s,
                                 u"expedicao"_s);
        value = settings.value(setting.key).toString().trimmed();
    }
    return value;
}

QString notConfigured(const Setting& setting)
{
    return u"the %1 service's namespace is not configured: set %2 or the key %3 of the "
           u"settings file; its entries are not registered"_s.arg(
               setting.service, QLatin1StringView(setting.environmentVariable), setting.key);
}

} // namespace

QString ServiceNamespaces::dotNetDefault()
{
    return u"http://tempuri.org/"_s;
}

QString ServiceNamespaces::dataContract(const QString& clrNamespace)
{
    return u"http://schemas.datacontract.org/2004/07/"_s + clrNamespace;
}

QString ServiceNamespaces::tracking()
{
    return configured(trackingSetting);
}

QString ServiceNamespaces::payment()
{
    return configured(paymentSetting);
}

QString ServiceNamespaces::trackingNotConfigured()
{
    return notConfigured(trackingSetting);
}

QString ServiceNamespaces::paymentNotConfigured()
{
    return notConfigured(paymentSetting);
}

} // namespace integration
