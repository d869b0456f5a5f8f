#include "transfers/entries/closingentries.h"

#include "core/edi/transfers/cdcvrtlabels.h"
#include "core/records/declarations/ifuimpotsync.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/workstation/posts/workstation.h"
#include "entry/autoentries/manualreceipt.h"
#include "platform/db/recordset/recordset.h"
#include "transfers/rowfields.h"

#include <cmath>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::Recordset;

// Every line of the entry takes the piece; the levy row of its first line follows.
void setEntryPiece(qint32 noEcr, int advance, const QString& piece, qint32 firstLine)
{
    MainDb().Execute(QStringLiteral("UPDATE ECR SET PIECE=? WHERE NOECR=? AND AVANCE=?"), {piece, noEcr, advance});
    SyncIfuImpot(firstLine);
}

void addReceiptRow(const Recordset& firstLine, const QString& ediPiece)
{
    platform::db::Database db = MainDb();
    const qint32 journal = FieldLong(firstLine, "NUMJRL");
    Recordset account = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0,
                                         {QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'))});
    const auto adr = [&account](const char* field) { return account.Eof() ? QString() : FieldText(account, field); };
    Recordset lcr = db.OpenRecordset(QStringLiteral("SELECT * FROM LCR WHERE NUM=0"), 2);
    AddNewRec(lcr);
    SetField(lcr, QStringLiteral("AVANCE"), firstLine.Value(QStringLiteral("AVANCE")));
    SetField(lcr, QStringLiteral("NOECR"), firstLine.Value(QStringLiteral("NOECR")));
    SetField(lcr, QStringLiteral("NUMJRL"), Variant::Long(journal));
    SetField(lcr, QStringLiteral("LCR"), QStringLiteral("R"));
    SetField(lcr, QStringLiteral("MODE"), QStringLiteral("VIREMENT"));
    SetField(lcr, QStringLiteral("NOCHEQUE"), QString());
    const Variant date = firstLine.Value(QStringLiteral("DATE"));
    SetField(lcr, QStringLiteral("DATETIRE"), date.isNull() ? QString() : platform::DateOfSerial(date.number()).toString(QStringLiteral("dd/MM/yyyy")));
    SetField(lcr, QStringLiteral("ETABTIRE"), QStringLiteral("CDC"));
    SetField(lcr, QStringLiteral("REM12345"), QStringLiteral("AOP No ") + ediPiece + QStringLiteral("\r\n\r\n\r\n\r\n"));
    SetField(lcr, QStringLiteral("ADR1"), adr("JFC_NOM"));
    SetField(lcr, QStringLiteral("ADR2"), adr("JFC_ADRESSE"));
    SetField(lcr, QStringLiteral("ADR3"), adr("JFC_COMPADR1"));
    SetField(lcr, QStringLiteral("ADR4"), adr("JFC_COMPADR2"));
    SetField(lcr, QStringLiteral("ADR5"), adr("JFC_CODPOST") + u' ' + adr("JFC_VILLE"));
    for (const char* empty : {"ADR6", "ORD1", "ORD2"})
        SetField(lcr, QLatin1String(empty), QString());
    SetField(lcr, QStringLiteral("NUMLCR"), Workstation().ReceiptLayout);
    UpdateRec(lcr, false);
}

} // namespace

void GenereEcrMigration4119(int advance, qint32 noEcr, const QDate& date, const QString& piece, qint32 num4119,
                            QString& label, double amount, const QString& caseRef)
{
    const double signedAmount = label.contains(InitCdcVrtLabels().oldToDcn) ? -std::fabs(amount) : std::fabs(amount);
    const qsizetype dash = label.indexOf(u'-');
    if (dash >= 0)
        label = label.left(dash).trimmed() + QStringLiteral(" - REF: ") + caseRef;
    platform::db::Database db = MainDb();
    Recordset line = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), 2);
    AddNewRec(line);
    SetField(line, QStringLiteral("NOECR"), Variant::Long(noEcr));
    SetField(line, QStringLiteral("AVANCE"), advance);
    SetField(line, QStringLiteral("NUMCPT"), Variant::Long(num4119));
    SetField(line, QStringLiteral("NUMJRL"), 41);
    SetField(line, QStringLiteral("DATE"), date);
    SetField(line, QStringLiteral("PIECE"), piece);
    SetField(line, QStringLiteral("CODELF"), QString());
    SetField(line, QStringLiteral("NUMLF"), 0);
    SetField(line, QStringLiteral("LIBELLE"), label);
    SetField(line, QStringLiteral("MT"), signedAmount);
    UpdateRec(line, true);
    if (advance == 0)
        db.Execute(signedAmount < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?") : QStringLiteral("UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?"),
                   {std::fabs(signedAmount), num4119});
    if (signedAmount < 0) {
        db.Execute(QStringLiteral("UPDATE CPT SET MIGRATION_NOECR=?, MIGRATION_DATE=? WHERE NUM=?"), {Variant::Long(noEcr), date, num4119});
        if (caseRef.startsWith(QLatin1String("A2")))
            db.Execute(QStringLiteral("UPDATE CPT SET ANC_REFCDC=? WHERE NUM=?"), {caseRef, num4119});
    }
}

QString GenereRecuCDC(qint32 noEcr, int advance, const QString& ediPiece)
{
    platform::db::Database db = MainDb();
    Recordset journal = db.OpenRecordset(QStringLiteral("SELECT IMPRLC FROM CPT WHERE JL=?"), 0, {ReadPref(Pref::JlChequesEnPortefeuille)});
    if (journal.Eof())
        return QString();
    Recordset entry = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR=? AND AVANCE=? ORDER BY NUM"), 0, {noEcr, advance});
    const qint32 firstLine = entry.Eof() ? 0 : FieldLong(entry, "NUM");
    if (FieldLong(journal, "IMPRLC") == 1) {
        if (entry.Eof())
            return QString();
        setEntryPiece(noEcr, advance, QStringLiteral("R"), firstLine);
        addReceiptRow(entry, ediPiece);
        return QString();
    }
    setEntryPiece(noEcr, advance, AskManualCdcReceipt(), firstLine);
    return QString();
}

} // namespace kvb
