#include "archives/lookup/archfindquery.h"

#include "platform/vb/strings/strings.h"

namespace kvb {

FindCptQuery BuildArchFindQuery(const QString& typed, int combo, const QString& lClasse)
{
    const QString text = typed.trimmed();
    FindCptQuery query;
    if (text.isEmpty())
        return query;
    QStringList terms;
    switch (ClassifyFindCptText(text, combo)) {
    case FindCptTextKind::Title: {
        const QString field = combo == 1 ? QStringLiteral("AFF") : QStringLiteral("LIB");
        const QString prefix = combo == 1 ? QStringLiteral("*") : QString();
        terms << field + QStringLiteral(" LIKE ?");
        query.parameters << prefix + TitleLikePattern(text) + u'*';
        if (lClasse.isEmpty()) {
            terms << QStringLiteral("(CLASSE<>'' AND CLASSE IS NOT NULL)");
        } else {
            terms << QStringLiteral("CLASSE=?");
            query.parameters << lClasse;
        }
        query.order = field + QStringLiteral(",CLASSE,DERNMVT");
        break;
    }
    case FindCptTextKind::ClassNumber: {
        const QString classe = text.left(4);
        QString rest = text.mid(5);
        if (FindCptRestNumber(rest)) {
            terms << QStringLiteral("NCPT=?");
            query.parameters << FindCptSixDigitNumber(rest);
        } else {
            terms << QStringLiteral("LIB LIKE ?");
            query.parameters << TitleLikePattern(rest.trimmed()) + u'*';
        }
        if (classe.startsWith(QLatin1String("41"))) {
            terms << QStringLiteral("CLASSE LIKE '41*'");
        } else {
            terms << QStringLiteral("CLASSE=?");
            query.parameters << classe;
        }
        query.order = QStringLiteral("LIB,CLASSE,DERNMVT");
        break;
    }
    case FindCptTextKind::Number:
        // As the current year's search: a bare number names a general account.
        terms << QStringLiteral("(CLASSE IS NULL OR CLASSE='')") << QStringLiteral("NCPT LIKE ?");
        query.parameters << platform::LikeLiteral(text) + u'*';
        query.order = QStringLiteral("NCPT,DERNMVT");
        break;
    }
    query.where = terms.join(QStringLiteral(" AND "));
    query.caption = FindCptCaption(combo, text);
    return query;
}

} // namespace kvb
