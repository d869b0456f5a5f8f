/*
 * Moves fee accounts to new numbers, one old prefix at a time, by rewriting the lines and
 * templates that name them and then deleting the old CPT row. TransferCpt706 gets the target from
 * FeeAccountNewNumber, looks for a free one when the prefix is 706410, and creates the account if
 * it is missing. The prefixes run in order, so accounts made for 706205 and 706206 already count
 * as taken when 706410 is searched.
 */
#include "closing/annual/feeaccounttransfer.h"

#include "core/files/progress/scopedprogress.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/accountmoves/generalaccountmove.h"
#include "schema/feeaccounts/feeaccountrename.h"

#include <QStringList>

namespace kvb {

namespace {

bool feeaccountGeneralExists(const QString& number)
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE='' AND NCPT=?"), {number});
}

// From 70640510 upward, the first number no general account holds; the search ends at 70640599.
QString feeaccountFreeNumber(QString number)
{
    // The comparison is textual, which orders eight-digit numbers correctly. 70640599 is returned
    // without a test, so the caller checks existence again before creating.
    while (number < QLatin1String("70640599") && feeaccountGeneralExists(number))
        number = QString::number(number.toLongLong() + 1);
    return number;
}

} // namespace

QString FeeAccountNewNumber(const QString& oldNumber)
{
    if (oldNumber.startsWith(QLatin1String("706205")))
        return QStringLiteral("706405") + oldNumber.mid(6, 2);
    if (oldNumber.startsWith(QLatin1String("706206")))
        return QStringLiteral("706406") + oldNumber.mid(6, 2);
    // The last two digits are dropped here: mid(4, 2) is "10", so 70641001 and 70641023 both give
    // 70640510, the start of the free-number search.
    if (oldNumber.startsWith(QLatin1String("706410")))
        return QStringLiteral("706405") + oldNumber.mid(4, 2);
    return oldNumber;
}

void TransferCpt706(ScopedProgress& progress)
{
    for (const QString prefix : {QStringLiteral("706205"), QStringLiteral("706206"), QStringLiteral("706410")}) {
        struct OldAccount {
            QString number, title;
        };
        // The list is read to its end before the first change, because the loop below deletes the
        // very CPT rows being listed.
        QList<OldAccount> accounts;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NCPT, LIB FROM CPT WHERE CLASSE='' AND NCPT LIKE ? ORDER BY NCPT"),
            platform::db::dbOpenSnapshot, {prefix + u'*'});
        for (; !rs.Eof(); rs.MoveNext())
            accounts.append({ValueText(rs.Value(0)).trimmed(), ValueText(rs.Value(1))});
        rs.Close();
        for (const OldAccount& old : accounts) {
            QString number = FeeAccountNewNumber(old.number);
            const QString from = QStringLiteral("Tranfert du compte ") + old.number + QStringLiteral(" vers ");
            progress.SetText(from + number + QStringLiteral("..."));
            // With 70640510 already held by a former 70620510, 70641001 goes to 70640511.
            if (prefix == QLatin1String("706410"))
                number = feeaccountFreeNumber(number);
            const QString moving = from + number;
            if (!feeaccountGeneralExists(number))
                GetOrCreateCptGen(number, old.title);
            progress.SetText(moving + QStringLiteral(" : TAXES..."));
            RenameTaxeLinesCpt(old.number, number, 0);
            progress.SetText(moving + QStringLiteral(" : CANEVAS..."));
            RenameCanevasCpt(old.number, number, 0, old.number, QString());
            RenameCanevasCpt(old.number, number, 0, old.number, QStringLiteral("Canevas\\TARIF2016\\"));
            progress.SetText(moving + QStringLiteral(" : PROJETS..."));
            RenameCanevasCpt(old.number, number, 1, QString(), QString());
            // The old row goes last, once the lines and templates above have been given the new
            // number.
            MainDb().Execute(QStringLiteral("DELETE * FROM CPT WHERE CLASSE='' AND NCPT=?"), {old.number},
                             platform::db::dbFailOnError);
        }
    }
}

} // namespace kvb
