#include "accounts/lookup/findtiersquery.h"

#include "platform/vb/strings/likesearch.h"

namespace kvb {

bool IsTiersDas2Code(const QString& text)
{
    return text == QLatin1String("*D2") || text == QLatin1String("*DC") || text == QLatin1String("*DH");
}

FindTiersQuery BuildFindTiersQuery(const QString& text, bool das2, int field, qint32 numCat)
{
    FindTiersQuery query;
    QStringList where;
    if (numCat > 0) {
        where.append(QStringLiteral("NUMCAT=?"));
        query.parameters.append(numCat);
    }
    const bool code = IsTiersDas2Code(text);
    if (!text.isEmpty() && !code) {
        // Containing the text; a leading "*" the user types is the same "anything before".
        const QString pattern = QStringLiteral("*") + platform::LikeSearchText(text) + QStringLiteral("*");
        if (field == FindTiersCode) {
            where.append(QStringLiteral("REF LIKE ?"));
            query.parameters.append(pattern);
        } else if (field == FindTiersName) {
            where.append(QStringLiteral("ADR1 LIKE ?"));
            query.parameters.append(pattern);
        } else {
            where.append(QStringLiteral("(REF LIKE ? OR ADR1 LIKE ?)"));
            query.parameters << pattern << pattern;
        }
    }
    if (das2 || code)
        where.append(QStringLiteral("D2=1"));
    query.sql = QStringLiteral("SELECT NUM, REF, ADR1, CP, LOC FROM TIERS");
    if (!where.isEmpty())
        query.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    query.sql += QStringLiteral(" ORDER BY REF");
    return query;
}

} // namespace kvb
