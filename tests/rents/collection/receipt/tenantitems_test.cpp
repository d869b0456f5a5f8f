// The tenant's due items as the collection dialog loads them into its allocation grid.
#include "rents/collection/receipt/tenantitems.h"

#include "core/settings/globalsettings.h"

#include "tests/rents/rentleasefixture.h"

namespace kvbtest {
namespace {

class TenantItemsTest : public RentLeaseTest {
protected:
    qint32 addItem(qint32 lease, const QString& code, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, 'LIB', ?, 1)", {lease, code, mt});
        return lastNum("APPELS");
    }

    void received(qint32 item, double mt, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, 0, ?, ?, ?, ?)",
                   {QDate(2026, 6, 2), tenant, mt, item, dev});
    }
};

TEST_F(TenantItemsTest, ItemsOfTheListedLeasesWithWhatWasReceived)
{
    const qint32 empty = addLease({}, {lotA1});
    const qint32 lease = addLease({}, {lotA1});
    db.Execute("UPDATE BAIL SET NOBAIL='00001', NIVEAURELANCE=2 WHERE NUM=?", {empty});
    db.Execute("UPDATE BAIL SET NOBAIL='00002', NIVEAURELANCE=9 WHERE NUM=?", {lease});
    const qint32 rent = addItem(lease, "L06", 500);
    addItem(lease, "C06", 0);
    received(rent, 200);
    received(rent, 100);
    kvb::rents::AllocationGrid grid;
    const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, tenant);
    EXPECT_EQ(items.tenant, tenant);
    EXPECT_EQ(items.tenantLabel, "4111-000002 MARTIN PAUL");
    ASSERT_EQ(items.leaseKeys, std::vector<qint32>({lease}));
    EXPECT_EQ(items.nivRelance, 0);
    EXPECT_EQ(items.ownerLabel, "4112-000001 DUPONT JEAN");
    ASSERT_EQ(grid.lines.size(), 2u);
    EXPECT_EQ(grid.lines[0].bail, "00002");
    EXPECT_EQ(grid.lines[0].appel, "500,00");
    EXPECT_EQ(grid.lines[0].dejaRecu, "300,00");
    EXPECT_EQ(grid.lines[0].numLf, QString::number(rent));
    EXPECT_EQ(grid.lines[0].leaseKey, QString::number(lease));
    EXPECT_TRUE(grid.lines[1].appel.isEmpty());
}

TEST_F(TenantItemsTest, ExcessLessTheReceiptsInDelay)
{
    const struct {
        double delayed;
        QString excessLine;
    } cases[] = {{0, "100,00"}, {60, "40,00"}, {100, ""}};
    for (const auto& c : cases) {
        db.Execute("DELETE FROM RECUDELAI");
        db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {tenant});
        if (c.delayed > 0)
            db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, TOT) VALUES ('R0000002', ?, ?)", {tenant, c.delayed});
        kvb::rents::AllocationGrid grid;
        kvb::rents::SetLoc(grid, tenant);
        if (c.excessLine.isEmpty()) {
            EXPECT_TRUE(grid.lines.empty()) << c.delayed;
        } else {
            ASSERT_EQ(grid.lines.size(), 1u);
            EXPECT_EQ(grid.lines[0].code, "CPTE");
            EXPECT_EQ(grid.lines[0].dejaRecu, c.excessLine);
            EXPECT_EQ(grid.lines[0].lib, QString("Excédent") + QChar(0x00A0) + "s/loyer");
        }
    }
}

TEST_F(TenantItemsTest, SeveralOwnersAndTheOldCurrency)
{
    const qint32 other = addAccount("4112", "000009", "DURAND ALICE");
    const struct {
        QList<qint32> owners;
        QString shown;
    } cases[] = {
        {{owner, owner}, "4112-000001 DUPONT JEAN"},
        {{owner, owner, other}, "*** PLUSIEURS PROPRIÉTAIRES ***"},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM BAIL");
        db.Execute("DELETE FROM APPELS");
        for (const qint32 leaseOwner : c.owners) {
            const qint32 lease = addLease({}, {lotA1});
            db.Execute("UPDATE BAIL SET NUMPROP=? WHERE NUM=?", {leaseOwner, lease});
            addItem(lease, "L06", 100);
        }
        kvb::rents::AllocationGrid grid;
        EXPECT_EQ(kvb::rents::SetLoc(grid, tenant).ownerLabel, c.shown);
    }
    kvb::GlobalSettings& settings = kvb::Settings();
    const double rate = settings.CounterValueRate;
    settings.CounterValueRate = 0.152449;
    db.Execute("DELETE FROM BAIL");
    db.Execute("DELETE FROM APPELS");
    const qint32 lease = addLease({}, {lotA1});
    const qint32 item = addItem(lease, "L06", 100);
    received(item, 100, 1);
    received(item, 10);
    kvb::rents::AllocationGrid grid;
    kvb::rents::SetLoc(grid, tenant);
    settings.CounterValueRate = rate;
    ASSERT_EQ(grid.lines.size(), 1u);
    EXPECT_EQ(grid.lines[0].dejaRecu, "25,24") << "100 in the old currency and 10";
}

