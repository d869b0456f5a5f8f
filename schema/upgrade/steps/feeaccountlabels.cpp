#include "schema/upgrade/steps/feeaccountlabels.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace kvb {

namespace {

constexpr int kLabelChangeJournal = 95;

} // namespace

void RelabelFeeAccount(const platform::Variant& num, const QString& label)
{
    platform::db::Recordset account =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    const QString current = platform::CStr(GetField(account, QStringLiteral("LIB")));
    platform::db::Recordset line =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=-1"), platform::db::dbOpenDynaset);
    AddNewRec(line);
    SetField(line, QStringLiteral("NOECR"), UpgradeLastNoEcr(false, QString(), true) + 1);
    SetField(line, QStringLiteral("AVANCE"), 0);
    SetField(line, QStringLiteral("NUMCPT"), num);
    SetField(line, QStringLiteral("NUMJRL"), kLabelChangeJournal);
    SetField(line, QStringLiteral("DATE"), PrefText(2));
    SetField(line, QStringLiteral("PIECE"), QString());
    SetField(line, QStringLiteral("CODELF"), QString());
    SetField(line, QStringLiteral("NUMLF"), 0);
    SetField(line, QStringLiteral("LIBELLE"),
             QStringLiteral("INTITULE \"%1\" DEVIENT \"%2\"").arg(current, label));
    SetField(line, QStringLiteral("MT"), 0);
    UpdateRec(line, true);
    EditRec(account);
    SetField(account, QStringLiteral("LIB"), label);
    SetField(account, QStringLiteral("CLOSUP"), 0);
    SetField(account, QStringLiteral("CLOSAISIE"), 0);
    UpdateRec(account, false);
}

} // namespace kvb
