#include "fees/statistics/notarystatistics.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDebug>
#include <algorithm>
#include <functional>

namespace kvb {

namespace {

const QString notarystatAll = QStringLiteral("TOUS");
const QString notarystatNoReference = QStringLiteral("(REF='' OR REF IS NULL)");

QStringList notarystatParameterCodes(const QString& parameter)
{
    QStringList codes;
    for (const QString& piece : parameter.split(u'/'))
        if (!piece.trimmed().isEmpty())
            codes << piece;
    return codes;
}

// The LIKE pattern a person of the parameters' list stands for.
QString notarystatParameterPattern(const StatNotaireEntries& entries, const QString& code)
{
    if (entries.byNotary)
        return code + QStringLiteral("/*");
    return entries.notaryCodesSet ? QStringLiteral("*/") + code : code;
}

void notarystatAddPerson(QStringList& persons, const QString& part)
{
    if (!part.isEmpty() && platform::Val(part) == 0 && !persons.contains(part))
        persons << part;
}

// Runs one grouped read; a failure is logged and leaves the figures it would have given at 0.
void notarystatRead(const QString& sql, const QList<platform::Variant>& values,
                    const std::function<void(platform::db::Recordset&)>& row)
{
    try {
        platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
        for (; !rs.Eof(); rs.MoveNext())
            row(rs);
        rs.Close();
    } catch (const platform::Error& error) {
        qWarning().noquote() << QStringLiteral("Statistique par clercs ou notaires : requête ignorée (%1 %2)")
                                    .arg(error.number())
                                    .arg(error.description());
    }
}

QString notarystatText(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

// The column of an account, -1 outside the six groups.
int notarystatGroup(const QString& account, bool extractNegotiation)
{
    if (account.startsWith(QLatin1String("7062")))
        return extractNegotiation && account.startsWith(QLatin1String("706205")) ? -1 : 0;
    static const char* const prefixes[] = {"7061", "7064", "7068", "7069"};
    for (int k = 0; k < 4; ++k)
        if (account.startsWith(QLatin1String(prefixes[k])))
            return k + 1;
    if (account.startsWith(QLatin1String("709")) || account.startsWith(QLatin1String("70851"))
        || account.startsWith(QLatin1String("70852")))
        return 5;
    return -1;
}

QString notarystatPeriodSql(const StatNotairePeriod& period, QList<platform::Variant>& values)
{
    values << period.start;
    if (!period.end.isValid())
        return QStringLiteral(" AND (DATEKVB>=?)");
    values << period.end;
    return QStringLiteral(" AND (DATEKVB>=? AND DATEKVB<=?)");
}

} // namespace

double StatNotaireRow::total() const
{
    double sum = 0;
    for (double value : sums)
        sum += value;
    return sum;
}

double StatNotaireFigures::total() const
{
    double sum = 0;
    for (const StatNotaireRow& row : templates)
        sum += row.total();
    return sum;
}

QStringList DeriveStatNotairePersons(const QStringList& references)
{
    QStringList persons;
    for (const QString& reference : references) {
        QString text = reference.toUpper();
        if (text.startsWith(u'/'))
            text.remove(0, 1);
        if (text.endsWith(u'/'))
            text.chop(1);
        const qsizetype cut = text.indexOf(u'/');
        QString first = (cut < 0 ? text : text.left(cut)).trimmed();
        const QString rest = cut < 0 ? QString() : text.mid(cut + 1).trimmed();
        if (!rest.isEmpty())
            first += u'/' + rest;
        notarystatAddPerson(persons, first);
        notarystatAddPerson(persons, rest);
    }
    std::sort(persons.begin(), persons.end(), [](const QString& a, const QString& b) {
        const bool aPair = a.contains(u'/');
        const bool bPair = b.contains(u'/');
        return aPair != bPair ? aPair : a < b;
    });
    return persons;
}

StatNotaireEntries ReadStatNotaireEntries(bool byNotary)
{
    StatNotaireEntries entries;
    entries.byNotary = byNotary;
    const QString notaries = ReadPref(Pref::RefNotaire);
    const QString clerks = ReadPref(Pref::RefClerc);
    entries.notaryCodesSet = !notaries.isEmpty();
    entries.fromParameters = !notaries.isEmpty() || !clerks.isEmpty();
    if (entries.fromParameters) {
        entries.codes = notarystatParameterCodes(byNotary ? notaries : clerks);
    } else {
        QStringList references;
        notarystatRead(QStringLiteral("SELECT REF FROM TAXE GROUP BY REF ORDER BY REF"), {},
                       [&](platform::db::Recordset& rs) { references << notarystatText(rs.Value(u"REF")); });
        entries.codes = DeriveStatNotairePersons(references);
    }
    entries.codes << QString() << notarystatAll;
    return entries;
}

StatNotaireCondition StatNotaireEntryCondition(const StatNotaireEntries& entries, qsizetype index,
                                               const std::vector<bool>& counted)
{
    StatNotaireCondition condition;
    const QString& code = entries.codes.at(index);
    if (entries.isAll(index)) {
        condition.sql = QStringLiteral("(REF='' OR REF IS NULL");
        for (qsizetype earlier = 0; earlier < index; ++earlier) {
            const QString& other = entries.codes.at(earlier);
            if (entries.fromParameters) {
                condition.values << notarystatParameterPattern(entries, other);
            } else {
                if (earlier >= qsizetype(counted.size()) || !counted[std::size_t(earlier)])
                    continue;
                condition.values << QStringLiteral("*") + other + QStringLiteral("*");
            }
            condition.sql += QStringLiteral(" OR REF LIKE ?");
        }
        condition.sql += u')';
    } else if (index == entries.personCount()) {
        condition.sql = notarystatNoReference;
    } else if (entries.fromParameters) {
        condition.sql = QStringLiteral("REF LIKE ?");
        condition.values << notarystatParameterPattern(entries, code);
    } else {
        condition.sql = QStringLiteral("(REF LIKE ? OR REF LIKE ? OR REF=?)");
        condition.values << QStringLiteral("*/") + code << code + QStringLiteral("/*") << code;
    }
    return condition;
}

StatNotaireFigures ReadStatNotaireFigures(const StatNotaireCondition& condition, const StatNotairePeriod& period,
                                          bool extractNegotiation)
{
    StatNotaireFigures figures;
    QList<platform::Variant> values = condition.values;
    const QString inPeriod = notarystatPeriodSql(period, values);
    // The person's condition is read once per note (its reference), not once per line; the account
    // test once per account of the sums, not once per line.
    notarystatRead(QStringLiteral("SELECT CANEVAS, LIGNES_TAXE.CPT, SUM(MT) AS [TOT] FROM TAXE,LIGNES_TAXE WHERE MT<>0 "
                                  "AND TAXE.NUM IN (SELECT NUM FROM TAXE WHERE ")
                       + condition.sql + QStringLiteral(") AND LIGNES_TAXE.NUMJTX=TAXE.NUM") + inPeriod
                       + QStringLiteral(" GROUP BY CANEVAS, LIGNES_TAXE.CPT HAVING VAL(LIGNES_TAXE.CPT)>100000"),
                   values, [&](platform::db::Recordset& rs) {
                       const platform::Variant canevas = rs.Value(u"CANEVAS");
                       const platform::Variant sum = rs.Value(u"TOT");
                       if (canevas.isNull() || sum.isNull())
                           return;
                       const QString account = notarystatText(rs.Value(u"CPT"));
                       const int group = notarystatGroup(account, extractNegotiation);
                       if (group >= 0)
                           figures.templates[platform::CStr(canevas)].sums[std::size_t(group)] += sum.number();
                       else if (extractNegotiation && account.startsWith(QLatin1String("706205")))
                           figures.negotiation += sum.number();
                   });
    // The person's notes first, then their lines: the account test runs on those lines only.
    notarystatRead(QStringLiteral("SELECT CANEVAS, [DATE] FROM TAXE WHERE ") + condition.sql
                       + QStringLiteral(" AND EXISTS (SELECT 1 FROM LIGNES_TAXE WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND MT<>0")
                       + inPeriod + QStringLiteral(" AND VAL(LIGNES_TAXE.CPT)>=100000)"),
                   values, [&](platform::db::Recordset& rs) {
                       const platform::Variant canevas = rs.Value(u"CANEVAS");
                       if (canevas.isNull())
                           return;
                       const platform::Variant deed = rs.Value(u"DATE");
                       const QDate date = deed.isNull() ? QDate() : platform::DateOfSerial(deed.number());
                       const bool fresh = date.isValid() && date >= period.start
                           && (!period.end.isValid() || date <= period.end);
                       StatNotaireRow& row = figures.templates[platform::CStr(canevas)];
                       ++(fresh ? row.fresh : row.modified);
                   });
    return figures;
}

QStringList ReadStatNotaireTemplates()
{
    QStringList templates;
    notarystatRead(QStringLiteral("SELECT CANEVAS FROM TAXE GROUP BY CANEVAS ORDER BY CANEVAS"), {},
                   [&](platform::db::Recordset& rs) {
                       const platform::Variant canevas = rs.Value(u"CANEVAS");
                       if (!canevas.isNull())
                           templates << platform::CStr(canevas);
                   });
    return templates;
}

} // namespace kvb
