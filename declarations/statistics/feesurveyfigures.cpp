#include "declarations/statistics/feesurveyfigures.h"

#include "core/amounts/amounts.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString feesurveyText(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

std::optional<QString> feesurveyOptional(const platform::Variant& value)
{
    if (value.isNull())
        return std::nullopt;
    return platform::CStr(value);
}

QDate feesurveyDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()) : QDate();
}

double feesurveyNumber(const platform::Variant& value)
{
    return value.isNull() ? 0.0 : platform::CDbl(value);
}

// The joins and the period of every read of fee lines; the proportional reads add their account
// and amount conditions.
const QString feesurveyFrom = QStringLiteral(
    " FROM LIGNES_TAXE, TAXE, CPT, D2016_ARTICLES WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND TAXE.NUMKVB=CPT.NUM "
    "AND D2016_ARTICLES.NUMTAXENOT=VAL(LIGNES_TAXE.SERIE) AND LIGNES_TAXE.DATEKVB>=? AND LIGNES_TAXE.DATEKVB<=?");
const QString feesurveyProportional = QStringLiteral(" AND LIGNES_TAXE.CPT LIKE '7062*' AND LIGNES_TAXE.MT<>0");

} // namespace

FeeSurveyPeriod FeeSurveyPeriodOf(const QString& accountingDate, int quarters)
{
    const QDate from(accountingDate.trimmed().right(4).toInt(), 1, 1);
    return {from, from.addMonths(3 * quarters).addDays(-1)};
}

void FeeSurveyCell::add(double base, double amount)
{
    capital += base;
    emoluments += amount;
    taxations += amount > 0 ? 1 : -1;
}

void FeeSurveyCell::add(const FeeSurveyCell& other)
{
    capital += other.capital;
    emoluments += other.emoluments;
    taxations += other.taxations;
}

FeeSurveyCell FeeSurveyCell::minus(const FeeSurveyCell& other) const
{
    return {capital - other.capital, emoluments - other.emoluments, taxations - other.taxations};
}

bool FeeSurveyCategory::holds(int tab5) const
{
    for (const auto& [low, high] : tab5Ranges) {
        if (tab5 >= low && tab5 <= high)
            return true;
    }
    return false;
}

