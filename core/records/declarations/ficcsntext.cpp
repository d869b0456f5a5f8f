#include "core/records/declarations/ficcsntext.h"

#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString GetFicCsnText(const QString& code)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TEXTE FROM FICCSN WHERE LCODE=?"),
                                                        platform::db::dbOpenSnapshot, {code});
    const platform::Variant value = rs.Eof() ? platform::Variant() : rs.Value(u"TEXTE");
    const QString text = value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
    rs.Close();
    return text;
}

} // namespace kvb
