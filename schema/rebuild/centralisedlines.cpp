#include "schema/rebuild/centralisedlines.h"

#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/nativestatement.h"

namespace kvb {

namespace {

// In the engine's own SQL: a work table of the connection (a rollback takes it away with the
// rest), filled through one prepared statement, then one pass over ECR finding each line by its
// rowid.
const char* const centralisedStage[] = {
    "DROP TABLE IF EXISTS temp.kvb_centralised",
    "CREATE TEMP TABLE kvb_centralised (NUM INTEGER PRIMARY KEY, DC REAL, CC REAL, DJ REAL, CJ REAL)",
};
const char centralisedInsert[] =
    "INSERT OR REPLACE INTO temp.kvb_centralised (NUM, DC, CC, DJ, CJ) VALUES (?1, ?2, ?3, ?4, ?5)";
const char centralisedWriteBack[] =
    "UPDATE ECR SET DEBIT_CPT = W.DC, CREDIT_CPT = W.CC, DEBIT_JNL = W.DJ, CREDIT_JNL = W.CJ, CENTRALISE = -1 "
    "FROM temp.kvb_centralised AS W WHERE ECR.NUM = +W.NUM";

void centralisedNative(platform::db::Database db, const char* sql)
{
    db.Execute(QString::fromLatin1(sql), {}, platform::db::dbSQLPassThrough);
}

} // namespace

void WriteCentralisedLines(platform::db::Database db, const std::vector<CentralisedLineTotals>& lines)
{
    for (const char* statement : centralisedStage)
        centralisedNative(db, statement);
    {
        platform::db::NativeStatement insert(db, centralisedInsert);
        for (const CentralisedLineTotals& line : lines) {
            insert.BindInteger(1, line.num);
            insert.BindNumber(2, line.debitCpt);
            insert.BindNumber(3, line.creditCpt);
            insert.BindNumber(4, line.debitJnl);
            insert.BindNumber(5, line.creditJnl);
            insert.Run();
        }
    }
    centralisedNative(db, centralisedWriteBack);
    centralisedNative(db, centralisedStage[0]);
}

} // namespace kvb
