#include "archives/store/archivedb.h"
#include "closing/annual/annualclosing.h"
#include "closing/annual/closingjournal.h"
#include "core/records/declarations/dapdata.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "core/settings/knownfolders.h"
#include "schema/repair/opening/savcopy.h"
#include "tests/closing/annual/annualclosingfixture.h"
#include "tests/support/recordingprogress.h"

#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

using kvbtest::AnnualClosingTest;

TEST(ClosingCopyPath, BesideTheDatabaseUnderAnt)
{
    EXPECT_EQ(kvb::ClosingCopyPath("/office/data/KVB.MDB", "31/12/2005"), "/office/data/ANT/KVB31-12-2005.mdb");
}

TEST_F(AnnualClosingTest, AnotherPostRunningStopsItWithNothingWritten)
{
    othersRunning = true;
    kvb::OpenArchDb().Close();
    const QStringList before = kvbtest::TablesRows(db, {"ECR", "CPT", "PREF"});
    dialogs.AnswerMsgBox(vbOK, "Les autres postes de SAISIE et les postes de CONSULTATION/PRE-TAXE doivent quitter le "
                               "programme durant toute la clôture !");
    EXPECT_FALSE(kvb::ClotureA("01/01/2026", host));
    EXPECT_EQ(kvbtest::TablesRows(db, {"ECR", "CPT", "PREF"}), before);
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_FALSE(QFileInfo::exists(copyPath()));
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_EQ(quits, 0);
}

TEST_F(AnnualClosingTest, ANewYearReopensTheAccountsAfterACopyOfTheClosedOne)
{
    // As the declaration window creates it: empty texts allowed.
    db.Execute("CREATE TABLE DAPDATA (NUM COUNTER, LCODE TEXT(50), TEXTE MEMO)");
    db.TableDefs()["DAPDATA"].Fields()["TEXTE"].SetAllowZeroLength(true);
    kvb::SetDapData("DAP-FORM.XML", "<dap>2025</dap>");
    dialogs.AnswerMsgBox(vbOK, "La réouverture d'exercice est terminée.\r\nLe programme va maintenant être quitté");
    kvbtest::RecordingProgress progress;
    EXPECT_TRUE(kvb::ClotureA("01/01/2026", host));
    // The progress window follows the steps, and is gone at the end.
    qsizetype shownAt = -1;
    for (const char* step : {"Copie d'archivage en cours...", "Supression de l'historique IFU... ",
                             "Recherche des baux-loyers terminés...", "Comptes généraux - ", "Comptes clients - ",
                             "Suppression des décomptes de charges...", "Centralisation...", "Suppression des 4119 soldés...",
                             "Suppression des comptes clients soldés...", "Suppression des comptes généraux inutilisés...",
                             "Parcours des bénéficiaires IFU...", "La clôture se termine..."}) {
        const QString text = QString::fromUtf8(step);
        const auto found = std::find_if(progress.texts.cbegin() + shownAt + 1, progress.texts.cend(),
                                        [&text](const QString& shown) { return shown.startsWith(text); });
        ASSERT_NE(found, progress.texts.cend()) << step;
        shownAt = found - progress.texts.cbegin();
    }
    EXPECT_TRUE(progress.captions.contains("Clôture d'exercice"));
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "01/01/2026");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateReouvertureExercice), "01/01/2026");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateClotureExercicePrecedent), "31/12/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), "0");
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMCPT=? AND NOECR=1", {client}).text(), "R*14/11/2025 DUPONT");
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE NUM=?", {client2}), 0) << "settled, deleted";
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=1 AND MT=-250", {}).text(), "R*RESULTAT 12/2025");
    EXPECT_EQ(count("SELECT NUM FROM LCRI", {}), 2);
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_EQ(quits, 1);
    // The declaration's new period, and the last movement of an account the new year has not moved.
    EXPECT_EQ(kvb::GetDapData("DAP-FORM-ANT.XML"), "<dap>2025</dap>");
    EXPECT_EQ(kvb::GetDapData("DAP-FORM.XML"), "");
    EXPECT_EQ(kvb::GetDapData("EXTRAIT_ANA"), "0");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(359)), "DAP-FORM-20250101-20251231.XML");
    // The closed year went into the account archive; the reopened file was compacted after a
    // safety copy and is the open database again.
    platform::db::Database archive = kvb::OpenArchDb();
    platform::db::Recordset archived = archive.OpenRecordset("SELECT COUNT(*) FROM ECR WHERE LIBELLE='LIGNE'");
    EXPECT_EQ(archived.Value(0).number(), 4);
    archived.Close();
    archive.Close();
    EXPECT_EQ(kvb::ListSavCopies(db.Name()).size(), 1);
    EXPECT_EQ(kvb::MainDb().Name(), db.Name());
    EXPECT_EQ(platform::DateOfSerial(platform::CDate(value("SELECT DERNMVT FROM CPT WHERE NUM=?", {fees})).dateSerial()),
              QDate(2025, 11, 14));
    // The copy keeps the closed year, without the receipts printed after its end.
    platform::db::Database copy = platform::db::Database::Open(copyPath());
    platform::db::Recordset rs = copy.OpenRecordset("SELECT COUNT(*) FROM ECR WHERE NOECR>0");
    EXPECT_EQ(rs.Value(0).number(), 4);
    rs.Close();
    rs = copy.OpenRecordset("SELECT COUNT(*) FROM LCRI");
    EXPECT_EQ(rs.Value(0).number(), 1);
    rs.Close();
    // It carries the start-of-run parameters, and no journal of the run.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateClotureExercicePrecedent, copy), "31/12/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DapFinPeriode, copy), "31/12/2025");
    EXPECT_EQ(kvb::ReadClosingJournal(copy).stage, kvb::ClosingStage::None);
    copy.Close();
    EXPECT_EQ(kvb::ReadClosingJournal().stage, kvb::ClosingStage::None);
}

