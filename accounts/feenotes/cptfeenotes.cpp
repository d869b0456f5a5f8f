#include "accounts/feenotes/cptfeenotes.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QList<CptFeeNote> LoadCptFeeNotes(qint32 numKvb)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TAXE.NUM AS NUMTAXE, NTAXE, CPT.LIB AS LIBCPT, TAXE.REF AS REFTAXE, TAXE.DATE AS DATETAXE, "
                       "OBJET, TOTAL, TERMINE FROM CPT,TAXE WHERE NUMKVB=CPT.NUM AND NUMKVB=? "
                       "ORDER BY CPT.LIB,NTAXE,TAXE.NUM"),
        0, {numKvb});
    QList<CptFeeNote> notes;
    for (; !rs.Eof(); rs.MoveNext())
        notes.append({qint32(platform::CLng(GetField(rs, QStringLiteral("NUMTAXE")))),
                      platform::CStr(GetField(rs, QStringLiteral("NTAXE"))),
                      platform::CStr(GetField(rs, QStringLiteral("LIBCPT"))),
                      platform::CStr(GetField(rs, QStringLiteral("REFTAXE"))), GetField(rs, QStringLiteral("DATETAXE")),
                      platform::CStr(GetField(rs, QStringLiteral("OBJET"))),
                      platform::CDbl(GetField(rs, QStringLiteral("TOTAL"))),
                      platform::CLng(GetField(rs, QStringLiteral("TERMINE"))) == 1});
    rs.Close();
    return notes;
}

double CptFeeNotesTotal(qint32 numKvb)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT SUM(TOTAL) AS [TOTTAX] FROM TAXE WHERE NUMKVB=?"), 0, {numKvb});
    const double total = platform::CDbl(GetField(rs, QStringLiteral("TOTTAX")));
    rs.Close();
    return total;
}

QString FeeNoteNumberText(const CptFeeNote& note)
{
    return note.termine ? note.ntaxe + QStringLiteral(" (T)") : note.ntaxe;
}

} // namespace kvb
