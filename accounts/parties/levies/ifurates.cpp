#include "accounts/parties/levies/ifurates.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

IfuRates GetIfuRates(int statut, int resident, bool exempt)
{
    if (statut != 0 || resident == 2)
        return {};
    const auto rate = [](int parameter) { return ParseMt(ReadPref(Pref(parameter))); };
    IfuRates rates{rate(381), rate(384), rate(385), rate(386), rate(387), rate(388), rate(389)};
    if (exempt)
        rates.compulsory = 0;
    return rates;
}

QString CheckIfuLevyCpt()
{
    const QString levy = ReadPref(Pref::IfuComptePrelevementObligatoire).trimmed();
    if (!levy.isEmpty()) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE='' OR CLASSE IS NULL)"), 0, {levy});
        const bool found = !rs.Eof();
        rs.Close();
        if (found)
            return QString();
    }
    return QStringLiteral("Le compte 'Prélèvement obligatoire' défini dans les 'Paramètres de calcul des prélèvements s/intérets CDC' des "
                          "'Paramètres généraux' n'existe pas ! ");
}

} // namespace kvb
