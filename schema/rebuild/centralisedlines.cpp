#include "schema/rebuild/centralisedlines.h"

#include "core/records/records.h"
#include "platform/db/daoconstants.h"
#include "platform/db/recordset.h"

namespace kvb {

void WriteCentralisedLines(platform::db::Database db, const std::vector<CentralisedLineTotals>& lines)
{
    const QString work = QStringLiteral("SOLDESTMP");
    if (TableExists(work))
        db.Execute(QStringLiteral("DROP TABLE ") + work);
    db.Execute(QStringLiteral("CREATE TABLE ") + work
               + QStringLiteral(" (NUM LONG, DEBIT_CPT DOUBLE, CREDIT_CPT DOUBLE, DEBIT_JNL DOUBLE, CREDIT_JNL DOUBLE)"));
    platform::db::Recordset rows = db.OpenRecordset(work, platform::db::dbOpenTable);
    for (const CentralisedLineTotals& line : lines) {
        rows.AddNew();
        rows.SetValue(0, line.num);
        rows.SetValue(1, line.debitCpt);
        rows.SetValue(2, line.creditCpt);
        rows.SetValue(3, line.debitJnl);
        rows.SetValue(4, line.creditJnl);
        rows.Update();
    }
    rows.Close();
    db.Execute(QStringLiteral("UPDATE ECR INNER JOIN ") + work
               + QStringLiteral(" AS W ON ECR.NUM=W.NUM SET ECR.DEBIT_CPT=W.DEBIT_CPT, ECR.CREDIT_CPT=W.CREDIT_CPT, "
                                "ECR.DEBIT_JNL=W.DEBIT_JNL, ECR.CREDIT_JNL=W.CREDIT_JNL, ECR.CENTRALISE=TRUE"));
    db.Execute(QStringLiteral("DROP TABLE ") + work);
}

} // namespace kvb
