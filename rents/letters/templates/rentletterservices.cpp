#include "rents/letters/templates/rentletterservices.h"

#include "rents/letters/farmreminder.h"
#include "rents/letters/lease/rentletter.h"
#include "rents/reminders/reminderletters.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

namespace {

QString& rentletterservicesFault()
{
    static QString fault;
    return fault;
}

bool rentletterservicesLetter(qint32 lease, const QString& rtf, int kind, bool withFee)
{
    RentLetterRequest request;
    request.lease = lease;
    request.outputPath = rtf;
    request.kind = kind;
    request.withFee = withFee;
    const RentLetterResult result = LettreLoyer(request);
    rentletterservicesFault() = result.fault;
    return result.due;
}

} // namespace

void InstallRentLetterServices()
{
    ReminderLetterServices services = InstalledReminderLetterServices();
    services.feeIncludingTaxes = [] { return GetFraisRelanceTTC(); };
    services.rentReminder = [](qint32 lease, const QString& rtf, int kind, bool withFee) {
        return rentletterservicesLetter(lease, rtf, kind, withFee);
    };
    services.farmReminder = [](qint32 tenant, const QString& rtf) {
        const RentLetterResult result = LettreRelanceFerm(tenant, rtf);
        rentletterservicesFault() = result.fault;
        return result.due;
    };
    services.proofsReminder = [](qint32 lease, const QString& rtf) { return rentletterservicesLetter(lease, rtf, 30, false); };
    services.lastFault = [] { return rentletterservicesFault(); };
    InstallReminderLetterServices(services);
}

} // namespace kvb
