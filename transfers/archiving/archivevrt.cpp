/*
 * Copies the chosen VIREMENTS rows into VRTVALID, then rewrites those copies whose IBAN, BIC or
 * land-registry mark must differ from the source. The source rows are read first, so that the
 * grouped texts are worked out and measured before anything is written. The highest NUM of the
 * history is noted just before the single INSERT, and the rows above it are then taken as the new
 * copies and matched to their sources through NUMORI. No transaction is opened here: a caller that
 * needs the copy, the update and its own delete to stand or fall together must open one.
 */
#include "transfers/archiving/archivevrt.h"
#include "transfers/rowfields.h"

#include "core/bank/details/iban.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/values/daoerrors.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "transfers/validation/validationclock.h"

#include <QHash>
#include <vector>

namespace kvb {

namespace {

using platform::Variant;

// Each name goes unchanged into both the column list and the SELECT list, so a field added here
// must exist under the same name in VIREMENTS and in VRTVALID.
const char* const copiedFields[] = {
    "DATEMODIF", "NUMCPT", "NUMJL", "LIB", "MT", "CDBQ", "CDGUI", "COMPTE", "CLE", "BENEF", "BANQUE",
    "AGENCE", "BQ_CP", "BQ_LOC", "FORMAT", "PAYSBENEF", "ICRE", "RESPONSABLE", "PREPARATEUR", "LISTEVALID",
    "ETAT", "TYPAGEAOP", "AO", "AOTXT", "NOMAO", "PIECE", "TOT", "INDICE", "MULTI", "DTCREA", "IDAFF", "LIBAFF",
    "DTEFFET", "NUM4119", "DTSOUHAIT", "URGENT", "NOEDI", "DOCPREPA", "DOCAO", "CDANA",
};

// A beneficiary whose name is a land-registry service's code ("1234P…").
bool isTeleactes(const QString& benef) { return platform::Val(benef) > 0 && benef.mid(4, 1) == QLatin1String("P"); }

// What the copy leaves to be written on an archived row: its IBAN and BIC grouped, its mark.
struct Grouped {
    Variant iban;
    Variant bic;
    QString ibanText;
    QString bicText;
    bool teleactes = false;

