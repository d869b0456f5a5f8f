/*
 * Turns one owner's remittance into ledger lines plus, depending on its piece, a transfer or
 * letter-cheque row. PostOwnerRemittance settles the piece and checks the payee, then runs
 * RemittancePosting in a transaction under the posting lock. That class first fixes the entry
 * number, date, journal and AVANCE value that its row writers share, then writes the owner's
 * lines, the payment row, the counter-line and the totals, in that order. The EDI number is saved
 * and the centralisation run only once the transaction is over.
 */
#include "rents/remittance/ownerremittance.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/ediversionorder.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "entry/posting/ecrlinewriter.h"
#include "rents/postings/rentfields.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kvb {

namespace {

using platform::Variant;

bool ownerremittanceBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The country's ISO code: what stands between the first "[" and the next "]".
QString ownerremittanceCountryCode(const QString& country)
{
    // "FRANCE [FR]" has its brackets at 7 and 10, so two characters are taken from position 8:
    // "FR". Without a closing bracket the length -1 takes the rest of the text; without an opening
    // one the code is empty.
    const qsizetype open = country.indexOf(u'[');
    if (open < 0)
        return QString();
    const qsizetype close = country.indexOf(u']', open + 1);
    return country.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// What the posting reads of the owner account beside its number.
struct OwnerRecord {
    QString ref;
    QString name;
    QString bankAccount;
    QString bankName;
    QString bankCode;
    QString branchCode;
};

// An account that is not found gives a record of empty texts, not an error; the remark and the
// transfer row are then built from blanks.
OwnerRecord ownerremittanceOwner(qint32 owner)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT REF, JFC_NOM, BQ_CPT, BQ_BANQUE, BQ_CDBQ, BQ_CDGUI FROM CPT WHERE NUM=?"),
                               platform::db::dbOpenSnapshot, {owner});
    OwnerRecord record;
    if (!rs.Eof())
        record = {RentFieldText(rs, QStringLiteral("REF")).trimmed(), RentFieldText(rs, QStringLiteral("JFC_NOM")),
                  RentFieldText(rs, QStringLiteral("BQ_CPT")),        RentFieldText(rs, QStringLiteral("BQ_BANQUE")),
                  RentFieldText(rs, QStringLiteral("BQ_CDBQ")),       RentFieldText(rs, QStringLiteral("BQ_CDGUI"))};
    rs.Close();
    return record;
}

// The remark printed on the letter-cheque: for whom, and the owner's bank unless its name begins
// with "*".
QString ownerremittanceRemark(const OwnerRecord& owner)
{
    if (ownerremittanceBlank(owner.bankAccount))
        return QString();
    QString remark = QStringLiteral("Pour le compte de ") + owner.name + QStringLiteral("\r\n");
    if (!owner.bankName.startsWith(u'*'))
        remark += QStringLiteral("Compte   : ") + owner.bankAccount + QStringLiteral("\r\nEtablis. : ") + owner.bankCode
                  + QStringLiteral("\r\nGuichet  : ") + owner.branchCode + QStringLiteral("\r\n");
    return remark;
}

// A line of an "E" transfer goes only with the bank details the EDI version asks.
bool ownerremittanceEdiBankComplete(const RemittancePayee& payee)
{
    // From EDI version 8.5 the IBAN and BIC are what count; below it, the four parts of the
    // national account number. The same threshold sets FORMAT in the transfer row, so the two must
    // change together.
    if (EdiVersionInUseAtLeast(8.5))
        return !ownerremittanceBlank(payee.iban) && !ownerremittanceBlank(payee.bic);
    return !ownerremittanceBlank(payee.bankCode) && !ownerremittanceBlank(payee.branchCode)
           && !ownerremittanceBlank(payee.accountNumber) && !ownerremittanceBlank(payee.ribKey);
}

// Answers in two ways: a text to show as a refusal, or incompleteBank with an empty text. An "E"
// piece passes through here without a bank check, which post() makes line by line. The comparisons
// want the bare letter.
QString ownerremittanceCompleteness(const OwnerRemittance& remittance, const QString& piece, bool& incompleteBank)
{
    incompleteBank = false;
    const RemittancePayee& payee = remittance.payee;
    if (remittance.mode == remittancemode::BankTransfer && piece == QLatin1String("V")) {
        incompleteBank = ownerremittanceBlank(payee.iban) || ownerremittanceBlank(payee.bic) || ownerremittanceBlank(payee.country);
        return QString();
    }
    // A remittance to another account needs that account: its counter-line has nowhere else to go.
    if (remittance.mode == remittancemode::ClientTransfer && remittance.target <= 0)
        return QStringLiteral("Le client est obligatoire !");
    if (remittance.mode != remittancemode::Cheque || piece != QLatin1String("L"))
        return QString();
    return ChequePayeeRefusal(payee.address, payee.payee);
}

