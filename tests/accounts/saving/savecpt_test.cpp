#include "accounts/saving/gridwriteback.h"
#include "accounts/saving/accountsavehooks.h"
#include "accounts/saving/savecpt.h"
#include "tests/accounts/saving/savingfixture.h"
#include "tests/support/faultinjection.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class SaveCpt : public kvbtest::SavingTest {
protected:
    kvb::CptSaveResult saveNew(kvb::CptCardWrite written)
    {
        kvb::CptSaveRequest request;
        request.card = std::move(written);
        request.isNew = true;
        return kvb::SaveCptRecord(request);
    }

    kvb::CptSaveResult saveExisting(qint32 num, kvb::CptCardWrite written)
    {
        kvb::CptSaveRequest request;
        written.titleGrey = true;
        request.card = std::move(written);
        request.num = num;
        return kvb::SaveCptRecord(request);
    }

    // The rows of the tables a save writes, as one text, to compare before and after.
    QString tables()
    {
        QString all;
        for (const char* sql : {"SELECT NUM & '|' & NCPT & '|' & LIB & '|' & AFF & '|' & BQ_CDBQ & '|' & BQ_SAISIE FROM CPT",
                                "SELECT NUM & '|' & NUMCPT & '|' & MOTIF FROM OPPO", "SELECT NUMCLE & '|' & BQ_CDBQ FROM RIBHISTO",
                                "SELECT NUMPROP & '|' & NUMCPT & '|' & PART FROM INDIV", "SELECT VAR & '|' & NEWVAL FROM MODIFPARAM",
                                "SELECT NUMCPT & '|' & LIBELLE FROM ECR", "SELECT NUMINDEX & '|' & LASTNUM FROM CPTNUM"}) {
            platform::db::Recordset rs = db.OpenRecordset(QString::fromLatin1(sql) + " ORDER BY 1");
            for (; !rs.Eof(); rs.MoveNext())
                all += platform::CStr(rs.Value(0)) + u'\n';
            rs.Close();
            all += "--\n";
        }
        return all;
    }
};

TEST_F(SaveCpt, ANewClassAccountTakesItsNumberUnderTheLockAndIsAudited)
{
    addRange("A", 12, 40);
    addAccount("4110", "012041", "AUTRE");
    kvb::CptCardWrite written = card("4110", {{"NOCPT", "4110-012041"}, {"LIB", "DUPONT"}, {"AFF", "VENTE"}});
    written.oppositions.push_back({"SAISIE", "100,00", "01/02/2024", "TRESOR", ""});
    const kvb::CptSaveResult saved = saveNew(written);
    ASSERT_EQ(saved.outcome, kvb::CptSaveOutcome::Saved) << saved.error.toStdString();
    EXPECT_EQ(saved.code, "4110-012042") << "the number shown was taken meanwhile";
    EXPECT_EQ(value("SELECT NCPT FROM CPT WHERE NUM=?", {saved.num}), "012042");
    EXPECT_EQ(value("SELECT CLASSE FROM CPT WHERE NUM=?", {saved.num}), "4110");
    EXPECT_EQ(value("SELECT Format(DATECREA, 'dd/mm/yyyy') FROM CPT WHERE NUM=?", {saved.num}), "15/03/2024");
    EXPECT_EQ(count("SELECT LASTNUM FROM CPTNUM"), 42);
    EXPECT_EQ(value("SELECT NEWVAL FROM MODIFPARAM WHERE TYPEMODIF=1"), "4110-012042 DUPONT");
    EXPECT_EQ(value("SELECT USERREF FROM MODIFPARAM"), "ABC");
    EXPECT_EQ(value("SELECT MOTIF FROM OPPO WHERE NUMCPT=?", {saved.num}), "SAISIE");
    EXPECT_EQ(kvb::LastSavedCptNum(), saved.num);
}

TEST_F(SaveCpt, ANewGeneralNumberTakenMeanwhileIsRefusedAndNothingIsWritten)
{
    addAccount("", "51200000", "BANQUE");
    const QString before = tables();
    const kvb::CptSaveResult saved = saveNew(card("", {{"NOCPT", "51200000"}, {"LIB", "BANQUE 2"}}));
    EXPECT_EQ(saved.outcome, kvb::CptSaveOutcome::NumberTaken);
    EXPECT_EQ(tables(), before);
}

