#include "accounts/oppositions/oppotexts.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <vector>

namespace kvb {

namespace {

struct OppotextsRow {
    QDate date;
    QString motif;
    double mt = 0;
};

// A row of OPPO read into the account's standing oppositions, unless it is settled.
void oppotextsAddStanding(const platform::db::Recordset& rs, std::vector<OppotextsRow>& rows)
{
    if (!platform::IsDate(rs.Value("DATEREGLE")))
        rows.push_back({RowDate(rs, "DATE"), RowText(rs, "MOTIF"), RowNumber(rs, "MT")});
}

std::vector<OppotextsRow> oppotextsStanding(qint32 numCpt)
{
    std::vector<OppotextsRow> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM OPPO WHERE NUMCPT=?"), 0, {numCpt});
    for (; !rs.Eof(); rs.MoveNext())
        oppotextsAddStanding(rs, rows);
    rs.Close();
    return rows;
}

// The account's OPP; found tells whether the account exists.
QString oppotextsNote(qint32 numCpt, bool& found)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT OPP FROM CPT WHERE NUM=?"), 0, {numCpt});
    found = !rs.Eof();
    const QString note = found ? RowText(rs, "OPP") : QString();
    rs.Close();
    return note;
}

// The note trimmed, empty when it holds nothing but line breaks.
QString oppotextsCleanNote(const QString& note)
{
    const QString trimmed = note.trimmed();
    return QString(trimmed).remove(QStringLiteral("\r\n")).isEmpty() ? QString() : trimmed;
}

double oppotextsRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// "1 500,00 " + the first motive, or the motive alone when they total 0.
QString oppotextsStandingText(const std::vector<OppotextsRow>& standing)
{
    QString motif;
    double total = 0;
    for (const OppotextsRow& row : standing) {
        if (motif.isEmpty())
            motif = row.motif;
        total += row.mt;
    }
    total = oppotextsRound(total);
    return total != 0 ? FormatNum(total, AmountFormat()) + u' ' + motif : motif;
}

// The standing oppositions' text, then the note.
QString oppotextsWithNote(QString text, const QString& rawNote)
{
    const QString note = oppotextsCleanNote(rawNote);
    if (!note.isEmpty()) {
        if (!text.isEmpty())
            text += u'\r';
        text += note;
    }
    return text;
}

} // namespace

QString GetOppoMotifs(qint32 numCpt)
{
    bool found = false;
    const QString note = oppotextsNote(numCpt, found);
    return oppotextsWithNote(oppotextsStandingText(oppotextsStanding(numCpt)), note);
}

OppoMotifsReader::OppoMotifsReader(platform::db::Database db, const QString& where, const QList<platform::Variant>& values)
{
    // The standing oppositions of all the accounts at once, each account's in the order of its own
    // query (the table's order).
    QHash<qint32, std::vector<OppotextsRow>> standing;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUMCPT, DATE, MOTIF, MT, DATEREGLE FROM OPPO WHERE NUMCPT IN (SELECT NUM FROM CPT WHERE ")
            + where + u')',
        platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof(); rs.MoveNext())
        oppotextsAddStanding(rs, standing[qint32(RowNumber(rs, "NUMCPT"))]);
    rs.Close();
    for (auto it = standing.cbegin(); it != standing.cend(); ++it)
        standingTexts_.insert(it.key(), oppotextsStandingText(it.value()));
}

QString OppoMotifsReader::Text(qint32 numCpt, const QString& note) const
{
    return oppotextsWithNote(standingTexts_.value(numCpt), note);
}

QHash<qint32, QString> GetOppoMotifsOf(platform::db::Database db, const QString& where,
                                       const QList<platform::Variant>& values)
{
    const OppoMotifsReader reader(db, where, values);
    QHash<qint32, QString> texts;
    platform::db::Recordset notes =
        db.OpenRecordset(QStringLiteral("SELECT NUM, OPP FROM CPT WHERE ") + where, platform::db::dbOpenSnapshot, values);
    for (; !notes.Eof(); notes.MoveNext()) {
        const qint32 num = qint32(RowNumber(notes, "NUM"));
        const QString text = reader.Text(num, RowText(notes, "OPP"));
        if (!text.isEmpty())
            texts.insert(num, text);
    }
    notes.Close();
    return texts;
}

QString GetOppoText(qint32 numCpt, QString& note)
{
    bool found = false;
    note = oppotextsNote(numCpt, found);
    if (!found)
        return {};
    const std::vector<OppotextsRow> rows = oppotextsStanding(numCpt);
    if (rows.empty())
        return {};
    double total = 0;
    for (const OppotextsRow& row : rows)
        total = oppotextsRound(total + row.mt);
    return FormatNum(total, AmountFormat()) + QStringLiteral(" (") + QString::number(rows.size()) + u')';
}

QString GetOppoListe(qint32 numCpt)
{
    bool found = false;
    const QString note = oppotextsCleanNote(oppotextsNote(numCpt, found));
    if (!found)
        return {};
    QStringList lines;
    double total = 0;
    for (const OppotextsRow& row : oppotextsStanding(numCpt)) {
        lines.append(row.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + row.motif
                     + QStringLiteral(" : ") + FormatNum(row.mt, AmountFormat()));
        total += row.mt;
    }
    QString text = lines.join(u'\r');
    if (lines.size() > 1)
        text += QStringLiteral("\r\rSoit un montant total de ") + FormatNum(total, AmountFormat()) + u'.';
    if (!note.isEmpty()) {
        if (!lines.isEmpty())
            text += QStringLiteral("\r\r");
        text += note;
    }
    return text;
}

} // namespace kvb