TEST(LeaseJustifsTest, MissingAndExpiredCertificates)
{
    const QDate today(2026, 6, 15);
    const struct {
        int assu;
        QDate d1;
        int entretien;
        QDate d2;
        QStringList expected;
    } cases[] = {
        {0, {}, 2, {}, {"Bail n°00012 : justificatif assurance manquant"}},
        {1, QDate(2026, 6, 1), 0, QDate(2026, 12, 31), {"Bail n°00012 : justificatif assurance expiré depuis le 01/06/2026"}},
        {0, QDate(2026, 6, 15), 1, {}, {"Bail n°00012 : justificatif entretien manquant"}},
        {2, {}, 2, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::LeaseJustifs("00012", c.assu, c.d1, c.entretien, c.d2, today), c.expected) << c.assu << c.entretien;
}

TEST_F(TenantItemsTest, AnUnknownAccountEmptiesTheGrid)
{
    kvb::rents::AllocationGrid grid;
    grid.lines.push_back(kvb::rents::AccountLine("x"));
    const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, 999999);
    EXPECT_EQ(items.tenant, 0);
    EXPECT_TRUE(grid.lines.empty());
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

TEST_F(TenantItemsTest, AddressPaymentModeLeasesAndNotes)
{
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (LIB) VALUES ('APPARTEMENT T3 LUMINEUX')");
    db.Execute("UPDATE LOT SET TYPE=?, ASSU1=12, ASSU2=3, ASSU3=8 WHERE NUM=?", {lastNum("CB_TYPEIMMEUBLE"), lotA1});
    db.Execute("UPDATE CPT SET JFC_NOM=' M. MARTIN ', JFC_ADRESSE='3 RUE HAUTE', JFC_COMPADR1='', JFC_COMPADR2='BAT B', "
               "JFC_CODPOST='69001', JFC_VILLE='LYON' WHERE NUM=?",
               {tenant});
    const qint32 lease = addLease({}, {lotA1});
    db.Execute("UPDATE BAIL SET NOBAIL='00007', PARTCAF=150, ILIBCAF=1, MEMO2='Appeler avant' WHERE NUM=?", {lease});
    addItem(lease, "L06", 500);
    const struct {
        int propMode;
        int payMode;
    } modes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 2}};
    for (const auto& m : modes) {
        db.Execute("UPDATE CPT SET PROP_MODE=? WHERE NUM=?", {m.propMode, tenant});
        kvb::rents::AllocationGrid grid;
        EXPECT_EQ(kvb::rents::SetLoc(grid, tenant).payMode, m.payMode) << m.propMode;
    }
    kvb::rents::AllocationGrid grid;
    const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, tenant);
    EXPECT_EQ(items.address, QStringList({"M. MARTIN", "3 RUE HAUTE", "", "BAT B", "69001 LYON"}));
    // The type cut to 10 characters, the place padded to 35.
    const QString place = QString("12 RUE DES LILAS - LYON").leftJustified(35);
    EXPECT_EQ(items.leaseEntries, QStringList({"00007 - APPARTEMEN - " + place + " - SN:15,00 - GRL:8,00 - CAF:150,00"}));
    EXPECT_DOUBLE_EQ(items.totPartCaf, 150);
    EXPECT_EQ(items.iPartCaf, 2);
    EXPECT_EQ(items.memo2, "Appeler avant");
    kvb::rents::SaveMemo2(false, lease, "Ne pas relancer");
    EXPECT_EQ(kvb::rents::SetLoc(grid, tenant).memo2, "Ne pas relancer");
}

TEST_F(TenantItemsTest, OwnersPrintedOnTheReceipt)
{
    const qint32 other = addAccount("4112", "000009", "DURAND ALICE");
    db.Execute("UPDATE CPT SET AFF='SCI DU PARC' WHERE NUM=?", {other});
    const QList<qint32> owners = {owner, other, owner, owner, owner, 999999, owner};
    for (const qint32 leaseOwner : owners) {
        const qint32 lease = addLease({}, {lotA1});
        db.Execute("UPDATE BAIL SET NUMPROP=? WHERE NUM=?", {leaseOwner, lease});
        addItem(lease, "L06", 100);
    }
    const struct {
        bool ownerOnReceipt;
        QStringList comments;
    } cases[] = {
        {false, {}},
        {true,
         {"PROP. : DUPONT JEAN ", "PROP. : DURAND ALICE SCI DU PARC", "PROP. : DUPONT JEAN ", "PROP. : DUPONT JEAN ",
          "PROP. : DUPONT JEAN "}},
    };
    for (const auto& c : cases) {
        kvb::RentSettings settings = kvb::RentParams();
        settings.ownerOnReceipt = c.ownerOnReceipt;
        kvb::SetRentParams(settings);
        kvb::rents::AllocationGrid grid;
        const kvb::rents::TenantItems items = kvb::rents::SetLoc(grid, tenant);
        EXPECT_EQ(items.comments, c.comments) << c.ownerOnReceipt;
        // The last listed lease's owner is shown, the several owners said.
        EXPECT_EQ(items.ownerLabel, "*** PLUSIEURS PROPRIÉTAIRES ***");
    }
}

TEST_F(TenantItemsTest, LotCaptions)
{
    const qint32 lease = addLease({}, {lotA1});
    EXPECT_EQ(kvb::rents::SelLot(false, lease), QString(10, ' ') + " - " + QString("12 RUE DES LILAS - LYON").leftJustified(35));
    db.Execute("DELETE FROM IMMEUBLE WHERE NUM=?", {buildingA});
    EXPECT_EQ(kvb::rents::SelLot(false, lease), "");
    EXPECT_EQ(kvb::rents::SelLot(false, 99999), "");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI) VALUES ('00003', ?, ?, 1)", {tenant, owner});
    EXPECT_EQ(kvb::rents::SelLot(true, lastNum("BAILFERM")), "00003 - DUPONT JEAN");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI) VALUES ('00004', ?, 0, 1)", {tenant});
    EXPECT_EQ(kvb::rents::SelLot(true, lastNum("BAILFERM")), "00004");
}

} // namespace
} // namespace kvbtest
