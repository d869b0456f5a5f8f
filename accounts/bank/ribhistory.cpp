#include "accounts/bank/ribhistory.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString BankDetailsSet::value(const QString& field) const
{
    const auto it = fields.find(field);
    return it == fields.end() ? QString() : it->second;
}

const QStringList& RibHistoFields()
{
    static const QStringList fields = {
        QStringLiteral("BQ_IBAN"),   QStringLiteral("BQ_BIC"),    QStringLiteral("BQ_PAYSBENEF"), QStringLiteral("BQ_CDBQ"),
        QStringLiteral("BQ_CDGUI"),  QStringLiteral("BQ_CPT"),    QStringLiteral("BQ_CLE"),       QStringLiteral("BQ_BANQUE"),
        QStringLiteral("BQ_AGENCE"), QStringLiteral("BQ_LOC"),    QStringLiteral("BQ_CP"),        QStringLiteral("BQ_BENEF"),
        QStringLiteral("BQ_SAISIE")};
    return fields;
}

BankDetailsSet ReadRibHistoSet(qint32 num, int position, const QString& table)
{
    BankDetailsSet set;
    if (position < 1)
        return set;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM RIBHISTO WHERE [TABLE]=? AND NUMCLE=? ORDER BY NUM DESC"),
        platform::db::dbOpenSnapshot, {table, num});
    for (int row = 1; row < position && !rs.Eof(); ++row)
        rs.MoveNext();
    if (!rs.Eof()) {
        for (const QString& field : RibHistoFields())
            set.fields[field] = platform::CStr(GetField(rs, field));
        set.format = int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("BQ_FORMAT")))));
    }
    rs.Close();
    return set;
}

int StepRibHistoPosition(int position, int direction)
{
    if (direction == 2)
        return position <= 1 ? 0 : position - 1;
    return position + 1;
}

RibHistoLinks RibHistoLinksAt(int position, int count)
{
    return {position != count, position != 0};
}

bool EdiVersionPrefersIban()
{
    return Settings().EdiVersion >= QLatin1String("8.5");
}

} // namespace kvb
