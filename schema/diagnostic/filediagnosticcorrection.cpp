#include "schema/diagnostic/filediagnosticcorrection.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/schemaversion.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "schema/rebuild/soldescentralisation.h"
#include "schema/rebuild/soldesrebuild.h"

#include <algorithm>

namespace kvb {

namespace {

// The program-wide recordset of the table; during an upgrade, which opens none, one of the
// correction's own on the same index.
platform::db::Recordset diagTableRs(platform::db::Recordset programWide, const QString& table)
{
    if (!programWide.isNothing())
        return programWide;
    platform::db::Recordset own = MainDb().OpenRecordset(table, platform::db::dbOpenTable);
    own.SetIndex(QStringLiteral("NUM"));
    return own;
}

// Writes the fields on the row NUM of the table's recordset, through the table's hooks.
void diagWriteRow(platform::db::Recordset rs, qint32 num, const QList<std::pair<QString, platform::Variant>>& fields)
{
    rs.Seek(QStringLiteral("="), {num});
    if (rs.NoMatch() || !EditRec(rs))
        return;
    for (const auto& [field, value] : fields)
        SetField(rs, field, value);
    UpdateRec(rs, true);
}

// Centralised balances rebuilt from nothing, the zero lines of journal 95 kept.
void diagRebuildBalances(platform::db::Database db, const DiagProgress& progress)
{
    db.Execute(QStringLiteral("DELETE * FROM ECR WHERE MT=0 AND NUMJRL<>95 "
                              "AND NUMCPT IN (SELECT NUM FROM CPT WHERE TYPE=1 OR TYPE=2)"));
    ResetCentralisation(db);
    // A line posted on a journal's own account would count twice once centralised.
    QList<qint32> onJournals;
    platform::db::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT ECR.NUM AS N FROM ECR,CPT WHERE ECR.NUMCPT=CPT.NUM AND TYPE=2 AND MT<>0 AND AVANCE=0"),
        platform::db::dbOpenSnapshot);
    for (; !lines.Eof(); lines.MoveNext())
        onJournals.append(platform::CLng(lines.Value(u"N")));
    {
        const platform::db::Recordset ecr = diagTableRs(EcrRs(), QStringLiteral("ECR"));
        for (const qint32 num : onJournals)
            diagWriteRow(ecr, num, {{QStringLiteral("MT"), platform::Variant(0.0)}});
    }
    CentraliseAllPostedLines([&progress](double share) {
        if (progress.text)
            progress.text(QStringLiteral("Centralisation - ") + platform::Format(share, QStringLiteral("##0.00 %")));
    });
}

// The accounts' own totals from their lines; the centralised balances rebuilt on a total fault.
bool diagCorrectTotals(platform::db::Database db, const DiagnosticFindings& findings, const DiagProgress& progress)
{
    bool corrected = false;
    const platform::db::Recordset cpt = diagTableRs(CptRs(), QStringLiteral("CPT"));
    for (const DiagAccountGroup& group : findings.groups)
        for (const DiagFaultyAccount& account : group.accounts) {
            diagWriteRow(cpt, account.num,
                         {{QStringLiteral("DEBIT"), platform::Variant(account.movementDebit)},
                          {QStringLiteral("CREDIT"), platform::Variant(account.movementCredit)}});
            corrected = true;
        }
    if (findings.totalFaults()) {
        // The centralisation writes what the current structure holds: on a database the upgrade
        // has not finished, the balances are rebuilt once its chain is over.
        if (platform::Val(ReadPref(Pref::NumeroVersionDb)) == ProgramSchemaVersion)
            diagRebuildBalances(db, progress);
        else
            SetRebuildSoldesPending(true);
        corrected = true;
    }
    return corrected;
}

} // namespace

bool CorrectFiles(const DiagProgress& progress)
{
    const DiagProgress unstoppable{progress.text, nullptr};
    platform::db::Database db = MainDb();
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        DiagnosticFindings findings = CheckFiles(false, unstoppable);
        // A deleted line is a correction too: the user is told to check again. An amount out of
        // bounds is left as it is: nothing tells what it should have been.
        const bool corrected = std::any_of(findings.lines.begin(), findings.lines.end(),
                                           [](const DiagFaultyLine& line) { return !line.outOfRange; });
        const platform::db::Recordset ecr = corrected ? diagTableRs(EcrRs(), QStringLiteral("ECR")) : platform::db::Recordset();
        for (const DiagFaultyLine& line : findings.lines) {
            if (line.pointerFault)
                db.Execute(QStringLiteral("DELETE * FROM ECR WHERE NUM=?"), {line.line.num});
            else if (!line.outOfRange)
                diagWriteRow(ecr, line.line.num, {{QStringLiteral("MT"), platform::Variant(line.roundedMt)}});
        }
        // The totals are checked on the lines as they now are.
        if (corrected)
            findings = CheckFiles(false, unstoppable);
        const bool totalsCorrected = diagCorrectTotals(db, findings, unstoppable);
        workspace.CommitTrans();
        return totalsCorrected || corrected;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace kvb
