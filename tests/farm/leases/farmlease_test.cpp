// One farm lease as data: read and written whole with its rent lines, months, land-tax rows and
// parcels; deletion; the texts a lease shows for its accounts and money kinds.
#include "core/records/prefs/prefs.h"
#include "farm/leases/farmlease.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::FarmDbTest;

// An empty fixture that gives these tests a suite of their own; the database, the row builders and
// the counting helpers come from FarmDbTest.
class FarmLeaseTest : public FarmDbTest {};

TEST_F(FarmLeaseTest, ALeaseIsWrittenAndReadWhole)
{
    // The department, commodity and commune rows come first because the lease refers to them by
    // the numbers these helpers return.
    const qint32 dep = addDepartment("33", "GIRONDE");
    const qint32 wheat = addCommodity(dep, "BLE");
    const qint32 commune = addCommune("012", "SAINT-JEAN");
    kvb::farm::FarmLease lease;
    lease.SetField("NOBAIL", "00012A");
    lease.SetField("PERFACT", 3);
    lease.SetField("MOISFACT", "03/06/09/12");
    lease.SetRent(1, {dep, wheat, 12.5});
    lease.SetRent(5, {0, qint32(kvb::farm::MoneyRent::VenteDHerbe), 300});
    lease.SetMonthText("DTDEBDB", "04/2026");
    lease.SetMonthText("DTFINJA", "");
    // A row's position decides its ORDRE, so the row with 250 is stored with ORDRE 2. Its third
    // value, 240, comes back as ancRevenu.
    lease.landTax = {{commune, 1000}, {commune, 250, 240}};
    // The second place name has 60 characters on purpose: a name that is too long is cut when
    // saved, not refused.
    lease.parcels = {{commune, "A", "12", "LES PRES", 150, "T", 600}, {commune, "B", "7", QString(60, u'X'), 10, "PRE", 50}};
    const qint32 num = kvb::farm::SaveFarmLease(db, lease);
    // The new number is both returned and set in the lease passed in. The assertion stops the test
    // here because the reads below need a real number.
    ASSERT_GT(num, 0);
    EXPECT_EQ(lease.Num(), num);

    std::optional<kvb::farm::FarmLease> read = kvb::farm::ReadFarmLease(db, num);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Text("NOBAIL"), "00012A") << "the lease number keeps its letter";
    EXPECT_EQ(read->Rent(1).numDen, wheat);
    EXPECT_DOUBLE_EQ(read->Rent(1).quantity, 12.5);
    EXPECT_EQ(read->Rent(5).numDen, -2);
    EXPECT_EQ(read->Rent(2).numDen, 0) << "a line never set is no line";
    EXPECT_EQ(read->Date("DTDEBDB"), QDate(2026, 4, 1)) << "a month is stored as its first day";
    EXPECT_EQ(read->MonthText("DTDEBDB"), "04/2026");
    EXPECT_EQ(read->MonthText("DTFINJA"), "");
    ASSERT_EQ(read->landTax.size(), 2u);
    EXPECT_DOUBLE_EQ(read->landTax[1].ancRevenu, 240);
    EXPECT_EQ(number("SELECT ORDRE FROM IMPOT WHERE NUMBAIL=? AND REVENU=250", {num}), 2);
    ASSERT_EQ(read->parcels.size(), 2u);
    EXPECT_EQ(read->parcels[0].lieuDit, "LES PRES");
    EXPECT_EQ(read->parcels[1].lieuDit, QString(50, u'X')) << "a place name keeps its first 50 characters";

    // Saved again, the rows are rewritten, not added.
    read->landTax.pop_back();
    read->parcels.clear();
    // The lease read back carries its number, so this save updates it. A save that only inserted
    // would leave three IMPOT rows, and one that skipped an empty list would leave the two old
    // parcels.
    kvb::farm::SaveFarmLease(db, *read);
    EXPECT_EQ(count("IMPOT"), 1);
    EXPECT_EQ(count("PARCELLE"), 0);
    EXPECT_EQ(count("BAILFERM"), 1);
}

