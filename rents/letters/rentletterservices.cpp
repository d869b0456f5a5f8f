#include "rents/letters/rentletterservices.h"

#include "rents/letters/rentletter.h"
#include "rents/reminders/reminderletters.h"

namespace kvb {

namespace {

QString& rentletterservicesFault()
{
    static QString fault;
    return fault;
}

} // namespace

void InstallRentLetterServices()
{
    ReminderLetterServices services;
    services.proofsReminder = [](qint32 lease, const QString& rtf) {
        RentLetterRequest request;
        request.lease = lease;
        request.outputPath = rtf;
        request.kind = 30;
        const RentLetterResult result = LettreLoyer(request);
        rentletterservicesFault() = result.fault;
        return result.due;
    };
    services.lastFault = [] { return rentletterservicesFault(); };
    InstallReminderLetterServices(services);
}

} // namespace kvb
