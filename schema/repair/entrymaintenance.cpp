#include "schema/repair/entrymaintenance.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/db/daoconstants.h"
#include "platform/db/transaction.h"
#include "platform/os/textfile.h"
#include "platform/vb/conversions.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/upgradeerrors.h"

namespace kvb {

void ExportNumEcrVerse()
{
    QStringList lines;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NUMECRVERSE FROM CPT ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant counter = rs.Value(u"NUMECRVERSE");
        lines.append(platform::CStr(rs.Value(u"NUM")) + u'\t' + (counter.isNull() ? QString() : platform::CStr(counter)));
    }
    platform::WriteTextFile(OpenDbFolder() + QStringLiteral("NUMECRVERSE.TXT"), lines.join(QStringLiteral("\r\n")) + u"\r\n"_qs);
}

// Every owner's counter is set, or none: a run cut short leaves the counters as they were.
void SetNumEcrVerse4112()
{
    platform::db::RunInTransaction([] {
        platform::db::Recordset accounts =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE CLASSE='4112'"), platform::db::dbOpenDynaset);
        for (; !accounts.Eof(); accounts.MoveNext()) {
            platform::db::Recordset last = MainDb().OpenRecordset(
                QStringLiteral("SELECT TOP 1 NUM FROM ECR WHERE NUMCPT=? AND CODELF='REV' ORDER BY NUM DESC"),
                platform::db::dbOpenSnapshot, {accounts.Value(u"NUM")});
            const platform::Variant num = last.Eof() ? platform::Variant(0) : last.Value(u"NUM");
            last.Close();
            EditRec(accounts);
            SetField(accounts, QStringLiteral("NUMECRVERSE"), num);
            UpdateRec(accounts, true);
        }
    });
}

// The date index is dropped only with its replacement made: the entries are never left without one.
void ReindexEcrDateMt()
{
    platform::db::RunInTransaction([] {
        MainDb().Execute(QStringLiteral("DROP INDEX [DATE] ON ECR"));
        MainDb().Execute(QStringLiteral("CREATE INDEX DTMT ON ECR([DATE], MT)"));
        ExecIgnored(MainDb(), QStringLiteral("CREATE INDEX MT ON ECR(MT)"));
    });
}

double GetJrxDernLc(const QString& journal)
{
    if (!TableExists(QStringLiteral("JRX")))
        return 0;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT DERNLC FROM JRX WHERE JL=?"), platform::db::dbOpenSnapshot, {journal});
    const platform::Variant last = rs.Eof() ? platform::Variant() : rs.Value(u"DERNLC");
    return last.isNull() || last.isEmpty() ? 0 : platform::Val(platform::CStr(last));
}

} // namespace kvb
