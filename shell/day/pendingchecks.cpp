/*
 * Tells whether work remains before a closing. The transfer checks only ask whether a query finds
 * a row, while ResteDepot also puts a question to the user. The declaration check is split in two:
 * ResteDAPAnt gathers preferences, settings and a folder test into DapAntFacts, and DapAntStillDue
 * decides from those facts alone.
 */
#include "shell/day/pendingchecks.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "declarations/dap/dapchecks.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/uiservices/dialogservice.h"

#include <QDir>

namespace kvb {

namespace {

bool pendingchecksHasRow(const QString& sql)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 4);
    return !rs.Eof();
}

QDate pendingchecksDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

bool ResteVIR(int advance)
{
    // In SQL, Null is not equal to 0, hence the separate test for it. Both tables must agree on
    // the advance state, and any value of advance other than 0 selects the lines marked 9.
    const QString filter = advance == 0
                               ? QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL) AND (VIREMENTS.AVANCE=0 OR "
                                                "VIREMENTS.AVANCE IS NULL)")
                               : QStringLiteral("(ECR.AVANCE=9) AND (VIREMENTS.AVANCE=9)");
    return pendingchecksHasRow(QStringLiteral("SELECT ECR.NOECR,NUMJRL FROM ECR,VIREMENTS WHERE "
                                              "ECR.NOECR=VIREMENTS.NOECR AND ECR.PIECE='V' AND ")
                               + filter + QStringLiteral(" GROUP BY NUMJRL,ECR.NOECR ORDER BY NUMJRL,ECR.NOECR"));
}

bool ResteEDI(int advance)
{
    // Here 0 selects the transfers marked 2, not those marked 0 or Null as in ResteVIR.
    return pendingchecksHasRow(advance == 0 ? QStringLiteral("SELECT * FROM VIREMENTS WHERE AVANCE=2")
                                            : QStringLiteral("SELECT * FROM VIREMENTS WHERE AVANCE=9"));
}

bool ResteEDISuivantEtat(int state)
{
    return pendingchecksHasRow(QStringLiteral("SELECT * FROM VIREMENTS WHERE ETAT=") + QString::number(state));
}

bool ResteDepot()
{
    if (ReadPref(Pref::UtiliseDepotCheque) != QLatin1String("1"))
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CHEQUE"), 4);
    // COUNT answers one row even for an empty table, so no Eof test is needed.
    const qint64 count = qint64(platform::CLng(rs.Value(u"N")));
    // Up to 100 cheques pass without a question; 101 is the first count that asks.
    if (count <= 100)
        return false;
    // True means that the user did not confirm, so the closing should stop.
    return platform::ui::MsgBox(QStringLiteral("Les 'Paramètres généraux' indiquent que vous utilisez la fonction 'Dépôt "
                                               "de chèques' et il reste ")
                                    + QString::number(count)
                                    + QStringLiteral(" chèques à déposer.\r\nVoulez-vous vraiment clôturer ?"),
                                platform::ui::vbQuestion | platform::ui::vbYesNo, QStringLiteral("Depôts de chèques"))
           != platform::ui::vbYes;
}

bool DapAntStillDue(const DapAntFacts& facts, DapAntDue& due)
{
    // Only "0" or an empty value lets the check go on.
    if (facts.printCarryForward.trimmed() != QLatin1String("0") && !facts.printCarryForward.trimmed().isEmpty())
        return false;
    if (facts.postcode.startsWith(QLatin1String("98")) || !facts.componentReady || facts.chamberOrCrn
        || facts.rentEdition)
        return false;
    const QDate start = pendingchecksDate(facts.periodStart);
    const QDate end = pendingchecksDate(facts.periodEnd);
    if (!start.isValid() || !end.isValid())
        return false;
    const QDate reopening = pendingchecksDate(facts.reopening);
    // An unreadable reopening date leaves an empty key, which sorts before any date and ends the
    // check. Otherwise the reopening must fall after the period: for an end of 31/12/2023,
    // 01/01/2024 at the earliest.
    const QString reopeningKey = reopening.isValid() ? reopening.toString(QStringLiteral("yyyyMMdd")) : QString();
    if (!(reopeningKey > end.toString(QStringLiteral("yyyyMMdd"))))
        return false;
    if (end.year() < 2013)
        return false;
    // due is filled before the folder test, so it can hold values even when the answer is false.
    // With an end of 31/12/2023 and 60 days, the deadline is 29/02/2024; a delay that is not a
    // number counts as 0 days.
    due.days = facts.delayDays.trimmed().toInt();
    due.deadline = end.addDays(due.days).toString(QStringLiteral("dd/MM/yyyy"));
    due.start = start.toString(QStringLiteral("dd/MM/yyyy"));
    due.end = end.toString(QStringLiteral("dd/MM/yyyy"));
    // The year 2023 gives DAP-20230101-20231231-V01, a name that must match the declaration's
    // folder exactly.
    const QString folder = QStringLiteral("DAP-") + start.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-')
                           + end.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-V01");
    return !facts.declarationProduced(folder);
}

bool ResteDAPAnt(QString& deadline, int& days, QString& start, QString& end)
{
    // Designated initialisers must follow the order in which DapAntFacts declares its fields.
    const DapAntFacts facts{
        .printCarryForward = ReadPref(Pref::ImprimerEcritureAReporter),
        .postcode = ReadPref(Pref::CodePostal),
        .componentReady = IsDapComponentReady(),
        .chamberOrCrn = Settings().ChambreOrCrn,
        .rentEdition = Settings().RentEdition,
        .periodStart = ReadPref(Pref::DapDebutPeriode),
        .periodEnd = ReadPref(Pref::DapFinPeriode),
        .reopening = ReadPref(Pref::DateReouvertureExercice),
        .delayDays = ReadPref(Pref::DapDelaiEnvoi),
        .declarationProduced =
            [](const QString& folderName) {
                const QDir folder(platform::MapPath(QStringLiteral("DAP\\") + folderName));
                // An existing folder without files does not count as a declaration produced;
                // subfolders alone are ignored.
                return folder.exists() && !folder.entryList(QDir::Files).isEmpty();
            },
    };
    DapAntDue due;
    const bool stillDue = DapAntStillDue(facts, due);
    // The outputs are overwritten whatever the answer, so they describe a declaration still due
    // only when the result is true.
    deadline = due.deadline;
    days = due.days;
    start = due.start;
    end = due.end;
    return stillDue;
}

} // namespace kvb
