#include "closing/purges/ifupurges.h"

#include "core/files/progress/scopedprogress.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void PurgeIfuHistory(ScopedProgress& progress, const QDate& closing, const QDate& reopening, qint32 levyAccount)
{
    progress.SetText(QStringLiteral("Supression de l'historique IFU... "));
    const QDate month(closing.year(), closing.month(), 1);
    platform::db::Recordset transfer = MainDb().OpenRecordset(QStringLiteral("SELECT MT FROM IFU_VRT WHERE [DATE]=?"),
                                                              platform::db::dbOpenSnapshot, {month});
    const bool found = !transfer.Eof();
    const double paid = found ? platform::CDbl(GetField(transfer, QStringLiteral("MT"))) : 0.0;
    transfer.Close();
    if (found && levyAccount > 0) {
        const double total = RoundMtFormat(
            paid
                + MainDbNumber(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE NUMCPT=? AND (LIBELLE LIKE ? OR LIBELLE LIKE ?)"),
                         {levyAccount, QStringLiteral("*RCM") + closing.toString(QStringLiteral("yyyyMM")) + QStringLiteral("/*"),
                          QStringLiteral("2777/") + closing.toString(QStringLiteral("MMyy")) + QStringLiteral("/*")}),
            0);
        MainDb().Execute(QStringLiteral("DELETE * FROM IFU_VRT WHERE [DATE]<?"),
                         {total > 0 ? QDate(closing.year(), 12, 1) : reopening}, platform::db::dbFailOnError);
    }
    MainDb().Execute(QStringLiteral("DELETE * FROM IFU_IMPOT"), platform::db::dbFailOnError);
}

void PurgeUnusedIfuBeneficiaries(ScopedProgress& progress)
{
    // One statement finds the unused beneficiaries and deletes them.
    progress.SetText(QStringLiteral("Parcours des bénéficiaires IFU..."));
    progress.SetText(QStringLiteral("Supression des bénéficiaires IFU inutiles... "));
    MainDb().Execute(QStringLiteral("DELETE * FROM INTERV WHERE IFU_BENEF=1 AND NUM NOT IN (SELECT NUMINTERV FROM "
                                    "CPTINTERV WHERE NUMINTERV IS NOT NULL AND NUMCPT IN (SELECT NUM FROM CPT))"),
                     platform::db::dbFailOnError);
}

} // namespace kvb
