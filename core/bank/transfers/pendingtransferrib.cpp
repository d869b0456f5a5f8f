#include "core/bank/transfers/pendingtransferrib.h"

#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

bool IsRibInPendingVrt(const QString& bank, const QString& branch, const QString& account, const QString& key,
                       const QString& beneficiary, const QString& bankName, const QString& agency, bool ibanFormat,
                       const QString& iban, const QString& bic)
{
    if (!Settings().EdiSubscriber || (platform::Trim(account) + platform::Trim(iban)).size() <= 3)
        return false;
    const QString& version = Settings().EdiVersion;
    const bool versionKeepsThem = platform::StrComp(version, QStringLiteral("8.5")) >= 0 ||
                                  (!ibanFormat && platform::StrComp(version, QStringLiteral("8.3")) <= 0);
    if (!versionKeepsThem)
        return false;

    const QString details =
        ibanFormat ? QStringLiteral(" WHERE FORMAT=1 AND IBAN=? AND BIC=? AND BENEF=? AND BANQUE=? AND AGENCE=?")
                   : QStringLiteral(" WHERE FORMAT=0 AND CDBQ=? AND CDGUI=? AND COMPTE=? AND CLE=?");
    const QList<platform::Variant> values = ibanFormat ? QList<platform::Variant>{iban, bic, beneficiary, bankName, agency}
                                                       : QList<platform::Variant>{bank, branch, account, key};
    const struct {
        const char* table;
        const char* condition;
    } sources[] = {{"VRTVALID", " AND ETAT<>-1 AND INDICE>=1"}, {"VIREMENTS", " AND NOECR>80000 AND CDBQ<>''"}};
    for (const auto& source : sources) {
        const platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(source.table) + details +
                                       QLatin1String(source.condition) + QStringLiteral(" AND (ETAT=1 OR ETAT=0)"),
                                   platform::db::dbOpenSnapshot, values);
        if (!rs.Eof())
            return true;
    }
    return false;
}

} // namespace kvb