QString FeeSurveyCategory::sqlCondition() const
{
    if (tab5Ranges.empty())
        return QString();
    QStringList parts;
    for (const auto& [low, high] : tab5Ranges)
        parts << (low == high ? QStringLiteral("VAL(TAB5)=%1").arg(low)
                              : QStringLiteral("(VAL(TAB5)>=%1 AND VAL(TAB5)<=%2)").arg(low).arg(high));
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

const std::array<FeeSurveyCategory, 15>& FeeSurveyCategories()
{
    static const std::array<FeeSurveyCategory, 15> categories = {{
        {1, QStringLiteral("Ventes tarif n° 54 à n° 68 (ex n° 92)"), QStringLiteral("VENTES"), {{54, 68}}},
        {2, QString(), QStringLiteral("NEGOCIATIONIMMOB"), {}},
        {3, QStringLiteral("Prêts n° 137 (ex n° 68)"), QStringLiteral("PRETSTARIF68"), {{137, 137}}},
        {4, QStringLiteral("Prêts n° 138 (ex n° 69)"), QStringLiteral("PRETSTARIF69"), {{138, 138}}},
        {5, QStringLiteral("Crédit-bail tarif n°113 à n° 117 (ex n° 30)"), QStringLiteral("CREDITBAIL"), {{113, 117}}},
        {6, QStringLiteral("Bail à construction n° 78 et n° 82 (ex n° 10 (1) à const.)"), QStringLiteral("BAILCONSTRUCTION"),
         {{78, 78}, {82, 82}}},
        {7, QStringLiteral("Autres baux n° 70 à n° 86 hors 78 et 82 (ex reste du n° 10)"), QStringLiteral("AUTRESBAUX"),
         {{70, 77}, {79, 81}, {83, 86}}},
        {8, QStringLiteral("Donations + part. anticipés n°16 à 23 (ex n° 43 et n° 64)"),
         QStringLiteral("DONATIONSETPARTANTICIPES"), {{16, 23}}},
        {9, QStringLiteral("Attestations immobilières n° 1 (ex n° 8)"), QStringLiteral("ATTESTATIONSIMMOB"), {{1, 1}}},
        {10, QString(), QStringLiteral("OUVTESTAMENTSDONATIONEPOUX"), {}},
        {11, QStringLiteral("Déclarations succession n°8 (ex n°36)"), QStringLiteral("DECLSUCCESSION"), {{8, 8}}},
        {12, QStringLiteral("Partages n° 42, et n° 100 à 103 (ex n° 63)"), QStringLiteral("PARTAGES"), {{42, 42}, {100, 103}}},
        {13, QStringLiteral("Total ventilés"), QStringLiteral("TOTALVENTILES"), {}},
        {14, QStringLiteral("Autres proportionnels"), QStringLiteral("AUTRESPROPORTIONNELS"), {}},
        {15, QStringLiteral("Total proportionnels"), QStringLiteral("TOTALPROPORTIONNEL"), {}},
    }};
    return categories;
}

std::vector<int> FeeSurveyListedRows()
{
    return {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14};
}

int FeeSurveyRowOf(int tab5)
{
    for (const FeeSurveyCategory& category : FeeSurveyCategories()) {
        if (category.row <= 12 && category.holds(tab5))
            return category.row;
    }
    return 14;
}

QString FeeSurveyLinesSql(const QString& extra)
{
    return QStringLiteral("SELECT LIGNES_TAXE.NUM AS LNUM, D2016_ARTICLES.TAB5 AS TAB5, LIGNES_TAXE.CPT AS LCPT, "
                          "LIGNES_TAXE.QTBASE AS QTBASE, LIGNES_TAXE.MT AS LMT, LIGNES_TAXE.DATEKVB AS DATEKVB, "
                          "LIGNES_TAXE.NUMFAC AS NUMFAC, LIGNES_TAXE.SERIE AS SERIE, LIGNES_TAXE.PRIX AS PRIX, "
                          "LIGNES_TAXE.STAT AS STAT, LIGNES_TAXE.[TYPE] AS LTYPE, LIGNES_TAXE.NEGO AS NEGO, "
                          "LIGNES_TAXE.NEUF AS NEUF, TAXE.NTAXE AS NTAXE, TAXE.OBJET AS OBJET, TAXE.CANEVAS AS CANEVAS, "
                          "TAXE.[DATE] AS TDATE, CPT.LIB AS CLIB, CPT.CLASSE AS CLASSE, CPT.NCPT AS NCPT, CPT.AFF AS AFF") +
           feesurveyFrom + feesurveyProportional + extra + QStringLiteral(" ORDER BY LIGNES_TAXE.DATEKVB, LIGNES_TAXE.NUM");
}

std::vector<FeeSurveyLine> ReadFeeSurveyLines(const FeeSurveyPeriod& period, platform::db::Database db)
{
    std::vector<FeeSurveyLine> lines;
    platform::db::Recordset rs =
        db.OpenRecordset(FeeSurveyLinesSql(QString()), platform::db::dbOpenSnapshot, {period.from, period.to});
    for (; !rs.Eof(); rs.MoveNext()) {
        FeeSurveyLine line;
        line.num = qint32(feesurveyNumber(rs.Value(u"LNUM")));
        line.tab5 = int(platform::Val(feesurveyText(rs.Value(u"TAB5"))));
        line.account = feesurveyText(rs.Value(u"LCPT"));
        line.base = ParseMt(feesurveyText(rs.Value(u"QTBASE")));
        line.amount = feesurveyNumber(rs.Value(u"LMT"));
        line.date = feesurveyDate(rs.Value(u"DATEKVB"));
        line.invoice = feesurveyText(rs.Value(u"NUMFAC"));
        line.serie = feesurveyText(rs.Value(u"SERIE"));
        line.price = feesurveyText(rs.Value(u"PRIX"));
        line.stat = feesurveyText(rs.Value(u"STAT"));
        line.type = feesurveyOptional(rs.Value(u"LTYPE"));
        line.nego = feesurveyOptional(rs.Value(u"NEGO"));
        line.neuf = feesurveyOptional(rs.Value(u"NEUF"));
        line.noteNumber = feesurveyText(rs.Value(u"NTAXE"));
        line.noteObject = feesurveyText(rs.Value(u"OBJET"));
        line.canevas = feesurveyText(rs.Value(u"CANEVAS"));
        line.noteDate = feesurveyDate(rs.Value(u"TDATE"));
        line.clientName = feesurveyText(rs.Value(u"CLIB"));
        line.clientCode = GetCptCode(rs);
        line.clientFolder = feesurveyText(rs.Value(u"AFF"));
        lines.push_back(std::move(line));
    }
    rs.Close();
    return lines;
}

std::vector<std::pair<QString, double>> ReadFeeSurveyIncome(const FeeSurveyPeriod& period, platform::db::Database db)
{
    std::vector<std::pair<QString, double>> income;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NCPT, SUM(ECR.MT) AS TOT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='' "
                       "AND ECR.[DATE]>=? AND ECR.[DATE]<=? AND NCPT LIKE '706*' GROUP BY NCPT"),
        platform::db::dbOpenSnapshot, {period.from, period.to});
    for (; !rs.Eof(); rs.MoveNext())
        income.emplace_back(feesurveyText(rs.Value(u"NCPT")), feesurveyNumber(rs.Value(u"TOT")));
    rs.Close();
    return income;
}

