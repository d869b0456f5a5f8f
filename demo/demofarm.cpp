#include "demo/demofarm.h"

#include "core/amounts/amounts.h"
#include "core/leases/farmperiods.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "demo/democollection.h"
#include "farm/invoices/leaseinvoice.h"
#include "farm/invoicing/farminvoicingrun.h"
#include "farm/leases/farmlease.h"
#include "farm/leases/farmleaserules.h"
#include "farm/reference/commodities.h"
#include "farm/reference/communes.h"
#include "farm/reference/departments.h"
#include "farm/reference/farmindices.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <algorithm>

namespace kvb {

namespace {

using farm::FarmLease;

// Collected on the seventh working day of the invoicing month, remitted on the fifteenth.
constexpr int demofarmCollectionRank = 6;
constexpr int demofarmRemittanceRank = 14;
// The days the office keeps a farm tenant's cheque before paying its owner.
constexpr int demofarmChequeDelay = 8;

QString demofarmDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The office's department, added when the office has not got it yet, with the farm-rent index of
// the last two years (the national index, 122,55 from 2024 and 123,06 from 2025) when it has none.
qint32 demofarmDepartment()
{
    platform::db::Database db = MainDb();
    const QString nodep = ReadPref(Pref::CodePostal).left(2);
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM DEPARTEMENT WHERE NODEP=?"),
                                                  platform::db::dbOpenSnapshot, {nodep});
    qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    if (num == 0)
        num = farm::SaveDepartment(db, {0, nodep, QStringLiteral("COTE-D'OR")});
    if (farm::DepartmentIndices(db, num).empty()) {
        farm::SaveFarmIndex(db, num, {0, QStringLiteral("01/10/2024"), 122.55, 5.23});
        farm::SaveFarmIndex(db, num, {0, QStringLiteral("01/10/2025"), 123.06, 0.42});
    }
    return num;
}

// The department's wheat, added with the prices of the year and the year before when it has none:
// the office's second lease is partly paid in quintals of wheat.
qint32 demofarmWheat(qint32 department)
{
    platform::db::Database db = MainDb();
    for (const farm::Commodity& commodity : farm::DepartmentCommodities(db, department))
        if (commodity.lib.startsWith(QLatin1String("BLE"), Qt::CaseInsensitive))
            return commodity.num;
    return farm::SaveCommodity(db, {0, department, QStringLiteral("BLE FROMENT"), 21.80, 23.40});
}

struct DemoCommune {
    const char* name;
    const char* rates[7]; // commune, intercommunality, department, region, chamber, waste, additional
};

const DemoCommune demofarmCommunes[] = {
    {"GEVREY-CHAMBERTIN", {"24,36", "3,12", "0", "0", "1,95", "0", "0,83"}},
    {"SAULON-LA-RUE", {"31,08", "2,47", "0", "0", "1,95", "0", "0,83"}},
};
const char* const demofarmRateFields[] = {"TXCOMMUNE", "TXINTERCOM", "TXDEPART", "TXREGION", "TXCHAMBRE", "TXOM", "TXADD"};

// A commune of unbuilt land as the commune dialog stores it, each box checked; its rates of that date.
qint32 demofarmCommune(const DemoCommune& commune, const QDate& updated)
{
    platform::db::Database db = MainDb();
    std::vector<std::pair<QString, QString>> boxes{{QStringLiteral("NOCOM"), QStringLiteral("*")},
                                                   {QStringLiteral("LIB"), QString::fromUtf8(commune.name)},
                                                   {QStringLiteral("DTMAJ"), demofarmDate(updated)}};
    for (std::size_t k = 0; k < std::size(demofarmRateFields); ++k)
        boxes.emplace_back(QString::fromLatin1(demofarmRateFields[k]), QString::fromLatin1(commune.rates[k]));
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    for (const auto& [field, text] : boxes) {
        const farm::CommuneCheck check = farm::CheckCommuneField(db, field, text, 0);
        if (!check.passed)
            platform::Raise(3146, QString::fromUtf8(commune.name) + QStringLiteral(" : ") + check.message);
        SetField(rs, field, check.text);
    }
    SetField(rs, QStringLiteral("BATI"), 1);
    const qint32 num = platform::CLng(rs.Value(u"NUM"));
    UpdateRec(rs, false);
    rs.Close();
    return num;
}

QString demofarmChecked(const farm::FieldCheck& check)
{
    if (!check.valid)
        platform::Raise(3146, QStringLiteral("Bail rural : ") + check.message);
    return check.text;
}

struct DemoFarmTerms {
    QDate start, end;
    double rent = 0;     // yearly
    double housing = 0;  // the farmhouse's yearly rent, 0 for none
    qint32 commune = 0;
    double cadastral = 0; // the cadastral income of the land let
    double adjustment = 0;
    int adjustmentYear = 0; // the year the adjustment settles
    double wheat = 0;       // quintals of wheat beside the money rent
};

// The lease as the farm lease window saves it: a money rent of the department invoiced once a
// year in month, perhaps with quintals of wheat, its land taxes with each invoice (a fifth for the
// tenant, half the chamber's).
qint32 demofarmLease(const DemoClient& tenant, const DemoClient& owner, qint32 department, const QString& month,
                     const DemoFarmTerms& terms)
{
    platform::db::Database db = MainDb();
    FarmLease lease;
    lease.SetField(QStringLiteral("NOBAIL"), demofarmChecked(farm::CheckFarmLeaseNumber(db, QStringLiteral("*"), 0, true)));
    lease.SetField(QStringLiteral("NUMLOC"), tenant.num);
    lease.SetField(QStringLiteral("NUMPROP"), owner.num);
    lease.SetField(QStringLiteral("NINI"), 1);
    lease.SetField(QStringLiteral("TERMINE"), 0);
    lease.SetField(QStringLiteral("PERFACT"), 0);
    lease.SetField(QStringLiteral("MOISFACT"), demofarmChecked(farm::CheckDueDate(month)));
    lease.SetField(QStringLiteral("TAXE"), 2);
    lease.SetField(QStringLiteral("TAXEHAB"), 2);
    lease.SetField(QStringLiteral("FACTIMPOT"), 0);
    const QDate lastIndex(terms.end.year() - (terms.end.month() > 10 ? 0 : 1), 10, 1);
    const std::pair<const char*, QDate> dates[] = {{"DTSIGN", terms.start.addDays(-20)}, {"DTDEB", terms.start},
                                                   {"DTFIN", terms.end},                  {"DTINDEX", lastIndex.addYears(-1)}};
    for (const auto& [field, date] : dates)
        lease.SetField(QString::fromLatin1(field), platform::CDate(demofarmChecked(farm::CheckFarmDate(demofarmDate(date)))));
    lease.SetRent(1, {department, qint32(farm::MoneyRent::LoyerDesTerres),
                      ParseMt(demofarmChecked(farm::CheckRentAmount(QString::number(terms.rent), false)))});
    if (terms.wheat > 0)
        lease.SetRent(2, {department, demofarmWheat(department),
                          ParseMt(demofarmChecked(farm::CheckRentAmount(QString::number(terms.wheat), true)))});
    if (terms.housing > 0) {
        lease.SetField(QStringLiteral("LOYERHAB"), ParseMt(demofarmChecked(farm::CheckRentAmount(QString::number(terms.housing), false))));
        lease.SetField(QStringLiteral("DTINDEXHAB"), platform::CDate(demofarmDate(lastIndex.addYears(-1))));
    }
    if (terms.adjustment != 0) {
        lease.SetField(QStringLiteral("LIBAJUSTF"), QStringLiteral("REGULARISATION FERMAGE ") + QString::number(terms.adjustmentYear));
        lease.SetField(QStringLiteral("MTAJUSTF"), ParseMt(demofarmChecked(farm::CheckAdjustmentAmount(QString::number(terms.adjustment)))));
    }
    farm::LandTaxRow land;
    land.numCom = terms.commune;
    land.revenu = terms.cadastral;
    land.partCom = land.partReg = land.partDep = land.partAdd = land.partGemapi = 20;
    land.partCha = 50;
    lease.landTax = {land};
    // Two parcels of arable land share the cadastral income.
    lease.parcels = {{terms.commune, QStringLiteral("ZA"), QStringLiteral("12"), QStringLiteral("LES GRANDS CHAMPS"), 4.52,
                      QStringLiteral("T"), terms.cadastral * 0.6, 0, 0, 0},
                     {terms.commune, QStringLiteral("ZB"), QStringLiteral("7"), QStringLiteral("LA COMBE"), 3.01, QStringLiteral("T"),
                      terms.cadastral * 0.4, 0, 0, 0}};
    return farm::SaveFarmLease(db, lease);
}

} // namespace

