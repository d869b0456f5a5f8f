// The demonstration year as its lists show it: opened as the first start makes it, every rent and
// farm list, the fee lists, the DAS2, the tasks, the reconciliation archives and the CDCNet-EDI
// history hold rows, read through the routines their windows read them with.
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "declarations/das2/das2amounts.h"
#include "declarations/das2/das2records.h"
#include "demo/demofile.h"
#include "farm/adjustments/leaseadjustments.h"
#include "farm/indexation/farmrentindexation.h"
#include "farm/invoicing/farminvoicelisting.h"
#include "farm/invoicing/uncomputedleases.h"
#include "farm/reference/commodities.h"
#include "farm/reference/departments.h"
#include "farm/reference/farmindices.h"
#include "fees/lists/feelistrows.h"
#include "platform/db/files/database.h"
#include "rents/collection/receipt/tenantitems.h"
#include "rents/indexation/leasestoindex.h"
#include "rents/receipts/delayedreceiptlist.h"
#include "rents/records/expiringleases.h"
#include "rents/records/rentsearch.h"
#include "rents/reminders/proofs.h"
#include "rents/reminders/unpaidrents.h"
#include "rents/remittance/ownerstoremit.h"
#include "rents/remittance/supplierinvoices.h"
#include "rents/sepa/debitrows.h"
#include "rents/settings/rentsettings.h"
#include "shell/startup/programservices.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/queryrows.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The demonstration is made on the first start's day: the last day posted may fall anywhere in a
// month.
class DemoListsTest : public kvbtest::ProgramTreeTest, public ::testing::WithParamInterface<QDate> {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        kvb::InstallProgramServices();
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        QDir().mkpath(path(QStringLiteral("data")));
        const QString file = path(QStringLiteral("data/ZIVUVU.MDB"));
        kvb::DemoOptions options;
        options.until = GetParam();
        kvb::FillDemoFile(file, options);
        year = platform::db::Database::Open(file);
        kvb::InstallMainDb(year);
        kvb::LoadGlobalSettings();
        kvb::LoadParamLoyers();
    }
    void TearDown() override
    {
        kvb::ForgetMainDb();
        year.Close();
        ProgramTreeTest::TearDown();
    }

    int count(const QString& sql) const { return kvbtest::QueryRows(year, sql).value(0).toInt(); }

    // The first account of the class that the query's condition picks.
    qint32 account(const QString& condition) const
    {
        return kvbtest::QueryRows(year, QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE ") + condition + QStringLiteral(" ORDER BY NUM"))
            .value(0)
            .toInt();
    }

    // The allocation grid of the collection dialog for the tenant: his items still due.
    static int itemsDue(qint32 tenant, bool farm)
    {
        kvb::rents::AllocationGrid grid;
        grid.farm = farm;
        kvb::rents::SetLoc(grid, tenant);
        int due = 0;
        for (const kvb::rents::AllocationLine& line : grid.lines)
            due += !line.IsAccount() && kvb::rents::CellAmount(line.appel) > kvb::rents::CellAmount(line.dejaRecu) ? 1 : 0;
        return due;
    }

    platform::db::Database year;
};

