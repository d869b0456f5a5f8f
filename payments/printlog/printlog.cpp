#include "payments/printlog/printlog.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

qint32 RecordLcriRow(const LcriRow& row)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI WHERE NUMECR=? AND PIECE=?"),
                                                        platform::db::dbOpenDynaset, {row.numEcr, row.piece});
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    SetField(rs, QStringLiteral("ETAT"), 0);
    SetField(rs, QStringLiteral("NOECR"), row.noEcr);
    SetField(rs, QStringLiteral("PIECE"), row.piece);
    SetField(rs, QStringLiteral("DATE"), row.date);
    SetField(rs, QStringLiteral("TOTAL"), row.total);
    SetField(rs, QStringLiteral("NUMECR"), row.numEcr);
    SetField(rs, QStringLiteral("NUMJL"), row.numJl);
    SetField(rs, QStringLiteral("NUMCPT"), row.numCpt);
    for (size_t i = 0; i < row.address.size(); ++i)
        SetField(rs, QStringLiteral("ADR%1").arg(i + 1), row.address[i]);
    SetField(rs, QStringLiteral("ORD1"), row.payee[0]);
    SetField(rs, QStringLiteral("ORD2"), row.payee[1]);
    SetField(rs, QStringLiteral("DUPLI"), row.text);
    UpdateRec(rs, false);
    rs.SetBookmark(rs.LastModified());
    return qint32(platform::CLng(rs.Value(u"NUM")));
}

namespace {

// The last print of the piece not yet confirmed becomes the confirmed one.
void confirmLastPrint(const QString& piece)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI WHERE ETAT=0 AND PIECE=? ORDER BY NUM"),
                                                        platform::db::dbOpenDynaset, {piece});
    if (rs.Eof())
        return;
    rs.MoveLast();
    EditRec(rs);
    SetField(rs, QStringLiteral("ETAT"), 1);
    UpdateRec(rs, false);
}

} // namespace

void FinalisePiece(qint32 noEcr, bool advance, const QString& piece, qint32 logRow, qint32 lcrNum)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NOECR=? AND AVANCE=?"),
                                                            platform::db::dbOpenDynaset, {noEcr, advance ? 9 : 0});
        platform::Variant date;
        for (; !rs.Eof(); rs.MoveNext()) {
            EditRec(rs);
            date = rs.Value(u"DATE");
            SetField(rs, QStringLiteral("PIECE"), piece);
            SetField(rs, QStringLiteral("NUMLCRI"), logRow);
            UpdateRec(rs, true);
        }
        if (logRow > 0)
            confirmLastPrint(piece);
        if (date.isDate())
            MainDb().Execute(QStringLiteral("UPDATE RECUDELAI SET PIECE=? WHERE DATEKVB=? AND NOECR=?"), {piece, date, noEcr});
        MainDb().Execute(QStringLiteral("DELETE FROM LCR WHERE NUM=?"), {lcrNum});
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace kvb