// Serves for one attempt: it keeps references to the remittance and the result, which must both
// outlive it, and post() has to run before noEdi() and skippedForBank() mean anything.
class RemittancePosting {
public:
    RemittancePosting(const OwnerRemittance& remittance, const QString& piece, OwnerRemittanceResult& result)
        : r_(remittance), piece_(piece), result_(result)
    {
    }

    void post()
    {
        const bool edi = piece_ == QLatin1String("E");
        // An "E" piece takes 2 even when the remittance is typed in advance; the date below still
        // follows the advance flag alone.
        avance_ = edi ? 2 : (r_.advance ? 9 : 0);
        const QString day = ReadPref(r_.advance ? Pref::DateSaisieDAvance : Pref::DateComptable);
        date_ = Variant(QDate::fromString(day, QStringLiteral("dd/MM/yyyy")));
        journal_ = qint32(platform::Val(r_.journal));
        // Each kind of entry takes the number after the last one of its own series. All the lines
        // and the payment row of this remittance share it.
        if (edi)
            noEcr_ = GetLastNoEcr(true, QString(), false) + 1;
        else
            noEcr_ = (r_.advance ? GetLastNoEcrAvance() : GetLastNoEcrRenum(QString())) + 1;
        result_.noEcr = noEcr_;
        double total = 0;
        for (const RemittanceLine& line : r_.lines) {
            // Amounts that round to less than 0.01 are passed over: they add nothing to the total
            // and do not count as written lines.
            const double amount = RoundMtFormat(line.amount, 0);
            if (std::abs(amount) < 0.01)
                continue;
            // The payee is the same for every line, so an incomplete one holds back the whole "E"
            // remittance, never just part of it.
            if (edi && !ownerremittanceEdiBankComplete(r_.payee)) {
                skippedForBank_ = true;
                continue;
            }
            QString label = line.label;
            // The test is on lines written, not on the position in the list, so the beneficiary's
            // name goes on the first line really posted even when zero amounts precede it. The
            // joined text is cut to 80 characters.
            if (edi && result_.linesWritten == 0)
                label = (line.label.trimmed() + u' ' + r_.payee.beneficiary.trimmed()).left(80);
            // The owner's side is negative: lines of 500 and 200 are written as -500 and -200, and
            // the total of 700 goes to the payment row of a transfer or to the counter-line.
            const qint32 num = writeLine(r_.owner, label, -amount, QStringLiteral("REV"));
            if (result_.linesWritten == 0)
                firstLabel_ = label;
            // Each line overwrites the marker with its own number, which leaves the last line's
            // number there. An SQL error raises, so the lines are undone with it.
            MainDb().Execute(QStringLiteral("UPDATE CPT SET NUMECRVERSE=? WHERE NUM=?"), {num, r_.owner},
                             platform::db::dbFailOnError);
            total += amount;
            ++result_.linesWritten;
        }
        // Leaves before any payment row or total is written. The entry number is already in the
        // result by then, so a caller must go by linesWritten to know whether anything was posted.
        if (result_.linesWritten == 0)
            return;
        // Adding doubles can leave a tiny residue even when each was rounded, hence a second
        // rounding before the total is stored.
        total = RoundMtFormat(total, 0);
        if (piece_ == QLatin1String("V") || edi)
            writeTransfer(total);
        else if (piece_ == QLatin1String("L") || piece_ == QLatin1String("R"))
            writeCheque();
        // The counter-line has the opposite sign to the owner's lines and balances them. It is
        // given an empty piece and no "REV" code. The target was checked to be above zero before
        // the posting began.
        if (r_.mode == remittancemode::ClientTransfer) {
            writeLine(r_.target, QStringLiteral("DE ") + r_.ownerLabel + QStringLiteral(" - REVERSEMENT GERANCE"), total, QString(),
                      QString());
        }
        // Lines held out of the balances (advance entry, EDI transfers) count when they are posted.
        writer_.WriteTotals();
        RepairVrtMultiLines();
    }

