#include "declarations/participations/participationcommands.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/strings/textitems.h"
#include "declarations/participations/participationchoice.h"
#include "entry/grid/entrygrid.h"
#include "platform/db/values/daoconstants.h"

#include <cmath>

namespace kvb {

namespace {

QString participationcommandsTable(ParticipationKind kind)
{
    return kind == ParticipationKind::ToReceive ? QStringLiteral("PARTAR") : QStringLiteral("PARTAP");
}

// One row edited field by field, as typed; a row gone is skipped.
void participationcommandsWrite(const QString& table, qint32 num, const QList<std::pair<QString, platform::Variant>>& fields)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    if (!rs.Eof() && EditRec(rs)) {
        for (const auto& [field, value] : fields)
            SetField(rs, field, value);
        UpdateRec(rs, true);
    }
    rs.Close();
}

void participationcommandsFinish(qint32 note, bool finished)
{
    participationcommandsWrite(QStringLiteral("TAXE"), note, {{QStringLiteral("TERMINE"), qint16(finished ? 1 : 0)}});
}

QString participationcommandsText(const platform::Variant& value)
{
    return value.isNull() ? QString() : value.text().trimmed();
}

// The amount as the list read it, back to the stored sign (the due list shows it negated).
QString participationcommandsAmount(const ParticipationRow& row, bool due)
{
    return FormatNum(due ? -row.total : row.total, QString());
}

// The payee the label names: the letter cheque's order, else the transfer's beneficiary.
QString participationcommandsPayee(const PostingLine& line)
{
    const QString voucher = line.colPiece.trimmed();
    if (voucher.startsWith(QLatin1Char('L')) || voucher.startsWith(QLatin1Char('R')))
        return line.sOrd1;
    const QString beneficiary = GetNthItem(line.sBQ, QStringLiteral("\t"), 8);
    return beneficiary.isEmpty() ? line.sOrd1 : beneficiary;
}

} // namespace

void ClearParticipationAcceptance(qint32 num, qint32 note)
{
    participationcommandsWrite(QStringLiteral("PARTAP"), num,
                               {{QStringLiteral("DTACCEPT"), platform::Variant::Null()}, {QStringLiteral("DTREGLE1"), platform::Variant::Null()}});
    participationcommandsFinish(note, false);
}

void SetParticipationAcceptance(qint32 num, qint32 note, const QString& accepted, const QString& planned, bool finished)
{
    participationcommandsWrite(QStringLiteral("PARTAP"), num, {{QStringLiteral("DTACCEPT"), accepted}, {QStringLiteral("DTREGLE1"), planned}});
    participationcommandsFinish(note, finished);
}

void SetParticipationSettled(ParticipationKind kind, qint32 num, const QString& date)
{
    participationcommandsWrite(participationcommandsTable(kind), num, {{QStringLiteral("DTREGLE2"), date}});
}

void DeleteParticipation(ParticipationKind kind, qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM ") + participationcommandsTable(kind) + QStringLiteral(" WHERE NUM=?"), {num},
                     platform::db::dbFailOnError);
}

bool ParticipationBankComplete(qint32 account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BQ_CDBQ, BQ_CDGUI, BQ_CPT, BQ_CLE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    bool complete = !rs.Eof();
    for (int field = 0; complete && field < 4; ++field)
        complete = !participationcommandsText(rs.Value(field)).isEmpty();
    rs.Close();
    return complete;
}

bool ParticipationTransferPreselected(qint32 account)
{
    return ParticipationBankComplete(account) && ReadPref(Pref::AbonneCdcnetEdi).trimmed() == QLatin1String("1");
}

ParticipationEntryLine ParticipationSettlementLine(const ParticipationRow& row, bool transfer)
{
    ParticipationEntryLine line;
    line.journal = ReadPref(Pref::JlCompteOffice).trimmed();
    line.journalWarning = QStringLiteral("Le journal 'Compte office' n'est pas défini dans vos paramètres !");
    line.account = row.accountCode;
    line.amount = participationcommandsAmount(row, true);
    // Without complete bank details the transfer stays an EDI one; with them, EDI only for its subscribers.
    line.voucher = transfer ? QStringLiteral("E") : QStringLiteral("L");
    if (transfer && ParticipationBankComplete(row.numCpt) && ReadPref(Pref::AbonneCdcnetEdi).trimmed() != QLatin1String("1"))
        line.voucher = QStringLiteral("V");
    line.label = ParticipationDueLabel(row);
    return line;
}

