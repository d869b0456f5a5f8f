#include "rents/data/lotutilities.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QVector>

namespace kvb {

qint32 GetFirstLotBail(qint32 leaseNum)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {leaseNum});
    const qint32 lot = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUMLOT"));
    rs.Close();
    return lot;
}

double SumChargesDetail(const QString& detail)
{
    double total = 0;
    for (QStringView line : QStringView(detail).split(QLatin1Char('\r'))) {
        const QList<QStringView> fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3)
            total += RoundMtFormat(ParseMt(fields[2].toString()), 0);
    }
    return RoundMtFormat(total, 0);
}

double SumChargesAnnee(qint32 tenantNum)
{
    const QString lastYear = QString::number(ReadPref(Pref::DateComptable).right(4).toInt() - 1);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.MT, ECR.DEV, QUITTANCES.NUM AS QNUM, QUITTANCES.CODE AS QCODE, QUITTANCES.LIB AS QLIB, APPELS.CODE AS ACODE, APPELS.LIB AS ALIB "
                       "FROM (ECR LEFT JOIN QUITTANCES ON QUITTANCES.NUMAPPELS=ECR.NUMLF) LEFT JOIN APPELS ON APPELS.NUM=ECR.NUMLF "
                       "WHERE ECR.NUMCPT=? AND ECR.NUMLF>0"),
        platform::db::dbOpenSnapshot, {tenantNum});
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool receipted = !rs.Value(u"QNUM").isNull();
        const QString code = receipted ? RowText(rs, "QCODE") : RowText(rs, "ACODE");
        const QString lib = receipted ? RowText(rs, "QLIB") : RowText(rs, "ALIB");
        if (!code.startsWith(QLatin1Char('C')) || lib.contains(lastYear))
            continue;
        double amount = RowNumber(rs, "MT");
        if (RowNumber(rs, "DEV") == 1)
            amount = OtherCurrencyToBooks(amount);
        total += amount;
    }
    rs.Close();
    return RoundMtFormat(total, 0);
}

QString GetLibTypeImm(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CB_TYPEIMMEUBLE WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString lib = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return lib;
}

QStringList TaxeBailCaptions()
{
    return {QStringLiteral("Droit de bail"), QStringLiteral("TVA"), QStringLiteral("Sans taxe")};
}

bool IsEtudeOptionLoyer()
{
    const QString keyword = ReadProgramParam(QStringLiteral("MOTETUDE"), QString()).trimmed();
    return !keyword.isEmpty() && ReadPref(Pref(1)).contains(keyword, Qt::CaseInsensitive);
}

} // namespace kvb
