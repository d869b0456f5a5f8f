#include "entry/deposit/transfers/pendingtransfers.h"

#include "core/records/books/depositaccountmode.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool HasVirementsDO(qint32 num4119, int mode)
{
    if (!NewDepositAccountMode())
        return false;
    if (mode == 1 && num4119 <= 0)
        return MainDbHasRows(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE TYPEKVB IN (1,2)"), {});
    if (mode == 1)
        return MainDbHasRows(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NUM4119=? AND TYPEKVB IN (1,2)"), {num4119});
    if (mode == 2 && num4119 > 0)
        return MainDbHasRows(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NUM4119=?"), {num4119});
    return false;
}

bool HasVirements4119(qint32 num4119)
{
    return NewDepositAccountMode() && MainDbHasRows(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NUM4119=?"), {num4119});
}

bool HasCpt4119NonVire()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE='4119' AND IIf(CREDIT Is Null,0,CREDIT)-IIf(DEBIT Is Null,0,DEBIT)>0 "
                       "AND (JFC_PAYS Is Null OR NOT (JFC_PAYS LIKE 'A1*' OR JFC_PAYS LIKE 'F*')) "
                       "ORDER BY LIB, NCPT"),
        platform::db::dbOpenSnapshot);
    bool waiting = false;
    for (; !rs.Eof() && !waiting; rs.MoveNext()) {
        const qint32 num = qint32(platform::Val(ValueText(rs.Value(u"NUM"))));
        waiting = !HasVirementsDO(num, 1) && !HasVirements4119(num);
    }
    rs.Close();
    return waiting;
}

} // namespace kvb