TEST_F(FarmLeaseTest, AFailedSaveLeavesTheLeaseAndItsRowsAsTheyWere)
{
    const qint32 commune = addCommune("012", "SAINT-JEAN");
    const qint32 num = addLease("00001");
    addLandTax(num, commune, 500);
    std::optional<kvb::farm::FarmLease> lease = kvb::farm::ReadFarmLease(db, num);
    ASSERT_TRUE(lease.has_value());
    lease->SetField("REF", "NOUVEAU");
    lease->parcels = {{commune, "B", "7"}};
    // The parcel insert is only one of the writes this save makes. When it fails, the new REF and
    // any rewriting of the land-tax row must be undone with it.
    kvbtest::InjectFault(db, "BEFORE INSERT ON PARCELLE");
    EXPECT_ANY_THROW(kvb::farm::SaveFarmLease(db, *lease));
    kvbtest::DropFault(db);
    EXPECT_EQ(count("IMPOT"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM BAILFERM WHERE REF='NOUVEAU'"), 0);
}

TEST_F(FarmLeaseTest, DeletingALeaseTakesItsLandTaxRowsAndParcelsAndKeepsItsInvoices)
{
    const qint32 commune = addCommune("012", "SAINT-JEAN");
    const qint32 num = addLease("00001");
    addLandTax(num, commune, 500);
    addParcel(num, commune, 500);
    // The second lease shows that the deletion is limited to one NUMBAIL; without it, emptying the
    // whole table would pass too.
    const qint32 other = addLease("00002");
    addLandTax(other, commune, 300);
    // The two tables are treated differently: FACTSANSTF rows go with the lease, while the
    // FACTFERM invoice stays after its lease is gone.
    db.Execute("INSERT INTO FACTSANSTF (NUMBAIL, PERIODE) VALUES (?, '202603')", {num});
    db.Execute("INSERT INTO FACTFERM (NUMBAIL) VALUES (?)", {num});
    kvb::farm::DeleteFarmLease(db, num);
    EXPECT_EQ(count("BAILFERM"), 1);
    EXPECT_EQ(count("FACTSANSTF"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM IMPOT WHERE NUMBAIL=?", {num}), 0);
    EXPECT_EQ(count("IMPOT"), 1) << "the other lease keeps its rows";
    EXPECT_EQ(count("PARCELLE"), 0);
    EXPECT_EQ(count("FACTFERM"), 1);
}

TEST_F(FarmLeaseTest, AFailedDeletionLeavesTheLeaseWhole)
{
    const qint32 commune = addCommune("012", "SAINT-JEAN");
    const qint32 num = addLease("00001");
    addLandTax(num, commune, 500);
    addParcel(num, commune, 500);
    // The failure comes while the parcels are being deleted, so the lease and its land-tax row
    // must survive whatever the order of the deletions.
    kvbtest::InjectFault(db, "BEFORE DELETE ON PARCELLE");
    EXPECT_ANY_THROW(kvb::farm::DeleteFarmLease(db, num));
    kvbtest::DropFault(db);
    EXPECT_EQ(count("BAILFERM"), 1);
    EXPECT_EQ(count("IMPOT"), 1);
    EXPECT_EQ(count("PARCELLE"), 1);
}

TEST_F(FarmLeaseTest, TheLeaseNumberIsUniqueAmongOtherLeases)
{
    const qint32 first = addLease("00012A");
    const qint32 second = addLease("00013");
    // The last argument is the lease left out of the search. "00012A" is taken when asked for the
    // second lease, but not for the first, which owns it. The letter counts too: "00012B" is free.
    EXPECT_TRUE(kvb::farm::FarmLeaseNumberTaken(db, "00012A", second));
    EXPECT_FALSE(kvb::farm::FarmLeaseNumberTaken(db, "00012A", first));
    EXPECT_FALSE(kvb::farm::FarmLeaseNumberTaken(db, "00012B", second));
}

TEST_F(FarmLeaseTest, AccountsAndMoneyKindsShowTheirTexts)
{
    const qint32 tenant = addAccount("4113", "000042", "MARTIN PAUL");
    EXPECT_EQ(kvb::farm::FarmAccountText(db, tenant), "4113-000042 MARTIN PAUL");
    // An account number that is not found gives an empty text, not an error.
    EXPECT_EQ(kvb::farm::FarmAccountText(db, 99999), "");
    // Kind -4 takes its label from this parameter, so it is written before the labels are read.
    // Kinds -1 to -3 have fixed labels, and a number outside -4 to -1 gives an empty one.
    kvb::WritePref(kvb::Pref(352), "FERMAGE EN NATURE");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(-1), "Loyer des terres");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(-2), "Vente d'herbe");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(-3), "Indemnité d'occupation");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(-4), "FERMAGE EN NATURE");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(-5), "");
    EXPECT_EQ(kvb::farm::MoneyRentLabel(3), "");
    // A new line takes the fourth kind only when the parameter names one: the "1" that the
    // reconciliation print's option leaves in it is no kind of rent.
    struct Offer {
        const char* parameter;
        qint32 kind;
        bool offered;
    };
    // The parameter decides for kind -4 alone: with "1" in it, -1 and -3 are still offered. A
    // positive number such as 2 is no money kind and is refused.
    for (const Offer& c : {Offer{"FERMAGE EN NATURE", -4, true}, Offer{"1", -4, false}, Offer{"0", -4, false}, Offer{"", -4, false},
                           Offer{"1", -1, true}, Offer{"1", -3, true}, Offer{"1", 2, false}}) {
        // MoneyRentOffered receives only the kind and finds the parameter itself, so each case has
        // to store its own before the call.
        kvb::WritePref(kvb::Pref(352), c.parameter);
        EXPECT_EQ(kvb::farm::MoneyRentOffered(c.kind), c.offered) << c.parameter << " " << c.kind;
    }
}

} // namespace
