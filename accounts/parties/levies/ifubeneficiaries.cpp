#include "accounts/parties/levies/ifubeneficiaries.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/taxeformula.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"

#include <algorithm>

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

std::vector<IfuBeneficiary> ReadIfuBeneficiaries(qint32 numCpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.NUM AS INUM, ADR1, CPTINTERV.IFU_PART AS PARTL, IFU_STATUT, IFU_RESIDENT, "
                       "IFU_DISPENSEPL, IFU_PAYS FROM INTERV,CPTINTERV WHERE NUMINTERV=INTERV.NUM AND NUMCPT=? "
                       "AND IFU_BENEF=1 AND (DELETED=0 OR DELETED=NULL) ORDER BY IFU_BENEF DESC,ADR1,INTERV.NUM"),
        0, {numCpt});
    std::vector<IfuBeneficiary> found;
    for (; !rs.Eof(); rs.MoveNext()) {
        IfuBeneficiary benef;
        benef.num = qint32(RowNumber(rs, "INUM"));
        benef.adr1 = RowText(rs, "ADR1");
        benef.partTxt = RowText(rs, "PARTL");
        benef.part = EvalTaxeFormula(benef.partTxt);
        benef.statut = int(RowNumber(rs, "IFU_STATUT"));
        benef.resident = int(RowNumber(rs, "IFU_RESIDENT"));
        benef.exempt = RowNumber(rs, "IFU_DISPENSEPL") == 1;
        benef.pays = RowText(rs, "IFU_PAYS");
        found.push_back(benef);
    }
    rs.Close();
    return found;
}

double GetIfuSharesTotal(qint32 numCpt, int& count)
{
    const std::vector<IfuBeneficiary> benefs = ReadIfuBeneficiaries(numCpt);
    count = int(benefs.size());
    QStringList shares;
    for (const IfuBeneficiary& benef : benefs)
        shares << benef.partTxt;
    return IfuSharesTotalOf(shares);
}

double IfuSharesTotalOf(const QStringList& shares)
{
    double total = 0;
    for (const QString& share : shares)
        total += EvalTaxeFormula(share);
    return RoundMtFormat(total * 100, 0);
}

bool HasZeroIfuShare(qint32 numCpt)
{
    const std::vector<IfuBeneficiary> benefs = ReadIfuBeneficiaries(numCpt);
    return std::any_of(benefs.begin(), benefs.end(), [](const IfuBeneficiary& benef) { return RoundMtFormat(benef.part, 0) == 0; });
}

QString GetIfuBenefWarnings(qint32)
{
    return QString();
}

} // namespace kvb
