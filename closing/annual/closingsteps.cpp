/*
 * Turns the closed year into the reopened one with SQL on the main database, and keeps the account
 * archive in step with it. CarryForwardAndPurge does the bulk of it and fills the ClosingYear with
 * account numbers that its later steps use, and with the placeholder account that TidyReopenedYear
 * deletes. CompactReopenedYear, TidyReopenedYear and CheckArchiveAfterReopening follow in that
 * order, the last one after the advance entries. Statements run with dbFailOnError, so that a
 * failure reaches the caller's transaction instead of leaving a step half done.
 */
#include "closing/annual/closingsteps.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "archives/store/archivebuild.h"
#include "archives/store/archivedb.h"
#include "archives/store/archiveverify.h"
#include "closing/annual/auxiliarycarryforward.h"
#include "core/files/progress/scopedprogress.h"
#include "closing/annual/feeaccounttransfer.h"
#include "closing/annual/generalcarryforward.h"
#include "closing/annual/propertymanagemententry.h"
#include "closing/purges/ifupurges.h"
#include "closing/purges/leasepurges.h"
#include "closing/purges/linked4119.h"
#include "closing/purges/settledaccounts.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/declarations/dapdata.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/closemaindb.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/rebuild/optimisetables.h"
#include "schema/rebuild/rebuildblocking.h"
#include "schema/rebuild/rebuilddb.h"
#include "schema/repair/checks/feepurge.h"

#include <QHash>

#include <cmath>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

// MainDb() is fetched at each call and not kept, because stepsCompact closes the database and a
// new one takes its place.
void stepsRun(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    MainDb().Execute(sql, parameters, dbFailOnError);
}

// Gives the account's NUM, the lowest one if several general accounts share the number, and 0 when
// there is none. Callers take 0 as "no such account". CLASSE='' keeps auxiliary accounts with the
// same NCPT out.
qint32 stepsAccount(const QString& ncpt, platform::db::Database db = MainDb())
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE='' AND NCPT=? ORDER BY NUM"), dbOpenSnapshot, {ncpt});
    const qint32 num = rs.Eof() ? 0 : qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
    rs.Close();
    return num;
}

// The general account, created with its title when missing.
void stepsClosingAccount(platform::db::Database db, const QString& ncpt, const QString& lib)
{
    if (stepsAccount(ncpt, db) == 0)
        db.Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, 0, 0, 0)"),
                   {ncpt, lib}, dbFailOnError);
}

// Serves for any query of one number, COUNT and MIN as well as MAX. An aggregate such as MAX over
// no rows gives one row holding Null, which becomes 0 here, as does an empty result.
qint32 stepsHighest(const QString& sql, platform::db::Database db = MainDb())
{
    platform::db::Recordset rs = db.OpenRecordset(sql, dbOpenSnapshot);
    const platform::Variant value = rs.Eof() ? platform::Variant() : rs.Value(0);
    rs.Close();
    return value.isNull() || value.isEmpty() ? 0 : qint32(platform::CLng(value));
}

// The owners settled, or paid by period, are cut off at their last line.
void stepsOwnersCutOff()
{
    // The owners are gathered first and the recordset closed, so that the updates of CPT run with
    // no reading of it open.
    std::vector<qint32> owners;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, DEBIT, CREDIT, PROP_PER FROM CPT WHERE CLASSE='4112' OR CLASSE='4114'"), dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Credit less debit, rounded before the test against 0 because subtracting two doubles can
        // leave a tiny remainder. Credit 1500 and debit 1500 give 0 and the owner is kept in the
        // list; with credit 1500 and debit 1200 he is listed only if PROP_PER is 5.
        const double balance = RoundMtFormat(platform::CDbl(GetField(rs, QStringLiteral("CREDIT")))
                                                 - platform::CDbl(GetField(rs, QStringLiteral("DEBIT"))),
                                             0);
        if (balance == 0 || platform::Val(platform::CStr(GetField(rs, QStringLiteral("PROP_PER")))) == 5)
            owners.push_back(qint32(platform::CLng(GetField(rs, QStringLiteral("NUM")))));
    }
    rs.Close();
    for (const qint32 owner : owners) {
        const qint32 last = stepsHighest(QStringLiteral("SELECT MAX(NUM) FROM ECR WHERE NUMCPT=%1").arg(owner));
        // An owner without any line gives 0 and keeps the NUMECRVERSE he had.
        if (last > 0)
            stepsRun(QStringLiteral("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?"), {last, owner});
    }
}

