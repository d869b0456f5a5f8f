#include "fees/lists/remittedemoluments.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/text/accounts/cptcode.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

RemittedNoteSide remittedSide(const platform::db::Recordset& rs)
{
    RemittedNoteSide side;
    side.num = qint32(rs.Value(u"TNUM").number());
    side.ntaxe = RowText(rs, "NTAXE");
    side.date = RowDate(rs, "DATEACTE");
    side.objet = RowText(rs, "OBJET");
    side.desc = RowText(rs, "TDESC");
    side.account = qint32(RowNumber(rs, "NUMKVB"));
    return side;
}

const QString remittedColumns =
    QStringLiteral("SELECT TAXE.NUM AS TNUM, NTAXE, TAXE.[DATE] AS DATEACTE, OBJET, TAXE.[DESC] AS TDESC, NUMKVB");

QString remittedBase(const QString& ntaxe)
{
    QString base = ntaxe;
    while (!base.isEmpty() && !base.back().isDigit())
        base.chop(1);
    return base;
}

double remittedRounded(double value)
{
    return ParseMt(FormatNum(value, AmountFormat()));
}

double remittedRate(const QString& name, const QDate& date)
{
    return EvalTaxeFormula(QStringLiteral("1*") + name, nullptr, date.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace

QDate RemittedPeriodStart(RemittedPeriod period, int year)
{
    return period == RemittedPeriod::Year ? QDate(year, 1, 1) : QDate(year, 3 * (int(period) - 1) + 1, 1);
}

QDate RemittedPeriodEnd(RemittedPeriod period, int year)
{
    return period == RemittedPeriod::Year ? QDate(year, 12, 31) : RemittedPeriodStart(period, year).addMonths(3).addDays(-1);
}

std::optional<RemittedNoteSide> RemittedSource(const RemittedNoteSide& reduction, bool forGrid)
{
    const QString base = remittedBase(reduction.ntaxe);
    if (base.isEmpty())
        return std::nullopt;
    QList<RemittedNoteSide> others;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        remittedColumns + QStringLiteral(" FROM TAXE WHERE NUM<>? AND NTAXE LIKE ?"), platform::db::dbOpenSnapshot,
        {reduction.num, platform::LikeLiteral(base) + u'*'});
    for (; !rs.Eof(); rs.MoveNext())
        others.append(remittedSide(rs));
    rs.Close();
    if (!forGrid || others.size() > 1) {
        for (char letter = 'A'; letter <= 'J'; ++letter) {
            for (const RemittedNoteSide& other : others) {
                if (other.ntaxe == base + QLatin1Char(letter) && other.date == reduction.date)
                    return other;
            }
        }
    }
    for (const RemittedNoteSide& other : others) {
        if (other.ntaxe == base)
            return other;
    }
    return std::nullopt;
}

QList<RemittedNote> LoadRemittedNotes(RemittedPeriod period, int year)
{
    QString lines = QStringLiteral("SELECT NUMJTX FROM LIGNES_TAXE WHERE MT<>0 AND DATEKVB>=?");
    QList<platform::Variant> parameters{RemittedPeriodStart(period, year)};
    if (period != RemittedPeriod::Year) {
        lines += QStringLiteral(" AND DATEKVB<=?");
        parameters << RemittedPeriodEnd(period, year);
    }
    QList<RemittedNote> notes;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        remittedColumns
            + QStringLiteral(", CANEVAS, TYPEREM, PROFESSION, MOTIF FROM TAXE,CPT WHERE NTAXE<>'' AND TOTAL<>0 AND NUMKVB=CPT.NUM "
                             "AND (CANEVAS LIKE 'REMCLI' OR CANEVAS LIKE 'REMCOL') AND TAXE.NUM IN (")
            + lines + QStringLiteral(") ORDER BY TAXE.[DATE],NTAXE"),
        platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        RemittedNote note;
        note.note = remittedSide(rs);
        note.canevas = RowText(rs, "CANEVAS");
        note.total = RowNumber(rs, "TYPEREM") == 1;
        note.profession = RowText(rs, "PROFESSION");
        note.motif = RowText(rs, "MOTIF");
        notes.append(note);
    }
    rs.Close();
    for (RemittedNote& note : notes) {
        platform::db::Recordset sum = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT LIKE '7096*' AND NOT CPT LIKE '70964*'"),
            platform::db::dbOpenSnapshot, {note.note.num});
        const platform::Variant total = sum.Value(u"TOT");
        note.remitted = total.isNull() ? 0 : total.number();
        sum.Close();
        note.source = RemittedSource(note.note, true);
    }
    return notes;
}

RemittedClient RemittedClientOf(qint32 account)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    RemittedClient client;
    if (!rs.Eof()) {
        client.code = GetCptCode(rs);
        client.title = RowText(rs, "LIB");
    }
    rs.Close();
    return client;
}

RemittedAmounts RemittedAmountsOf(const RemittedNote& note, const QDate& accountingDate)
{
    RemittedAmounts amounts;
    amounts.remitted = remittedRounded(-note.remitted);
    const std::optional<RemittedNoteSide> source = RemittedSource(note.note, false);
    amounts.crpcen = remittedRounded(amounts.remitted * remittedRate(QStringLiteral("CRP"), source ? source->date : accountingDate));
    if (note.canevas == QLatin1String("REMCLI")) {
        amounts.csn = remittedRounded(amounts.remitted * remittedRate(QStringLiteral("CRP"), note.note.date));
        amounts.chamber = remittedRounded(amounts.remitted * remittedRate(QStringLiteral("CCH"), note.note.date));
        amounts.regional = remittedRounded(amounts.remitted * remittedRate(QStringLiteral("CCR"), note.note.date));
    }
    return amounts;
}

} // namespace kvb
