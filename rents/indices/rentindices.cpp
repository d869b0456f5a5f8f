/*
 * Stores and looks up the rent indices by quarter. A quarter text is turned into a key that starts
 * with the year, the INDICE table is searched for the final row and then the provisional one, and
 * the text is rewritten to show which was found. The store itself is reached through a function
 * installed at run time, or opened by path and created if missing.
 */
#include "rents/indices/rentindices.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/values/daoconstants.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

QString rentindicesWithoutMark(const QString& quarter)
{
    return IsProvisionalQuarter(quarter) ? quarter.left(quarter.size() - 1) : quarter;
}

std::function<platform::db::Database()>& rentindicesStore()
{
    // Held in a function so that it exists at first use, whatever the order in which static
    // objects are built.
    static std::function<platform::db::Database()> store;
    return store;
}

} // namespace

void InstallRentIndexStore(std::function<platform::db::Database()> store)
{
    rentindicesStore() = std::move(store);
}

platform::db::Database RentIndexStore()
{
    // The installed function is called at each request, so nothing is cached here; before
    // installation the result is an empty Database, for which GetIndiceTrimestre returns 0.
    return rentindicesStore() ? rentindicesStore()() : platform::db::Database();
}

QString RentIndexColumn(int kind)
{
    switch (RentIndexKind(kind)) {
    case RentIndexKind::Irl:
        return QStringLiteral("MOYEN");
    case RentIndexKind::Ilc:
        return QStringLiteral("ILC");
    case RentIndexKind::Ilat:
        return QStringLiteral("ILAT");
    default:
        return QStringLiteral("INDICE");
    }
}

bool IsProvisionalQuarter(const QString& quarter)
{
    return quarter.endsWith(u'P', Qt::CaseInsensitive);
}

QString QuarterKeyOfText(const QString& quarterText)
{
    const QString text = rentindicesWithoutMark(quarterText);
    if (text.isEmpty())
        return {};
    // Characters are taken by position without checking the format, so the text must have a
    // one-digit quarter and a four-digit year.
    const QString key = text.right(4) + u'/' + text.left(1);
    return IsProvisionalQuarter(quarterText) ? key + u'P' : key;
}

QString QuarterTextOfKey(const QString& key)
{
    const QString bare = rentindicesWithoutMark(key);
    if (bare.isEmpty())
        return {};
    const QString text = bare.right(1) + u'/' + bare.left(4);
    return IsProvisionalQuarter(key) ? text + u'P' : text;
}

QString NextQuarterText(const QString& quarterText)
{
    // The mark is dropped and not put back: 4/2024P gives 1/2025.
    const QString text = rentindicesWithoutMark(quarterText);
    const int quarter = text.left(1).toInt();
    const int year = text.right(4).toInt();
    return quarter >= 4 ? QStringLiteral("1/") + QString::number(year + 1) : QString::number(quarter + 1) + u'/' + QString::number(year);
}

QString QuarterTextOfDate(const QDate& date)
{
    // The integer division groups months by three: May gives 4 / 3 + 1 = 2.
    return QString::number((date.month() - 1) / 3 + 1) + u'/' + QString::number(date.year());
}

double GetIndiceTrimestre(platform::db::Database indices, QString& quarterText, int kind)
{
    // Removing the mark first lets a quarter once noted as provisional pick up its final value
    // when that row exists.
    const QString key = QuarterKeyOfText(rentindicesWithoutMark(quarterText));
    if (key.isEmpty() || indices.isNothing())
        return 0;
    const QString column = RentIndexColumn(kind);
    for (const QString& wanted : {key, key + u'P'}) {
        // A column name cannot be a bound parameter, so it is joined into the text; it comes from
        // the fixed names of RentIndexColumn.
        platform::db::Recordset rs = indices.OpenRecordset(
            QStringLiteral("SELECT TRIMESTRE, ") + column + QStringLiteral(" AS VALEUR FROM INDICE WHERE TRIMESTRE=?"),
            platform::db::dbOpenSnapshot, {wanted});
        if (rs.Eof()) {
            rs.Close();
            continue;
        }
        // The first row found ends the search whatever its value, so a final row holding 0 hides
        // the provisional one.
        const double value = RowNumber(rs, "VALEUR");
        quarterText = QuarterTextOfKey(RowText(rs, "TRIMESTRE").toUpper());
        rs.Close();
        return value;
    }
    return 0;
}

platform::db::Database OpenRentIndexStore(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        // The folder is made first, since the database file is created inside it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        platform::db::Database made = platform::db::Database::Create(path);
        made.Execute(QStringLiteral("CREATE TABLE INDICE (NUM COUNTER, TRIMESTRE TEXT(10), INDICE DOUBLE, MOYEN DOUBLE, "
                                    "ILC DOUBLE, ILAT DOUBLE)"));
        made.Execute(QStringLiteral("CREATE INDEX NUM ON INDICE(NUM) WITH PRIMARY"));
        made.Close();
    }
    return platform::db::Database::Open(path);
}

} // namespace kvb