TEST_F(AnnualClosingTest, AClosingWithinTheCalendarYearKeepsTheYearsCounters)
{
    kvb::WritePref(kvb::Pref::DateComptable, "30/09/2025");
    dialogs.AnswerMsgBox(vbOK, "La réouverture d'exercice est terminée.");
    EXPECT_TRUE(kvb::ClotureA("01/10/2025", host));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "01/10/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(6)), "41");
}

TEST_F(AnnualClosingTest, AFailureInTheCarryForwardLeavesTheYearAsAfterTheCopy)
{
    const QStringList archiveBefore = archiveRows();
    kvbtest::InjectFault(db, "BEFORE INSERT ON ECR WHEN NEW.LIBELLE LIKE 'R*RESULTAT%'");
    const QStringList before = kvbtest::TablesRows(db, {"ECR", "PREF"});
    dialogs.AnswerMsgBox(vbOK, "La clôture d'exercice n'a pas eu lieu");
    kvbtest::RecordingProgress progress;
    EXPECT_FALSE(kvb::ClotureA("01/01/2026", host));
    EXPECT_FALSE(progress.shown) << "closed before the message";
    kvbtest::DropFault(db);
    // The start-of-run parameters too: the previous closing date stays the previous year's.
    EXPECT_EQ(kvbtest::TablesRows(db, {"ECR", "PREF"}).join('\n').toStdString(), before.join('\n').toStdString());
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE NUM=?", {client2}), 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "31/12/2025");
    EXPECT_EQ(kvb::ReadClosingJournal().stage, kvb::ClosingStage::None);
    EXPECT_EQ(archiveRows(), archiveBefore) << "the closed year's accounts left out of the archive";
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_TRUE(QFileInfo::exists(copyPath()));
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_EQ(quits, 0);
}

// A rent owner remitted up to a line: the lots' kept charges carried lot by lot below it, the rest
// on it, the lines after it kept in detail for the next statement.
TEST_F(AnnualClosingTest, ARentOwnerIsClosedUpToItsLastRemittanceWithItsKeptChargesCarriedByLot)
{
    const qint32 owner = addAccount("4112", "000050", "PROPRIETAIRE");
    db.Execute("INSERT INTO IMMEUBLE (NO, ADR) VALUES ('12', 'RUE DES LILAS')");
    const qint32 building = qint32(value("SELECT MAX(NUM) FROM IMMEUBLE").number());
    db.Execute("INSERT INTO LOT (NOLOT, NUMPROP, NUMIMM, ENTREE, BATIMENT, GARDECH, GARDEDB) VALUES ('00012', ?, ?, 'A', '2', 0, 1)",
               {owner, building});
    const qint32 lot = qint32(value("SELECT MAX(NUM) FROM LOT").number());
    const auto ownerLine = [&](double mt, const char* code, const QDate& day) {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, CENTRALISE, CODELF, NUMLF) "
                   "VALUES (4, 0, ?, 70, ?, 'LOYER', ?, FALSE, ?, ?)",
                   {owner, day, mt, QString::fromLatin1(code), lot});
        return qint32(value("SELECT MAX(NUM) FROM ECR").number());
    };
    ownerLine(850, "", QDate(2025, 10, 1));
    const qint32 remitted = ownerLine(150, "CP", QDate(2025, 10, 5));
    const qint32 after = ownerLine(300, "", QDate(2025, 12, 10));
    db.Execute("UPDATE CPT SET NUMECRVERSE=?, CREDIT=1300 WHERE NUM=?", {remitted, owner});
    dialogs.AnswerMsgBox(vbOK, "La réouverture d'exercice est terminée.");
    ASSERT_TRUE(kvb::ClotureA("01/01/2026", host));
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUM=?", {remitted}).text(), "R* PROPRIETAIRE");
    EXPECT_EQ(value("SELECT MT FROM ECR WHERE NUM=?", {remitted}).number(), 850);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NUMCPT=? AND CODELF='C00'", {owner}).text(),
              "R* - 00012 - SOLDE DE CHARGES 05/10/2025 - 12 RUE DES LILAS - A/2");
    EXPECT_LT(value("SELECT NUM FROM ECR WHERE NUMCPT=? AND CODELF='C00'", {owner}).number(), remitted);
    EXPECT_EQ(value("SELECT NUMLF FROM ECR WHERE NUMCPT=? AND CODELF='C00'", {owner}).number(), lot);
    EXPECT_EQ(value("SELECT NOECR FROM ECR WHERE NUM=?", {after}).number(), 1) << "kept in detail";
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE NUMCPT=?", {owner}), 3);
    EXPECT_EQ(value("SELECT CREDIT FROM CPT WHERE NUM=?", {owner}).number(), 1300);
}

} // namespace