DemoFarm::DemoFarm(DemoCashier& cashier, DemoRandom& random, const QDate& first, const QDate& last)
    : cashier_(cashier), last_(last)
{
    const qint32 department = demofarmDepartment();
    const qint32 updated = demofarmCommune(demofarmCommunes[0], QDate(first.year(), 1, 15));
    // The second commune's rates are those of two years ago: its land taxes wait.
    const qint32 stale = demofarmCommune(demofarmCommunes[1], QDate(first.year() - 2, 1, 15));
    const QString reference = DemoNotaryReferences.section(u'/', 1, 1) + u'/' + DemoClerkReferences.section(u'/', 1, 1);
    // A year begun within the last month invoices its first leases in that month.
    const QString firstMonth = std::min(first.addMonths(1), last).toString(QStringLiteral("MM"));
    const QString lastMonth = last.toString(QStringLiteral("MM"));
    const struct {
        const char* tenant;
        QString month;
        Settlement settlement;
        DemoFarmTerms terms;
    } leases[] = {
        {"GAEC DES TROIS CHENES", firstMonth, Settlement::TransferRemitted,
         {QDate(first.year() - 6, 11, 11), QDate(first.year() + 3, 11, 10), 2450, 1800, updated, 640, 0, 0, 0}},
        // Its nine years end within the months after the last day.
        {"EARL DU CLOS MORIN", firstMonth, Settlement::Unpaid,
         {QDate(last.year() - 9, last.month(), 1).addMonths(4), QDate(last.year(), last.month(), 1).addMonths(4).addDays(-1), 1380, 0,
          stale, 410, 35, first.year() - 1, 12}},
        {"SCEA DE LA PRAIRIE", lastMonth, Settlement::ChequeOnLastDay,
         {QDate(last.year() - 2, last.month(), 1), QDate(last.year() + 7, last.month(), 1).addDays(-1), 620, 0, updated, 150, 0, 0, 0}},
        {"EARL DES PRES DE L'OUCHE", lastMonth, Settlement::TransferOnLastDay,
         {QDate(last.year() - 4, last.month(), 1), QDate(last.year() + 5, last.month(), 1).addDays(-1), 870, 0, updated, 230, 0, 0, 0}},
    };
    for (const auto& lease : leases) {
        const DemoPerson farmer = MakeDemoPerson(random);
        const DemoClient tenant = SaveDemoAccount(QStringLiteral("4113"), farmer, QString::fromLatin1(lease.tenant), reference);
        const DemoClient owner = SaveDemoAccount(QStringLiteral("4114"), MakeDemoPerson(random), QString(), reference);
        leases_.append({demofarmLease(tenant, owner, department, lease.month, lease.terms), tenant, owner, lease.month, lease.settlement});
    }
}

