#include "shell/params/referencesinuse.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString referencesinuseTable(ReferenceTable table)
{
    return table == ReferenceTable::Accounts ? QStringLiteral("CPT") : QStringLiteral("TAXE");
}

} // namespace

QStringList ReadReferencesInUse(ReferenceTable table)
{
    QStringList references;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT REF FROM ") + referencesinuseTable(table) + QStringLiteral(" GROUP BY REF"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString reference = platform::CStr(GetField(rs, QStringLiteral("REF")));
        if (!reference.isEmpty())
            references << reference;
    }
    return references;
}

QString ReplaceReferenceQuestion(ReferenceTable table, const QString& oldReference, const QString& newReference)
{
    return QStringLiteral("Voulez-vous remplacer, dans les ")
        + (table == ReferenceTable::Accounts ? QStringLiteral("COMPTES") : QStringLiteral("TAXES"))
        + QStringLiteral(", les références '") + oldReference + QStringLiteral("' par les référence '") + newReference
        + QStringLiteral("' ?");
}

void ReplaceReference(ReferenceTable table, const QString& oldReference, const QString& newReference)
{
    MainDb().Execute(QStringLiteral("UPDATE ") + referencesinuseTable(table) + QStringLiteral(" SET REF=? WHERE REF=?"),
                     {platform::Variant(newReference), platform::Variant(oldReference)});
}

} // namespace kvb
