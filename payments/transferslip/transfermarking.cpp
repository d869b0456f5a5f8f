#include "payments/transferslip/transfermarking.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "payments/transferslip/transferprefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString transfermarkingState(int advance)
{
    return advance == 0 ? QStringLiteral("(AVANCE=0 OR AVANCE IS NULL)") : QStringLiteral("AVANCE=9");
}

QString transfermarkingLabel(int advance, bool oneRemittance, const PendingTransfer& transfer)
{
    if (advance == 0)
        return transfer.pieceLabel();
    const qint32 counter = qint32(platform::Val(ReadPref(transferpref::NumeroRemiseSaisieDAvance))) + 1;
    WritePref(transferpref::NumeroRemiseSaisieDAvance, QString::number(counter));
    return oneRemittance ? transfer.pieceLabel()
                         : QStringLiteral("V9") + QString::number(counter).rightJustified(6, QLatin1Char('0'));
}

} // namespace

void MarkTransfersSent(int advance, const std::vector<PendingTransfer>& transfers, bool oneRemittance, qint32 reference)
{
    platform::db::Database db = MainDb();
    const QString state = transfermarkingState(advance);
    platform::db::RunInTransaction([&] {
        for (const PendingTransfer& transfer : transfers) {
            const QString label = transfermarkingLabel(advance, oneRemittance, transfer);
            platform::db::Recordset lines = db.OpenRecordset(
                QStringLiteral("SELECT * FROM ECR WHERE NOECR=? AND ") + state, platform::db::dbOpenDynaset,
                {transfer.noEcr});
            for (; !lines.Eof(); lines.MoveNext()) {
                lines.Edit();
                SetField(lines, QStringLiteral("PIECE"), label);
                UpdateRec(lines, true);
            }
            lines.Close();
            db.Execute(QStringLiteral("DELETE FROM VIREMENTS WHERE NOECR=? AND ") + state, {transfer.noEcr},
                       platform::db::dbFailOnError);
        }
        if (oneRemittance)
            WritePref(transferpref::NumeroReferenceVirement, QString::number(reference));
    });
}

} // namespace kvb
