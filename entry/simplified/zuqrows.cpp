#include "entry/simplified/zuqrows.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officearea.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <cmath>

namespace kvb {

qint32 ZuqNextEntryNumber()
{
    return GetLastNoEcr(false, QString(), true) + 1;
}

ZuqRow ZuqSignedRow(qint32 noEcr, double amount, qint32 debit, qint32 credit, const QString& label)
{
    ZuqRow row;
    row.noEcr = noEcr;
    row.debit = amount >= 0 ? debit : credit;
    row.credit = amount >= 0 ? credit : debit;
    row.mt = std::fabs(amount);
    row.label = label;
    return row;
}

qint32 ZuqGeneralAccount(const QString& ncpt)
{
    if (ncpt.trimmed().isEmpty())
        return 0;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE='' AND NCPT=?"), 0, {ncpt.trimmed()});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(u"NUM"));
    rs.Close();
    return num;
}

QDate ZuqAccountingDate()
{
    return QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
}

qint32 WriteZuqRow(const ZuqRow& row, const QDate& date)
{
    platform::db::Database db = MainDb();
    const QString author = CurrentUserRef().left(3);
    db.Execute(QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, NUMJRL, NUMCPT, [DATE], PIECE, CODELF, NUMLF, LIBELLE, MT, "
                              "REFSAISIE, CENTRALISE) VALUES (?, 0, ?, ?, ?, ?, '', 0, ?, ?, ?, 0)"),
               {row.noEcr, row.debit, row.credit, date, row.piece.left(8), row.label.left(120), row.mt,
                author.isEmpty() ? platform::Variant::Null() : platform::Variant(author)});
    const int decimals = IsCfpArea() ? 0 : 2;
    db.Execute(QStringLiteral("UPDATE CPT SET DEBIT=Round(IIf(DEBIT IS NULL, 0, DEBIT)+?, ?) WHERE NUM=?"),
               {row.mt, decimals, row.debit});
    db.Execute(QStringLiteral("UPDATE CPT SET CREDIT=Round(IIf(CREDIT IS NULL, 0, CREDIT)+?, ?) WHERE NUM=?"),
               {row.mt, decimals, row.credit});
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ECR"));
    const qint32 num = platform::CLng(rs.Value(u"LAST"));
    rs.Close();
    return num;
}

bool RunZuqPosting(const std::function<void()>& write, QString& message)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        write();
        workspace.CommitTrans();
    } catch (const platform::Error& error) {
        workspace.Rollback();
        message = QStringLiteral("La comptabilisation n'a pas eu lieu : aucune écriture n'a été enregistrée.\n\nErreur %1 : %2")
                      .arg(error.number())
                      .arg(error.description());
        return false;
    }
    return true;
}

} // namespace kvb
