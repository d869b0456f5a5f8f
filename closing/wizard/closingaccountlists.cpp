#include "closing/wizard/closingaccountlists.h"

#include "accounts/records/cptkinds.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const QString closinglistsUnused = QStringLiteral("****");

} // namespace

QString RentClassExclusion(bool rentModule, bool farmModule)
{
    const QString classes[] = {rentModule ? cptclass::RentOwners() : closinglistsUnused,
                               rentModule ? cptclass::RentTenants() : closinglistsUnused,
                               farmModule ? cptclass::FarmOwners() : closinglistsUnused,
                               farmModule ? cptclass::FarmTenants() : closinglistsUnused};
    QString exclusion;
    for (const QString& klass : classes)
        exclusion += QStringLiteral(" AND CLASSE<>'") + klass + QLatin1Char('\'');
    return exclusion + QLatin1Char(' ');
}

ClosingAccountList ClosingAccountListAt(int index, const QString& exclusion)
{
    switch (index) {
    case 0:
        return {QStringLiteral("SELECT * FROM CPT WHERE CLASSE='' AND TYPE=0 AND (DEBIT=CREDIT OR LEFT(NCPT,1)='6' OR "
                               "LEFT(NCPT,1)='7') AND NCPT<>'12000000' AND NCPT<>'58000000' ORDER BY NCPT"),
                QStringLiteral("Comptes généréraux soldés"), QStringLiteral("CLOSUP"), QStringLiteral("Supprimer")};
    case 1:
        return {QStringLiteral("SELECT * FROM CPT WHERE CLASSE<>''") + exclusion +
                    QStringLiteral(" AND NOT (CREDIT-DEBIT<=-0.009 OR CREDIT-DEBIT>=.009) AND NUM NOT IN (SELECT CPT.NUM "
                                   "FROM CPT,OPPO WHERE OPPO.NUMCPT=CPT.NUM AND DATEREGLE IS NULL) AND OPP='' AND "
                                   "(IS4119 IS NULL OR IS4119=0) ORDER BY LIB,CLASSE"),
                QStringLiteral("Comptes clients soldés"), QStringLiteral("CLOSUP"), QStringLiteral("Garder")};
    default:
        return {QStringLiteral("SELECT * FROM CPT WHERE CLASSE<>''") + exclusion +
                    QStringLiteral(" AND (CREDIT-DEBIT<=-0.009 OR CREDIT-DEBIT>=.009) ORDER BY LIB,CLASSE"),
                QStringLiteral("Comptes clients non-soldés"), QStringLiteral("CLOHIST"), QStringLiteral("Historique")};
    }
}

QString ClosingAccountNumber(const QString& classe, const QString& ncpt)
{
    const qint64 klass = qint64(platform::Val(classe));
    const qint64 number = qint64(platform::Val(ncpt));
    if (klass != 0)
        return QStringLiteral("%1-%2")
            .arg(QStringLiteral("%1").arg(klass, 4, 10, QLatin1Char('0')).right(4),
                 QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')).right(6));
    return QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0'));
}

int ToggleClosingFlag(qint32 num, const QString& flagField)
{
    // The field name is one of the two flags, never typed by the user.
    const QString field = flagField == QLatin1String("CLOHIST") ? QStringLiteral("CLOHIST") : QStringLiteral("CLOSUP");
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {num});
    const platform::Variant value = rs.Eof() ? platform::Variant() : GetField(rs, field);
    const int old = value.isNull() || value.isEmpty() ? 0 : int(platform::CDbl(value));
    rs.Close();
    const int flipped = old == 0 ? 1 : 0;
    MainDb().Execute(QStringLiteral("UPDATE CPT SET ") + field + QStringLiteral("=? WHERE NUM=?"), {flipped, num},
                     platform::db::dbFailOnError);
    return flipped;
}

} // namespace kvb
