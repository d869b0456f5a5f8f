#include "accounts/parties/party/intervlist.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

QString IntervRow::NameCell() const
{
    QString name = adr1;
    if (!typeIban.isEmpty())
        name += QStringLiteral(" - ") + typeIban;
    return InError() ? QStringLiteral("!!! ") + name : name;
}

QString IntervRow::TypeCell() const
{
    return benef ? QStringLiteral("Bénéf.") : QStringLiteral("Interv.");
}

QString IntervRow::PartCell() const
{
    return benef ? part : QStringLiteral("- - -");
}

std::vector<IntervRow> LoadIntervRows(qint32 numCpt, bool chrono)
{
    const QString order = chrono ? QStringLiteral("IFU_BENEF,INTERV.NUM,ADR1") : QStringLiteral("IFU_BENEF,ADR1,INTERV.NUM");
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.NUM AS NUMI, CPTINTERV.NUM AS NUML, ADR1, LOC, BQ_TYPEIBAN, IFU_BENEF, "
                       "CPTINTERV.IFU_PART AS PARTL, IFU_ERRTXT FROM INTERV,CPTINTERV WHERE (DELETED=0 OR DELETED=NULL) "
                       "AND NUMINTERV=INTERV.NUM AND NUMCPT=? ORDER BY ")
            + order,
        0, {numCpt});
    std::vector<IntervRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        IntervRow row;
        row.numInterv = qint32(RowNumber(rs, "NUMI"));
        row.numLink = qint32(RowNumber(rs, "NUML"));
        row.adr1 = RowText(rs, "ADR1");
        row.loc = RowText(rs, "LOC");
        row.typeIban = RowText(rs, "BQ_TYPEIBAN");
        const double benef = RowNumber(rs, "IFU_BENEF");
        row.benef = benef != 0;
        row.shareCounted = benef == 1;
        row.part = RowText(rs, "PARTL");
        row.errTxt = RowText(rs, "IFU_ERRTXT");
        rows.push_back(row);
    }
    rs.Close();
    return rows;
}

} // namespace kvb
