// Why an account may not be deleted, and the delete with its audit row.
#include "accounts/removal/cptdelete.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CptDeleteTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
    }
};

TEST_F(CptDeleteTest, EachLinkRefusesTheDelete)
{
    const qint32 moved = addAccount("", "51200000", "BANQUE");
    db.Execute("UPDATE CPT SET DEBIT=5 WHERE NUM=?", {moved});
    const qint32 journal = addAccount("", "51300000", "JOURNAL", 2);
    db.Execute("UPDATE CPT SET JL='13' WHERE NUM=?", {journal});
    db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, MT, AVANCE) VALUES (4, 13, 0, 0, 0)");
    const qint32 collective = addAccount("", "41100000", "CLIENTS", 1);
    addAccount("4110", "000001", "UN CLIENT");
    const qint32 opposed = addAccount("4110", "000002", "OPPOSE");
    db.Execute("INSERT INTO OPPO (NUMCPT) VALUES (?)", {opposed});
    const qint32 taxed = addAccount("4110", "000003", "TAXE");
    db.Execute("INSERT INTO TAXE (NUMKVB) VALUES (?)", {taxed});
    const qint32 withLines = addAccount("4110", "000004", "ECRITURES");
    addLine(9, QDate(2024, 1, 2), 0, withLines, 0);
    const qint32 owner = addAccount("4112", "000005", "PROPRIETAIRE");
    db.Execute("INSERT INTO LOT (NUMPROP) VALUES (?)", {owner});
    const qint32 rentWithLines = addAccount("4112", "000006", "LOUE");
    addLine(10, QDate(2024, 1, 3), 0, rentWithLines, 0);
    const qint32 free = addAccount("4110", "000008", "LIBRE");

    const struct {
        qint32 num;
        bool rent;
        const char* message;
    } cases[] = {
        {moved, false, "Ce compte ne peut être supprimé car il est mouvementé dans l'exercice !"},
        {journal, false, "Ce journal ne peut pas être supprimé car il est mouvementé dans l'exercice en cours !"},
        {collective, false, "Ce collectif ne peut pas être supprimé car des sous-comptes existent dans la classe 4110 !"},
        {opposed, false, "Ce compte ne peut pas être supprimé car il est en opposition !"},
        {taxed, false, "Ce compte ne peut pas être supprimé car une (des) taxe(s) lui est (sont) associée(s) !"},
        {withLines, false, "Ce compte ne peut pas être supprimé car il est mouvementé dans l'exercice en cours !"},
        {owner, true, "Ce compte ne peut pas être supprimé car un (des) lot(s) lui est (sont) associé(s) !"},
        {rentWithLines, true, "Ce compte ne peut pas être supprimé car il contient des écritures !"},
        {free, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::CptDeleteRefused(c.num, c.rent).message, QString::fromUtf8(c.message)) << c.num;

    db.Execute("UPDATE OPPO SET DATEREGLE=? WHERE NUMCPT=?", {QDate(2024, 2, 1), opposed});
    EXPECT_EQ(kvb::CptDeleteRefused(opposed, false).message, QString()) << "a settled opposition no longer refuses";
}

// The general window audits the account it deletes; the rent window takes the owner's shares and
// writes no audit row.
TEST_F(CptDeleteTest, TheDeleteTakesThePartiesAndOnlyTheGeneralWindowAudits)
{
    for (const bool rent : {true, false}) {
        const qint32 owner = addAccount("4112", rent ? "000005" : "000006", "PROPRIETAIRE");
        db.Execute("INSERT INTO CPTINTERV (NUMCPT) VALUES (?)", {owner});
        db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (1, ?, '1/2')", {owner});
        kvb::DeleteCpt(owner, rent);
        EXPECT_EQ(count("SELECT * FROM CPT WHERE NUM=?", {owner}), 0);
        EXPECT_EQ(count("SELECT * FROM CPTINTERV WHERE NUMCPT=?", {owner}), 0);
        EXPECT_EQ(count("SELECT * FROM INDIV WHERE NUMCPT=?", {owner}), rent ? 0 : 1);
    }
    EXPECT_EQ(count("SELECT * FROM MODIFPARAM WHERE NEWVAL='Compte supprimée' AND TYPEMODIF=3", {}), 1);
    EXPECT_EQ(count("SELECT * FROM MODIFPARAM WHERE OLDVAL='4112-000006 PROPRIETAIRE'", {}), 1);
}

} // namespace
