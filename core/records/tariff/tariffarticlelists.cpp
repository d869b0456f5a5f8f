#include "core/records/tariff/tariffarticlelists.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace kvb {

namespace {

struct TariffArticleLists {
    QSet<int> enterable;
    QSet<int> cappable;
    QSet<int> proportionalWithoutMinimum;
    QHash<int, QString> tab5;
};

std::optional<TariffArticleLists>& tariffarticlelistsCache()
{
    static std::optional<TariffArticleLists> lists;
    return lists;
}

bool tariffarticlelistsFlag(const platform::db::Recordset& rs, const char* field, int value)
{
    return platform::Val(platform::CStr(GetField(rs, QLatin1String(field)))) == value;
}

TariffArticleLists tariffarticlelistsLoad()
{
    TariffArticleLists lists;
    if (!TableExists(QStringLiteral("D2016_ARTICLES")))
        return lists;
    const QString propertySales = QStringLiteral("/54/55/56/57/58/59/60/61/62/63/64/65/66/67/68/");
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM D2016_ARTICLES"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int number = static_cast<int>(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMTAXENOT")))));
        if (tariffarticlelistsFlag(rs, "SAISISSABLE", 1))
            lists.enterable.insert(number);
        if (tariffarticlelistsFlag(rs, "ECRETABLE", 1))
            lists.cappable.insert(number);
        if (tariffarticlelistsFlag(rs, "MINIMUM", 0) && tariffarticlelistsFlag(rs, "PROPFIXEFORM", 1))
            lists.proportionalWithoutMinimum.insert(number);
        const QString tab5 = platform::CStr(GetField(rs, QStringLiteral("TAB5"))).trimmed();
        if (!lists.tab5.contains(number) && propertySales.contains(u'/' + tab5 + u'/'))
            lists.tab5.insert(number, tab5);
    }
    return lists;
}

const TariffArticleLists& tariffarticlelistsGet()
{
    std::optional<TariffArticleLists>& cache = tariffarticlelistsCache();
    if (!cache)
        cache = tariffarticlelistsLoad();
    return *cache;
}

} // namespace

bool IsArticleSaisissable(int article)
{
    return tariffarticlelistsGet().enterable.contains(article);
}

bool IsArticleEcretable(int article)
{
    return tariffarticlelistsGet().cappable.contains(article);
}

bool IsArticlePropSansMinimum(int article)
{
    return tariffarticlelistsGet().proportionalWithoutMinimum.contains(article);
}

bool GetArticleTab5(int article, QString& tab5)
{
    const auto found = tariffarticlelistsGet().tab5.constFind(article);
    tab5 = found == tariffarticlelistsGet().tab5.constEnd() ? QString() : *found;
    return found != tariffarticlelistsGet().tab5.constEnd();
}

void DropArticleLists()
{
    tariffarticlelistsCache().reset();
}

} // namespace kvb
