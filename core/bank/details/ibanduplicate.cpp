#include "core/bank/details/ibanduplicate.h"

#include "core/text/accounts/cptcode.h"
#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

QString ibanDuplicateText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

QString ibanDuplicateSubject(const QString& table)
{
    if (table == QLatin1String("TIERS"))
        return QStringLiteral("L'IBAN de ce tiers");
    if (table == QLatin1String("INTERV"))
        return QStringLiteral("L'IBAN de cet intervenant");
    return QStringLiteral("L'IBAN de ce compte");
}

// " attaché au compte <code> <label>" for the first account the party is linked to, "" when none.
QString ibanDuplicatePartyAccount(const platform::Variant& party)
{
    platform::db::Recordset accounts = CptRs();
    if (accounts.isNothing())
        return QString();
    platform::db::Recordset links = MainDb().OpenRecordset(QStringLiteral("SELECT NUMCPT FROM CPTINTERV WHERE NUMINTERV=?"),
                                                           platform::db::dbOpenSnapshot, {party});
    for (; !links.Eof(); links.MoveNext()) {
        accounts.Seek(QStringLiteral("="), {links.Value(u"NUMCPT")});
        if (!accounts.NoMatch())
            return QStringLiteral(" attaché au compte ") + GetCptCode(accounts) + u' ' + ibanDuplicateText(accounts, "LIB");
    }
    return QString();
}

QString ibanDuplicateMessage(const QString& subject, const QString& found, const platform::db::Recordset& rs)
{
    if (found == QLatin1String("CPT"))
        return subject + QStringLiteral(" existe déjà dans la fiche du compte ") + GetCptCode(rs) + u' ' +
               ibanDuplicateText(rs, "LIB") + QStringLiteral(" !");
    if (found == QLatin1String("INTERV"))
        return subject + QStringLiteral(" existe déjà dans la fiche de l'intervenant '") + ibanDuplicateText(rs, "ADR1") + u'\'' +
               ibanDuplicatePartyAccount(rs.Value(u"NUM"));
    return subject + QStringLiteral(" existe déjà dans la fiche tiers '") + ibanDuplicateText(rs, "REF") + QStringLiteral("' !");
}

} // namespace

QString FindIbanDuplicate(const QString& table, qint32 num, const QString& bank, const QString& branch,
                          const QString& account, const QString& key, const QString& iban)
{
    const QString ownTable = table.toUpper();
    const bool withKey = !platform::Trim(key).isEmpty();
    const bool withIban = !platform::Trim(iban).isEmpty();
    if (!Settings().EdiSubscriber || (!withKey && !withIban))
        return QString();
    const QString subject = ibanDuplicateSubject(ownTable);

    if (withKey) {
        for (const QString searched : {QStringLiteral("CPT"), QStringLiteral("INTERV"), QStringLiteral("TIERS")}) {
            QString sql = QStringLiteral("SELECT * FROM ") + searched +
                          QStringLiteral(" WHERE BQ_CDBQ=? AND BQ_CDGUI=? AND BQ_CPT=? AND BQ_CLE=?");
            QList<platform::Variant> values{bank, branch, account, key};
            if (searched == ownTable) {
                sql += QStringLiteral(" AND NUM<>?");
                values << num;
            }
            if (searched == QLatin1String("INTERV"))
                sql += QStringLiteral(" AND (DELETED=0 OR DELETED IS NULL)");
            const platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
            if (!rs.Eof())
                return ibanDuplicateMessage(subject, searched, rs);
        }
    }

    platform::db::Database reference = ReferenceDb();
    if (withIban && !reference.isNothing() && reference.IsOpen()) {
        const platform::db::Recordset sages =
            reference.OpenRecordset(QStringLiteral("SELECT * FROM SAGES WHERE IBAN_ELEC=?"), platform::db::dbOpenSnapshot,
                                    {QString(iban).remove(u' ')});
        if (!sages.Eof())
            return subject + QStringLiteral(" existe déjà dans le fichier des SPF ") + QStringLiteral(" !");
    }
    return QString();
}

} // namespace kvb
