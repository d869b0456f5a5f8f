/*
 * Settles one FACTECH invoice: the invoice and the credit notes linked to it through NUMECHLIEE
 * become the lines of a single ECR entry, then their rows are deleted. PayScheduledInvoice is the
 * outer call and sets up the lock and the transaction in which GenereReglement writes. A
 * PaymentEntry carries what the lines share, a PaymentLine what differs from one to the next. The
 * piece decides what goes with the entry: exactly "L" adds a cheque, exactly "V" or "E" adds one
 * transfer per line. The remaining public functions serve the steps before the payment: the net,
 * the prompt and the manual piece.
 */
#include "entry/schedule/schedulepayment.h"

#include "accounts/bank/ribhistory.h"
#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "entry/centralisation/centraliser.h"
#include "entry/numbering/entrygridnumbers.h"
#include "entry/schedule/schedulerows.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

#include <cmath>

namespace kvb {

namespace {

// One line of the payment: the invoice, or one of its credit notes.
struct PaymentLine {
    qint32 numCpt = 0;
    QString lib;
    double rowMt = 0; // the schedule row's own amount
};

struct PaymentEntry {
    qint32 noEcr = 0;
    QDate date;
    qint32 journal = 0;
    QString piece;
    // 9 in advance mode, 2 for an EDI transfer, otherwise 0; the LCR and VIREMENTS rows get the
    // same value as the ECR lines.
    int avance = 0;
    bool advanceMode = false;
    // Stays 0 unless the piece is "E".
    qint32 noEdi = 0;
};

QString paymentMoney(double value)
{
    return FormatNum(value, AmountFormat());
}

// The rows are copied into a list and the recordset is closed, so the caller can write to the
// database while it walks through them.
QList<PaymentLine> paymentCreditNotes(qint32 num)
{
    QList<PaymentLine> notes;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT FACTECH.NUMCPT AS FCPT, FACTECH.LIB AS FLIB, MT FROM FACTECH, CPT "
                                              "WHERE NUMECHLIEE=? AND CPT.NUM=FACTECH.NUMCPT ORDER BY FACTECH.NUM"),
                               platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext())
        notes.append({qint32(RowNumber(rs, "FCPT")), RowText(rs, "FLIB"), RowNumber(rs, "MT")});
    rs.Close();
    return notes;
}

// Advance entries have their own number series: it goes on from the NOECR of the AVANCE=9 row with
// the highest NUM, and starts at 1 when there is none. Other entries follow the number given by
// FSaisieGetLastEcr, which is told whether the kind is "E".
qint32 paymentEntryNumber(const QString& kind, bool advanceMode)
{
    if (!advanceMode)
        return FSaisieGetLastEcr(kind == QLatin1String("E"), false) + 1;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NOECR FROM ECR WHERE AVANCE=9 ORDER BY NUM DESC"), platform::db::dbOpenSnapshot);
    const qint32 last = rs.Eof() ? 0 : qint32(RowNumber(rs, "NOECR"));
    rs.Close();
    return last + 1;
}

// Writes one ECR line with the schedule amount's sign turned round, then updates the account's
// totals. An invoice of 1200 is stored as MT -1200 and adds 1200 to DEBIT; a credit note of -200
// is stored as 200 and adds 200 to CREDIT.
void paymentWriteLine(const PaymentEntry& entry, const PaymentLine& line)
{
    platform::db::Recordset ecr = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(ecr);
    const std::pair<const char*, platform::Variant> fields[] = {
        {"NOECR", entry.noEcr},  {"DATE", entry.date},       {"NUMCPT", line.numCpt}, {"NUMJRL", entry.journal},
        {"PIECE", entry.piece},  {"LIBELLE", line.lib},      {"NUMLF", 0},            {"CODELF", QString()},
        {"MT", -line.rowMt},     {"AVANCE", entry.avance},   {"CENTRALISE", 0}};
    for (const auto& [field, value] : fields)
        SetField(ecr, QString::fromLatin1(field), value);
    UpdateRec(ecr, true);
    ecr.Close();
    // EDI and advance entries leave the totals in CPT untouched.
    if (entry.piece == QLatin1String("E") || entry.advanceMode)
        return;
    const double mt = -line.rowMt;
    // IIf turns a Null total into 0, since Null plus an amount would stay Null.
    MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT Is Null,0,DEBIT)+? WHERE NUM=?")
                            : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?"),
                     {std::abs(mt), line.numCpt});
}

