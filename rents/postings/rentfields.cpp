#include "rents/postings/rentfields.h"

#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString RentOwnerLabel(qint32 numCpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {numCpt});
    QString label;
    if (!rs.Eof())
        label = RentFieldText(rs, QStringLiteral("CLASSE")) + u'-' + RentFieldText(rs, QStringLiteral("NCPT")).rightJustified(6, u'0') + u' '
                + RentFieldText(rs, QStringLiteral("LIB"));
    rs.Close();
    return label;
}

double RentFieldNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? 0 : platform::CDbl(value);
}

QString RentFieldText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? QString() : platform::CStr(value);
}

qint32 GetNumCptByNcpt(const QString& ncpt)
{
    if (ncpt.trimmed().isEmpty())
        return 0;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {ncpt});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(u"NUM"));
    rs.Close();
    return num;
}

} // namespace kvb
