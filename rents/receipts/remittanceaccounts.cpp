#include "rents/receipts/remittanceaccounts.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

namespace {
constexpr int remittanceAccountLength = 8;
}

qint32 RemittanceGeneralAccount(const QString& number)
{
    if (number.isEmpty())
        return 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE='' OR CLASSE IS NULL)"),
                                                        platform::db::dbOpenSnapshot, {number});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(u"NUM"));
    rs.Close();
    return num;
}

QString RemittanceFeeAccountNumber(bool rent)
{
    return ReadPref(rent ? Pref(69) : Pref(105));
}

RemittanceAccounts ReadRemittanceAccounts(const QString& dateText)
{
    RemittanceAccounts accounts;
    accounts.dateText = dateText;
    accounts.date = platform::CDate(dateText);
    accounts.crpcen6 = RemittanceGeneralAccount(ReadPref(Pref(30))); // CRPCEN account of class 6
    accounts.crpcen4 = RemittanceGeneralAccount(ReadPref(Pref(29))); // CRPCEN account of class 4
    accounts.vatRate = ParseMt(ResolveTariffVariable(QStringLiteral("TVA"), dateText));
    accounts.crpRate = ParseMt(ResolveTariffVariable(QStringLiteral("CRP"), dateText));
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
    const bool even = date.month() % 2 == 0 || ReadPref(Pref::TaxeUtilisationComptesTvaTimbres) == u"2";
    accounts.vatAccountNumber = (ReadPref(Pref::CompteTvaCollectee) + (even ? u'0' : u'1')).left(remittanceAccountLength);
    accounts.vatAccount = RemittanceGeneralAccount(accounts.vatAccountNumber);
    accounts.insuranceOnCollections = ReadPref(Pref(93)) == u"1"; // "Calcul assurance sur encaissements"
    return accounts;
}

} // namespace kvb
