#include "core/records/tariff/tariffarticles.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffmemo.h"
#include "core/records/tariff/tariffvariables.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

const QString kTariffArticleToken = QStringLiteral("NUMTAXENOT_");

// The tariff row of an article of the tables of prefix, "" when the article or its value is missing.
QString tariffarticlesRead(const QString& prefix, const QString& number)
{
    platform::db::Recordset article = MainDb().OpenRecordset(
        QStringLiteral("SELECT ARTICLE FROM %1_ARTICLES WHERE NUMTAXENOT=?").arg(prefix), platform::db::dbOpenSnapshot,
        {platform::Val(number)});
    if (article.Eof())
        return QString();
    platform::db::Recordset tariff = MainDb().OpenRecordset(
        QStringLiteral("SELECT VALVAR, MODTAUX, MODFIXE FROM %1_TARIF WHERE ARTICLE=?").arg(prefix), platform::db::dbOpenSnapshot,
        {platform::CStr(GetField(article, QStringLiteral("ARTICLE")))});
    if (tariff.Eof())
        return QString();
    QString value = platform::CStr(GetField(tariff, QStringLiteral("VALVAR")));
    const QString rate = platform::CStr(GetField(tariff, QStringLiteral("MODTAUX")));
    const QString fixed = platform::CStr(GetField(tariff, QStringLiteral("MODFIXE")));
    if (!rate.isEmpty())
        value += QStringLiteral("#MODTAUX") + rate;
    if (!fixed.isEmpty())
        value += QStringLiteral("#MODFIXE") + fixed;
    return value;
}

QString tariffarticlesValue(const QString& prefix, const QString& number)
{
    static TariffMemo<QString> memo;
    return memo.Get(prefix + u'#' + number, [&prefix, &number] { return tariffarticlesRead(prefix, number); });
}

// Only the tariffs' own prefixes are read (the name is pasted into the statement), and a tariff
// file never brought into the database has no article to give.
bool tariffarticlesHasTables(const QString& prefix)
{
    if (prefix != u"D2016" && prefix != u"D2020")
        return false;
    static TariffMemo<bool> memo;
    return memo.Get(prefix, [&prefix] {
        return TableExists(prefix + QStringLiteral("_ARTICLES")) && TableExists(prefix + QStringLiteral("_TARIF"));
    });
}

TariffArticleKind tariffarticlesKind(const QString& prefix, int article)
{
    TariffArticleKind kind;
    if (!tariffarticlesHasTables(prefix))
        return kind;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM %1_ARTICLES WHERE NUMTAXENOT=?").arg(prefix), platform::db::dbOpenSnapshot, {article});
    if (rs.Eof())
        return kind;
    const auto number = [&rs](const char* field) { return platform::Val(platform::CStr(GetField(rs, QLatin1String(field)))); };
    kind.found = true;
    kind.kind = static_cast<int>(number("PROPFIXEFORM"));
    kind.cappable = number("ECRETABLE") == 1;
    kind.minimum = number("MINIMUM") == 1;
    return kind;
}

} // namespace

QString PrefixeNomTableTarifSuivantMillesime(int millesime)
{
    if (millesime == 1)
        return QStringLiteral("D2016_");
    if (millesime == 2)
        return QStringLiteral("D2020_");
    platform::Raise(platform::err::InvalidProcedureCall, QStringLiteral("PrefixeNomTableTarifSuivantMillesime : millesime non valide"));
}

QString GetPrefixeRemiseSuivantMillesime(int millesime)
{
    if (millesime == 1)
        return QString();
    if (millesime == 2)
        return QStringLiteral("D2020_");
    platform::Raise(platform::err::InvalidProcedureCall, QStringLiteral("GetPrefixeRemiseSuivantMillesime : millesime non valide"));
}

QString ResolveTaxeVar(const QString& name, const QString& date)
{
    if (!name.startsWith(kTariffArticleToken))
        return ResolveTariffVariable(name, date);
    const QString token = name.mid(kTariffArticleToken.size());
    const qsizetype hash = token.indexOf(u'#');
    const QString prefix = token.left(hash).toUpper();
    if (hash < 0 || !tariffarticlesHasTables(prefix))
        return QString();
    return tariffarticlesValue(prefix, token.mid(hash + 1));
}

bool IsArticleBareme(int article)
{
    if (!tariffarticlesHasTables(QStringLiteral("D2016")))
        return false;
    const QString value = tariffarticlesValue(QStringLiteral("D2016"), QString::number(article)).section(u'#', 0, 0);
    return value == u"S;25;" || value == u"S;50;" || value == u"S;100;" || value.contains(u'|');
}

QString GetArticleTarifLib(int article, int millesime, const QString& deedDate)
{
    // The 1978 decree has no article tables: its notes carry no article.
    if (article <= 0 || millesime == 0 || IsArticleSaisissable(article))
        return QString();
    const QString value = ResolveTaxeVar(TariffArticleToken(millesime, article), deedDate);
    if (value.contains(u"S;") || value.contains(u'|'))
        return QStringLiteral("(selon barême)");
    return value;
}

QString TariffArticleToken(int millesime, int article)
{
    return kTariffArticleToken + PrefixeNomTableTarifSuivantMillesime(millesime).chopped(1) + u'#' + QString::number(article);
}

TariffArticleKind ReadTariffArticleKind(int millesime, int article)
{
    const QString prefix = PrefixeNomTableTarifSuivantMillesime(millesime).chopped(1);
    static TariffMemo<TariffArticleKind> memo;
    return memo.Get(prefix + u'#' + QString::number(article), [&prefix, article] { return tariffarticlesKind(prefix, article); });
}

QString GetArt444ExtraFilter()
{
    return QString();
}

} // namespace kvb