bool DemoFarm::Day(const QDate& day, int rank)
{
    const QString month = day.toString(QStringLiteral("MM"));
    if (rank == 0)
        invoice(day);
    bool posted = false;
    for (const Lease& lease : leases_) {
        if (lease.month != month)
            continue;
        if (lease.settlement == Settlement::TransferRemitted && rank == demofarmCollectionRank)
            posted = cashier_.Collect(lease.tenant.num, {true, 0}, day) || posted;
        if (lease.settlement == Settlement::TransferRemitted && rank == demofarmRemittanceRank)
            posted = cashier_.Remit(lease.owner.num) || posted;
        if (lease.settlement == Settlement::ChequeOnLastDay && day == last_)
            posted = cashier_.Collect(lease.tenant.num, {true, demofarmChequeDelay}, day) || posted;
        if (lease.settlement == Settlement::TransferOnLastDay && day == last_)
            posted = cashier_.Collect(lease.tenant.num, {true, 0}, day) || posted;
    }
    return posted;
}

// The invoicing run's work for the month, when leases are invoiced in it: each lease's invoice and
// calls, the leases whose land taxes could not be computed, the date of the last invoicing.
void DemoFarm::invoice(const QDate& day)
{
    const QString month = day.toString(QStringLiteral("MM"));
    const QString period = day.toString(QStringLiteral("MM/yyyy"));
    farm::UncomputedCommuneList uncomputed;
    bool invoiced = false;
    for (const Lease& lease : leases_)
        if (lease.month == month) {
            farm::FactureBailFerm(lease.num, period, uncomputed);
            invoiced = true;
        }
    if (!invoiced)
        return;
    WritePref(Pref(112), farm::FarmRunDate(period, false));
    farm::SetFactSansTF(-1, day.toString(QStringLiteral("yyyyMM")), uncomputed);
}

} // namespace kvb