void stepsResetCentralisation()
{
    // Accounts of TYPE 0 keep their debit and credit; the others restart from 0. DERNMVT is
    // emptied for all accounts, and those still Null at the end are the ones
    // CheckArchiveAfterReopening dates from the archive.
    for (const char* sql :
         {"UPDATE CPT SET DEBIT=0 WHERE TYPE<>0", "UPDATE CPT SET CREDIT=0 WHERE TYPE<>0", "UPDATE ECR SET DEBIT_CPT=0",
          "UPDATE ECR SET CREDIT_CPT=0", "UPDATE ECR SET DEBIT_JNL=0", "UPDATE ECR SET CREDIT_JNL=0",
          "UPDATE CPT SET DERNMVT=NULL", "DELETE * FROM SLDCENTRA"})
        stepsRun(QString::fromLatin1(sql));
}

void stepsResetParameters(const ClosingYear& year)
{
    const QString reopening = year.reopening.toString(QStringLiteral("dd/MM/yyyy"));
    // Stored as dd/MM/yyyy text; FinishAnnualClosing reads DateComptable back to post the advance
    // entries.
    WritePref(Pref::DateReouvertureExercice, reopening);
    WritePref(Pref::DateComptable, reopening);
    // Only for a reopening in 2015, and only while the parameter is empty or 0: a value already
    // set is not overwritten.
    if (year.reopening.year() == 2015 && platform::Val(ReadPref(Pref::MessageActivationIfu)) == 0)
        WritePref(Pref::MessageActivationIfu, QStringLiteral("1"));
    WritePref(Pref::SuspendreAlertes, QStringLiteral("0"));
    WritePref(Pref::TypeJourneeEnCours, QStringLiteral("0"));
}

// The fee purge and the marking of the linked accounts show windows of their own: the closing's
// comes back after each.
void stepsPurgeSettled(ScopedProgress& progress, qint32 num41430000)
{
    PurgeTaxesTerminees(false);
    progress.Show(AnnualClosingCaption(), QStringLiteral("Suppression des 4119 soldés..."));
    DeleteFromCpt(1, num41430000, QStringLiteral("4114"), QStringLiteral("4112"), QStringLiteral("4113"),
                  QStringLiteral("4111"));
    SetIs4119Flags();
    progress.Show(AnnualClosingCaption(), QStringLiteral("Suppression des comptes clients soldés..."));
    DeleteFromCpt(2, num41430000, QStringLiteral("4114"), QStringLiteral("4112"), QStringLiteral("4113"),
                  QStringLiteral("4111"));
    progress.SetText(QStringLiteral("Suppression des comptes généraux inutilisés..."));
    // The account number is looked up again at this point, and is 0 if the account no longer
    // exists.
    PurgeUnusedGeneralAccounts(stepsAccount(QStringLiteral("66880000")));
    progress.Close();
}

void stepsResetCounters(const ClosingYear& year)
{
    // Read after the settled accounts have been purged, so the number recorded is the highest
    // among the accounts left.
    WritePref(Pref::NumDernierCptCloture, QString::number(stepsHighest(QStringLiteral("SELECT MAX(NUM) FROM CPT"))));
    stepsRun(QStringLiteral("DELETE * FROM VIREMENTS"));
    WritePref(Pref::NoEcrDerniereEcrCloturee,
              Settings().RentEdition ? QString::number(GetLastNoEcr(false, QString(), true)) : QStringLiteral("0"));
    WritePref(Pref::ArchiveVerifiee, QStringLiteral("0"));
    WritePref(Pref::NoEcrDerniereEcrChargeeRbq, QStringLiteral("1"));
    WritePref(Pref(99), QStringLiteral("1")); // the last entry number the fee computation processed
    WritePref(Pref::NoListeModifications, QStringLiteral("0"));
    if (platform::Val(ReadPref(Pref::UtilisationModulesParticipations)) == 0) {
        stepsRun(QStringLiteral("DELETE * FROM PARTAP"));
        stepsRun(QStringLiteral("DELETE * FROM PARTAR"));
    }
    stepsRun(QStringLiteral("DELETE * FROM VALENR"));
    WritePref(Pref(199), QString()); // the date of the last value loaded in VALENR
    // Strictly later than 1 January 2014: a year reopened on that very day keeps its value, one
    // reopened on 01/01/2015 gets 15.
    if (year.reopening > QDate(2014, 1, 1))
        WritePref(Pref::DapDelaiEnvoi, QStringLiteral("15"));
    if (year.NewCalendarYear()) {
        // The invoice, credit-note and fee-note numbers, the transfer reference, the advance
        // remittance number start again; the settled journals print their counterparts.
        for (int counter : {6, 7, 8, 151, 163})
            WritePref(Pref(counter), QStringLiteral("0"));
        WritePref(Pref(160), QStringLiteral("1"));
        WritePref(Pref(22), QStringLiteral("1"));
        stepsRun(QStringLiteral("DELETE * FROM PERVALFACT"));
        // Rows in any other ETAT stay for the new year.
        stepsRun(QStringLiteral("DELETE * FROM PERVAL WHERE ETAT=2"));
        stepsRun(QStringLiteral("DELETE * FROM VRTDEMREFUS"));
    }
    WritePref(Pref(218), year.reopening.toString(QStringLiteral("dd/MM/yyyy"))); // reconciliation storage start
    // Comes after the purges, which may have deleted accounts and left their lines behind. A line
    // whose NUMCPT is Null stays, because NOT IN gives Null for it and not True.
    stepsRun(QStringLiteral("DELETE * FROM ECR WHERE NUMCPT NOT IN (SELECT NUM FROM CPT)"));
}

