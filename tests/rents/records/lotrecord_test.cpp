#include "core/users/currentuser.h"
#include "rents/records/lotfields.h"
#include "rents/records/lotreplacement.h"
#include "rents/records/lotstore.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

using LotRecord = kvbtest::RentsDbTest;

TEST_F(LotRecord, FieldRulesAndMessages)
{
    struct Case {
        const char* what;
        kvb::LotFieldKind kind;
        QString typed;
        bool valid;
        QString shown;
        QString message;
    };
    using K = kvb::LotFieldKind;
    const Case cases[] = {
        {"invariant number with its letter", K::Invariant, "45678k", true, "0045678K", ""},
        {"invariant number without letter", K::Invariant, "45678", false, "0045678", "Ce numéro doit finir par une lettre !"},
        {"invariant number keeps the last seven digits", K::Invariant, "123456789A", true, "3456789A", ""},
        {"empty invariant number", K::Invariant, " ", true, "", ""},
        {"rate", K::Rate, "12,5", true, "12,50", ""},
        {"rate of 100", K::Rate, "100", true, "100,00", ""},
        {"rate of 0 emptied silently", K::Rate, "0", false, "", ""},
        {"rate above 100 emptied silently", K::Rate, "150", false, "", ""},
        {"negative rate emptied silently", K::Rate, "-5", false, "", ""},
        {"empty rate", K::Rate, "", true, "", ""},
        {"yearly rent typed as a product", K::Amount, "1200*12", true, "14 400,00", ""},
        {"amount", K::Amount, "1250,5", true, "1 250,50", ""},
        {"date completed", K::Date, "5/2", true, "05/02/2026", ""},
        {"date refused", K::Date, "32/13/2026", false, "", "Date invalide !"},
        {"empty date", K::Date, "", true, "", ""},
    };
    for (const Case& c : cases) {
        QString text = c.typed;
        QString message;
        bool valid = true;
        switch (c.kind) {
        case K::Invariant:
            valid = kvb::LotInvariantText(text, message);
            break;
        case K::Rate:
            valid = kvb::LotRateText(text);
            break;
        case K::Amount:
            text = kvb::LotAmountText(text);
            break;
        default:
            valid = kvb::LotDateText(text, message);
            break;
        }
        EXPECT_EQ(valid, c.valid) << c.what;
        EXPECT_EQ(text, c.shown) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST_F(LotRecord, FeeRatesKeptByMode)
{
    struct Case {
        const char* what;
        int hono;
        QString all;
        QString allKept;
        QString loyerKept;
    };
    const Case cases[] = {
        {"owner's rates: nothing kept", 0, "8,00", "", ""},
        {"own rates on all collections: that one alone", 1, "8,00", "8,00", ""},
        {"the six own rates", 1, "", "", "6,00"},
        {"own rates with a rate of 0 on all", 1, "0", "0", "6,00"},
    };
    for (const Case& c : cases) {
        QString all = c.all;
        QStringList ownRates = {"6,00", "1,00", "2,00", "3,00", "4,00", "5,00"};
        kvb::ClearUnusedFeeRates(c.hono, all, ownRates);
        EXPECT_EQ(all, c.allKept) << c.what;
        EXPECT_EQ(ownRates.front(), c.loyerKept) << c.what;
    }
}

TEST_F(LotRecord, EveryTextBoxHasItsIndexAndTheSharedOnesNoColumn)
{
    for (const kvb::LotField& field : kvb::LotFields())
        EXPECT_EQ(kvb::LotFieldAt(field.index), &field);
    for (int shown : {1, 2, 3, 4, 5, 6, 11, 12, 16})
        EXPECT_STREQ(kvb::LotFieldAt(shown)->field, "") << shown;
    EXPECT_EQ(kvb::LotFieldAt(49), nullptr);
}

TEST_F(LotRecord, ASaveWritesTheLotAndRewritesItsCharges)
{
    buildTwoBuildings();
    db.Execute("INSERT INTO LOT_CH (NUMLOT, NATURE, MONTANT) VALUES (?, 'ANCIENNE', 5)", {lotA1});
    const kvb::LotStoreResult stored = kvb::StoreLot(
        db, lotA1, "00009", {{"LOYER", QString("14 400,00")}, {"DTACHEVE", QString("")}, {"NINVAR", QString("0045678K")}},
        {{"EAU", "120,00", "10/1000", "100 %"}, {"", " ", "", ""}, {"ASCENSEUR", "", "", ""}});
    EXPECT_EQ(stored.num, lotA1);
    EXPECT_FALSE(stored.numberTaken);
    EXPECT_EQ(count("SELECT NUM FROM LOT WHERE NOLOT='00009' AND LOYER=14400 AND NINVAR='0045678K' AND DTACHEVE=NULL", {}), 1);
    const QList<kvb::LotChargeRow> charges = kvb::ReadLotCharges(db, lotA1);
    ASSERT_EQ(charges.size(), 2) << "the blank row is left out, the old rows replaced";
    EXPECT_EQ(charges[0].nature, "EAU");
    EXPECT_EQ(charges[0].amount, "120,00");
    EXPECT_EQ(charges[1].nature, "ASCENSEUR");
    EXPECT_EQ(charges[1].amount, "") << "no amount shows empty";

    const kvb::LotStoreResult created = kvb::StoreLot(db, 0, "00010", {{"NUMPROP", owner}, {"NUMIMM", buildingA}}, {});
    EXPECT_GT(created.num, lotB2);
    EXPECT_EQ(count("SELECT NUM FROM LOT WHERE NOLOT='00010'", {}), 1);
}

TEST_F(LotRecord, ANumberTakenMeanwhileWritesNothing)
{
    buildTwoBuildings();
    // Another workstation stored lot 2 after this one checked the number typed.
    const kvb::LotStoreResult stored = kvb::StoreLot(db, 0, "2", {{"LOYER", 100}}, {{"EAU", "1", "", ""}});
    EXPECT_TRUE(stored.numberTaken);
    EXPECT_EQ(stored.num, 0);
    EXPECT_EQ(count("SELECT NUM FROM LOT", {}), 4);
    EXPECT_EQ(count("SELECT NUM FROM LOT_CH", {}), 0);
    EXPECT_FALSE(kvb::StoreLot(db, lotA2, "2", {}, {}).numberTaken) << "its own number";
}

TEST_F(LotRecord, AReplacementMovesEntriesAndLeaseLinksThenTheLotGoes)
{
    buildTwoBuildings();
    kvb::SetCurrentUserRef("JD"); // the lines moved are saved in the user's name
    const qint32 tenant = addAccount("4111", "000050", "LOCATAIRE");
    db.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC) VALUES ('00007', ?)", {tenant});
    db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {lastNum("BAIL"), lotA1});
    // A tenant's line on the lot's number is no owner entry and stays.
    db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF) VALUES (20, #02/01/2026#, ?, 10, ?)", {tenant, lotA1});

    kvb::LotReferences refs = kvb::ReadLotReferences(db, lotA1);
    EXPECT_TRUE(refs.linked);
    EXPECT_EQ(refs.leaseNumbers, QStringList({"00007"}));
    EXPECT_EQ(refs.ownerEntries, 4);
    EXPECT_EQ(kvb::FindLotsByNumber(db, "2").size(), 1);

    kvb::ReplaceLot(db, lotA1, lotA2);
    refs = kvb::ReadLotReferences(db, lotA1);
    EXPECT_FALSE(refs.linked);
    EXPECT_EQ(refs.ownerEntries, 0);
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE NUMLF=?", {lotA2}), 6);
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE NUMLF=?", {lotA1}), 1);
    EXPECT_EQ(count("SELECT NUM FROM BAIL_LOT WHERE NUMLOT=?", {lotA2}), 1);

    db.Execute("INSERT INTO LOT_CH (NUMLOT, NATURE) VALUES (?, 'EAU')", {lotA1});
    kvb::DeleteLot(db, lotA1);
    EXPECT_EQ(count("SELECT NUM FROM LOT WHERE NUM=?", {lotA1}), 0);
    EXPECT_EQ(count("SELECT NUM FROM LOT_CH", {}), 0);
    kvb::SetCurrentUserRef(QString());
}

} // namespace
