#include "fees/print/note/registryname.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

QString MortgageRegistryName(const QString& hypo)
{
    const int digits = 8 - 4;
    const QString number = QStringLiteral("4422") + platform::Format(platform::Val(hypo), QString(digits, u'0'));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NCPT=? AND CLASSE=''"),
                                                        platform::db::dbOpenSnapshot, {number});
    QString office;
    if (!rs.Eof())
        office = RemoveMarkedWord(platform::CStr(GetField(rs, QStringLiteral("LIB"))).replace(u'.', u' '), QStringLiteral("HYP"))
                     .trimmed();
    rs.Close();
    return office;
}

} // namespace kvb
