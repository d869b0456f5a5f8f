#include "rents/collection/posting/collectionaccounts.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "rents/collection/receipt/receiptfields.h"
#include "rents/settings/rentsettings.h"

namespace kvb::rents {

namespace {

// The NUM of the account numbered ncpt, 0 when there is none.
qint32 collectionaccountsFind(const QString& ncpt)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=?"), platform::db::dbOpenSnapshot, {ncpt});
    const qint32 num = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

} // namespace

QString LoadCollectionAccounts(bool farm, CollectionAccounts& accounts)
{
    accounts = {};
    accounts.sNcptHono = (farm ? RentParams().farmFeeAccount : RentParams().feeAccount).trimmed();
    accounts.numCptHono = collectionaccountsFind(accounts.sNcptHono);
    if (accounts.numCptHono == 0)
        return QStringLiteral("Le compte d'honoraires ") + accounts.sNcptHono + QStringLiteral(" n'existe pas !");
    if (!farm) {
        const QStringList& insurance = RentParams().insuranceAccounts;
        for (int index = 0; index < 3 && index < insurance.size(); ++index) {
            const QString ncpt = insurance.at(index).trimmed();
            if (ncpt.isEmpty())
                continue;
            accounts.numCptAssu[std::size_t(index)] = collectionaccountsFind(ncpt);
            if (accounts.numCptAssu[std::size_t(index)] == 0)
                return QStringLiteral("Le compte d'assurance ") + ncpt + QStringLiteral(" n'existe pas !");
        }
        const bool onCollections = ReadPref(Pref(93)).trimmed() == QLatin1String("1");
        if (onCollections && std::find(accounts.numCptAssu.begin(), accounts.numCptAssu.end(), 0) != accounts.numCptAssu.end())
            return QStringLiteral("Le(s) compte(s) d'assurance n'existe(nt) pas ou n'est (ne sont) pas défini(s) !");
    }
    accounts.sNcptTVA = VatAccountNumber(ReadPref(Pref::CompteTvaCollectee), ReadPref(Pref::DateComptable),
                                         ReadPref(Pref::TaxeUtilisationComptesTvaTimbres));
    accounts.numCptTVA = collectionaccountsFind(accounts.sNcptTVA);
    if (accounts.numCptTVA == 0)
        return QStringLiteral("Le compte ") + accounts.sNcptTVA + QStringLiteral(" n'existe pas !");
    for (const auto& [param, num] : {std::pair{29, &accounts.numCptCRPCEN4}, std::pair{30, &accounts.numCptCRPCEN6}}) {
        const QString ncpt = ReadPref(Pref(param)).trimmed();
        *num = collectionaccountsFind(ncpt);
        if (*num == 0)
            return QStringLiteral("Le compte CRPCEN ") + ncpt + QStringLiteral(" n'existe pas !");
    }
    return {};
}

} // namespace kvb::rents
