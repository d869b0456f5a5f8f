#include "accounts/bank/rbqsnapshot.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDate>

namespace kvb {

namespace {

qint32 inspectionJournal(const QString& journal)
{
    return qint32(platform::Val(journal));
}

} // namespace

QString GetDtInspectRbq(const QString& journal)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DTINSPECT FROM RBQDTINSPECT WHERE NUMJRL=? ORDER BY NUM"),
                                                        platform::db::dbOpenSnapshot, {inspectionJournal(journal)});
    const QString stamp = rs.Eof() ? QString() : ValueText(rs.Value(0));
    rs.Close();
    return stamp;
}

void SaveInspectionRbq(const QString& journal, const QString& date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
    if (!day.isValid())
        platform::RaiseVb(13); // type mismatch: the date is none
    const qint32 jl = inspectionJournal(journal);
    const QString stamp = date + QStringLiteral(" - DERN. ECR. : ") + QString::number(GetLastNoEcrRenum(date));
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RBQDTINSPECT WHERE NUMJRL=? ORDER BY NUM"),
                                                            platform::db::dbOpenDynaset, {jl});
        if (rs.Eof()) {
            AddNewRec(rs);
            SetField(rs, QStringLiteral("NUMJRL"), jl);
        } else {
            EditRec(rs);
        }
        SetField(rs, QStringLiteral("DTINSPECT"), stamp);
        UpdateRec(rs, true);
        rs.Close();
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQINSPECT WHERE NUMJRL=?"), {jl}, platform::db::dbFailOnError);
        MainDb().Execute(QStringLiteral("INSERT INTO RBQINSPECT (NUMJRL, [DATE], PIECE, LIBELLE, MT, NOECR, CPT, RBQTRI, NUMDANSECR) "
                                        "SELECT NUMJRL, [DATE], PIECE, LIBELLE, MT, NOECR, CPT, RBQTRI, NUMDANSECR FROM RBQ "
                                        "WHERE NUMJRL=? AND [DATE]<=?"),
                         {jl, day}, platform::db::dbFailOnError);
        // Lines pointed in the reconciliation under way count as pointed already.
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQINSPECT WHERE NUMJRL=? AND EXISTS (SELECT RBQTMP.NUMECR FROM RBQTMP "
                                        "INNER JOIN RBQ ON RBQTMP.NUMECR=RBQ.NUM WHERE RBQTMP.PIECE=RBQINSPECT.PIECE "
                                        "AND RBQ.NOECR=RBQINSPECT.NOECR)"),
                         {jl}, platform::db::dbFailOnError);
    });
}

} // namespace kvb
