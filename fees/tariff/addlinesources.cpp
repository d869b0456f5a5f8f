/*
 * Builds the SQL condition that ties each kind of line to its accounts, and runs the searches for
 * formality and history lines. AddLineAccountFilter is the shared piece: it returns SQL text with
 * its bound values, which a caller places in its own statement and extends with further parameters
 * in the same order. Formality lines are read from VARFORM and can then be narrowed in memory,
 * whereas the history search queries LIGNES_TAXE and drops repeats while reading.
 */
#include "fees/tariff/addlinesources.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "fees/tariff/articlerows.h"
#include "fees/tariff/tariffvariableedit.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QSet>

namespace kvb {

namespace {

// "*** Compte 'Impôt sur plus value'": the treasury account the add-line dialog leaves out.
constexpr Pref addlinePrefCapitalGains = Pref(209);
// "Incompatibilités jl70 décret du 26/02/2016".
constexpr Pref addlinePrefRefused2016 = Pref(422);

QString addlineFoldE(QString text)
{
    // The three codes are the capitals É, È and Ê; a lower-case é stays as it is.
    for (const QChar accented : {QChar(0xC9), QChar(0xC8), QChar(0xCA)})
        text.replace(accented, QLatin1Char('E'));
    return text;
}

QString addlineArticleFilter(int category)
{
    // Category 1 takes "70620100" but not "70620500"; category 3 takes "70612000" but not
    // "70612900". Another category gives an empty text, which SearchAddLineAccounts reads as no
    // account at all.
    switch (category) {
    case 1:
        return QStringLiteral("AND (NCPT LIKE '7062*' AND NOT NCPT LIKE '706205*' AND NOT NCPT LIKE '706206*' AND NOT NCPT LIKE '7062019*')");
    case 2:
        return QStringLiteral("AND (NCPT LIKE '70611*')");
    case 3:
        return QStringLiteral("AND (NCPT LIKE '70612*' AND NCPT NOT LIKE '706129*')");
    default:
        return QString();
    }
}

} // namespace

AccountFilter AddLineAccountFilter(AddLineKind kind, int articleCategory, const QString& field)
{
    AccountFilter filter;
    switch (kind) {
    case AddLineKind::Tresor:
        filter = {QStringLiteral("AND (NCPT LIKE '442*' AND NCPT<>?)"), {ReadPref(addlinePrefCapitalGains)}};
        break;
    case AddLineKind::Debours:
        filter.sql = QStringLiteral("AND ( (NCPT LIKE '708*' OR (NCPT LIKE '40112*' AND NCPT<>'40112750')) AND NOT (NCPT LIKE '70851*' OR "
                                    "NCPT LIKE '70852*'))");
        break;
    case AddLineKind::EmolProportionnel:
        filter.sql = QStringLiteral("AND (NCPT LIKE '7062*')");
        break;
    case AddLineKind::EmolFixeActe:
        filter.sql = QStringLiteral("AND (NCPT LIKE '70611*')");
        break;
    case AddLineKind::EmolFixeFormalites:
        // Without a wildcard, LIKE accepts this one account number.
        filter.sql = QStringLiteral("AND (NCPT LIKE '70612000')");
        break;
    case AddLineKind::Honoraire:
        filter.sql = QStringLiteral("AND (NCPT LIKE '7064*')");
        break;
    case AddLineKind::CompteSpecifique:
        filter.sql = QStringLiteral("AND (NCPT LIKE '999999*')");
        break;
    case AddLineKind::Article:
        filter.sql = addlineArticleFilter(articleCategory);
        break;
    }
    // The conditions are written with NCPT and renamed here in one pass, so a new condition must
    // use that name: with field "CPT", "NCPT LIKE '7064*'" becomes "CPT LIKE '7064*'".
    filter.sql.replace(QLatin1String("NCPT"), field);
    return filter;
}

std::vector<AddLineRow> ReadAddLineFormalities()
{
    std::vector<AddLineRow> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TARIF, LIB FROM VARFORM ORDER BY NUMTALVO,LIB"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        AddLineRow row{QStringLiteral("70612000"), TariffRowText(rs, "LIB"), TariffRowText(rs, "TARIF")};
        LatestTariffValue(row.tarif, row.prix);
        rows.push_back(row);
    }
    return rows;
}

std::vector<AddLineRow> FilterAddLineFormalities(const std::vector<AddLineRow>& rows, const QString& text)
{
    const QString wanted = addlineFoldE(text);
    std::vector<AddLineRow> kept;
    for (const AddLineRow& row : rows) {
        if (addlineFoldE(row.nature).contains(wanted))
            kept.push_back(row);
    }
    return kept;
}

std::vector<AddLineRow> SearchAddLineHistory(AddLineKind kind, const QString& text)
{
    std::vector<AddLineRow> rows;
    if (text.trimmed().isEmpty())
        return rows;
    const AccountFilter filter = AddLineAccountFilter(kind, 0, QStringLiteral("CPT"));
    // An accounting date of 15 March gives 15 March of the year before, and lines of that day are
    // still included.
    const platform::Variant from = platform::DateAdd(QStringLiteral("m"), -12, platform::CDate(ReadPref(Pref::DateComptable)));
    QList<platform::Variant> params = filter.params;
    // Order matters: the filter's value if it has one, then the text, then the date, as the "?"
    // stand in the statement.
    params << QLatin1Char('*') + platform::LikeLiteral(text) + QLatin1Char('*') << from;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CPT,STAT,LIB,SERIE,PRIX,DATEKVB FROM LIGNES_TAXE WHERE NUMFAC<>'' ") + filter.sql +
            QStringLiteral(" AND NUMFAC<>'F00000' AND (PRIX<>'' OR SERIE<>'') AND LIB LIKE ? AND DATEKVB>=? "
                           "GROUP BY DATEKVB,CPT,LIB,STAT,SERIE,PRIX ORDER BY DATEKVB DESC,LIB,CPT,STAT,SERIE,PRIX"),
        platform::db::dbOpenSnapshot, params);
    // GROUP BY includes the date, so a line invoiced on two days comes back twice. The set drops
    // the second one, and the descending date order makes the newest the one kept.
    QSet<QString> listed;
    for (; !rs.Eof(); rs.MoveNext()) {
        AddLineRow row{TariffRowText(rs, "CPT"), TariffRowText(rs, "LIB"), TariffRowText(rs, "STAT"), TariffRowText(rs, "SERIE"),
                       TariffRowText(rs, "PRIX")};
        // The separator keeps the cells apart, so "12" next to "3" does not equal "1" next to
        // "23". The date is left out of the key, and blanks are removed from the key alone, not
        // from the row shown.
        QString key = QStringList{row.account, row.nature, row.tarif, row.serie, row.prix}.join(QChar(1));
        key.remove(QLatin1Char(' '));
        if (listed.contains(key))
            continue;
        listed.insert(key);
        row.date = platform::Format(rs.Value(u"DATEKVB"), QStringLiteral("DD/MM/YYYY"));
        rows.push_back(row);
    }
    return rows;
}

bool IsAccountIncompatible2016(const QString& account)
{
    for (const QString& prefix : ReadPref(addlinePrefRefused2016).split(QLatin1Char('/'))) {
        // An empty prefix would match any account, so reading must stop here: with "706/708//44",
        // 44 is never tested, and an empty parameter refuses nothing.
        if (prefix.isEmpty())
            break;
        if (account.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace kvb
