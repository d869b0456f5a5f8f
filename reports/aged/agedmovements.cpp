#include "reports/aged/agedmovements.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/daoconstants.h"
#include "reports/aged/agedcriterion.h"

#include <vector>

namespace kvb {

namespace {

const QString agedmovementsInterest = QStringLiteral("414200");

bool agedmovementsHasJournal(platform::db::Database db, const QString& scopeWhere,
                             const QList<platform::Variant>& scopeValues)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE TYPE=2 AND (") + scopeWhere
                                                      + u')',
                                                  platform::db::dbOpenSnapshot, scopeValues);
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

} // namespace

// The last line of each key's last entry number: the grouped maximum of NOECR joined back to its
// lines, the highest line number first.
AgedLastMovements::Lasts AgedLastMovements::read(platform::db::Database db, const QString& key, const QString& condition,
                                                 const QList<platform::Variant>& values)
{
    const QString sql = QStringLiteral("SELECT ") + key + QStringLiteral(" AS K, ECR.DATE, ECR.LIBELLE FROM ECR INNER JOIN (SELECT ")
                        + key + QStringLiteral(" AS LK, MAX(ECR.NOECR) AS LN FROM ECR WHERE ") + condition
                        + QStringLiteral(" GROUP BY ") + key + QStringLiteral(") AS L ON (") + key
                        + QStringLiteral("=L.LK AND ECR.NOECR=L.LN) WHERE ") + condition + QStringLiteral(" ORDER BY ") + key
                        + QStringLiteral(", ECR.NUM DESC");
    Lasts lasts;
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, values + values);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 k = qint32(RowNumber(rs, "K"));
        if (!lasts.contains(k))
            lasts.insert(k, {RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
    return lasts;
}

AgedLastMovements::AgedLastMovements(platform::db::Database db, const ReportPeriod& period, bool ignoreInterest,
                                     const QString& scopeWhere, const QList<platform::Variant>& scopeValues)
{
    const QString posted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL) AND (ECR.DEV IS NULL OR (ECR.DEV<>2 AND ECR.DEV<>3))");
    const QString noInterest = QStringLiteral(" AND (ECR.LIBELLE IS NULL OR InStr(ECR.LIBELLE,'") + agedmovementsInterest
                               + QStringLiteral("')=0)");
    struct Kind {
        QString key;
        QString condition;
        QList<platform::Variant> values;
        QHash<qint32, QDate>* dates;
    };
    // A collective account's own lines count even at zero, as in its entry list.
    Kind accounts{QStringLiteral("ECR.NUMCPT"),
                  posted + QStringLiteral(" AND (ECR.MT<>0 OR ECR.NUMCPT IN (SELECT NUM FROM CPT WHERE TYPE=1))"),
                  {}, &accounts_};
    if (!scopeWhere.isEmpty()) {
        accounts.condition += QStringLiteral(" AND ECR.NUMCPT IN (SELECT NUM FROM CPT WHERE ") + scopeWhere + u')';
        accounts.values = scopeValues;
    }
    Kind journals{QStringLiteral("ECR.NUMJRL"), posted + QStringLiteral(" AND ECR.NOECR>0"), {}, &journals_};
    std::vector<Kind*> kinds{&accounts};
    // A class holds no journal: its balance spares itself the reading of every journal's lines.
    if (scopeWhere.isEmpty() || agedmovementsHasJournal(db, scopeWhere, scopeValues))
        kinds.push_back(&journals);
    for (Kind* kind : kinds) {
        kind->condition += period.Condition(kind->values);
        const Lasts lasts = read(db, kind->key, kind->condition, kind->values);
        const Lasts others = ignoreInterest ? read(db, kind->key, kind->condition + noInterest, kind->values) : Lasts();
        for (auto it = lasts.cbegin(); it != lasts.cend(); ++it) {
            const Last& last = it.value();
            QDate date = AgedMovementDate(last.label, last.date);
            // An interest line ages the account from the last line before the interest run;
            // an account of interest lines only keeps its last line's date.
            if (ignoreInterest && last.label.contains(agedmovementsInterest))
                date = others.contains(it.key()) ? others.value(it.key()).date : last.date;
            kind->dates->insert(it.key(), date);
        }
    }
}

QDate AgedLastMovements::Of(const ReportAccount& account) const
{
    if (account.type == CptType::Journal)
        return journals_.value(account.jl.toInt());
    return accounts_.value(account.num);
}

} // namespace kvb
