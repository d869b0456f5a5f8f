// The recorded operations of the rent prints over the fixture, against their golden records: a
// lease sheet, a lease list across a page break, an unpaid recap across pages and a collections
// table with hidden columns.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "rents/prints/collectiontable.h"
#include "rents/prints/leaselists.h"
#include "rents/prints/leasesheet.h"
#include "rents/prints/unpaidrecap.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/printgolden.h"

#include <gtest/gtest.h>

namespace {

class RentPrintsGoldenTest : public kvbtest::BuildingListTest {
protected:
    void SetUp() override
    {
        BuildingListTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::RentSettings rents;
        rents.dutyRate = 2.5;
        kvb::SetRentParams(rents);
        db.Execute("UPDATE CPT SET JFC_NOM='M. MARTIN Paul', JFC_ADRESSE='3 RUE HAUTE', JFC_COMPADR1='BAT C', JFC_CODPOST='69003', "
                   "JFC_VILLE='LYON', JFC_TELEPH1='0401020304' WHERE NUM=?",
                   {tenant});
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT Jean', JFC_ADRESSE='1 PLACE BELLECOUR', JFC_CODPOST='69002', JFC_VILLE='LYON' "
                   "WHERE NUM=?",
                   {owner});
        platform::db::Recordset rs = db.OpenRecordset("SELECT NUM FROM BAIL WHERE NOBAIL='00010'");
        lease = qint32(rs.Value("NUM").number());
        rs.Close();
        db.Execute("UPDATE BAIL SET DTBAIL=?, PERIODICITE=1, TERME=1, EXIGIBLE='1', JUSTIFASSU=0, DJUST1=?, LOYER=850, TYPEDB=0, "
                   "CH=60, TALOC=0, CAUTION='1.700,00', INDICE='132,15', LOYERANT=830, PRCINDEX=1.5, "
                   "MEMO1='Entretien de la chaudière à la charge du locataire.', "
                   "CHAUTREDET=? WHERE NUM=?",
                   {QDate(2024, 12, 15), QDate(2026, 1, 31), QStringLiteral("TEOM\tOrdures ménagères\t96,00\t01/01/2026\t31/12/2026\t\r"),
                    lease});
    }

    void TearDown() override
    {
        kvb::SetRentParams(kvb::RentSettings{});
        BuildingListTest::TearDown();
    }

    static QString golden(const char* name) { return QStringLiteral(KVBTEST_RENTPRINTS_GOLDEN "/") + QString::fromLatin1(name); }

    qint32 lease = 0;
};

TEST_F(RentPrintsGoldenTest, LeaseSheet)
{
    kvb::PrintFichesBail(lease, false);
    kvbtest::ExpectPrintGolden(golden("leasesheet.txt"));
}

TEST_F(RentPrintsGoldenTest, LeaseListAcrossAPageBreak)
{
    for (int i = 0; i < 60; ++i)
        BuildingListTest::lease(lotParis, QStringLiteral("2%1").arg(i, 4, 10, QChar('0')), tenant, QDate(2026, 1, 1), QDate());
    kvb::PrintListeBaux(1, 2, false);
    kvbtest::ExpectPrintGolden(golden("leaselist.txt"));
}

TEST_F(RentPrintsGoldenTest, UnpaidRecapAcrossPages)
{
    for (int i = 1; i <= 50; ++i)
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, 'C01', ?, 12.5, 1)",
                   {lease, QStringLiteral("CHARGES %1/2025").arg(i)});
    kvb::PrintBauxCompte(owner, false, "4112");
    kvbtest::ExpectPrintGolden(golden("unpaidrecap.txt"));
}

TEST_F(RentPrintsGoldenTest, CollectionTableWithHiddenColumns)
{
    kvb::CollectionGrid grid;
    grid.widths = {0, 720, 15, 840, 840, 15, 840, 840, 15, 840, 840, 15, 840, 840, 840};
    grid.rows = {{"*", "Ech.", "num", "Dû", "Reçu", "num", "Dû", "Reçu", "num", "Dû", "Reçu", "num", "Dû", "Reçu", "Solde"},
                 {"", "ANT", "", "", "", "", "", "", "", "", "", "", "", "", ""}};
    for (int month = 1; month <= 3; ++month)
        grid.rows.append({"", QStringLiteral("%1/2026").arg(month, 2, 10, QChar('0')), "1", "850,00", "850,00", "2", "21,25", "21,25",
                          "3", "60,00", "60,00", "", "931,25", "931,25", "0,00"});
    kvb::PrintEncaissementsBail(grid, lease);
    kvbtest::ExpectPrintGolden(golden("collectiontable.txt"));
}

} // namespace
