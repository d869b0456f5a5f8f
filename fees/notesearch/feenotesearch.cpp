#include "fees/notesearch/feenotesearch.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "platform/vb/strings/likesearch.h"

namespace kvb {
namespace {

const QString kSelect = QStringLiteral("SELECT * FROM CPT,TAXE WHERE NUMKVB=CPT.NUM AND ");

// "4110-123", "4110 123", "4110/123": a class of four digits, then the account or a name.
bool feenotesearchIsClassForm(const QString& text)
{
    if (text.size() <= 4 || !QStringLiteral("- /").contains(text.at(4)))
        return false;
    const double cls = platform::Val(text.left(4));
    return cls >= 1000 && cls <= 9999;
}

FeeNoteSearchQuery feenotesearchClass(const QString& text)
{
    FeeNoteSearchQuery query;
    const QString cls = text.left(4);
    query.searched = text.mid(5);
    const double number = platform::Val(query.searched);
    if (number > 0) {
        query.sql = kSelect + QStringLiteral("CLASSE=? AND NCPT=? ORDER BY LIB,NTAXE");
        query.parameters = {cls, QString::number(number, 'g', 15)};
    } else {
        query.sql = kSelect + QStringLiteral("CLASSE=? AND LIB LIKE ? ORDER BY LIB,NTAXE");
        query.parameters = {cls, platform::LikeLiteral(query.searched) + u'*'};
    }
    return query;
}

} // namespace

FeeNoteSearchQuery FeeNoteSearchFor(const QString& text, int kind)
{
    FeeNoteSearchQuery query;
    if (text.isEmpty())
        return query;
    if (kind == 0 && (platform::Val(text) > 0 || text.startsWith(u"00/"))) {
        if (feenotesearchIsClassForm(text))
            return feenotesearchClass(text);
        query.searched = text;
        query.sql = kSelect + QStringLiteral("(NTAXE LIKE ? OR NTAXE LIKE ?) ORDER BY NCPT,NTAXE");
        query.parameters = {platform::LikeLiteral(text) + u'*', ReadPref(Pref::DateComptable).right(2) + u'/' + platform::LikeLiteral(text) + u'*'};
        return query;
    }
    query.kind = kind;
    query.searched = kind == 1 ? u'*' + text : text;
    const QString field = kind == 1 ? QStringLiteral("OBJET") : QStringLiteral("LIB");
    query.sql = kSelect + QStringLiteral("CLASSE<>'' AND ") + field + QStringLiteral(" LIKE ? ORDER BY LIB,NTAXE");
    query.parameters = {(kind == 1 ? QStringLiteral("*") : QString()) + platform::LikeSearchText(text) + u'*'};
    return query;
}

FeeNoteSearchResult RunFeeNoteSearch(const FeeNoteSearchQuery& query)
{
    FeeNoteSearchResult result;
    result.rows = MainDb().OpenRecordset(query.sql, platform::db::dbOpenDynaset, query.parameters);
    if (result.rows.Eof()) {
        result.caption = QStringLiteral("Aucune taxe trouvée...");
        return result;
    }
    result.empty = false;
    for (; !result.rows.Eof(); result.rows.MoveNext())
        result.total += result.rows.Value(u"TOTAL").number();
    result.rows.MoveFirst();
    const QString total = FormatNum(result.total, AmountFormat());
    const QChar quote(u'"');
    if (query.kind == 1)
        result.caption = QStringLiteral("Taxe(s) dont l'objet contient ") + quote + query.searched + quote;
    else if (query.searched.startsWith(u'*'))
        result.caption = QStringLiteral("Taxe(s) contenant ") + quote + query.searched.mid(1).trimmed() + quote;
    else
        result.caption = QStringLiteral("Taxe(s) commençant par ") + quote + query.searched + quote;
    result.caption += QStringLiteral(" - Total : ") + total;
    return result;
}

} // namespace kvb
