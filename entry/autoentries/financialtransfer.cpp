/*
 * Builds the draft lines of a transfer between two class-5 journals and checks what is typed for
 * it. Init comes first, since it clears both slots and the payee and finds the transit account
 * that Lines posts on. FindJournal supplies the journals, SetDestination drops payee details that
 * belonged to another one, NormalisePiece checks the piece against both slots and LoadPayee
 * completes the payee from the destination's row. Lines uses this shared state without checking it
 * again, so an unset slot would be posted with journal number 0.
 */
#include "entry/autoentries/financialtransfer.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "entry/deposit/transfers/allow4119saisie.h"
#include "entry/grid/linerules.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

const QString financialtransferTransit = QStringLiteral("58000000");

// The label part naming a journal: its account number, before the first "-".
QString financialtransferAccountOf(const QString& label)
{
    // Relies on the label FindJournal builds: "51200000 - Banque" gives "51200000", and a label
    // without a dash comes back whole.
    return label.section(QLatin1Char('-'), 0, 0).trimmed();
}

// The amount keeps its sign and is stored as text in the amount format; a label beyond 80
// characters loses its end, which is the typed object, not the account prefix.
PostingLine financialtransferLine(const FinancialJournal& journal, qint32 account, const QString& accountCode,
                                  qint32 entryNo, const QString& piece, const QString& label, double amount)
{
    PostingLine line;
    line.numJl = journal.num;
    line.colJl = journal.code;
    line.numCpt = account;
    line.colCpt = accountCode;
    line.noEcr = entryNo;
    line.colPiece = piece;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

void financialtransferCopyPayee(const PostingLine& from, PostingLine& to)
{
    to.sAdr = from.sAdr;
    to.sOrd1 = from.sOrd1;
    to.sOrd2 = from.sOrd2;
    to.sRem = from.sRem;
    to.sRem12345 = from.sRem12345;
    to.sBQ = from.sBQ;
}

} // namespace

QString FinancialTransfer::Init()
{
    source = {};
    destination = {};
    payee = {};
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"), 0, {financialtransferTransit});
    // Zero marks the account as absent; Lines does not test for it, so the caller has to stop on
    // the message returned below.
    transit_ = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    if (transit_ == 0)
        return QStringLiteral("Le compte ") + financialtransferTransit + QStringLiteral(" 'Virements de fonds' n'existe pas !");
    return QString();
}

FinancialJournal FinancialTransfer::FindJournal(const QString& code, QString& message)
{
    // Cleared first so that a message left from an earlier call cannot pass for this one's
    // refusal.
    message.clear();
    // The guard shows its own refusal: no message then.
    if (!AllowJlDOSaisie(code))
        return {};
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, JL, NCPT, LIB, DEBIT, CREDIT FROM CPT WHERE LEFT(NCPT,1)='5' AND JL=?"), 0, {code});
    FinancialJournal journal;
    if (!rs.Eof()) {
        journal.num = qint32(RowNumber(rs, "NUM"));
        journal.code = RowText(rs, "JL");
        journal.label = RowText(rs, "NCPT") + QStringLiteral(" - ") + RowText(rs, "LIB");
        journal.balance = RowNumber(rs, "DEBIT") - RowNumber(rs, "CREDIT");
    }
    rs.Close();
    // The account is checked only once a row was found; the same number is passed twice because
    // one account, not a range, is concerned.
    if (journal.num != 0 && !AllowCptCollaborateur(financialtransferAccountOf(journal.label),
                                                   financialtransferAccountOf(journal.label), message))
        return {};
    if (journal.num == 0 || journal.code.isEmpty()) {
        message = QStringLiteral("Ce journal n'existe pas ou n'est pas une banque !");
        return {};
    }
    return journal;
}

void FinancialTransfer::SetDestination(const FinancialJournal& journal)
{
    // Emptying the name and the bank string is what makes NeedsDetails ask again and LoadPayee
    // refill them. Choosing the same journal again keeps details already edited by hand.
    if (journal.num != destination.num) {
        payee.sAdr[0].clear();
        payee.sBQ.clear();
    }
    destination = journal;
}

QString FinancialTransfer::NormalisePiece(QString& piece) const
{
    piece = piece.toUpper().trimmed().remove(QLatin1Char('\''));
    if (piece.isEmpty() && ReadPref(Pref::AvertirSiOubliPiece) == QLatin1String("1"))
        return QStringLiteral("La pièce est obligatoire !");
    // The emptiness test must stay in front, as at(0) is not allowed on an empty string.
    if (piece.isEmpty() || !QStringLiteral("VLBPE").contains(piece.at(0)))
        return QStringLiteral("La pièce doit commencer par 'V', 'L', 'B', 'P' ou 'E' !");
    // A bare letter is left alone, because "E" alone means CDCNet-EDI while "E0000012" is posted
    // as an ordinary transfer through the transit account.
    if (piece.size() > 1)
        piece = piece.left(1) + platform::Format(platform::Val(piece.mid(1)), QStringLiteral("0000000"));
    const auto cash = [](const QString& label) {
        return label.startsWith(QLatin1String("53")) || label.startsWith(QLatin1String("541"))
            || label.startsWith(QLatin1String("511"));
    };
    // Either side being a 53, 541 or 511 account is enough to refuse the EDI piece; piece is
    // emptied so the refused value does not stay in the caller's field.
    if (piece == QLatin1String("E") && (cash(source.label) || cash(destination.label))) {
        piece.clear();
        return QStringLiteral("Les virements CDCNet-EDI du compte ") + source.label + QStringLiteral(" vers le compte ")
            + destination.label + QStringLiteral(" ne sont pas permis !");
    }
    if (piece == QLatin1String("C") || piece == QLatin1String("B") || piece == QLatin1String("P")) {
        piece.clear();
        return QStringLiteral("Pièce non valide !");
    }
    return QString();
}

