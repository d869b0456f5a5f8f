#include "core/records/declarations/dapdata.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

QString GetDapData(const QString& code)
{
    try {
        if (!TableExists(QStringLiteral("DAPDATA")))
            return QString();
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TEXTE FROM DAPDATA WHERE LCODE=?"),
                                                            platform::db::dbOpenSnapshot, {code});
        return rs.Eof() ? QString() : platform::CStr(GetField(rs, QStringLiteral("TEXTE")));
    } catch (const platform::Error&) {
        return QString();
    }
}

void SetDapData(const QString& code, const QString& text)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DAPDATA WHERE LCODE=?"),
                                                        platform::db::dbOpenDynaset, {code});
    if (rs.Eof()) {
        AddNewRec(rs);
        SetField(rs, QStringLiteral("LCODE"), code);
    } else {
        EditRec(rs);
    }
    SetField(rs, QStringLiteral("TEXTE"), text);
    UpdateRec(rs, true);
}

QString GetDapFormFileName(const QString& start, const QString& end)
{
    const platform::Variant from(start);
    const platform::Variant to(end);
    if (!platform::IsDate(from) || !platform::IsDate(to))
        return QStringLiteral("DAP-FORM-xxxxxxxxx-yyyyyyyy.XML");
    const auto digits = [](const platform::Variant& date) {
        return platform::DateOfSerial(platform::CDate(date).dateSerial()).toString(QStringLiteral("yyyyMMdd"));
    };
    return QStringLiteral("DAP-FORM-") + digits(from) + u'-' + digits(to) + QStringLiteral(".XML");
}

} // namespace kvb