// The list must hold 8 items, which SplitScheduleCheque guarantees: 0 to 5 are the address lines,
// 6 and 7 the order lines.
void paymentWriteCheque(const PaymentEntry& entry, const QStringList& cheque)
{
    platform::db::Recordset lcr = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCR WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(lcr);
    const std::pair<const char*, platform::Variant> fields[] = {
        {"AVANCE", entry.avance}, {"NOECR", entry.noEcr},  {"NUMJRL", entry.journal},
        {"LCR", entry.piece.trimmed()}, {"MODE", QStringLiteral("0")}, {"NOCHEQUE", QString()},
        {"DATETIRE", QString()}, {"ETABTIRE", QString()}, {"REM12345", QStringLiteral("\r\n").repeated(5)},
        {"ORD1", cheque.at(6)}, {"ORD2", cheque.at(7)},
        {"NUMLCR", Workstation().ChequeLayout}};
    for (const auto& [field, value] : fields)
        SetField(lcr, QString::fromLatin1(field), value);
    for (int i = 0; i < 6; ++i)
        SetField(lcr, QStringLiteral("ADR%1").arg(i + 1), cheque.at(i));
    UpdateRec(lcr, false);
    lcr.Close();
}

// Needs the 10 items of SplitScheduleBank. MT keeps the schedule row's own sign here, unlike in
// the ECR line, so a credit note of -200 gives a row of -200.
void paymentWriteTransfer(const PaymentEntry& entry, const PaymentLine& line, const QStringList& bank)
{
    platform::db::Recordset vir =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(vir);
    const platform::Variant today = platform::Date();
    const std::pair<const char*, platform::Variant> fields[] = {
        {"AVANCE", entry.avance}, {"NOECR", entry.noEcr}, {"CDBQ", bank.at(0)}, {"CDGUI", bank.at(1)},
        {"COMPTE", bank.at(2)}, {"CLE", bank.at(3)}, {"BANQUE", bank.at(4)}, {"AGENCE", bank.at(5)},
        {"BENEF", bank.at(6)}, {"IBAN", bank.at(7)}, {"BIC", bank.at(8)}, {"PAYSBENEF", ScheduleCountryCode(bank.at(9))},
        {"FORMAT", EdiVersionPrefersIban() ? 1 : 0}, {"DATECREA", today}, {"DTCREA", today},
        {"PREPARATEUR", CurrentUserRef()}, {"PIECE", entry.piece}, {"MULTI", entry.piece == QLatin1String("M") ? 1 : 0},
        {"URGENT", 0}, {"MT", line.rowMt}, {"LIB", line.lib}, {"NUMCPT", line.numCpt}, {"NUMJL", entry.journal}};
    for (const auto& [field, value] : fields)
        SetField(vir, QString::fromLatin1(field), value);
    if (entry.piece == QLatin1String("E"))
        SetField(vir, QStringLiteral("NOEDI"), entry.noEdi);
    UpdateRec(vir, false);
    vir.Close();
}

} // namespace

ScheduleNet ReadScheduleNet(qint32 num)
{
    ScheduleNet net;
    net.invoice = ReadScheduleInvoice(num).mt;
    net.net = net.invoice;
    // The notes' amounts carry their sign, so they are added: an invoice of 1200 with a note of
    // -200 gives a net of 1000 and credits of 200.
    for (const PaymentLine& note : paymentCreditNotes(num)) {
        net.net += note.rowMt;
        net.credits += std::abs(note.rowMt);
        ++net.creditNotes;
    }
    net.net = RoundMtFormat(net.net, 0);
    return net;
}

QString SchedulePaymentPrompt(const QString& kind, const QString& accountName, const ScheduleNet& net)
{
    QString prompt = kind == QLatin1String("P") ? QStringLiteral("Voulez-vous vraiment comptabiliser le règlement par prélèvement de ")
                                                 : QStringLiteral("Voulez-vous vraiment comptabiliser le règlement de ");
    prompt += paymentMoney(net.net) + QStringLiteral(" à ") + accountName;
    if (net.creditNotes > 0)
        prompt += QStringLiteral("\n\n(facture de ") + paymentMoney(net.invoice) + QStringLiteral(" moins avoir(s) de ") +
                  paymentMoney(net.credits) + QStringLiteral(")");
    return prompt;
}