double FeeSurveyIncomeOf(const std::vector<std::pair<QString, double>>& income, const QString& root)
{
    double total = 0;
    for (const auto& [account, amount] : income)
        total += account.startsWith(root) ? amount : 0;
    return total;
}

FeeSurveyDenominators ReadFeeSurveyDenominators(const FeeSurveyPeriod& period, platform::db::Database db)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS TOT, COUNT(*) AS N FROM LIGNES_TAXE WHERE DATEKVB>=? AND DATEKVB<=? "
                       "AND MT<>0 AND CPT LIKE '7062*' AND CPT NOT LIKE '7062019*' AND CPT NOT LIKE '7062089*'"),
        platform::db::dbOpenSnapshot, {period.from, period.to});
    const FeeSurveyDenominators denominators{feesurveyNumber(rs.Value(u"TOT")), feesurveyNumber(rs.Value(u"N"))};
    rs.Close();
    return denominators;
}

std::array<FeeSurveyCell, 15> FeeSurveyTableC(const std::vector<FeeSurveyLine>& lines)
{
    std::array<FeeSurveyCell, 15> rows{};
    FeeSurveyCell all;
    for (const FeeSurveyLine& line : lines) {
        all.add(line.base, line.amount);
        const int row = FeeSurveyRowOf(line.tab5);
        if (row != 14) {
            rows[size_t(row - 1)].add(line.base, line.amount);
            rows[12].add(line.base, line.amount);
        }
    }
    rows[13] = all.minus(rows[12]);
    rows[14] = all;
    return rows;
}

std::array<FeeSurveySalesTable, 3> FeeSurveySales(const std::vector<FeeSurveyLine>& lines)
{
    std::array<FeeSurveySalesTable, 3> tables{};
    for (const FeeSurveyLine& line : lines) {
        if (!line.account.startsWith(QLatin1String("706201")) || line.tab5 < 54 || line.tab5 > 68)
            continue;
        // A line with no value in a field is in none of the rows or columns that test it.
        std::vector<size_t> inTables{2};
        if (line.neuf)
            inTables.push_back(*line.neuf == QLatin1String("N") ? 1 : 0);
        std::vector<size_t> inRows;
        if (line.type) {
            const QString& type = *line.type;
            if (type.startsWith(u'M'))
                inRows.push_back(0);
            if (type.startsWith(QLatin1String("AP")))
                inRows.push_back(1);
            if (type.startsWith(u'L'))
                inRows.push_back(2);
            if (type.startsWith(QLatin1String("AG")))
                inRows.push_back(3);
            if (type.startsWith(u'T'))
                inRows.push_back(4);
            if (type.isEmpty() || type.startsWith(u'X'))
                inRows.push_back(5);
            inRows.push_back(6);
        }
        std::vector<size_t> inColumns{3};
        if (line.nego)
            inColumns.push_back(*line.nego == QLatin1String("O") ? 0 : *line.nego == QLatin1String("A") ? 1 : 2);
        for (const size_t t : inTables)
            for (const size_t r : inRows)
                for (const size_t c : inColumns)
                    tables[t][r][c].add(line.base, line.amount);
    }
    return tables;
}

double FeeSurveyInvoiceFixedFees(const FeeSurveyPeriod& period, const FeeSurveyCategory& category, const QString& invoice,
                                 const QString& root, platform::db::Database db)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT SUM(LIGNES_TAXE.MT) AS TOT") + feesurveyFrom +
                                                      category.sqlCondition() +
                                                      QStringLiteral(" AND LIGNES_TAXE.NUMFAC=? AND LIGNES_TAXE.CPT LIKE ?"),
                                                  platform::db::dbOpenSnapshot,
                                                  {period.from, period.to, invoice, root + QStringLiteral("*")});
    const double total = feesurveyNumber(rs.Value(u"TOT"));
    rs.Close();
    return total;
}

} // namespace kvb