ParticipationEntryLine ParticipationReceiptLine(const ParticipationRow& row, ParticipationReceipt kind)
{
    ParticipationEntryLine line;
    switch (kind) {
    case ParticipationReceipt::Cheque:
        line.journal = ReadPref(Pref::JlChequesOfficeAEncaisser).trimmed();
        line.journalWarning = QStringLiteral("Le journal 'Chèques office à encaisser' n'est pas défini dans vos paramètres !");
        break;
    case ParticipationReceipt::Transfer:
        line.journal = ReadPref(Pref::JlCompteOffice).trimmed();
        line.journalWarning = QStringLiteral("Le journal 'Compte office' n'est pas défini dans vos paramètres !");
        break;
    case ParticipationReceipt::Cash:
        line.journal = QStringLiteral("01");
        line.journalWarning = QStringLiteral("Le journal '01 - CAISSE' n'existe pas !");
        break;
    }
    line.account = row.accountCode;
    line.amount = participationcommandsAmount(row, false);
    // Receipts are printed when the portfolio journal's account prints them.
    platform::db::Recordset portfolio = MainDb().OpenRecordset(QStringLiteral("SELECT IMPRLC FROM CPT WHERE JL=?"),
                                                               platform::db::dbOpenSnapshot,
                                                               {ReadPref(Pref::JlChequesEnPortefeuille)});
    if (!portfolio.Eof() && !portfolio.Value(0).isNull() && portfolio.Value(0).number() == 1)
        line.voucher = QStringLiteral("R");
    portfolio.Close();
    line.label = QStringLiteral("PR*");
    if (row.numJtx != 0) {
        platform::db::Recordset note =
            MainDb().OpenRecordset(QStringLiteral("SELECT NTAXE FROM TAXE WHERE NUM=?"), platform::db::dbOpenSnapshot, {row.numJtx});
        if (!note.Eof())
            line.label += participationcommandsText(note.Value(0)) + QStringLiteral(" - ");
        note.Close();
    }
    line.label += QStringLiteral("RECU H2 - ") + row.text;
    return line;
}

ParticipationTyping TypeParticipationLine(EntryGrid& grid, const ParticipationEntryLine& line, bool receipt)
{
    if (line.journal.isEmpty()) {
        return ParticipationTyping::Warned;
    }
    const size_t i = grid.LastLine();
    grid.CellEnter(i, EntryCell::Journal, line.journal);
    if (grid.Text(i, EntryCell::Journal).trimmed() != line.journal || grid.FocusLine() != i
        || grid.FocusCell() != EntryCell::Account) {
        return ParticipationTyping::Warned;
    }
    grid.CellEnter(i, EntryCell::Account, line.account);
    if (grid.FocusCell() != EntryCell::Amount)
        return ParticipationTyping::Stopped;
    if (!grid.DebitCredit()) {
        grid.CellEnter(i, EntryCell::Amount, line.amount);
    } else if (receipt) {
        grid.SetText(i, EntryCell::Amount, QString());
        grid.CellEnter(i, EntryCell::Credit, line.amount);
    } else {
        grid.CellEnter(i, EntryCell::Amount, FormatNum(std::abs(ParseMt(line.amount)), AmountFormat()));
        // The credit cell left empty, as Enter passes it.
        if (grid.FocusCell() == EntryCell::Credit)
            grid.CellEnter(i, EntryCell::Credit, QString());
    }
    if (grid.FocusCell() != EntryCell::Piece)
        return ParticipationTyping::Stopped;
    // Without a kind the user is left on the voucher cell, the label still to type.
    if (line.voucher.isEmpty())
        return ParticipationTyping::Stopped;
    grid.CellEnter(i, EntryCell::Piece, line.voucher);
    if (grid.FocusCell() != EntryCell::Label)
        return ParticipationTyping::Stopped;
    QString label = line.label;
    const bool named = ReadPref(Pref::MentionDeOuA).trimmed() == QLatin1String("1");
    label.replace(QStringLiteral("?BENEF"), named ? QStringLiteral("A ") + participationcommandsPayee(grid.Line(i)) : QString());
    grid.SetText(i, EntryCell::Label, label);
    return ParticipationTyping::Typed;
}

} // namespace kvb
