#include "demo/demoyear.h"

#include "core/records/prefs/prefs.h"
#include "demo/democases.h"
#include "demo/democlients.h"
#include "demo/demoentries.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>

namespace kvb {

namespace {

// Lines above this are a large year, spread from the first of January.
constexpr int demoyearTwoMonthsLines = 20000;

void demoyearOffice()
{
    const std::pair<Pref, QString> prefs[] = {
        {Pref::IntituleEtude, DemoOfficeName},
        {Pref::Notaire, QStringLiteral("Maître Hélène VARENNE et Maître Paul ORSINI")},
        {Pref::Adresse1, QStringLiteral("12 PLACE DU MARCHE")},
        {Pref::CodePostal, QStringLiteral("21000")},
        {Pref::Localite, QStringLiteral("DIJON")},
        {Pref::Telephone, QStringLiteral("03 80 00 00 00")},
        {Pref::Crpcen, QStringLiteral("21999")},
        {Pref::RefNotaire, DemoNotaryReferences},
        {Pref::RefClerc, DemoClerkReferences},
    };
    for (const auto& [pref, value] : prefs)
        WritePref(pref, value);
}

} // namespace

DemoSummary FillDemoYear(const DemoOptions& options)
{
    DemoRandom random(options.seed);
    const QDate until = options.until.isValid()
        ? options.until
        : platform::DateOfSerial(platform::CDate(platform::Variant(ReadPref(Pref::DateComptable))).dateSerial());
    // Never before the year's first day, where its entry 1 stands.
    const QDate yearStart(until.year(), 1, 1);
    const QDate first = options.lines > demoyearTwoMonthsLines ? yearStart : std::max(yearStart, until.addMonths(-2).addDays(1));
    // The office, its accounts and its cases are written in one transaction: the file is synced
    // once rather than at each parameter's and each card's own commit.
    QList<DemoClient> clients;
    DemoCases cases;
    platform::db::RunInTransaction([&] {
        demoyearOffice();
        // The accounts are opened on the first of the first month posted, before their first
        // movement and the centralisation of that month.
        WritePref(Pref::DateComptable, QDate(first.year(), first.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
        clients = MakeDemoClients(random, options.clients);
        cases = MakeDemoCases(random, clients);
    });
    DemoSummary summary;
    summary.clients = int(clients.size());
    summary.lines = PostDemoEntries(random, clients, cases, {first, until, options.lines});
    return summary;
}

} // namespace kvb