TEST_P(DemoListsTest, EveryListOfTheYearHoldsRows)
{
    const QDate demolistsLast = GetParam();
    const QString period = demolistsLast.toString(QStringLiteral("MM/yyyy"));
    const qint32 farmInvoiced = count(QStringLiteral("SELECT MIN(PERIODE) FROM FACTFERM"));
    const QString farmPeriod = QStringLiteral("%1/%2").arg(farmInvoiced % 100, 2, 10, QLatin1Char('0')).arg(farmInvoiced / 100);
    // The office's own department: a year holds every department, the demonstration's farm leases lie in its.
    const qint32 department = count(
        QStringLiteral("SELECT MIN(NUM) FROM DEPARTEMENT WHERE NODEP=(SELECT LEFT(PREF, 2) FROM PREF WHERE NUM=%1)").arg(int(kvb::Pref::CodePostal)));
    const struct {
        const char* list;
        std::function<int()> rows;
    } lists[] = {
        // Loyers
        {"Baux...", [&] { return int(kvb::RunLeaseSearch(year, kvb::LeaseSearchQuery(QStringLiteral("*"), kvb::LeaseGestion::Rents),
                                                         demolistsLast).size()); }},
        {"Lots...", [&] { return int(kvb::RunLotSearch(year, kvb::LotSearchQuery(1, QString(), 0)).size()); }},
        {"Immeubles...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM IMMEUBLE INNER JOIN LOT ON LOT.NUMIMM=IMMEUBLE.NUM")); }},
        {"Comptes propriétaires...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='4112'")); }},
        {"Comptes locataires...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='4111'")); }},
        {"Avis d'échéance...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM BAIL WHERE DTAPPEL IS NOT NULL AND NUM IN "
                                                                 "(SELECT NUMBAIL FROM APPELS)")); }},
        {"Liste des prélèvements...", [&] { return int(kvb::ReadDebitRows(year, kvb::DebitModeSepa, period).size()); }},
        {"Encaissements...", [&] { return itemsDue(account(QStringLiteral("CLASSE='4111' AND PROP_MODE=5")), false); }},
        {"Reversements en série...", [&] {
             QList<kvb::OwnerToRemit> owners;
             return kvb::ListOwnersToRemit(1, true, owners);
         }},
        {"Décomptes de reversements...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM ECR WHERE CODELF='REV'")); }},
        {"Reçus de chèques avec délai de reversement...", [&] { return int(kvb::DelayedReceiptRows(QStringLiteral("4111")).size()); }},
        {"Echéancier des factures...", [&] { return int(kvb::ListSupplierInvoices(0).size()); }},
        {"Baux à indexer...", [&] {
             return int(kvb::LeasesToIndex(year, year, 3, demolistsLast, kvb::RentParams().leadDays).value_or(QList<kvb::LeaseToIndex>()).size());
         }},
        {"Relance des impayés...", [&] {
             bool stopped = false;
             return int(kvb::ListUnpaid(year, {kvb::ReminderKind::Rents, 0, 0, demolistsLast}, {}, stopped).size());
         }},
        {"Relance des justificatifs...", [&] { return int(kvb::ProofsToRemind(year, demolistsLast).size()); }},
        {"Baux arrivant à expiration...", [&] {
             kvb::ResetTacitRenewalDates(demolistsLast);
             return int(kvb::ExpiringLeases(3, demolistsLast, demolistsLast.addMonths(6)).size());
         }},
        {"Quittances de loyers cumulatives", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM QUITTANCES")); }},
        // Fermages
        {"Fermages - Baux...", [&] { return int(kvb::RunLeaseSearch(year, kvb::LeaseSearchQuery(QStringLiteral("*"), kvb::LeaseGestion::Farm),
                                                                    demolistsLast).size()); }},
        {"Départements...", [&] { return int(kvb::farm::DepartmentLines(year).size()); }},
        {"Denrées...", [&] { return int(kvb::farm::DepartmentCommodities(year, department).size()); }},
        {"Communes...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM COMMUNE")); }},
        {"Fermages - Comptes propriétaires...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='4114'")); }},
        {"Fermages - Comptes locataires...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='4113'")); }},
        {"Listing de facturation...", [&] {
             return int(kvb::farm::FarmInvoiceListingLines(farmPeriod, kvb::farm::FarmListingSort::Tenant,
                                                           kvb::farm::FarmListingFilter::All).size());
         }},
        {"Factures sans calcul de taxes foncières...", [&] {
             const QStringList periods = kvb::farm::UncomputedPeriods();
             return periods.isEmpty() ? 0 : int(kvb::farm::UncomputedLeaseRows(kvb::farm::UncomputedListOfPeriod(periods.first())).size());
         }},
        {"Fermages - Encaissement...", [&] { return itemsDue(account(QStringLiteral("CLASSE='4113' AND CREDIT=0")), true); }},
        {"Fermages - Reversement en série...", [&] {
             QList<kvb::OwnerToRemit> owners;
             return kvb::ListOwnersToRemit(2, true, owners);
         }},
        {"Fermages - Décomptes de reversement...", [&] {
             return count(QStringLiteral("SELECT COUNT(*) FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE CLASSE='4114' AND CODELF='REV'"));
         }},
        {"Fermages - Reçus de chèques avec délai de reversement...", [&] { return int(kvb::DelayedReceiptRows(QStringLiteral("4113")).size()); }},
        {"Indices de révision départementaux...", [&] { return int(kvb::farm::DepartmentIndices(year, department).size()); }},
        {"Indexation des fermages...", [&] {
             return int(kvb::farm::FarmLeasesToIndex(year, period, kvb::farm::FarmIndexationKind::Fermages, QString()).rows.size());
         }},
        {"Ajustements...", [&] { return int(kvb::farm::LeasesWithAdjustments(QStringLiteral("01/") + farmPeriod).size()); }},
        {"Fermages - Relance des impayés...", [&] {
             bool stopped = false;
             return int(kvb::ListUnpaid(year, {kvb::ReminderKind::Farm, 0, 0, demolistsLast}, {}, stopped).size());
         }},
        {"Fermages - Baux arrivant à expiration...", [&] {
             return int(kvb::ExpiringFarmLeases(demolistsLast, demolistsLast.addMonths(6)).size());
         }},
        // Taxes
        {"Liste des taxes...", [&] {
             return int(kvb::LoadFeeList(kvb::FeeListNotesQuery(kvb::FeeListSelection{}, kvb::ReadPref(kvb::Pref::CollectifNotaires)), false).size());
         }},
        {"Facturier...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM FACTMP")); }},
        {"Statistique par clercs ou notaires...", [&] {
             return count(QStringLiteral("SELECT COUNT(*) FROM TAXE WHERE REF LIKE '*/*' AND CANEVAS IN ('VENTE', 'DONATION', 'SUCCESSION')"));
         }},
        // Déclarations, tâches, rapprochements, virements
        {"DAS2...", [&] {
             kvb::InitDas2Totals(QStringLiteral("DAS2"));
             return int(kvb::ReadDas2Grid().size());
         }},
        {"Liste des tâches...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM TACHES WHERE CLO=0 OR CLO IS NULL")); }},
        {"Impressions de rapprochement...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM RBQIMP")); }},
        {"Virements CDCNet-EDI...", [&] { return count(QStringLiteral("SELECT COUNT(*) FROM VRTVALID WHERE ETAT=1")); }},
    };
    for (const auto& list : lists)
        EXPECT_GT(list.rows(), 0) << list.list;
    // The DAS2 declares a third party above the threshold, and the client transfer finds its
    // capital-gains tax account.
    EXPECT_GT(kvb::CountDas2Tiers().declarable, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CPT WHERE CLASSE='' AND TYPE=0 AND NCPT=(SELECT PREF FROM PREF WHERE NUM=209)")),
              1);
}

// A Friday in the middle of the month, the first working day of a month, the last day of a month,
// a Sunday on the first of a month.
INSTANTIATE_TEST_SUITE_P(LastDays, DemoListsTest,
                         ::testing::Values(QDate(2026, 12, 18), QDate(2026, 6, 1), QDate(2026, 3, 31), QDate(2026, 11, 1)));

} // namespace
