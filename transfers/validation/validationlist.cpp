#include "transfers/validation/validationlist.h"
#include "transfers/rowfields.h"

#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

const QString heldStates = QStringLiteral("(AVANCE=2 OR AVANCE=9 OR (AVANCE=0 AND (ETAT=4 OR ETAT=3)))");

bool seesPayroll()
{
    const int profile = CurrentUser().PROFIL;
    return profile == 1 || profile == 4 || profile == 99;
}

QString orderTail(int order)
{
    return order == 0 ? QStringLiteral(" BY RESPONSABLE,NOEDI,VIREMENTS.NUM") : QStringLiteral(" BY NOEDI,VIREMENTS.NUM");
}

QString withLimit(const QString& sql, qint32 limit)
{
    return limit == 0 ? sql : QString(sql).replace(QLatin1String("WHERE "), QStringLiteral("WHERE VIREMENTS.NUM<=%1 AND ").arg(limit));
}

} // namespace

QStringList ValidationOrders()
{
    return {QStringLiteral("Par responsable"), QStringLiteral("Par numéro")};
}

ValidationBatch GetSqlSuivantOrdre(int order, bool withCount)
{
    const QString head = QStringLiteral("SELECT * FROM VIREMENTS,CPT WHERE NUMCPT=CPT.NUM ")
                         + (seesPayroll() ? QString() : QStringLiteral(" AND (NOMAO NOT LIKE 'SALAIRE*' OR NOMAO IS NULL) "))
                         + QStringLiteral(" AND ") + heldStates
                         + QStringLiteral(" AND INDICE=1 AND (ETAT=0 OR ETAT=NULL OR ETAT=3 OR ETAT=4 OR ETAT=98 OR ETAT=99) "
                                          "AND (PIECE LIKE 'E*' OR PIECE LIKE 'M*') ")
                         + (order == 0 ? QStringLiteral("AND (ETAT<>-1 OR ETAT=NULL) ") : QString());
    ValidationBatch batch;
    batch.sql = head + (order == 0 ? QStringLiteral(" ORDER BY RESPONSABLE,VIREMENTS.NUM") : QStringLiteral(" ORDER BY NOEDI,VIREMENTS.NUM"));
    if (!withCount)
        return batch;
    platform::db::Recordset rows = MainDb().OpenRecordset(QString(head).replace(QLatin1String("SELECT * "), QLatin1String("SELECT VIREMENTS.NUM AS VNUM, TYPEKVB "))
                                                          + QStringLiteral(" ORDER BY VIREMENTS.NUM"));
    std::vector<std::pair<qint32, qint32>> walked; // NUM, TYPEKVB
    for (; !rows.Eof(); rows.MoveNext())
        walked.emplace_back(FieldLong(rows, "VNUM"), FieldLong(rows, "TYPEKVB"));
    if (walked.size() <= 100)
        return batch;
    std::size_t last = 100;
    while (last + 1 < walked.size() && walked[last].second != 0 && walked[last].second != 2 && walked[last].second != 4)
        ++last;
    batch.limit = walked[last].first;
    batch.sql = withLimit(batch.sql, batch.limit);
    batch.message = QStringLiteral("Il y a %1 virements en attente de validation. Un lot représentant les %2 premiers virements va "
                                   "s'afficher, les suivants apparaîtront lorsque ce lot aura été validé.")
                        .arg(walked.size())
                        .arg(last + 1);
    return batch;
}

FilteredQuery FilteredValidationSql(const ValidationFilters& f)
{
    FilteredQuery query;
    QString sql = QStringLiteral("SELECT * FROM VIREMENTS,CPT WHERE ")
                  + (seesPayroll() ? QString() : QStringLiteral(" (NOMAO NOT LIKE 'SALAIRE*' OR NOMAO IS NULL) AND ")) + u' ' + heldStates
                  + QStringLiteral(" AND ETAT<>-1 AND NUMCPT=CPT.NUM ");
    if (f.journal != 0) {
        sql += QStringLiteral("AND NUMJL=?");
        query.parameters << platform::Variant::Long(f.journal);
    }
    if (f.account != 0) {
        sql += QStringLiteral(" AND NUMCPT=?");
        query.parameters << platform::Variant::Long(f.account);
    }
    if (!f.beneficiary.isEmpty()) {
        sql += QStringLiteral(" AND BENEF LIKE ? AND PIECE NOT LIKE 'M*'");
        query.parameters << u'*' + platform::LikeLiteral(f.beneficiary) + u'*';
    }
    if (!f.notary.isEmpty()) {
        sql += QStringLiteral(" AND REFNOT=?");
        query.parameters << f.notary;
    }
    if (f.simplified)
        sql += QStringLiteral(" AND NOT (NOMAO='' OR NOMAO=NULL) ");
    query.sql = withLimit(sql + QStringLiteral(" ORDER ") + orderTail(f.order), f.limit);
    return query;
}

qint32 LinkedTransferForTick(qint32 num)
{
    platform::db::Database db = MainDb();
    platform::db::Recordset row = db.OpenRecordset(QStringLiteral("SELECT TYPEKVB, NUM4119, CLOTNUM4119 FROM VIREMENTS WHERE NUM=?"), 0, {num});
    if (row.Eof())
        return 0;
    const qint32 type = FieldLong(row, "TYPEKVB");
    const qint32 other = type == 1 ? 2 : type == 2 ? 1 : type == 4 ? 3 : type == 3 ? 4 : 0;
    if (other == 0)
        return 0;
    const qint32 key = FieldLong(row, type == 3 ? "CLOTNUM4119" : "NUM4119");
    platform::db::Recordset found = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM VIREMENTS WHERE TYPEKVB=? AND (NUM4119=? OR CLOTNUM4119=?) ORDER BY NUM DESC"), 0,
        {other, key, key});
    return found.Eof() ? 0 : FieldLong(found, "NUM");
}

void MarkPrevalid(qint32 noEdi, bool ticked)
{
    MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET PREVALID=? WHERE NOEDI=?"), {ticked ? 1 : 0, noEdi});
}

QString SeriesLimitWarning()
{
    return QStringLiteral("La validation en série ne peut pas porter sur plus de %1 opérations !").arg(SeriesMaximum);
}

QString SeriesButtonCaption(int ticked)
{
    return ticked > 1 ? QStringLiteral("Validation en série de %1 virements...").arg(ticked) : QStringLiteral("Validation en série...");
}

} // namespace kvb
