#include "payments/deposit/depositcheques.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double depositchequesNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return platform::IsNull(value) ? 0.0 : platform::CDbl(value);
}

} // namespace

std::vector<WaitingCheque> ReadWaitingCheques(const DepositJournal& journal, const WaitingChequeFilter& filter)
{
    QString sql = QStringLiteral("SELECT * FROM CHEQUE WHERE ")
                  + (filter.advanceMode ? QStringLiteral("AVANCE=9") : QStringLiteral("(AVANCE=0 OR AVANCE IS NULL)"))
                  + (journal.clientFunds() ? QStringLiteral(" AND JL<>?") : QStringLiteral(" AND JL=?"));
    QList<platform::Variant> parameters{qint32(platform::Val(ReadPref(Pref::JlChequesOfficeAEncaisser)))};
    if (!filter.anyCurrency) {
        sql += QStringLiteral(" AND EURO=?");
        parameters << (filter.otherCurrency ? 1 : 0);
    }
    sql += QStringLiteral(" AND NUMLCR=? ORDER BY NUM");
    parameters << filter.series;
    std::vector<WaitingCheque> cheques;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        cheques.push_back({.num = qint32(ValueNumber(rs.Value(QStringLiteral("NUM")))),
                           .drawer = platform::CStr(GetField(rs, QStringLiteral("TIREUR"))),
                           .bank = platform::CStr(GetField(rs, QStringLiteral("TIRE"))),
                           .payableAt = platform::CStr(GetField(rs, QStringLiteral("PAYABLE"))),
                           .number = platform::CStr(GetField(rs, QStringLiteral("NOCHEQUE"))),
                           .amount = depositchequesNumber(rs, QStringLiteral("MT")),
                           .bookAmount = depositchequesNumber(rs, QStringLiteral("MTF"))});
    rs.Close();
    return cheques;
}

} // namespace kvb