bool FinancialTransfer::NeedsDetails(const QString& piece) const
{
    // Only bare letters are tested: a numbered piece such as "L0000012" never asks for details
    // here.
    if (piece == QLatin1String("L"))
        return payee.sAdr[0].isEmpty();
    return (piece == QLatin1String("E") || piece == QLatin1String("V")) && payee.sBQ.isEmpty();
}

void FinancialTransfer::LoadPayee()
{
    // The office's name is set before the row is read because both the remark and the bank string
    // below include it; it is refreshed even when the destination's row is gone.
    payee.sOrd1 = ReadPref(Pref::IntituleEtude);
    payee.sOrd2 = ReadPref(Pref::CodePostal) + QLatin1Char(' ') + ReadPref(Pref::Localite);
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {destination.num});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    const auto field = [&rs](const char* name) { return RowText(rs, name).trimmed(); };
    // An empty name stands for the whole address block, so the six address lines and the remark
    // are replaced together, or all kept once a name is there.
    if (payee.sAdr[0].isEmpty()) {
        payee.sAdr = {field("JFC_NOM"), field("JFC_ADRESSE"), field("JFC_COMPADR1"), field("JFC_COMPADR2"),
                      (field("JFC_CODPOST") + QLatin1Char(' ') + field("JFC_VILLE")).trimmed(), field("JFC_PAYS")};
        payee.sRem = QStringLiteral("Pour le compte de : \r\n") + payee.sOrd1 + QStringLiteral("\r\nRIB : ")
            + QStringList{field("BQ_CDBQ"), field("BQ_CDGUI"), field("BQ_CPT"), field("BQ_CLE")}.join(QLatin1Char(' '))
            + QStringLiteral("\r\n") + field("BQ_BANQUE") + QStringLiteral("\r\n") + field("BQ_AGENCE") + QStringLiteral("\r\n");
    }
    // Tab-separated and read by position: an empty field must keep its place, and a new one cannot
    // be inserted without shifting those after it.
    if (payee.sBQ.isEmpty())
        payee.sBQ = QStringList{field("BQ_TYPEIBAN"), field("BQ_CDBQ"),  field("BQ_CDGUI"), field("BQ_CPT"),
                                field("BQ_CLE"),      field("BQ_BANQUE"), field("BQ_AGENCE"), payee.sOrd1,
                                field("BQ_FORMAT"),   field("BQ_IBAN"),  field("BQ_BIC"),  field("BQ_PAYSBENEF"),
                                QStringLiteral("0")}
                        .join(QLatin1Char('\t'));
    rs.Close();
}

bool FinancialTransfer::Edi(const QString& piece)
{
    return piece == QLatin1String("E") && ReadPref(Pref::AbonneCdcnetEdi) == QLatin1String("1");
}

std::vector<PostingLine> FinancialTransfer::Lines(qint32 entryNo, qint32 ediKey, double amount, const QString& piece,
                                                  const QString& object) const
{
    std::vector<PostingLine> lines;
    if (Edi(piece)) {
        // The code is padded to two characters for the lookup, so "5" searches for "05".
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM CPT WHERE TYPE=2 AND JL=?"), 0, {destination.code.rightJustified(2, QLatin1Char('0'))});
        if (!rs.Eof()) {
            // The single line debits nothing on the transit account: it sits in the source
            // journal, on the destination's own bank account, with the amount negated.
            lines.push_back(financialtransferLine(source, qint32(RowNumber(rs, "NUM")), GetCptCode(rs), ediKey, piece,
                                                  object, -amount));
            financialtransferCopyPayee(payee, lines.back());
        }
        rs.Close();
        return lines;
    }
    // The two lines cancel out on the transit account: for 100, -100 in the source journal and 100
    // in the destination's. Each label names the opposite account, and only this first line
    // carries the payee.
    lines.push_back(financialtransferLine(source, transit_, financialtransferTransit, entryNo, piece,
                                          QStringLiteral("A ") + financialtransferAccountOf(destination.label)
                                              + QStringLiteral(" - ") + object,
                                          -amount));
    financialtransferCopyPayee(payee, lines.back());
    // A cheque piece belongs to the source entry alone, so the receiving entry gets a receipt
    // numbered after itself: with entryNo 41, "R0000042". Other pieces are repeated unchanged.
    const QString secondPiece = piece.startsWith(QLatin1Char('L'))
        ? QStringLiteral("R") + platform::Format(entryNo + 1, QStringLiteral("0000000"))
        : piece;
    lines.push_back(financialtransferLine(destination, transit_, financialtransferTransit, entryNo + 1, secondPiece,
                                          QStringLiteral("DE ") + financialtransferAccountOf(source.label)
                                              + QStringLiteral(" - ") + object,
                                          amount));
    return lines;
}

CoverageSimulator& FundsCoverageSimulator()
{
    // One shared instance, created empty on first use. Callers must test it before calling, since
    // invoking an empty std::function throws std::bad_function_call.
    static CoverageSimulator simulator;
    return simulator;
}

} // namespace kvb
