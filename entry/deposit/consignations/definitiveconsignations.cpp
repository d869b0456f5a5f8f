/*
 * Turns what is typed into the register into normalised text, then into stored values, and writes
 * the CONSIDEF rows. A field has to pass ValidConsiDefField first: AddConsiDef and UpdateConsiDef
 * convert its text through ConsiDefStoredValue, which does not check it again. The list's query is
 * only built here, as SQL and bound values, and opening it is left to the caller.
 */
#include "entry/deposit/consignations/definitiveconsignations.h"

#include "accounts/records/classtable.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QRegularExpression>

namespace kvb {

namespace {

// An empty text fails, as do signs, spaces and separators.
bool definitiveDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The account typed, with the client class root: six digits alone take the root; another number
// not beginning with "41" takes the root and six digits; "<class>-<number>" is written in four
// and six digits.
QString definitiveAccount(const QString& typed)
{
    // With a root of 4110, for example, "000123" gives 4110-000123, "1234" gives 4110-001234 and
    // "41-77" gives 0041-000077, the root not being used in the last case.
    const QString text = typed.trimmed();
    const QString root = GetRacineClasseClient();
    const qsizetype dash = text.indexOf(u'-');
    // A dash in first place does not separate a class from a number: "-12" falls through to the
    // end and is returned as it is.
    if (dash > 0) {
        const QString klass = text.left(dash).trimmed();
        const QString number = text.mid(dash + 1).trimmed();
        if (definitiveDigits(klass) && definitiveDigits(number))
            return QStringLiteral("%1-%2").arg(klass.toInt(), 4, 10, QLatin1Char('0')).arg(number.toLongLong(), 6, 10, QLatin1Char('0'));
        return text;
    }
    // The length is tested before the "41" prefix, so 410012 is taken as a number under the root,
    // not as a full account.
    if (definitiveDigits(text) && text.size() == 6)
        return root + u'-' + text;
    // Six is a minimum width: a longer number such as 1234567 is kept whole after the root.
    if (definitiveDigits(text) && !text.startsWith(QLatin1String("41")))
        return root + u'-' + QStringLiteral("%1").arg(text.toLongLong(), 6, 10, QLatin1Char('0'));
    return text;
}

} // namespace

ConsiDefQuery ConsiDefListQuery(const QString& filter, int sort, bool recentOnly, const QDate& accountingDate)
{
    ConsiDefQuery query;
    query.sql = QStringLiteral("SELECT * FROM CONSIDEF WHERE INTITULE LIKE ?");
    // The values are bound in the order of the question marks, so the filter must come before the
    // date limit.
    query.parameters << platform::LikeLiteral(filter) + u'*';
    if (recentOnly) {
        query.sql += QStringLiteral(" AND DATE>=?");
        // For an accounting date of 15/03/2024 the limit is 15/03/1994, that day included.
        query.parameters << accountingDate.addYears(-30);
    }
    static const char* orders[] = {" ORDER BY DATE DESC,NUM DESC", " ORDER BY INTITULE,NCPT", " ORDER BY MT,DATE DESC"};
    // A sort outside 0 to 2, such as 7, falls back on the first order, latest date first.
    query.sql += QLatin1String(orders[sort < 0 || sort > 2 ? 0 : sort]);
    return query;
}

ConsiDefField ValidConsiDefField(const QString& field, const QString& typed)
{
    // The typed text is the default answer: a column that no branch below knows is accepted
    // unchanged.
    ConsiDefField result{typed, QString()};
    if (field == QLatin1String("PIECE")) {
        const QString rest = typed.mid(1);
        // One non-digit character followed by a number above 0 is padded to seven digits: "D45"
        // becomes D0000045. Any other text, such as "45" or "D0", is accepted as typed.
        if (!typed.isEmpty() && !typed.at(0).isDigit() && definitiveDigits(rest) && rest.toLongLong() > 0)
            result.text = typed.at(0) + QStringLiteral("%1").arg(rest.toLongLong(), 7, 10, QLatin1Char('0'));
    } else if (field == QLatin1String("NOECR")) {
        // "57" becomes 000057; a text that reads as 0 empties the field, which is then stored as
        // Null.
        const qint64 number = qint64(platform::Val(typed));
        result.text = number != 0 ? QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')) : QString();
    } else if (field == QLatin1String("MT")) {
        // An amount that reads as 0 counts as missing, and 9999999.99 is the highest accepted. The
        // formatted text is read back by ParseMt when the value is stored.
        const double amount = ParseMt(typed);
        if (amount == 0)
            result.message = QStringLiteral("Le montant est obligatoire !");
        else if (amount > 9999999.99)
            result.message = QStringLiteral("Le montant est invalide !");
        else
            result.text = FormatNum(amount, AmountFormat());
    } else if (field == QLatin1String("DATE")) {
        QString date = typed.trimmed();
        if (date.isEmpty())
            result.message = QStringLiteral("La date est obligatoire !");
        else if (!IsDateInExercice(date))
            result.message = QStringLiteral("Date invalide !");
        else
            result.text = date;
    } else if (field == QLatin1String("NCPT")) {
        // A blank text has neither dash nor digits, so it comes back empty and is refused.
        result.text = definitiveAccount(typed);
        if (result.text.isEmpty())
            result.message = QStringLiteral("Le numéro de compte est obligatoire !");
    } else if (field == QLatin1String("INTITULE")) {
        if (typed.trimmed().isEmpty())
            result.message = QStringLiteral("L'intitulé du compte est obligatoire !");
    } else if (field == QLatin1String("MOTIF")) {
        if (typed.trimmed().isEmpty())
            result.message = QStringLiteral("Le motif est obligatoire !");
    } else if (field == QLatin1String("ADR1") || field == QLatin1String("ADR2") || field == QLatin1String("ADR3")
               || field == QLatin1String("CP") || field == QLatin1String("LOC")) {
        result.text = typed.trimmed();
    }
    // A refused field gets back exactly what was typed, even where a branch has already replaced
    // the text.
    if (!result.accepted())
        result.text = typed;
    return result;
}

bool ConsiDefRowComplete(const QString& ncpt, const QString& intitule, const QString& date, const QString& mt,
                         const QString& motif)
{
    // The list holds pointers to spare copying the texts; a text of blanks alone counts as
    // missing.
    for (const QString* text : {&ncpt, &intitule, &date, &mt, &motif}) {
        if (text->trimmed().isEmpty())
            return false;
    }
    return true;
}

platform::Variant ConsiDefStoredValue(const QString& field, const QString& text)
{
    // Any layout other than 05/01/2024 would give an invalid QDate, so the text must already be
    // normalised.
    if (field == QLatin1String("DATE"))
        return text.isEmpty() ? platform::Variant::Null() : platform::Variant(QDate::fromString(text, QStringLiteral("dd/MM/yyyy")));
    if (field == QLatin1String("MT"))
        return ParseMt(text);
    if (field == QLatin1String("NOECR"))
        return text.isEmpty() ? platform::Variant::Null() : platform::Variant(qint32(platform::Val(text)));
    return text;
}

qint32 AddConsiDef(const QList<QPair<QString, QString>>& fields)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CONSIDEF WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    // NUM is read from the row being added, before UpdateRec, and so relies on AddNewRec having
    // already given it.
    const qint32 num = qint32(platform::Val(ValueText(rs.Value(u"NUM"))));
    for (const auto& [field, text] : fields)
        SetField(rs, field, ConsiDefStoredValue(field, text));
    UpdateRec(rs, true);
    rs.Close();
    return num;
}

void UpdateConsiDef(qint32 num, const QString& field, const QString& text)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CONSIDEF WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    // When no row has this number, the change is dropped without an error.
    if (!rs.Eof()) {
        EditRec(rs);
        SetField(rs, field, ConsiDefStoredValue(field, text));
        UpdateRec(rs, true);
    }
    rs.Close();
}

void DeleteConsiDef(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE FROM CONSIDEF WHERE NUM=?"), {num});
}

} // namespace kvb