// The professional-activity declaration starts its new period: the closed period's form is kept as
// the previous one, the analytic totals are to be extracted again.
void stepsDeclarationPeriod()
{
    // Without the table the whole step is skipped, the parameters below included.
    if (!TableExists(QStringLiteral("DAPDATA")))
        return;
    // The form must be copied before the next line empties it, or the closed period's form would
    // be lost.
    SetDapData(QStringLiteral("DAP-FORM-ANT.XML"), GetDapData(QStringLiteral("DAP-FORM.XML")));
    SetDapData(QStringLiteral("DAP-FORM.XML"), QString());
    SetDapData(QStringLiteral("EXTRAIT_ANA"), QStringLiteral("0"));
    for (const int counter : {353, 354, 355})
        WritePref(Pref(counter), QStringLiteral("0"));
    WritePref(Pref(373), QString());
    WritePref(Pref(359), GetDapFormFileName(ReadPref(Pref::DapDebutPeriode), ReadPref(Pref::DapFinPeriode)));
}

// The reopened file compacted; the compaction keeps the original until its copy is complete, so
// whatever it meets, the database opens again as it was or compacted.
void stepsCompact(const std::function<void(const QString&)>& reopen)
{
    // Read before CloseMainDb, since the path is needed afterwards to compact the file and to open
    // it again.
    const QString path = MainDb().Name();
    CloseMainDb();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->Show(QStringLiteral("Clôture d'exercice - Compactage des données..."));
    try {
        CompactRepairDB(path, true);
    } catch (const platform::Error&) {
        // The original file stayed in place.
    }
    // Emptied whether or not the compaction succeeded, because the closing carries on with either
    // file.
    SetBlockingErrorText(QString());
    if (progress != nullptr)
        progress->Unload();
    // One of the two branches must leave a main database installed: the stage is written to it
    // straight afterwards, and the tidying works on it.
    if (reopen)
        reopen(path);
    else
        InstallMainDb(platform::db::Database::Open(path));
}

} // namespace

bool PrepareAccountArchive()
{
    // Opening is all that is wanted here, so the archive is closed again at once; a database that
    // is Nothing means that it could not be opened.
    platform::db::Database archive = OpenArchDb();
    if (archive.isNothing())
        return false;
    archive.Close();
    return true;
}

void AddClosingAccounts(platform::db::Database db)
{
    // NUM is not given in the insert, so the database assigns it. Keep the order of these calls:
    // resumeArchive repeats them on a scratch copy, whose accounts have to match those of the
    // reopened year.
    stepsClosingAccount(db, QStringLiteral("58000000"), QStringLiteral("VIREMENTS DE FONDS"));
    stepsClosingAccount(db, QStringLiteral("12000000"), QStringLiteral("REPORT A NOUVEAU"));
    stepsClosingAccount(db, QStringLiteral("66880000"), QStringLiteral("ECART D'ARRONDISSAGE"));
    // The general account of journal 00 with the lowest NUM is renumbered, which keeps its lines
    // attached to it. If there is none, stepsHighest gives 0 and the update finds no account to
    // change. A second run finds 47110000 and does nothing.
    if (stepsAccount(QStringLiteral("47110000"), db) == 0)
        db.Execute(QStringLiteral("UPDATE CPT SET NCPT='47110000' WHERE NUM=?"),
                   {stepsHighest(QStringLiteral("SELECT MIN(NUM) FROM CPT WHERE CLASSE='' AND JL='00'"), db)},
                   dbFailOnError);
}

