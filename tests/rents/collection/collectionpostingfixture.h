// The year of the receipts-with-delay tests (fees 7 % on rent and 4 % on charges, VAT 20 %,
// CRPCEN 4 %, accounting date 15/06/2026) with nothing received yet: the lease calls the June rent
// 750, charges 50 and reminder fees 10, and the collection dialog's grid is loaded for its tenant.
#pragma once

#include "core/records/prefs/prefs.h"
#include "rents/collection/posting/collectionposting.h"
#include "rents/collection/receipt/tenantitems.h"
#include "tests/rents/receipts/delayedreceiptsfixture.h"

namespace kvbtest {

class CollectionPostingTest : public DelayedReceiptsTest {
protected:
    void SetUp() override
    {
        DelayedReceiptsTest::SetUp();
        db.Execute("DELETE FROM ECR");
        db.Execute("DELETE FROM RECUDELAI");
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0");
        db.Execute("UPDATE APPELS SET ORIGINE=1");
        kvb::WritePref(kvb::Pref(227), "Frais de relance");
        kvb::RentSettings s = kvb::RentParams();
        s.reminderFeeLabel = "FRAIS DE RELANCE";
        kvb::SetRentParams(s);
        kvb::WritePref(kvb::Pref(6), "0");
        kvb::WritePref(kvb::Pref(7), "0");
        rounding = addAccount("", "66880000", "ARRONDIS");
        load();
    }

    void load()
    {
        grid = {};
        items = kvb::rents::SetLoc(grid, tenant);
        receipt = {};
        receipt.tenant = tenant;
        receipt.tenantText = items.tenantLabel;
        receipt.journal = "50";
        receipt.voucher = "R";
        receipt.mode = kvb::rents::ModeCheque;
        receipt.leaseKeys = items.leaseKeys;
        receipt.leaseNumbers = items.leaseNumbers;
        receipt.address = {"M. MARTIN PAUL", "1 RUE DES LILAS", "", "", "75001 PARIS"};
    }

    // "Ce reçu" of the line whose code is given.
    void pay(const QString& code, double amount)
    {
        for (kvb::rents::AllocationLine& line : grid.lines)
            if (line.code == code)
                line.ceRecu = kvb::rents::AmountCell(amount);
    }

    kvb::rents::CollectionPosted post()
    {
        kvb::rents::CollectionPosted posted;
        EXPECT_TRUE(kvb::rents::PostCollectionReceipt(grid, receipt, posted));
        return posted;
    }

    // Premiums on collections, the PASS-GRL cover of the lot at 2 % on the parts flags names; the
    // June rent and charges received. The insurer's account.
    qint32 passGrlOnCollection(const char* flags)
    {
        kvb::WritePref(kvb::Pref(93), "1");
        const qint32 insurer = addAccount("", "46730000", "PASS GRL");
        kvb::WritePref(kvb::Pref(92), "46730000");
        db.Execute(QStringLiteral("UPDATE LOT SET ASSU3=2, %1 WHERE NUM=?").arg(QLatin1String(flags)), {lotA1});
        pay("L06", 750);
        pay("C06", 50);
        receipt.amountText = "800";
        post();
        return insurer;
    }

    // "NOECR|account|journal|voucher|label|MT|code|NUMLF" of the lines from entry from on.
    QStringList entries(int from = 1)
    {
        return QueryRows(db, "SELECT NOECR, NUMCPT, NUMJRL, PIECE, LIBELLE, MT, CODELF, NUMLF FROM ECR WHERE NOECR>=? ORDER BY NUM", {from});
    }

    kvb::rents::AllocationGrid grid;
    kvb::rents::TenantItems items;
    kvb::rents::CollectionReceipt receipt;
    qint32 rounding = 0;
};

} // namespace kvbtest
