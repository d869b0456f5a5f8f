/*
 * Reads and edits the two category tables through one set of functions, the CategoryTable value
 * choosing both the table itself and the one whose rows belong to its categories. Names go through
 * CategoryStoredName on adding and renaming alike. The protection and in-use tests are separate
 * calls: the functions that write do not make them.
 */
#include "accounts/records/categorytable.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

constexpr int categorytableNameLength = 50;

QString categorytableName(CategoryTable table)
{
    return table == CategoryTable::Accounts ? QStringLiteral("CATCPT") : QStringLiteral("CATTIERS");
}

QString categorytableMembers(CategoryTable table)
{
    return table == CategoryTable::Accounts ? QStringLiteral("CPT") : QStringLiteral("TIERS");
}

} // namespace

bool CategoryTableNamed(const QString& name, CategoryTable& table)
{
    // Case is ignored in the comparison, and table keeps its former value when the name is not
    // recognised.
    if (name.compare(QLatin1String("CATCPT"), Qt::CaseInsensitive) == 0)
        table = CategoryTable::Accounts;
    else if (name.compare(QLatin1String("CATTIERS"), Qt::CaseInsensitive) == 0)
        table = CategoryTable::ThirdParties;
    else
        return false;
    return true;
}

QList<CategoryRow> ReadCategories(CategoryTable table)
{
    QList<CategoryRow> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, LIB FROM ") + categorytableName(table) + QStringLiteral(" ORDER BY LIB"));
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint32(rs.Value("NUM").number()), ValueText(rs.Value("LIB"))});
    rs.Close();
    return rows;
}

bool CategoryProtected(CategoryTable table, const QString& name)
{
    // Slashes enclose each name so that only a whole one matches: "Collectivité" is sought as
    // "/Collectivité/", while "Collect" finds nothing. Case and accents count.
    const QString names = table == CategoryTable::Accounts ? QStringLiteral("/Collectivité/Collectivités/")
                                                           : QStringLiteral("/Fournisseur/Agence immobilière/");
    return names.contains(u'/' + name + u'/');
}

QString CategoryStoredName(const QString& typed)
{
    // The slash separates names in the protected list, so a stored name must not contain one:
    // "Fournisseur/Agence immobilière" would otherwise pass for protected.
    QString name = typed;
    name.replace(u'/', u'-');
    return name.left(categorytableNameLength);
}

qint32 AddCategory(CategoryTable table, const QString& typed)
{
    // The condition NUM=0 is there to open the table for adding without loading its categories.
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + categorytableName(table)
                                                            + QStringLiteral(" WHERE NUM=0"),
                                                        platform::db::dbOpenDynaset);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("LIB"), CategoryStoredName(typed));
    UpdateRec(rs, false);
    // The new NUM can be read only once the recordset is back on the added row.
    rs.SetBookmark(rs.LastModified());
    const qint32 num = qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
    rs.Close();
    return num;
}

void RenameCategory(CategoryTable table, qint32 num, const QString& typed)
{
    MainDb().Execute(QStringLiteral("UPDATE ") + categorytableName(table) + QStringLiteral(" SET LIB=? WHERE NUM=?"),
                     {CategoryStoredName(typed), num});
}

bool CategoryInUse(CategoryTable table, qint32 num)
{
    // One member is enough to answer, so the query stops at the first.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TOP 1 NUM FROM ") + categorytableMembers(table) + QStringLiteral(" WHERE NUMCAT=?"), 0, {num});
    const bool used = !rs.Eof();
    rs.Close();
    return used;
}

void DeleteCategory(CategoryTable table, qint32 num)
{
    // Deletes at once, whether or not rows still carry this number in NUMCAT; ask CategoryInUse
    // and CategoryProtected beforehand.
    MainDb().Execute(QStringLiteral("DELETE * FROM ") + categorytableName(table) + QStringLiteral(" WHERE NUM=?"), {num});
}

} // namespace kvb