    // A Null IBAN or BIC counts as a change whatever its grouped text, so that the row goes
    // through the update and takes that text.
    bool Changes() const
    {
        return teleactes || iban.isNull() || bic.isNull() || iban.text() != ibanText || bic.text() != bicText;
    }
};

QString groupedByFour(const Variant& value)
{
    return FormatIban(VariantText(value));
}

// The size of a Text field of the history; 0 for a field without one.
int textSize(const platform::db::FieldCollection& fields, const char* name)
{
    const platform::db::Field field = fields[QLatin1String(name)];
    return field.Type() == int(platform::db::DaoType::Text) ? field.Size() : 0;
}

// Jet's one rule on a grouped text, the size of its field, checked before anything is written:
// the grouped texts are written by a prepared statement, which checks nothing.
void checkFits(int size, const QString& text)
{
    // A text exactly as long as the field passes, and size 0 skips the check: with a size of 34,
    // 34 characters are accepted and 35 raise the error.
    if (size > 0 && text.size() > size)
        platform::db::RaiseJet(platform::db::jeterr::FieldTooSmall);
}

// The insert of the copy: the columns written and, in the same order, what each takes.
QString copyStatement(bool depositMode, const QString& condition)
{
    // Both lists are matched by position, so NUMORI receives the source NUM and ITELEACTES starts
    // at 0. The three markers stand before those of the condition, which fixes the order in which
    // ArchiveVRT lists its values.
    QString into = QStringLiteral("DATECREA, [DATE], NOECR, IBAN, BIC, NUMORI, ITELEACTES, ISUPPOSEOK");
    // A closing without an amount is archived without its entry.
    QString from = depositMode ? QStringLiteral("?, ?, IIf(TYPEKVB=3 AND (MT Is Null OR MT=0), 0, NOECR), IBAN, BIC, NUM, 0, ?")
                               : QStringLiteral("?, ?, NOECR, IBAN, BIC, NUM, 0, ?");
    for (const char* field : copiedFields) {
        into += QStringLiteral(", ") + QLatin1String(field);
        from += QStringLiteral(", ") + QLatin1String(field);
    }
    // These two columns are named only in deposit-account mode; a Null TYPEKVB is archived as 0.
    if (depositMode) {
        into += QStringLiteral(", TYPEKVB, CLOTNUM4119");
        from += QStringLiteral(", IIf(TYPEKVB Is Null, 0, TYPEKVB), CLOTNUM4119");
    }
    return QStringLiteral("INSERT INTO VRTVALID (") + into + QStringLiteral(") SELECT ") + from +
           QStringLiteral(" FROM VIREMENTS WHERE ") + condition + QStringLiteral(" ORDER BY NUM");
}

} // namespace

void ArchiveVRT(const QString& condition, const QList<Variant>& parameters, int presumedOk)
{
    platform::db::Database db = MainDb();
    QHash<qint32, Grouped> grouped;
    // The same condition and parameters serve the INSERT below, so the rows examined here are the
    // ones copied, provided nothing alters VIREMENTS in between.
    platform::db::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT NUM, IBAN, BIC, BENEF FROM VIREMENTS WHERE ") + condition, platform::db::dbOpenSnapshot, parameters);
    for (; !rows.Eof(); rows.MoveNext()) {
        Grouped row;
        row.iban = rows.Value(QStringLiteral("IBAN"));
        row.bic = rows.Value(QStringLiteral("BIC"));
        row.ibanText = groupedByFour(row.iban);
        row.bicText = groupedByFour(row.bic);
        row.teleactes = isTeleactes(VariantText(rows.Value(QStringLiteral("BENEF"))));
        // Rows already in their final form stay out of the map, which spares them an update later.
        if (row.Changes())
            grouped.insert(FieldLong(rows, "NUM"), row);
    }
    rows.Close();
    if (!grouped.isEmpty()) {
        const platform::db::FieldCollection fields = db.TableDefs()[QStringLiteral("VRTVALID")].Fields();
        const int ibanSize = textSize(fields, "IBAN");
        const int bicSize = textSize(fields, "BIC");
        for (const Grouped& row : std::as_const(grouped)) {
            checkFits(ibanSize, row.ibanText);
            checkFits(bicSize, row.bicText);
        }
    }

    // On an empty history max(NUM) is Null and the mark stays 0, so every copy is above it. With a
    // highest NUM of 120, three copied rows are found again as those above 120.
    qint64 lastBefore = 0;
    platform::db::NativeStatement last(db, "SELECT max(NUM) FROM VRTVALID");
    while (last.Step())
        lastBefore = last.IsNull(0) ? 0 : last.Integer(0);

    Variant accountingDate = Variant::Null();
    if (const std::optional<double> accounting = platform::ParseDateText(ReadPref(Pref::DateComptable)))
        accountingDate = platform::DateOfSerial(*accounting);
    // The order follows the markers of copyStatement: DATECREA, DATE, ISUPPOSEOK, then the
    // condition's own. The accounting date is Null when the preference does not parse as a date.
    QList<Variant> values{ValidationNow().date(), accountingDate, presumedOk};
    values.append(parameters);
    db.Execute(copyStatement(NewDepositAccountMode(), condition), values);

    if (grouped.isEmpty())
        return;
    // The list is read to its end before the first update, so the table is not being walked while
    // its rows change.
    std::vector<std::pair<qint32, qint32>> written;
    platform::db::NativeStatement copies(db, "SELECT NUM, NUMORI FROM VRTVALID WHERE NUM>?1 ORDER BY NUM");
    copies.BindInteger(1, lastBefore);
    while (copies.Step())
        written.emplace_back(qint32(copies.Integer(0)), qint32(copies.Number(1)));
    platform::db::NativeStatement update(db, "UPDATE VRTVALID SET IBAN=?1, BIC=?2, ITELEACTES=?3 WHERE NUM=?4");
    for (const auto& [num, origin] : written) {
        // A copy whose source needed no change has no entry in the map and is left as the INSERT
        // wrote it.
        const auto row = grouped.constFind(origin);
        if (row == grouped.constEnd())
            continue;
        const Variant iban(row->ibanText);
        const Variant bic(row->bicText);
        update.BindValue(1, iban);
        update.BindValue(2, bic);
        update.BindInteger(3, row->teleactes ? -1 : 0);
        update.BindInteger(4, num);
        update.Run();
    }
}

} // namespace kvb