void UpdateAccountArchive(const ClosingYear& year)
{
    if (!year.archive.isNothing())
        CopyYearToArchive(year.archive, MainDb(), QStringLiteral("Mise à jour de l'archive - NE PAS INTERROMPRE !!!"));
}

qint32 AccountArchiveLines(platform::db::Database archive)
{
    if (archive.isNothing())
        return 0;
    // COUNT(*) gives one row even for an empty table, so the value is read without testing Eof.
    platform::db::Recordset rs = archive.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ECR"), dbOpenSnapshot);
    const qint32 lines = qint32(platform::CLng(rs.Value(0)));
    rs.Close();
    return lines;
}

void CarryForwardAndPurge(ClosingYear& year)
{
    // A blank parameter means no levy account, kept as 0, as is a number that matches no general
    // account.
    const QString levy = ReadPref(Pref::IfuComptePrelevementObligatoire).trimmed();
    year.ifuLevy = levy.isEmpty() ? 0 : stepsAccount(levy);
    // Unloaded also when a step fails, before the closing says so.
    ScopedProgress progress(AnnualClosingCaption());
    if (year.NewCalendarYear())
        PurgeIfuHistory(progress, year.closing, year.reopening, year.ifuLevy);
    AddClosingAccounts(MainDb());
    // Looked up after AddClosingAccounts, which guarantees the first two. 41430000 is not created
    // there, so ediTransfers may be 0.
    year.transfers = stepsAccount(QStringLiteral("58000000"));
    year.result = stepsAccount(QStringLiteral("12000000"));
    year.ediTransfers = stepsAccount(QStringLiteral("41430000"));
    // The archive must take the year at this point: after the closing accounts exist, and before
    // the steps below replace or delete the year's posted lines, which it would then never
    // receive.
    UpdateAccountArchive(year);
    progress.Show(AnnualClosingCaption());
    ApurementGerance(progress);
    stepsOwnersCutOff();
    PurgeSettledFarmCalls(progress);
    if (year.NewCalendarYear())
        PurgeFinishedRentLeases(progress, year.reopening);
    year.accountCount = stepsHighest(QStringLiteral("SELECT COUNT(*) FROM CPT"));
    year.accountsDone = 0;
    CarryForwardGeneralAccounts(year, progress);
    CarryForwardAuxiliaryAccounts(year, progress);
    stepsRun(QStringLiteral("UPDATE RECUDELAI SET NOECR=1"));
    if (year.NewCalendarYear()) {
        // Held by a placeholder account until the closing ends, while the records that have left go.
        stepsRun(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', '000000', '', 0, 0, 0)"));
        // The highest NUM picks the row just inserted even if an earlier account has the same
        // number and an empty title. Only this account is deleted by TidyReopenedYear.
        year.placeholder = stepsHighest(QStringLiteral("SELECT MAX(NUM) FROM CPT WHERE NCPT='000000' AND LIB=''"));
        PurgeLeftLeaseRecords(progress);
    }
    stepsRun(QStringLiteral("DELETE * FROM FICCSN WHERE LCODE='L12'"));
    stepsDeclarationPeriod();
    stepsRun(QStringLiteral("DELETE * FROM DAS2"));
    WritePref(Pref(219), QStringLiteral("0")); // the last entry number processed for DAS2
    progress.SetText(QStringLiteral("Centralisation..."));
    // Old totals and marks are cleared and the dates moved to the reopening before Centraliser
    // runs, so that it does not start from the closed year's figures.
    stepsResetCentralisation();
    stepsResetParameters(year);
    Centraliser();
    stepsPurgeSettled(progress, year.ediTransfers);
    stepsResetCounters(year);
    // stepsPurgeSettled closed the progress window, hence the new Show before this last purge.
    if (year.NewCalendarYear()) {
        progress.Show(AnnualClosingCaption());
        PurgeUnusedIfuBeneficiaries(progress);
    }
}

void CompactReopenedYear(const std::function<void(const QString&)>& reopen)
{
    // The tables come first, while the database is open. After stepsCompact the main database is
    // another object, so no handle or recordset taken before this call may be used after it.
    OptimiseTables();
    stepsCompact(reopen);
}

void TidyReopenedYear(const ClosingYear& year)
{
    const QString ending = QStringLiteral("La clôture se termine...");
    ScopedProgress progress(AnnualClosingCaption(), ending);
    // Deleted first, so that links to the placeholder count as orphans for the next statement.
    stepsRun(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {year.placeholder});
    stepsRun(QStringLiteral("DELETE * FROM CPTINTERV WHERE NUMCPT NOT IN (SELECT NUM FROM CPT)"));
    // A party goes only if it is marked AARCHIVER and neither CPTINTERV nor IFU_IMPOT refers to
    // it, so the orphaned links must be gone already. The IS NOT NULL tests are needed: a single
    // Null in a NOT IN list keeps the condition from ever being true, and nothing would be
    // deleted.
    stepsRun(QStringLiteral("DELETE * FROM INTERV WHERE AARCHIVER = 1 AND NUM NOT IN (SELECT NUMINTERV FROM CPTINTERV "
                            "WHERE NUMINTERV IS NOT NULL) AND NUM NOT IN (SELECT NUMINTERV FROM IFU_IMPOT WHERE NUMINTERV "
                            "IS NOT NULL)"));
    // The limit is 1 January of the closing date's calendar year, not the first day of the closed
    // year: a closing on 30/06/2024 deletes the closed tasks dated before 01/01/2024.
    stepsRun(QStringLiteral("DELETE * FROM TACHES WHERE CLO=1 AND [DATE]<?"), {QDate(year.closing.year(), 1, 1)});
    TransferCpt706(progress);
    progress.Show(AnnualClosingCaption(), ending);
    WritePref(Pref::DernierNumLignesTaxeReporte,
              QString::number(stepsHighest(QStringLiteral("SELECT MAX(NUM) FROM LIGNES_TAXE"))));
}

void CheckArchiveAfterReopening(const std::function<void()>& alsoCommitted)
{
    VerifArchive();
    CloseArchDb();
    // The accounts the new year has not moved yet take their last archived line's date.
    QHash<qint32, platform::Variant> latest;
    // The dates are read into memory and the archive closed before the main database's transaction
    // starts. Without an archive the table stays empty and no account is dated, but alsoCommitted
    // still runs.
    if (platform::db::Database archive = OpenArchDb(); !archive.isNothing()) {
        platform::db::Recordset lines = archive.OpenRecordset(
            QStringLiteral("SELECT NUMCPT, MAX([DATE]) AS LAST FROM ECR GROUP BY NUMCPT"), dbOpenSnapshot);
        for (; !lines.Eof(); lines.MoveNext())
            latest.insert(qint32(platform::CLng(lines.Value(0))), lines.Value(1));
        lines.Close();
        archive.Close();
    }
    platform::db::RunInTransaction([&latest, &alsoCommitted] {
        platform::db::Recordset unmoved =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE DERNMVT IS NULL"), dbOpenSnapshot);
        // The snapshot does not change as the loop updates DERNMVT, so each account is visited
        // once.
        for (; !unmoved.Eof(); unmoved.MoveNext()) {
            const qint32 num = qint32(platform::CLng(unmoved.Value(0)));
            const auto found = latest.constFind(num);
            // An account absent from the archive, or whose lines there have no date, keeps its
            // Null.
            if (found != latest.constEnd() && platform::IsDate(*found))
                stepsRun(QStringLiteral("UPDATE CPT SET DERNMVT=? WHERE NUM=?"), {*found, num});
        }
        unmoved.Close();
        // Run last and inside the transaction: if it or an update throws, neither the dates nor
        // the caller's own change is kept.
        if (alsoCommitted)
            alsoCommitted();
    });
}

QString ClosingEndSentence()
{
    return Settings().RentEdition
               ? QStringLiteral("Le programme va maintenant être quitté, après la sauvegarde journalière, relancez-le "
                                "par la procédure habituelle.")
               : QStringLiteral("Le programme va maintenant être quitté, après la sauvegarde journalière, relancez-le "
                                "par la barre d'Elvoran.");
}

} // namespace kvb
