/*
 * Works out what can be picked for a new line and which account number results. The kind decides
 * which CPT accounts are listed, through the condition built by AddLineAccountFilter;
 * AddLineMarkedAccount may then swap the last character of a picked account for a letter,
 * according to the reference template of its root. For an article, the suggested prefix comes from
 * the article table instead. Nothing is kept between calls.
 */
#include "fees/tariff/addlinechoice.h"

#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffvintage.h"
#include "fees/lineaccounts/treasurytemplate.h"
#include "fees/tariff/articlerows.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

// The length of an account number in the office's chart.
constexpr int addlineAccountLength = 8;

// An empty account stays empty; otherwise the length is kept, so "44220000" with N gives
// "4422000N".
QString addlineWithLastChar(const QString& account, QChar last)
{
    return account.isEmpty() ? account : account.chopped(1) + last;
}

} // namespace

bool AddLineKindShown(AddLineKind kind, int millesime)
{
    // The two fixed kinds also accept a negative millesime, while the proportional kind needs
    // exactly 0: at -1 the fixed kinds show, but neither the proportional nor the article kind
    // does.
    switch (kind) {
    case AddLineKind::EmolProportionnel:
        return millesime == 0;
    case AddLineKind::EmolFixeActe:
    case AddLineKind::EmolFixeFormalites:
        return millesime <= 0;
    case AddLineKind::Article:
        return millesime > 0;
    default:
        return true;
    }
}

QString AddLineKindCaption(AddLineKind kind, int millesime)
{
    static const char* const captions[] = {"Trésor",      "Débours",  "Emol. proportionnel", "Emol. fixe (acte)", "Emol. fixe (formalités)",
                                           "Honoraire", "Compte spécifique"};
    // Article has the value 7, past the seven captions (0 to 6), so it must leave before the array
    // is indexed. A millesime of 0 or less is named as 1.
    if (kind == AddLineKind::Article)
        return QStringLiteral("Article du ") + GetLibDecretSuivantMillesime(millesime > 0 ? millesime : 1, false);
    return QString::fromUtf8(captions[int(kind)]);
}

std::vector<AddLineAccount> SearchAddLineAccounts(AddLineKind kind, int articleCategory, const QString& text)
{
    const AccountFilter filter = AddLineAccountFilter(kind, articleCategory);
    // An article kind without an article (or of another category) offers no account.
    if (kind == AddLineKind::Article && filter.sql.isEmpty())
        return {};
    QList<platform::Variant> params = filter.params;
    QString sql = QStringLiteral("SELECT NCPT, LIB FROM CPT WHERE (CLASSE='' OR CLASSE IS NULL) AND TYPE=0 "
                                 "AND (CLOSAISIE=0 OR CLOSAISIE IS NULL) ") +
                  filter.sql;
    if (kind != AddLineKind::Article) {
        sql += QStringLiteral(" AND LIB LIKE ?");
        // Bound after the filter's own values because the placeholders are positional and the
        // filter comes first in the statement.
        params << QLatin1Char('*') + platform::LikeLiteral(text) + QLatin1Char('*');
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY NCPT"), platform::db::dbOpenSnapshot, params);
    std::vector<AddLineAccount> accounts;
    for (; !rs.Eof(); rs.MoveNext())
        accounts.push_back({TariffRowText(rs, "NCPT"), TariffRowText(rs, "LIB")});
    return accounts;
}

QString AddLineMarkedAccount(AddLineKind kind, const QString& account, QString& nature)
{
    if (kind == AddLineKind::Tresor && account.startsWith(QLatin1String("4422"))) {
        // N is tried before Y. With N, "44220000" becomes "4422000N" and nature is left alone;
        // with Y the number stays and nature changes.
        if (RefCanevasCptEndsWith(QStringLiteral("4422"), u'N'))
            return addlineWithLastChar(account, u'N');
        if (RefCanevasCptEndsWith(QStringLiteral("4422"), u'Y'))
            nature = QStringLiteral("HYPOTHEQUES");
        return account;
    }
    if (kind == AddLineKind::Tresor && (account.startsWith(QLatin1String("44211")) || account.startsWith(QLatin1String("44212")))) {
        // The template is looked up by the five-character root, so 44211 and 44212 can carry
        // different letters.
        const QString root = account.left(5);
        if (RefCanevasCptEndsWith(root, u'N'))
            return addlineWithLastChar(account, u'N');
        if (RefCanevasCptEndsWith(root, u'X'))
            return addlineWithLastChar(account, u'X');
        return account;
    }
    if (kind == AddLineKind::Debours && account.startsWith(QLatin1String("40112")) && RefCanevasCptEndsWith(QStringLiteral("40112"), u'N'))
        return addlineWithLastChar(account, u'N');
    return account;
}

bool IsAddLineMarkerAccount(const QString& account)
{
    return account.size() == addlineAccountLength && account.startsWith(u'4') && account.endsWith(u'N');
}

bool AddLineShowsLandRegistryHint(const QString& account)
{
    return account.startsWith(QLatin1String("4422")) && !account.endsWith(u'N') && !RefCanevasCptEndsWith(QStringLiteral("4422"), u'N');
}

QString AddLineArticleAccountPrefix(int millesime, qint32 numTaxeNot)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NOCPT FROM ") + PrefixeNomTableTarifSuivantMillesime(millesime) +
                                   QStringLiteral("ARTICLES WHERE NUMTAXENOT=?"),
                               platform::db::dbOpenSnapshot, {numTaxeNot});
    if (rs.Eof())
        return QString();
    QString prefix = TariffRowText(rs, "NOCPT");
    // Stops at the first non-zero character from the right: "70620100" gives "706201", keeping its
    // inner zero, and a number made of zeros gives an empty prefix.
    while (prefix.endsWith(u'0'))
        prefix.chop(1);
    return prefix;
}

} // namespace kvb
