#include "schema/newyear/newyearopening.h"

#include "core/records/recordset/fieldcolumns.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void WriteNewYearOpening(platform::db::Database& db, const QDate& reopening)
{
    platform::db::Recordset entry = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NOECR=1"),
                                                     platform::db::dbOpenSnapshot);
    const bool held = !entry.Eof();
    entry.Close();
    platform::db::Recordset account = db.OpenRecordset(
        QStringLiteral("SELECT NUM, LIB FROM CPT WHERE CLASSE='' AND NCPT=?"), platform::db::dbOpenSnapshot,
        {NewYearOpeningAccount});
    const bool found = !account.Eof();
    const platform::Variant num = found ? account.Value(u"NUM") : platform::Variant();
    const QString title = found ? ValueText(account.Value(u"LIB")) : QString();
    account.Close();
    if (held || !found)
        return;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE 1=0"), platform::db::dbOpenDynaset);
    rs.AddNew();
    rs.SetValue(u"NOECR", 1);
    rs.SetValue(u"AVANCE", 0);
    rs.SetValue(u"NUMCPT", num);
    rs.SetValue(u"NUMJRL", 0);
    rs.SetValue(u"DATE", reopening);
    rs.SetValue(u"PIECE", QString());
    rs.SetValue(u"LIBELLE", QStringLiteral("R*") + title);
    rs.SetValue(u"MT", 0.0);
    rs.SetValue(u"CODELF", QString());
    rs.SetValue(u"NUMLF", 0);
    for (const char16_t* running : {u"DEBIT_CPT", u"CREDIT_CPT", u"DEBIT_JNL", u"CREDIT_JNL"})
        rs.SetValue(running, 0.0);
    rs.SetValue(u"CENTRALISE", true);
    rs.Update();
    rs.Close();
}

} // namespace kvb