TEST_F(SaveCpt, ATitleChangeIsAuditedAndKeptInJournal95OnlyForAMovedAccount)
{
    addAccount("", "95000000", "HISTORIQUE", 2);
    db.Execute("UPDATE CPT SET JL='95' WHERE NCPT='95000000'");
    const qint32 quiet = addAccount("4110", "001001", "DUPONT");
    const qint32 moved = addAccount("4110", "001002", "DURAND");
    db.Execute("UPDATE CPT SET DEBIT=10 WHERE NUM=?", {moved});
    addLine(7, QDate(2024, 3, 1), 0, moved, -10);

    ASSERT_EQ(saveExisting(quiet, card("4110", {{"NOCPT", "4110-001001"}, {"LIB", "DUPONT JEAN"}})).outcome,
              kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(value("SELECT OLDVAL & ' > ' & NEWVAL FROM MODIFPARAM WHERE TYPEMODIF=2"),
              "4110-001001 DUPONT > 4110-001001 DUPONT JEAN");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ECR WHERE NUMJRL=95"), 0) << "an account without entries keeps no line";

    ASSERT_EQ(saveExisting(moved, card("4110", {{"NOCPT", "4110-001002"}, {"LIB", "DURAND PAUL"}})).outcome,
              kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMJRL=95"), "INTITULE \"DURAND\" DEVIENT \"DURAND PAUL\"");
    EXPECT_EQ(count("SELECT NOECR FROM ECR WHERE NUMJRL=95"), 8);
    EXPECT_EQ(count("SELECT MT FROM ECR WHERE NUMJRL=95"), 0);
    EXPECT_EQ(value("SELECT Format(DATE, 'dd/mm/yyyy') FROM ECR WHERE NUMJRL=95"), "15/03/2024");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MODIFPARAM WHERE TYPEMODIF=2"), 2);

    ASSERT_EQ(saveExisting(moved, card("4110", {{"NOCPT", "4110-001002"}, {"LIB", "DURAND PAUL"}})).outcome,
              kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MODIFPARAM WHERE TYPEMODIF=2"), 2) << "an unchanged title writes nothing";
}

TEST_F(SaveCpt, TheLastLetterNumbersAreSplitAtTheirMarks)
{
    struct Case {
        const char* ncpt;
        const char* box;
        const char* stored[3];
    } cases[] = {
        {"51200000", "12/34/56", {"12", "34", "56"}},
        {"51200001", "12/34", {"12", "34", "0"}},
        {"51200002", "12", {"12", "0", "0"}},
        {"51200003", " 7 a/ 8", {"7", "8", "0"}},
        {"44200000", "01/02/2024", {"01/02/2024", "", ""}}, // a start date, stored as typed
    };
    for (const Case& c : cases) {
        const qint32 num = addAccount("", c.ncpt, "COMPTE");
        ASSERT_EQ(saveExisting(num, card("", {{"NOCPT", c.ncpt}, {"LIB", "COMPTE"}, {"DERNLC", c.box}})).outcome,
                  kvb::CptSaveOutcome::Saved);
        EXPECT_EQ(value("SELECT DERNLC FROM CPT WHERE NUM=?", {num}), c.stored[0]) << c.box;
        EXPECT_EQ(value("SELECT DERNLC2 FROM CPT WHERE NUM=?", {num}), c.stored[1]) << c.box;
        EXPECT_EQ(value("SELECT DERNLC3 FROM CPT WHERE NUM=?", {num}), c.stored[2]) << c.box;
    }
}

TEST_F(SaveCpt, TheBankHistoryGrowsOnlyWhenTheBankDetailsChange)
{
    kvb::Settings().EdiSubscriber = true;
    const qint32 num = addAccount("4110", "001001", "DUPONT");
    db.Execute("UPDATE CPT SET BQ_CDBQ='30002', BQ_CDGUI='00550', BQ_CPT='0000157841Z', BQ_CLE='25', BQ_SAISIE='XYZ' "
               "WHERE NUM=?",
               {num});
    const auto bank = [&](const QString& cle) {
        return card("4110", {{"NOCPT", "4110-001001"},
                             {"LIB", "DUPONT"},
                             {"BQ_CDBQ", "30002"},
                             {"BQ_CDGUI", "00550"},
                             {"BQ_CPT", "0000157841Z"},
                             {"BQ_CLE", cle},
                             {"BQ_SAISIE", "XYZ"}});
    };
    ASSERT_EQ(saveExisting(num, bank("25")).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RIBHISTO"), 0);
    EXPECT_EQ(value("SELECT BQ_SAISIE FROM CPT WHERE NUM=?", {num}), "XYZ") << "no stamp without a change";

    ASSERT_EQ(saveExisting(num, bank("26")).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RIBHISTO WHERE [TABLE]='CPT' AND NUMCLE=?", {num}), 1);
    EXPECT_EQ(value("SELECT BQ_CLE FROM RIBHISTO"), "25") << "the replaced details are archived";
    EXPECT_EQ(value("SELECT BQ_SAISIE FROM RIBHISTO"), "XYZ");
    const QString stamp = value("SELECT BQ_SAISIE FROM CPT WHERE NUM=?", {num});
    EXPECT_TRUE(stamp.startsWith("ABC - Le 15/03/2024 - ")) << stamp.toStdString();
    EXPECT_EQ(value("SELECT RIB_REF FROM CPT WHERE NUM=?", {num}), "ABC");
    EXPECT_EQ(value("SELECT Format(RIB_DATE, 'dd/mm/yyyy') FROM CPT WHERE NUM=?", {num}), "15/03/2024");

    kvb::Settings().EdiSubscriber = false;
    ASSERT_EQ(saveExisting(num, bank("27")).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RIBHISTO"), 1) << "no history without the EDI subscription";
}

TEST_F(SaveCpt, AFailureDuringTheSaveLeavesEveryTableAsItWasAndSaysWhy)
{
    kvb::Settings().EdiSubscriber = true;
    addAccount("", "95000000", "HISTORIQUE", 2);
    db.Execute("UPDATE CPT SET JL='95' WHERE NCPT='95000000'");
    const qint32 owner = addAccount("4112", "001001", "DURAND");
    const qint32 coOwner = addAccount("4112", "001002", "MARTIN");
    addAccount("4112", "001003", "PETIT");
    db.Execute("UPDATE CPT SET BQ_CLE='25', DEBIT=5, OPP='ANCIENNE' WHERE NUM=?", {owner});
    db.Execute("UPDATE CPT SET REF='R1' WHERE LIB='PETIT'");
    db.Execute("INSERT INTO OPPO (NUMCPT, MOTIF) VALUES (?, 'SAISIE')", {owner});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {owner, coOwner});
    // The fault: a reference another account holds, refused by a unique index when the row itself
    // is written, after every side table.
    db.Execute("CREATE UNIQUE INDEX REFUNIQUE ON CPT (REF)");
    const QString before = tables();

    kvb::CptCardWrite changed = card("4112", {{"NOCPT", "4112-001001"},
                                              {"LIB", "DURAND PIERRE"},
                                              {"REF", "R1"},
                                              {"OPP", "NOUVELLE"},
                                              {"BQ_CLE", "26"}});
    changed.oppositions.push_back({"AUTRE", "5", "", "", ""});
    changed.coOwners = std::vector<kvb::CptCoOwnerRow>{{QString::number(coOwner), "1"}};
    const kvb::CptSaveResult saved = saveExisting(owner, changed);
    EXPECT_EQ(saved.outcome, kvb::CptSaveOutcome::Failed);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_TRUE(kvb::SaveFailedMessage(saved.error).startsWith("L'enregistrement du compte a échoué"));
    EXPECT_EQ(tables(), before) << "CPT, OPPO, INDIV, RIBHISTO, MODIFPARAM and ECR as they were";
    EXPECT_EQ(value("SELECT OPP FROM CPT WHERE NUM=?", {owner}), "ANCIENNE");

    // A new account whose audit row cannot be written leaves no number taken either.
    addRange("A", 3, 7);
    db.Execute("INSERT INTO MODIFPARAM (VAR) VALUES ('COMPTE')");
    db.Execute("CREATE UNIQUE INDEX VARUNIQUE ON MODIFPARAM (VAR)");
    const QString beforeNew = tables();
    kvb::CptCardWrite fresh = card("4112", {{"NOCPT", "4112-"}, {"LIB", "NOUVEAU"}});
    fresh.oppositions.push_back({"AUTRE", "5", "", "", ""});
    kvb::CptSaveRequest request;
    request.card = fresh;
    request.isNew = true;
    EXPECT_EQ(kvb::SaveCptRecord(request).outcome, kvb::CptSaveOutcome::Failed);
    EXPECT_EQ(tables(), beforeNew);
    EXPECT_EQ(request.card.text("NOCPT"), "4112-") << "the card is given back as it was";
}

// The grids' rows are exchanged whole even outside a save: a failure at the second new row finds
// the old rows still there.
TEST_F(SaveCpt, AGridRewriteCutShortKeepsTheOldRows)
{
    const qint32 owner = addAccount("4112", "001001", "DURAND");
    const qint32 coOwner = addAccount("4112", "001002", "MARTIN");
    db.Execute("INSERT INTO OPPO (NUMCPT, MOTIF) VALUES (?, 'SAISIE')", {owner});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {owner, coOwner});
    const std::vector<kvb::CptOppositionRow> oppositions{{"PREMIERE", "5", "", "", ""}, {"SECONDE", "7", "", "", ""}};
    const std::vector<kvb::CptCoOwnerRow> coOwners{{QString::number(coOwner), "1/3"}, {QString::number(owner), "2/3"}};
    auto rewriteCoOwners = [&] {
        platform::db::Recordset cpt =
            db.OpenRecordset("SELECT * FROM CPT WHERE NUM=?", platform::db::dbOpenDynaset, {owner});
        cpt.Edit();
        kvb::RewriteCoOwners(cpt, owner, "4112", coOwners);
        cpt.CancelUpdate();
    };
    struct Case {
        const char* routine;
        QString fault;
        QString table;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"RewriteOppositions", "BEFORE INSERT ON OPPO WHEN NEW.MOTIF='SECONDE'", "OPPO",
         [&] { kvb::RewriteOppositions(owner, oppositions); }},
        {"RewriteCoOwners", "BEFORE INSERT ON INDIV WHEN NEW.PART='2/3'", "INDIV", rewriteCoOwners},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        kvbtest::ExpectWholeAtEachFault(db, {c.fault}, {c.table}, c.write);
        c.write();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM OPPO WHERE NUMCPT=?", {owner}), 2) << "nothing is left in the way of the next save";
    EXPECT_EQ(count("SELECT COUNT(*) FROM INDIV WHERE NUMPROP=?", {owner}), 2);
}

TEST_F(SaveCpt, AnAccountOfTheGeneralOrClientWindowSavedReloadsTheRentParameters)
{
    int reloads = 0;
    kvb::InstallAccountSaveHooks({.reloadRentParams = [&reloads] { ++reloads; }});
    struct Uninstall {
        ~Uninstall() { kvb::InstallAccountSaveHooks({}); }
    } uninstall;
    addRange("A", 12, 40);
    kvb::CptCardWrite owner = card("4112", {{"NOCPT", "4112-012041"}, {"LIB", "DURAND"}});
    owner.rentWindow = true;
    ASSERT_EQ(saveNew(owner).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(reloads, 0) << "the rent window's own accounts";
    ASSERT_EQ(saveNew(card("4110", {{"NOCPT", "4110-012042"}, {"LIB", "DUPONT"}})).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(saveNew(card("", {{"NOCPT", "70640000"}, {"LIB", "HONORAIRES DE GERANCE"}})).outcome, kvb::CptSaveOutcome::Saved);
    EXPECT_EQ(reloads, 2);
}

} // namespace