// "v12" for the kind "V" becomes "V0000012". The piece is rewritten before its letter is compared
// with the kind, so "V12" refused for the kind "L" also comes back on 7 digits, while a first
// letter other than V or L leaves the text untouched.
QString CheckManualPiece(QString& piece, const QString& kind)
{
    const QString typed = piece.trimmed().toUpper();
    const QString letter = typed.left(1);
    if (letter != QLatin1String("V") && letter != QLatin1String("L"))
        return QStringLiteral("Pièce invalide !");
    const qint32 number = qint32(platform::Val(typed.mid(1)));
    piece = letter + platform::Format(number, QStringLiteral("0000000"));
    if (letter != kind)
        return QStringLiteral("La pièce doit commencer par '") + kind + QStringLiteral("' !");
    if (number == 0) {
        piece = kind;
        return QStringLiteral("Pièce invalide !");
    }
    return QString();
}

QString NextManualTransferPiece()
{
    return QStringLiteral("V") + platform::Format(GetLastNoEcrRenum(QString()) + 1, QStringLiteral("0000000"));
}

qint32 GenereReglement(qint32 num, const QString& piece, bool advanceMode)
{
    const ScheduleInvoice invoice = ReadScheduleInvoice(num);
    if (invoice.num == 0)
        return 0;
    PaymentEntry entry;
    entry.advanceMode = advanceMode;
    entry.noEcr = paymentEntryNumber(invoice.piece, advanceMode);
    entry.date = QDate::fromString(ReadPref(advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable).trimmed(),
                                   QStringLiteral("dd/MM/yyyy"));
    entry.journal = qint32(platform::Val(ReadPref(Pref::JlCompteOffice)));
    // Entry number 123 gives "P0000123"; other pieces are kept as passed.
    entry.piece = piece == QLatin1String("P") ? QStringLiteral("P") + platform::Format(entry.noEcr, QStringLiteral("0000000")) : piece;
    entry.avance = advanceMode ? 9 : entry.piece == QLatin1String("E") ? 2 : 0;
    // A manual piece such as "V0000012" is not equal to "V", so it gets no VIREMENTS row.
    const bool transfer = entry.piece == QLatin1String("V") || entry.piece == QLatin1String("E");
    if (entry.piece == QLatin1String("E")) {
        // The number is taken once, before the lines are written, so all the transfer rows of this
        // payment share it.
        entry.noEdi = GetLastNoEdi(true) + 1;
        SaveLastNoEdi(entry.noEdi);
    }
    const PaymentLine invoiceLine{invoice.numCpt, invoice.lib, invoice.mt};
    paymentWriteLine(entry, invoiceLine);
    if (entry.piece == QLatin1String("L"))
        paymentWriteCheque(entry, invoice.cheque);
    if (transfer)
        paymentWriteTransfer(entry, invoiceLine, invoice.bank);
    for (const PaymentLine& note : paymentCreditNotes(num)) {
        paymentWriteLine(entry, note);
        if (transfer)
            paymentWriteTransfer(entry, note, invoice.bank);
    }
    // The loop above finds the credit notes through NUMECHLIEE, so these deletions must come after
    // it.
    MainDb().Execute(QStringLiteral("DELETE FROM FACTECH WHERE NUM=?"), {num});
    MainDb().Execute(QStringLiteral("DELETE FROM FACTECH WHERE NUMECHLIEE=?"), {num});
    if (!advanceMode)
        Centraliser();
    return entry.noEcr;
}

SchedulePayment PayScheduledInvoice(qint32 num, const QString& piece, bool advanceMode)
{
    SchedulePayment payment;
    try {
        payment.lockTaken = RunUnderLockRec(lockrec::Posting, [&] {
            // The transaction sits inside the lock, so it has ended by the time the lock is
            // released.
            platform::db::RunInTransaction([&] {
                payment.noEcr = GenereReglement(num, piece, advanceMode);
                Centraliser();
                RepairVrtMultiLines();
            });
        });
    } catch (const platform::Error& error) {
        // GenereReglement may already have returned a number when a later step fails; 0 tells the
        // caller that no entry remains.
        payment.noEcr = 0;
        payment.failure = QStringLiteral("Erreur %1 : %2").arg(error.number()).arg(error.description());
    }
    return payment;
}

} // namespace kvb