    qint32 noEdi() const { return noEdi_; }
    bool skippedForBank() const { return skippedForBank_; }

private:
    qint32 writeLine(qint32 account, const QString& label, double mt, const QString& code)
    {
        return writeLine(account, label, mt, code, piece_);
    }

    // Returns the number of the line just written, which post() stores as the owner's marker. Only
    // AVANCE 0 passes true to the writer.
    qint32 writeLine(qint32 account, const QString& label, double mt, const QString& code, const QString& piece)
    {
        EcrLine line;
        line.avance = avance_;
        line.noEcr = noEcr_;
        line.numCpt = account;
        line.numJrl = journal_;
        line.date = date_;
        line.voucher = piece;
        line.libelle = label;
        line.mt = mt;
        line.codeLf = code;
        writer_.Write(line, avance_ == 0);
        return writer_.LastNum();
    }

    void writeTransfer(double total)
    {
        const RemittancePayee& p = r_.payee;
        const OwnerRecord owner = ownerremittanceOwner(r_.owner);
        // A reference "AB/CD" gives REFNOT "AB" and RESPONSABLE "CD"; with more slashes,
        // everything after the first goes to RESPONSABLE. Without a slash the whole reference is
        // RESPONSABLE and REFNOT is empty.
        const bool slash = owner.ref.contains(u'/');
        const Variant now = platform::Now();
        const std::pair<const char*, Variant> fields[] = {
            {"AVANCE", Variant::Integer(qint16(avance_))}, {"NOECR", noEcr_}, {"PIECE", piece_},
            {"BENEF", p.beneficiary}, {"BANQUE", p.bankName}, {"AGENCE", p.branchName},
            {"CDBQ", p.bankCode}, {"CDGUI", p.branchCode}, {"COMPTE", p.accountNumber}, {"CLE", p.ribKey},
            {"FORMAT", EdiVersionInUseAtLeast(8.5) ? 1 : 0}, {"IBAN", p.iban}, {"BIC", p.bic},
            {"PAYSBENEF", ownerremittanceCountryCode(p.country)}, {"DATECREA", platform::Date()}, {"DTCREA", now},
            {"MULTI", 0}, {"URGENT", 0}, {"ETAT", 0}, {"PREPARATEUR", CurrentUserRef()}, {"MT", total},
            {"LIB", firstLabel_}, {"NUMCPT", r_.owner}, {"NUMJL", journal_},
            {"RESPONSABLE", slash ? owner.ref.section(u'/', 1) : owner.ref},
            {"REFNOT", slash ? owner.ref.section(u'/', 0, 0).trimmed() : QString()}};
        platform::db::Recordset vir =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(vir);
        for (const auto& [field, value] : fields)
            SetField(vir, QString::fromLatin1(field), value);
        if (piece_ == QLatin1String("E")) {
            // The number is only read here. PostOwnerRemittance saves it after the transaction, so
            // a posting that is rolled back does not advance the stored one.
            noEdi_ = GetLastNoEdi(true) + 1;
            SetField(vir, QStringLiteral("NOEDI"), noEdi_);
        }
        UpdateRec(vir, false);
        vir.Close();
    }

    // No amount is put in this row; it shares NOECR, AVANCE and the journal with the ledger lines.
    // LCR receives the piece, "L" or "R".
    void writeCheque()
    {
        const RemittancePayee& p = r_.payee;
        const std::pair<const char*, Variant> fields[] = {
            {"AVANCE", Variant::Integer(qint16(avance_))}, {"NOECR", noEcr_}, {"NUMJRL", journal_},
            {"LCR", piece_}, {"MODE", RemittanceModeText(r_.mode)}, {"NOCHEQUE", QString()}, {"DATETIRE", QString()},
            {"ETABTIRE", QString()}, {"REM12345", ownerremittanceRemark(ownerremittanceOwner(r_.owner))},
            {"ADR1", p.address[0]}, {"ADR2", p.address[1]}, {"ADR3", p.address[2]}, {"ADR4", p.address[3]},
            {"ADR5", p.address[4]}, {"ADR6", QString()}, {"ORD1", p.payee[0]}, {"ORD2", p.payee[1]},
            {"NUMLCR", Variant::Integer(qint16(Workstation().ChequeLayout))}};
        platform::db::Recordset lcr = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCR WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(lcr);
        for (const auto& [field, value] : fields)
            SetField(lcr, QString::fromLatin1(field), value);
        UpdateRec(lcr, false);
        lcr.Close();
    }

