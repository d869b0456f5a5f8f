#include "accounts/parties/ifubeneficiaries.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/taxeformula.h"
#include "core/records/maindb.h"
#include "platform/db/recordset.h"

#include <vector>

namespace kvb {

qint32 FindTwinClientCpt(qint32 numCpt)
{
    platform::db::Recordset own = MainDb().OpenRecordset(QStringLiteral("SELECT LIB, AFF FROM CPT WHERE NUM=?"), 0, {numCpt});
    if (own.Eof()) {
        own.Close();
        return 0;
    }
    const QString lib = RowText(own, "LIB");
    const QString aff = RowText(own, "AFF");
    own.Close();
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, AFF FROM CPT WHERE CLASSE LIKE '41*' AND CLASSE<>'4119' AND LIB=? "
                       "AND (CLOSAISIE=0 OR CLOSAISIE=NULL) AND NUM<>?"),
        0, {lib, numCpt});
    std::vector<qint32> all, sameAff;
    for (; !rs.Eof(); rs.MoveNext()) {
        all.push_back(qint32(RowNumber(rs, "NUM")));
        if (RowText(rs, "AFF").compare(aff, Qt::CaseInsensitive) == 0)
            sameAff.push_back(all.back());
    }
    rs.Close();
    const std::vector<qint32>& found = all.size() > 1 ? sameAff : all;
    if (found.empty())
        return 0;
    return found.size() == 1 ? found.front() : -2;
}

double GetIfuSharesTotal(qint32 numCpt, int& count)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CPTINTERV.IFU_PART AS PARTL FROM INTERV,CPTINTERV WHERE (DELETED=0 OR DELETED=NULL) "
                       "AND IFU_BENEF<>0 AND NUMINTERV=INTERV.NUM AND NUMCPT=?"),
        0, {numCpt});
    double total = 0;
    count = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++count)
        total += EvalTaxeFormula(RowText(rs, "PARTL"));
    rs.Close();
    return total;
}

} // namespace kvb
