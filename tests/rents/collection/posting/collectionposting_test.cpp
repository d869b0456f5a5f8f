// "Comptabiliser" of the collection dialog: the receipt entry and what hangs on it, the called
// items written back, the reminder-fee invoice, the remittance at once or the cashing delay, the
// cancellation of a receipt, all or nothing.
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/vb/variant/conversions.h"
#include "rents/collection/allocation/collectioncalls.h"
#include "rents/collection/posting/collectionremittance.h"
#include "rents/collection/posting/receiptreversal.h"
#include "rents/collection/posting/reminderfeeinvoice.h"
#include "tests/rents/collection/collectionpostingfixture.h"
#include "tests/support/faultinjection.h"

namespace kvbtest {
namespace {

// QueryRows returns each row as text with its fields joined by "|", so record numbers become text
// to build the expected rows.
QString id(qint32 num)
{
    return QString::number(num);
}

// Follows one receipt through the six entries it causes: the receipt, the reminder-fee invoice and
// its contribution, the transfer to the owner, then the management fees and their contribution.
TEST_F(CollectionPostingTest, ReceiptRemittedAtOnceWithItsInvoices)
{
    pay("L06", 750);
    pay("C06", 50);
    pay("FR06", 10);
    receipt.amountText = "810";
    receipt.chequeNo = "1234567";
    receipt.bank = "CIC";
    receipt.comments = {"Merci", "", "", "", ""};
    const kvb::rents::CollectionPosted posted = post();
    EXPECT_EQ(posted.receiptEntry, 1);
    EXPECT_EQ(posted.reminderInvoice, "F00001");
    EXPECT_FALSE(posted.deferred);
    const QString t = id(tenant), o = id(owner), fee = id(feeIncome), v = id(vat), c6 = id(crpcen6), c4 = id(crpcen4);
    const QString lot = id(lotA1);
    // The called items in order of creation: rent, charges, reminder fees. Each line of the
    // receipt entry carries the number of the item it pays in NUMLF.
    QStringList calls = QueryRows(db, "SELECT NUM FROM APPELS ORDER BY NUM");
    // Of the 810 received, 10 pays the reminder invoice and 800 goes to the owner. The fees are 7
    // % of 750 and 4 % of 50, that is 54,50, with 10,90 of VAT. The contribution is 4 % of the
    // fees before VAT: 0,33 on 8,33 and 2,18 on 54,50.
    EXPECT_EQ(entries(),
              QStringList({"1|" + t + "|50|R|LOYER JUIN|750||" + calls[0], "1|" + t + "|50|R|CHARGES JUIN|50||" + calls[1],
                           "1|" + t + "|50|R|FRAIS DE RELANCE|10||" + calls[2],
                           // 10,00 of reminder fees: 8,33 and 1,67 of VAT
                           "2|" + t + "|70|F00001|FRAIS DE RELANCE|-8,33||0", "2|" + fee + "|70||De 4111-000002 MARTIN PAUL|8,33||0",
                           "2|" + t + "|70|F00001|TVA 20,00 % SUR 8,33 FRF - FRAIS DE RELANCE|-1,67||0",
                           "2|" + v + "|70||De 4111-000002 MARTIN PAUL - TVA 20,00 % SUR 8,33 FRF - FRAIS DE RELANCE|1,67||0",
                           "3|" + c6 + "|70||CRPCEN 4,00 % SUR FRAIS DE RELANCE MARTIN PAUL|-0,33||0",
                           "3|" + c4 + "|70||CRPCEN 4,00 % SUR FRAIS DE RELANCE MARTIN PAUL|0,33||0",
                           // the reminder fees stay with the tenant
                           "4|" + o + "|41||LOYER JUIN de MARTIN PAUL|750|L06|" + lot, "4|" + o + "|41||CHARGES JUIN de MARTIN PAUL|50|C06|" + lot,
                           "4|" + t + "|41||Viré à 4112-000001 DUPONT JEAN|-800||0",
                           "5|" + o + "|70|F00002|Honoraires de gestion : 7% sur 750,00|-52,5|HON|" + lot,
                           "5|" + o + "|70|F00002|Honoraires de gestion : 4% sur 50,00|-2|HON|" + lot,
                           "5|" + fee + "|70||De 4112-000001 DUPONT JEAN|54,5||0",
                           "5|" + o + "|70|F00002|TVA 20,00 % SUR 54,50 FRF - honoraires|-10,9|HON|" + lot,
                           "5|" + v + "|70||De 4112-000001 DUPONT JEAN - TVA 20,00 % SUR 54,50 FRF - Honoraires Gestion|10,9||0",
                           "6|" + c6 + "|70||CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|-2,18||0",
                           "6|" + c4 + "|70||CRPCEN 4,00 % sur honoraires 4112-000001 DUPONT JEAN|2,18||0"}));
    // The five comment lines are joined by line breaks even when empty, hence the four breaks
    // after "Merci".
    EXPECT_EQ(QueryRows(db, "SELECT AVANCE, NOECR, NUMJRL, LCR, MODE, NOCHEQUE, ETABTIRE, REM12345, ADR1, ADR5 FROM LCR"),
              QStringList("0|1|50|R|CHEQUE|1234567|CIC|Merci\r\n\r\n\r\n\r\n|M. MARTIN PAUL|75001 PARIS"));
    EXPECT_EQ(QueryRows(db, "SELECT NUMFAC FROM FACTMP ORDER BY NUMFAC"), QStringList({"F00001", "F00002"}));
    // The invoice totals include VAT: 8,33 + 1,67 for the tenant, 54,50 + 10,90 for the owner.
    EXPECT_EQ(QueryRows(db, "SELECT NUMKVB, OBJET, TOTAL FROM TAXE ORDER BY NUM"),
              QStringList({t + "|FRAIS DE RELANCE|10", o + "|HON. GESTION MARTIN PAUL|65,4"}));
    // The VAT line keeps its rate as text in PRIX, while the amount is in MT.
    EXPECT_EQ(QueryRows(db, "SELECT NUMFAC, CPT, LIB, QTBASE, PRIX, MT, UNIQUE_ID FROM LIGNES_TAXE WHERE NUMFAC='F00001' ORDER BY NUM"),
              QStringList({"F00001|70610000|FRAIS DE RELANCE|1|8,33|8,33|1", "F00001|44571000|TVA|TOT7|20,00%|1,67|2"}));
    // 810 covers the three called items, so nothing remains due on the lease.
    EXPECT_EQ(leaseField(lease, "TOTECH"), "0");
    EXPECT_TRUE(unbalancedTotals().isEmpty());
    // No posted line may keep CENTRALISE at 0.
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR WHERE CENTRALISE=0 AND NOECR>0").isEmpty());
    // The posting lock must be given back once the receipt is written, or the next posting would
    // find it held.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
}

// A receipt waits in RECUDELAI only if the delay is above zero, its box is visible and something
// was received. Otherwise it goes to the owner at once or, for a zero receipt, nowhere.
TEST_F(CollectionPostingTest, CashingDelayOrAtOnce)
{
    const struct {
        const char* delay;
        bool visible;
        double rent;
        // Five days after the accounting date of 15/06/2026 is 20/06/2026.
        QStringList waiting;  // "DATE|TOT|NOECR|PIECE" of RECUDELAI
        // A remitted rent makes two lines: the owner's credit and the tenant's counterpart.
        int remitted;         // lines of journal 41
    } cases[] = {
        {"5", true, 750, {"20/06/2026|750|1|R"}, 0},
        {"0", true, 750, {}, 2},
        {"5", false, 750, {}, 2}, // the delay box hidden (SOLDER L'EXCEDENT): remitted at once
        {"5", true, 0, {}, 0},    // nothing received: neither waits nor is remitted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.delay) + (c.visible ? " visible " : " hidden ") + std::to_string(c.rent));
        // Each case needs the books as they were before the previous one: the third expects two
        // lines in journal 41 again, not four.
        rolledBack([&] {
            // load() replaces the grid and the receipt, so no delay or amount carries over from
            // the case before.
            load();
            pay("L06", c.rent);
            receipt.amountText = QString::number(c.rent);
            receipt.delayText = c.delay;
            receipt.delayVisible = c.visible;
            const kvb::rents::CollectionPosted posted = post();
            // The flag returned to the caller has to agree with the presence of a waiting row.
            EXPECT_EQ(posted.deferred, !c.waiting.isEmpty());
            EXPECT_EQ(QueryRows(db, "SELECT Format([DATE], 'dd/mm/yyyy'), TOT, NOECR, PIECE FROM RECUDELAI"), c.waiting);
            EXPECT_EQ(QueryRows(db, "SELECT NUM FROM ECR WHERE NUMJRL=41").size(), c.remitted);
        });
    }
}

// A receipt already remitted is cancelled by a second one with the signs reversed. The fees go
// back to the owner and both accounts return to zero.
TEST_F(CollectionPostingTest, NegativeReceiptWithdrawsTheCancelledOne)
{
    pay("L06", 750);
    pay("C06", 50);
    receipt.amountText = "800";
    post();
    // The printed-receipt row has to exist first, or finding LCR empty later would prove nothing.
    ASSERT_EQ(QueryRows(db, "SELECT NOECR FROM LCR"), QStringList("1"));
    // Reads the items again after the first posting and starts a new receipt, as reopening the
    // dialog would.
    load();
    pay("L06", -750);
    pay("C06", -50);
    receipt.amountText = "-800";
    // The fixture empties ECR, so the first receipt is entry 1.
    receipt.cancelledEntry = 1;
    post();
    // The cancelled receipt will not be printed; the reversal has no voucher of its own.
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM LCR").isEmpty());
    // Both receipts are in this query, and the first was posted with voucher R. A single empty
    // value therefore means that the cancelled lines lost theirs too.
    EXPECT_EQ(QueryRows(db, "SELECT DISTINCT IIf(PIECE Is Null, '', PIECE) FROM ECR WHERE NUMCPT=? AND NUMJRL=50", {tenant}), QStringList(""));
    // The three credits add up to 65,40, the whole fee invoice with its VAT.
    EXPECT_EQ(QueryRows(db, "SELECT LIBELLE, MT FROM ECR WHERE NUMCPT=? AND CODELF='HON' AND MT>0 ORDER BY NUM", {owner}),
              QStringList({"Annul. Honoraires de gestion : 7% sur -750,00|52,5", "Annul. Honoraires de gestion : 4% sur -50,00|2",
                           "Annul. TVA 20,00 % SUR -54,50 FRF - honoraires|10,9"}));
    // The credit note takes its number from a series of its own, A00001, beside the invoice
    // F00001.
    EXPECT_EQ(QueryRows(db, "SELECT NUMFAC FROM FACTMP ORDER BY NUMFAC"), QStringList({"A00001", "F00001"}));
    EXPECT_EQ(QueryRows(db, "SELECT Round(CREDIT-DEBIT, 2) FROM CPT WHERE NUM IN (?, ?) ORDER BY NUM", {owner, tenant}),
              QStringList({"0", "0"}));
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

// Cancelling before the delay has run out must find the waiting row and the cheque, although
// cancelledEntry is left unset on the negative receipt.
TEST_F(CollectionPostingTest, NegativeReceiptOfAReceiptStillWaiting)
{
    pay("L06", 750);
    receipt.amountText = "750";
    // A numbered voucher instead of the fixture's bare R; the negative receipt below repeats it.
    receipt.voucher = "R000007";
    receipt.delayText = "10";
    // Without the visible box the delay would be ignored and the receipt remitted at once.
    receipt.delayVisible = true;
    // Both preferences have to be written before the first post, which is where the CHEQUE row
    // checked below is created.
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
    kvb::WritePref(kvb::Pref(65), "50");
    post();
    ASSERT_EQ(QueryRows(db, "SELECT MT, MTF FROM CHEQUE"), QStringList("750|750"));
    // With the cheque above, this confirms that there is something to withdraw before the reversal
    // runs.
    ASSERT_EQ(QueryRows(db, "SELECT NUM FROM RECUDELAI").size(), 1);
    load();
    pay("L06", -750);
    receipt.amountText = "-750";
    receipt.voucher = "R000007";
    post();
    // The waiting row and the cheque go; nothing was remitted, nothing is taken back from the owner.
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM RECUDELAI").isEmpty());
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM CHEQUE").isEmpty());
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR WHERE NUMCPT=?", {owner}).isEmpty());
    EXPECT_EQ(QueryRows(db, "SELECT Round(CREDIT-DEBIT, 2) FROM CPT WHERE NUM=?", {tenant}), QStringList("0"));
}

TEST_F(CollectionPostingTest, OtherCurrencyWithItsGapAndRounding)
{
    // 100 E at 6,55957 is 655,96 FRF; 655,95 allocated, a gap of 0,01.
    pay("L06", 655.95);
    receipt.amountText = "100E";
    receipt.gap = "0,01";
    // Keeps the receipt out of the waiting list, so it is remitted at once. The later entries are
    // left out by the NOECR<=2 filter below.
    receipt.delayVisible = false;
    // An empty text means that the amount may be posted: 655,95 allocated plus the gap of 0,01
    // makes 655,96.
    EXPECT_EQ(kvb::rents::CollectionAmountFault(grid, receipt), "");
    post();
    const QString t = id(tenant);
    // The currency line carries only a label and a zero amount. The gap of 0,01 and the rent of
    // 655,95 make up the 655,96 credited in entry 1, then entry 2 moves the gap from the tenant to
    // the rounding account.
    EXPECT_EQ(QueryRows(db, "SELECT NOECR, NUMCPT, NUMJRL, PIECE, LIBELLE, MT FROM ECR WHERE NOECR<=2 ORDER BY NUM"),
              QStringList({"1|" + t + "|50|R|E100,00/ SOIT 655,96 FRF|0", "1|" + t + "|50|R|ECART DE CONVERSION|0,01",
                           "1|" + t + "|50|R|LOYER JUIN|655,95", "2|" + t + "|95||ARRONDI CONVERSION ECR No1|-0,01",
                           "2|" + id(rounding) + "|95||ARRONDI CONVERSION ECR No1|0,01"}));
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

// Nothing is posted here, so load() is enough to separate the cases.
TEST_F(CollectionPostingTest, AmountChecks)
{
    const struct {
        const char* amount;
        const char* gap;
        double allocated;
        // In the last case 655,92 + 0,04 does reach 655,96, but a gap of four cents is over the
        // limit of three, so a full allocation alone is not enough.
        QString fault;
    } cases[] = {
        {"800", "", 800, ""},
        {"800", "", 799.99, "Le montant du reçu n'est pas ventilé en totalité !"},
        {"", "", 0, ""}, // SOLDER L'EXCEDENT: the moves cancel out
        {"100E", "0,01", 655.95, ""},
        {"100E", "0,04", 655.92, "L'écart de conversion ne peut pas dépasser 3 centimes !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        load();
        pay("L06", c.allocated);
        receipt.amountText = c.amount;
        receipt.gap = c.gap;
        EXPECT_EQ(kvb::rents::CollectionAmountFault(grid, receipt), c.fault);
    }
}

// The grid, not the table, decides what APPELS holds after posting: amounts, order, rows added by
// hand and rows deleted meanwhile are all written back.
TEST_F(CollectionPostingTest, CalledItemsWrittenBackFromTheGrid)
{
    const QStringList calls = QueryRows(db, "SELECT NUM FROM APPELS ORDER BY NUM");
    // A QUITTANCES row for the charges call, which must be gone once that call is back in APPELS.
    db.Execute("INSERT INTO QUITTANCES (NUMAPPELS, NUMBAIL, CODE) VALUES (?, ?, 'C06')", {calls[1].toInt(), lease});
    db.Execute("UPDATE BAIL SET NIVEAURELANCE=1");
    grid.lines[0].appel = "700,00"; // called amount changed by hand
    // ORDRE follows the position in the grid. After this swap and the insertion below, the order
    // is FR06 1, DIV 2, C06 3, L06 4.
    std::swap(grid.lines[0], grid.lines[2]); // FR06 moved first
    // The row has to be inserted again under its old number, because the grid line still refers to
    // it.
    db.Execute("DELETE FROM APPELS WHERE NUM=?", {calls[1].toInt()}); // removed meanwhile elsewhere
    // Copying a loaded line gives the new one its lease. The empty numLf is what marks it as not
    // yet in APPELS.
    kvb::rents::AllocationLine added = grid.lines[0];
    added.code = "DIV";
    added.lib = "Acompte s/REPARATION";
    added.appel = "20,00";
    added.dejaRecu.clear();
    added.numLf.clear();
    grid.lines.insert(grid.lines.begin() + 1, added);
    // 700 + 50 + 20 makes the 770 of the receipt; FR06 is left unpaid.
    pay("L06", 700);
    pay("C06", 50);
    pay("DIV", 20);
    receipt.amountText = "770";
    receipt.reminderLevel = 2;
    post();
    const QString l = id(lease);
    // The new item takes the next number after the highest and ORIGINE 2, while the existing ones
    // keep ORIGINE 1.
    EXPECT_EQ(QueryRows(db, "SELECT NUM, NUMBAIL, CODE, LIB, MT, ORIGINE, ORDRE FROM APPELS ORDER BY NUM"),
              QStringList({calls[0] + "|" + l + "|L06|LOYER JUIN|700|1|4", calls[1] + "|" + l + "|C06|CHARGES JUIN|50|1|3",
                           calls[2] + "|" + l + "|FR06|FRAIS DE RELANCE|10|1|1",
                           id(calls[2].toInt() + 1) + "|" + l + "|DIV|Acompte s/REPARATION|20|2|2"}));
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM QUITTANCES").isEmpty());
    EXPECT_EQ(QueryRows(db, "SELECT LIBELLE, NUMLF FROM ECR WHERE NOECR=1 ORDER BY NUM"),
              QStringList({"Acompte s/REPARATION|" + id(calls[2].toInt() + 1), "CHARGES JUIN|" + calls[1], "LOYER JUIN|" + calls[0]}));
    // The grid line receives the number of the row created for it, the same one that the entry
    // line carries in NUMLF.
    EXPECT_EQ(grid.lines[1].numLf, id(calls[2].toInt() + 1));
    // What is left due on the lease: the reminder fees.
    EXPECT_EQ(leaseField(lease, "TOTECH"), "10");
    // The level chosen on the receipt replaces the 1 set above.
    EXPECT_EQ(leaseField(lease, "NIVEAURELANCE"), "2");
}

TEST_F(CollectionPostingTest, EachLeaseKeepsWhatRemainsDueOnItsOwnCall)
{
    // The second lease has the same tenant as the first, which the count of lease keys below
    // confirms.
    const qint32 second = addLease(LeaseFixtureRow{}, {addLot(buildingA, "00002", 0, QDate(1990, 5, 1))});
    db.Execute("UPDATE BAIL SET NOBAIL='00002' WHERE NUM=?", {second});
    db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, 'L06', 'LOYER JUIN', 400, 1)", {second});
    // SetUp loaded the grid before this lease and its call existed.
    load();
    ASSERT_EQ(receipt.leaseKeys.size(), 2u);
    // pay() selects by code alone and would pay the June rent of both leases, so the lines are
    // picked by lease key here.
    for (kvb::rents::AllocationLine& line : grid.lines)
        if (qint32(platform::Val(line.leaseKey)) == lease && (line.code == "L06" || line.code == "C06"))
            line.ceRecu = kvb::rents::AmountCell(line.code == "L06" ? 750 : 50);
    receipt.amountText = "800";
    post();
    // Not the tenant's whole remainder (410) on both: each lease is listed and searched by its own.
    EXPECT_EQ(leaseField(lease, "TOTECH"), "10");
    EXPECT_EQ(leaseField(second, "TOTECH"), "400");
}

// A receipt entered as an allowance share records the 300 in PARTCAF and clears ILIBCAF. A
// reminder level of 9 stays, although the receipt asks for 1.
TEST_F(CollectionPostingTest, AllowanceShareAndKeptReminderLevel)
{
    db.Execute("UPDATE BAIL SET NIVEAURELANCE=9, PARTCAF=0, ILIBCAF=1");
    grid.prefix = {true, 1, kvb::rents::PrefixEntry(1)};
    pay("L06", 300);
    // pay() fills only the amount, so the part-payment prefix of 300 on a call of 750 has to be
    // put on the label here, before posting.
    grid.lines[0].lib = kvb::rents::LFAjoutPrefixe(grid.lines[0].lib, 300, 750, 0, grid.prefix);
    receipt.amountText = "300";
    receipt.reminderLevel = 1;
    post();
    EXPECT_EQ(leaseField(lease, "PARTCAF"), "300");
    EXPECT_EQ(leaseField(lease, "ILIBCAF"), "0");
    EXPECT_EQ(leaseField(lease, "NIVEAURELANCE"), "9");
}

// 100 in thirds gives 33,33 twice, and the last co-owner takes 33,34 so that no cent is lost. Each
// share has its own transfer, fees and contribution, which is why the transfers are entries 2, 5
// and 8.
TEST_F(CollectionPostingTest, CoOwnersInThirds)
{
    const qint32 a = addAccount("4112", "000010", "DURAND A");
    const qint32 b = addAccount("4112", "000011", "DURAND B");
    const qint32 c = addAccount("4112", "000012", "DURAND C");
    db.Execute("UPDATE CPT SET INDIV=1 WHERE NUM=?", {owner});
    // The share is stored as a text fraction.
    for (qint32 coOwner : {a, b, c})
        db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/3')", {owner, coOwner});
    pay("L06", 100);
    receipt.amountText = "100";
    post();
    EXPECT_EQ(QueryRows(db, "SELECT NOECR, NUMCPT, MT FROM ECR WHERE NUMJRL=41 ORDER BY NUM"),
              QStringList({"2|" + id(a) + "|33,33", "2|" + id(tenant) + "|-33,33", "5|" + id(b) + "|33,33", "5|" + id(tenant) + "|-33,33",
                           "8|" + id(c) + "|33,34", "8|" + id(tenant) + "|-33,34"}));
    // One fee invoice for each co-owner, none in the name of the joint account.
    EXPECT_EQ(QueryRows(db, "SELECT NUMKVB FROM TAXE ORDER BY NUM"), QStringList({id(a), id(b), id(c)}));
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

// An entry in advance is written in full but marked 9 in AVANCE, and leaves the account totals
// alone.
TEST_F(CollectionPostingTest, AdvanceEntryTouchesNoBalance)
{
    kvb::WritePref(kvb::Pref::DateSaisieDAvance, "16/06/2026");
    // Entry 12 makes 13 the next number. The second row, 900004, must not count in the numbering.
    // Dates between # signs are written month first.
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT) VALUES (12, #06/16/2026#, 9, ?, 0)", {owner});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT) VALUES (900004, #06/16/2026#, 9, ?, 0)", {owner});
    // Compared again after posting: DEBIT and CREDIT must be the same on every account.
    const QStringList totals = QueryRows(db, "SELECT NUM, DEBIT, CREDIT FROM CPT ORDER BY NUM");
    pay("L06", 750);
    pay("FR06", 10);
    receipt.amountText = "760";
    receipt.advance = true;
    const kvb::rents::CollectionPosted posted = post();
    EXPECT_EQ(posted.receiptEntry, 13);
    // The invoice number has a form of its own, F001AV instead of F00001, and nothing is added to
    // FACTMP.
    EXPECT_EQ(posted.reminderInvoice, "F001AV");
    // The lines take the date from the preference, not the accounting date of 15/06/2026.
    EXPECT_EQ(QueryRows(db, "SELECT DISTINCT AVANCE, Format([DATE], 'dd/mm/yyyy') FROM ECR WHERE NOECR BETWEEN 13 AND 800000"),
              QStringList("9|16/06/2026"));
    // Receipt 13, reminder invoice 14 and its contribution 15, transfer 16, fees 17 and their contribution 18.
    EXPECT_EQ(QueryRows(db, "SELECT MAX(NOECR) FROM ECR"), QStringList("900004"));
    EXPECT_EQ(QueryRows(db, "SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"), QStringList("18"));
    EXPECT_EQ(QueryRows(db, "SELECT NUM, DEBIT, CREDIT FROM CPT ORDER BY NUM"), totals);
    EXPECT_TRUE(QueryRows(db, "SELECT NUMFAC FROM FACTMP").isEmpty());
    EXPECT_EQ(QueryRows(db, "SELECT AVANCE FROM LCR"), QStringList("9"));
}

// With rent, charges and deposit insured, the premium is 2 % of 800, that is 16, taken from the
// owner and credited to the insurer in the same entry.
TEST_F(CollectionPostingTest, InsurancePremiumsOnCollections)
{
    const qint32 insurer = passGrlOnCollection("LOYERASSU3=1, CHASSU3=1, DBASSU3=1");
    EXPECT_EQ(QueryRows(db, "SELECT NUMCPT, LIBELLE, MT, CODELF, NUMLF FROM ECR WHERE CODELF='ASS3' OR NUMCPT=? ORDER BY NUM", {insurer}),
              QStringList({id(owner) + "|Ass. Pass-Grl : 2,00% sur (750+50+0)|-16|ASS3|" + id(lotA1),
                           id(insurer) + "|De 4112-000001 DUPONT JEAN|16||0"}));
    // Kind 3 writes out the three parts, while kind 1 shows only the total, formatted as an
    // amount.
    EXPECT_EQ(kvb::rents::CollectionInsuranceBase(3, 1065, 1000, 50, 15), "(1000+50+15)");
    EXPECT_EQ(kvb::rents::CollectionInsuranceBase(1, 1050, 1000, 50, 0), "1 050,00");
}

// The PASS-GRL label names the rent, the charges and the taxes collected whichever parts the lot
// insures, as the premium schedule reads them back; the premium is on the insured parts.
TEST_F(CollectionPostingTest, PassGrlLabelNamesEveryBase)
{
    // Only the rent is insured, so the premium is 2 % of 750, that is 15, while the label still
    // shows the charges of 50.
    passGrlOnCollection("LOYERASSU3=1, CHASSU3=0, DBASSU3=0");
    EXPECT_EQ(QueryRows(db, "SELECT LIBELLE, MT FROM ECR WHERE CODELF='ASS3'"), QStringList("Ass. Pass-Grl : 2,00% sur (750+50+0)|-15"));
}

// The amount paid includes VAT. 10 / 1,2 is 8,33 once rounded and the VAT is the remaining 1,67,
// so the two parts add up to what was paid, also for a negative amount.
TEST(ReminderFees, SplitOfTheAmountPaid)
{
    const struct {
        double total, rate, net, vat;
    } cases[] = {{12, 0.2, 10, 2}, {10, 0.2, 8.33, 1.67}, {-12, 0.2, -10, -2}, {10, 0, 10, 0}};
    for (const auto& c : cases) {
        const kvb::rents::ReminderFeeAmounts amounts = kvb::rents::SplitReminderFees(c.total, c.rate);
        // EXPECT_DOUBLE_EQ allows almost no difference, so an unrounded 8,3333 would fail.
        EXPECT_DOUBLE_EQ(amounts.net, c.net) << c.total;
        EXPECT_DOUBLE_EQ(amounts.vat, c.vat) << c.total;
    }
}

// Posting is all or nothing: whichever write fails, the tables, the lock and the numbers held in
// the grid must be as before.
TEST_F(CollectionPostingTest, AFailureAtAnyWriteLeavesTheBooksAsTheyWere)
{
    pay("L06", 750);
    pay("C06", 50);
    pay("FR06", 10);
    // An amount changed by hand gives the posting a called item to update, so that the fault on
    // APPELS has a write to stop.
    grid.lines[1].appel = "40,00";
    receipt.amountText = "810";
    // Posting can write new numbers into the grid, so a copy is kept to show that a failed one
    // leaves none behind.
    const kvb::rents::AllocationGrid before = grid;
    // The triggers each stop a different stage, from the lease update to the owner's balance. The
    // second list names the tables that must come out unchanged.
    ExpectWholeAtEachFault(db,
                           {"BEFORE UPDATE ON BAIL", "BEFORE UPDATE ON APPELS", "BEFORE INSERT ON LCR", "BEFORE INSERT ON ECR WHEN NEW.NUMJRL=41",
                            "BEFORE INSERT ON ECR WHEN NEW.NUMCPT=" + id(crpcen4), "BEFORE INSERT ON TAXE",
                            "BEFORE INSERT ON LIGNES_TAXE WHEN NEW.UNIQUE_ID=2", "BEFORE INSERT ON FACTMP", "BEFORE UPDATE ON PREF WHEN NEW.NUM=6",
                            "BEFORE UPDATE ON CPT WHEN NEW.NUM=" + id(owner)},
                           {"ECR", "CPT", "LCR", "APPELS", "BAIL", "TAXE", "LIGNES_TAXE", "FACTMP", "RECUDELAI", "PREF"}, [&] {
                               kvb::rents::CollectionPosted posted;
                               // The result is not looked at; the test is about the state left
                               // behind.
                               kvb::rents::PostCollectionReceipt(grid, receipt, posted);
                           });
    // The lock must be released on the failure path too.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    ASSERT_EQ(grid.lines.size(), before.lines.size());
    for (std::size_t i = 0; i < grid.lines.size(); ++i)
        EXPECT_EQ(grid.lines[i].numLf, before.lines[i].numLf);
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

// The list entry reads "voucher - Ecr. number", with the entry number padded by zeros. The full
// R0000012 is kept as the voucher, while the short R12 comes back as plain R.
TEST(ReceiptChoice, VoucherAndEntryOfTheListEntry)
{
    const struct {
        const char* entry;
        const char* voucher;
        qint32 number;
    } cases[] = {{"R0000012 - Ecr. 000034", "R0000012", 34}, {"R - Ecr. 000001", "R", 1}, {"R12 - Ecr. 000005", "R", 5}};
    for (const auto& c : cases) {
        const kvb::rents::ReceiptChoice choice = kvb::rents::ParseReceiptChoice(c.entry);
        EXPECT_EQ(choice.voucher, c.voucher) << c.entry;
        EXPECT_EQ(choice.entry, c.number) << c.entry;
    }
}

// A round trip: after a receipt and its reversal, the balances, called items and receipts must be
// what they were at the start, even for an item that had left APPELS.
TEST_F(CollectionPostingTest, ReceiptReversedLeavesTheTenantAsBefore)
{
    const QStringList calls = QueryRows(db, "SELECT NUM FROM APPELS ORDER BY NUM");
    const QStringList accountsBefore = QueryRows(db, "SELECT NUM, Round(CREDIT-DEBIT, 2) FROM CPT WHERE NUM IN (?, ?) ORDER BY NUM", {owner, tenant});
    pay("L06", 750);
    // Only 30 of the 50 is paid, so the charges stay among the called items while the rent moves
    // to QUITTANCES below.
    pay("C06", 30);
    receipt.amountText = "780";
    post();
    // The rent paid in full has left the called items for the receipts.
    db.Execute("INSERT INTO QUITTANCES (NUMAPPELS, NUMBAIL, CODE, LIB, MT) VALUES (?, ?, 'L06', 'LOYER JUIN', 750)", {calls[0].toInt(), lease});
    db.Execute("DELETE FROM APPELS WHERE NUM=?", {calls[0].toInt()});

    load();
    kvb::rents::RAZ(grid);
    const kvb::rents::ReceiptChoice choice = kvb::rents::ParseReceiptChoice("R - Ecr. 000001");
    // Needs a grid already loaded for the tenant. It adds the cancelled amounts to the open items
    // and brings back items that are now only in QUITTANCES.
    const kvb::rents::ReceiptReversal reversal = kvb::rents::LoadReceiptReversal(grid, tenant, choice);
    EXPECT_EQ(reversal.journal, "50");
    EXPECT_EQ(reversal.amountText, "-780,00");
    QStringList shown;
    for (const kvb::rents::AllocationLine& line : grid.lines)
        shown << QStringList{line.code, line.lib, line.ceRecu, line.appel, line.dejaRecu, line.origine, line.numLf}.join(u'|');
    // C06 is reversed for the 30 received, not the 50 called. FR06 was not on the receipt, so it
    // has neither an amount nor the "Annul." label. L06 returns with its old number.
    EXPECT_EQ(shown, QStringList({"C06|Annul. CHARGES JUIN|-30,00|50,00|30,00|1|" + calls[1], "FR06|FRAIS DE RELANCE||10,00||1|" + calls[2],
                                  "L06|Annul. LOYER JUIN|-750,00|750,00|750,00|1|" + calls[0]}));

    // load() has reset the receipt, so the amount, journal, voucher and cancelled entry have to be
    // copied over before posting.
    receipt.amountText = reversal.amountText;
    receipt.journal = reversal.journal;
    receipt.voucher = choice.voucher;
    receipt.cancelledEntry = choice.entry;
    post();
    EXPECT_EQ(QueryRows(db, "SELECT NUM, Round(CREDIT-DEBIT, 2) FROM CPT WHERE NUM IN (?, ?) ORDER BY NUM", {owner, tenant}), accountsBefore);
    // The rent is a called item again under its old number, and its QUITTANCES row is gone.
    EXPECT_EQ(QueryRows(db, "SELECT NUM, CODE, MT, ORIGINE FROM APPELS ORDER BY NUM"),
              QStringList({calls[0] + "|L06|750|1", calls[1] + "|C06|50|1", calls[2] + "|FR06|10|1"}));
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM QUITTANCES").isEmpty());
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM LCR").isEmpty());
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

} // namespace
} // namespace kvbtest

namespace kvbtest {
namespace {

// Farm leases use BAILFERM and APPELSFERM, and their fees are worked out on the farm rent alone.
TEST_F(CollectionPostingTest, FarmLeaseRemittedWithItsOwnRates)
{
    const qint32 farmer = addAccount("4113", "000007", "DURAND LUC");
    db.Execute("INSERT INTO BAILFERM (NOBAIL, NUMLOC, NUMPROP, NINI) VALUES ('00003', ?, ?, 1)", {farmer, owner});
    const qint32 farmLease = lastNum("BAILFERM");
    db.Execute("INSERT INTO APPELSFERM (NUMBAIL, CODE, LIB, MT, ORI) VALUES (?, 'F2026AB', 'FERMAGE 2026', 800, 1)", {farmLease});
    db.Execute("INSERT INTO APPELSFERM (NUMBAIL, CODE, LIB, MT, ORI) VALUES (?, 'TF2026', 'TAXE FONCIERE', 100, 1)", {farmLease});
    kvb::WritePref(kvb::Pref(105), "70610000");
    kvb::WritePref(kvb::Pref(106), "5");
    kvb::WritePref(kvb::Pref(108), "0");
    kvb::WritePref(kvb::Pref(93), "1"); // no insurance on farm leases whatever it says
    // SetUp loaded the grid for the fixture's tenant. The farm flag has to be set before SetLoc,
    // which reads the items for that kind of lease.
    grid = {};
    grid.farm = true;
    items = kvb::rents::SetLoc(grid, farmer);
    // Journal, voucher and address stay as load() set them; only the tenant and the leases change.
    receipt.tenant = farmer;
    receipt.leaseKeys = items.leaseKeys;
    receipt.leaseNumbers = items.leaseNumbers;
    for (kvb::rents::AllocationLine& line : grid.lines)
        line.ceRecu = line.appel;
    receipt.amountText = "900";
    post();
    const QString o = id(owner), f = id(farmer), l = id(farmLease);
    // The owner receives 900, but the fee is 5 % of the 800 of rent, that is 40, with 8 of VAT;
    // the land tax of 100 bears none. On the owner's lines NUMLF holds the farm lease, where other
    // leases put the lot.
    EXPECT_EQ(QueryRows(db, "SELECT NOECR, NUMCPT, NUMJRL, LIBELLE, MT, CODELF, NUMLF FROM ECR WHERE NOECR<=3 ORDER BY NUM"),
              QStringList({"1|" + f + "|50|FERMAGE 2026 - DUPONT JEAN|800||" + QueryRows(db, "SELECT MIN(NUM) FROM APPELSFERM")[0],
                           "1|" + f + "|50|TAXE FONCIERE - DUPONT JEAN|100||" + QueryRows(db, "SELECT MAX(NUM) FROM APPELSFERM")[0],
                           "2|" + o + "|41|FERMAGE 2026 de DURAND LUC|800|F2026AB|" + l, "2|" + o + "|41|TAXE FONCIERE de DURAND LUC|100|TF2026|" + l,
                           "2|" + f + "|41|Viré à 4112-000001 DUPONT JEAN|-900||0",
                           "3|" + o + "|70|Honoraires de gestion : 5% sur 800,00|-40|HON|" + l, "3|" + id(feeIncome) + "|70|De 4112-000001 DUPONT JEAN|40||0",
                           "3|" + o + "|70|TVA 20,00 % SUR 40,00 FRF - honoraires|-8|HON|" + l,
                           "3|" + id(vat) + "|70|De 4112-000001 DUPONT JEAN - TVA 20,00 % SUR 40,00 FRF - Honoraires Gestion|8||0"}));
    // No premium line may appear, although the insurance preference is switched on above.
    EXPECT_TRUE(QueryRows(db, "SELECT NUM FROM ECR WHERE CODELF LIKE 'ASS*'").isEmpty());
    EXPECT_TRUE(unbalancedTotals().isEmpty());
}

} // namespace
} // namespace kvbtest