    const OwnerRemittance& r_;
    const QString piece_;
    OwnerRemittanceResult& result_;
    // 0 for an ordinary entry, 2 for an "E" transfer, 9 for one typed in advance.
    int avance_ = 0;
    Variant date_;
    EcrLineWriter writer_;
    qint32 journal_ = 0;
    qint32 noEcr_ = 0;
    // Stays 0 unless an "E" transfer row was written, which is how the caller knows there is a
    // number to save.
    qint32 noEdi_ = 0;
    // Label of the first line written, used as the transfer's LIB.
    QString firstLabel_;
    bool skippedForBank_ = false;
};

} // namespace

QString RemittanceModeText(int mode)
{
    // Indexed by the remittancemode values, so both must keep the same order; the text is also
    // stored as MODE in the LCR row.
    static const char* const texts[] = {"ESPECES", "CHEQUE", "VIREMENT BANCAIRE", "VIREMENT CLIENT"};
    return mode >= 0 && mode < 4 ? QString::fromLatin1(texts[mode]) : QString();
}

QString ChequePayeeRefusal(const QString (&address)[5], const QString (&payee)[2])
{
    QString message;
    // One filled line is enough, in any position; a line of blanks counts as empty.
    if (std::all_of(std::begin(address), std::end(address), ownerremittanceBlank))
        message += QStringLiteral("L'adresse est obligatoire\r\n");
    if (std::all_of(std::begin(payee), std::end(payee), ownerremittanceBlank))
        message += QStringLiteral("L'ordre est obligatoire");
    return message;
}

QString DefaultRemittancePiece(int mode)
{
    if (mode == remittancemode::Cheque)
        return QStringLiteral("L");
    if (mode == remittancemode::BankTransfer)
        return Settings().EdiSubscriber && HasEdiRight(1) ? QStringLiteral("E") : QStringLiteral("V");
    // Cash and transfers to another account keep an empty piece, and so get neither a VIREMENTS
    // nor an LCR row.
    return QString();
}

OwnerRemittanceResult PostOwnerRemittance(const OwnerRemittance& remittance, bool serie)
{
    OwnerRemittanceResult result;
    // The default piece comes first, so that the letter-cheque or transfer it makes is checked
    // like a typed one.
    result.piece = remittance.piece.trimmed().isEmpty() ? DefaultRemittancePiece(remittance.mode) : remittance.piece.trimmed();
    // "L12" gives 12, a bare "L" gives 0.
    result.pieceNumber = qint32(platform::Val(result.piece.mid(1)));
    result.refusal = ownerremittanceCompleteness(remittance, result.piece, result.incompleteBank);
    if (!result.refusal.isEmpty() || result.incompleteBank)
        return result;
    qint32 noEdi = 0;
    bool skippedForBank = false;
    // Works on a copy that replaces the result only after the transaction returns, so line counts
    // from a failed attempt never reach it.
    const auto post = [&] {
        OwnerRemittanceResult attempt = result;
        platform::db::RunInTransaction([&] {
            RemittancePosting posting(remittance, result.piece, attempt);
            posting.post();
            noEdi = posting.noEdi();
            skippedForBank = posting.skippedForBank();
        });
        result = attempt;
    };
    // A batch already holds the lock around its call, so it is not asked for again. If it cannot
    // be had here, the result goes back with no lines, no refusal and incompleteBank false.
    if (HoldsLockRec(lockrec::Posting))
        post();
    else if (!RunUnderLockRec(lockrec::Posting, post))
        return result;
    // Tells the two causes apart: lines held back for missing bank details set the flag, while
    // amounts that were all zero leave it false.
    if (result.linesWritten == 0) {
        result.incompleteBank = skippedForBank;
        return result;
    }
    if (noEdi > 0)
        SaveLastNoEdi(noEdi);
    if (!serie) {
        // The remittance is already committed, so an exception from here becomes a flag: passed
        // on, it would look like a failed posting and invite a second one.
        try {
            Centraliser();
        } catch (const std::exception&) {
            result.centralisationFailed = true;
        }
    }
    return result;
}

} // namespace kvb
