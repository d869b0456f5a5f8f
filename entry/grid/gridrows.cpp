#include "entry/grid/gridrows.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "entry/posting/postingline.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

// The typing reads a few fields of a row at each cell: naming them keeps each read short.
platform::db::Recordset GridCptByNum(qint32 num, const char* fields)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT %1 FROM CPT WHERE NUM=?").arg(QLatin1String(fields)), 0, {num});
}

platform::db::Recordset GridCptByJournal(const QString& journal, const char* fields)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT %1 FROM CPT WHERE JL=?").arg(QLatin1String(fields)), 0, {journal});
}

QString GridText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value).trimmed();
}

double GridNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? 0.0 : value.number();
}

void GridLoadPayee(PostingLine& line, const platform::db::Recordset& rs, const QString& name, const QString& town)
{
    line.sAdr[0] = name;
    line.sAdr[1] = GridText(rs, QStringLiteral("JFC_ADRESSE"));
    line.sAdr[2] = GridText(rs, QStringLiteral("JFC_COMPADR1"));
    line.sAdr[3] = GridText(rs, QStringLiteral("JFC_COMPADR2"));
    line.sAdr[4] = town;
    line.sAdr[5] = GridText(rs, QStringLiteral("JFC_PAYS"));
    line.sTitre = GridText(rs, QStringLiteral("TITRE"));
    line.sOrd1 = line.sAdr[0];
    line.sOrd2 = line.sAdr[4];
    line.iD2 = 0;
    line.sTiersD2.clear();
    line.sBQPrev = line.sBQ;
}

double GridSum(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    const double sum = rs.Eof() ? 0.0 : GridNumber(rs, QStringLiteral("TOT"));
    rs.Close();
    return sum;
}

QString GridAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

QString GridAmountShown(double amount, bool debitCredit)
{
    return debitCredit ? FormatMtDC(amount, AmountFormat()) : GridAmount(amount);
}

double GridRound(double amount)
{
    return RoundMtFormat(amount, 0);
}

} // namespace kvb
