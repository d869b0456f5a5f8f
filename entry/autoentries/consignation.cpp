/*
 * Prepares, checks and posts transfers between a client account and its 4119 deposit account, in
 * either direction. Init verifies the journals and accounts the entries rely on and resets the
 * state; the caller then sets client, deposit and reference, which the checks and the line
 * builders share. A positive amount goes from the client to the deposit, a negative one comes
 * back. The entry leaves either as draft lines from DraftLines and ClosingInterestLine, or
 * directly through PostDeposit, which writes under a lock and in one transaction. Neither route
 * runs the checks itself, so OkRefusal has to pass first.
 */
#include "entry/autoentries/consignation.h"

#include "accounts/parties/levies/ifubeneficiaries.h"
#include "accounts/parties/levies/ifurates.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "core/bank/transfers/cdcjournal.h"
#include "core/bank/details/journalbank.h"
#include "core/edi/edititle.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/ifumode.h"
#include "core/text/accounts/cptcode.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/centralisation/centraliser.h"
#include "entry/deposit/transfers/deposittransfer.h"
#include "entry/deposit/transfers/journalpayment.h"
#include "entry/deposit/transfers/pendingtransfers.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

#include <cmath>

namespace kvb {

namespace {

using platform::ui::vbCritical;
using platform::ui::vbExclamation;
using platform::ui::vbInformation;

const QString consignationCaption = QStringLiteral("Ecriture automatique");
// The number of the lock under which PostDeposit writes.
constexpr int consignationPostingLock = 1;

// Balances go through this before they are compared with zero or with each other, so that a
// floating-point remainder cannot decide a refusal.
double consignationRounded(double amount)
{
    return RoundMtFormat(amount, 0);
}

// Amounts are signed as in the balances of ReadCase: negative debits the account, positive credits
// it. The label is cut to 80 characters, so what matters most has to stand at its start.
PostingLine consignationLine(const ConsignationJournal& journal, qint32 numCpt, const QString& account, qint32 entryNo,
                             const QString& piece, const QString& label, double amount)
{
    PostingLine line;
    line.numJl = journal.num;
    line.colJl = journal.code;
    line.numCpt = numCpt;
    line.colCpt = account;
    line.noEcr = entryNo;
    line.colPiece = piece;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

// The payment-detail string of a transfer request to the journal's bank account.
QString consignationPaymentDetails(const QString& code)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=? AND TYPE=2"),
                                                        platform::db::dbOpenSnapshot, {code});
    // Stays empty when the journal has no matching account, and the transfer line is then built
    // without payment details.
    QString details;
    if (!rs.Eof())
        details = JournalPaymentString(rs, ReadPref(Pref::IntituleEtude));
    rs.Close();
    return details;
}

} // namespace

bool ConsignationEntry::EdiSubscription()
{
    return ReadPref(Pref::AbonneCdcnetEdi) == QLatin1String("1");
}

bool ConsignationEntry::NewDoRegime()
{
    return NewDepositAccountMode();
}

bool ConsignationEntry::NewDoPeriod()
{
    // The preference holds text: an empty or non-numeric value reads as 0 and means the period has
    // not begun.
    return platform::Val(ReadPref(Pref::PeriodeNouveauDo)) > 0;
}

// A blank or unknown code gives back a journal whose num is 0, which is what the callers test. The
// code is trimmed for the query, while the journal's own code comes from the row found.
ConsignationJournal ConsignationEntry::ReadJournal(const QString& code)
{
    ConsignationJournal journal;
    if (code.trimmed().isEmpty())
        return journal;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {code.trimmed()});
    if (!rs.Eof()) {
        journal.num = qint32(RowNumber(rs, "NUM"));
        journal.code = RowText(rs, "JL");
        journal.name = RowText(rs, "LIB");
        journal.ncpt = RowText(rs, "NCPT");
    }
    rs.Close();
    return journal;
}

// Runs the checks from the most general to the most specific and returns the first failure; an
// empty message means the dialog may open. The state of the previous entry is cleared before any
// check, so a failed Init leaves no client or deposit selected.
ConsignationMessage ConsignationEntry::Init()
{
    client = {};
    clientAffaire.clear();
    deposit = {};
    reference.clear();
    confusionShownFor_ = 0;
    // Most failures share the caption and the critical style; those the user can mend in the
    // settings or an account pass their own.
    const auto failed = [](const QString& text, const QString& title = consignationCaption, int style = vbCritical) {
        return ConsignationMessage{text, title, style};
    };
    // The interest of a case closing is levied: the compulsory-levy account must be there.
    if (IfuModule()) {
        const QString levy = CheckIfuLevyCpt();
        if (!levy.isEmpty())
            return failed(levy);
    }
    const QString dcn = ReadPref(Pref::JlCdcDcn);
    if (NewDoRegime()) {
        QString missing;
        for (const auto& [pref, name] : {std::pair{Pref::JlCdcDcn, "CDC - DCN"}, std::pair{Pref::JlCdcAncienDo, "CDC - ANCIEN DO"},
                                         std::pair{Pref::JlCdcNouveauDo, "CDC - NOUVEAU DO"}}) {
            // Each empty preference overwrites the name, so the message names a single journal,
            // the last empty one in the list.
            if (ReadPref(pref).trimmed().isEmpty())
                missing = QString::fromUtf8(name);
        }
        if (!missing.isEmpty())
            return failed(QStringLiteral("Le journal ") + missing +
                          QStringLiteral(" n'est pas défini dans 'Paramètres généraux - Saisie/Ecritures automatiques' !"));
    }
    journal41_ = ReadJournal(QStringLiteral("41"));
    if (journal41_.num == 0)
        return failed(QStringLiteral("Le journal 41 n'existe pas !"));
    // Needed only once the new DO period has begun, because DoJournalCode does not choose that
    // journal before then.
    if (NewDoPeriod() && ReadJournal(ReadPref(Pref::JlCdcNouveauDo)).num == 0)
        return failed(QStringLiteral("Le journal ") + ReadPref(Pref::JlCdcNouveauDo) + QStringLiteral(" n'existe pas !"));
    transitCode_ = QStringLiteral("58000000");
    platform::db::Recordset transit = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=?"),
                                                             platform::db::dbOpenSnapshot, {transitCode_});
    // DraftLines posts both bank entries against this account, one with each sign, so without it
    // the two journals could not be linked.
    transit_ = transit.Eof() ? 0 : qint32(RowNumber(transit, "NUM"));
    transit.Close();
    if (transit_ == 0)
        return failed(QStringLiteral("Le compte ") + transitCode_ + QStringLiteral(" n'existe pas !"));
    if (EdiSubscription()) {
        // The DCN is named before the new DO when both are incomplete.
        QString refusal = JlBankRefusal(dcn);
        // The new DO is examined only when the DCN raised nothing, so one refusal is shown at a
        // time.
        if (refusal.isEmpty() && NewDoRegime())
            refusal = JlBankRefusal(ReadPref(Pref::JlCdcNouveauDo));
        if (!refusal.isEmpty())
            return failed(refusal, QStringLiteral("Virements CDCNet-EDI"), vbInformation);
    }
    platform::db::Recordset cheques = MainDb().OpenRecordset(QStringLiteral("SELECT IMPRLC FROM CPT WHERE JL=?"),
                                                             platform::db::dbOpenSnapshot, {ReadPref(Pref::JlChequesEnPortefeuille)});
    // The address check below matters only when the cheques journal prints its receipts; without
    // that journal, or with another IMPRLC value, it is skipped.
    const bool receiptsPrinted = !cheques.Eof() && RowNumber(cheques, "IMPRLC") == 1;
    cheques.Close();
    if (receiptsPrinted) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"),
                                                            platform::db::dbOpenSnapshot, {dcn});
        bool incomplete = false;
        QString title;
        if (!rs.Eof()) {
            title = RowText(rs, "LIB");
            // ClosingInterestLine copies these same fields onto the receipt as the payer's name
            // and address, so a blank one is refused here rather than printed.
            for (const char* field : {"JFC_NOM", "JFC_ADRESSE", "JFC_VILLE", "JFC_CODPOST"})
                incomplete = incomplete || RowText(rs, field).trimmed().isEmpty();
        }
        rs.Close();
        if (incomplete)
            return failed(QStringLiteral("Veuillez d'abord compléter les nom, adresse, code postal et localité du compte ") + dcn +
                              u' ' + title +
                              QStringLiteral(", nécessaires à l'impression automatique du reçu d'intérêts de clôture d'affaire."),
                          QStringLiteral("Présence de clôtures d'affaires"), vbInformation);
    }
    // Reached only when every check has passed. A DCN code without an account leaves num at 0,
    // which CompletenessRefusal reports later as a missing financial journal.
    financial = ReadJournal(dcn);
    return {};
}

// Counts the 41 accounts still open for entry that bear this title, leaving out the 4119 deposits
// themselves. With byCase the affaire must match as well, whatever its case; without it the
// affaire argument is ignored.
int ConsignationEntry::OpenClientsWithTitle(const QString& title, const QString& affaire, bool byCase)
{
    // The title is passed through LikeLiteral because LIKE would otherwise read characters such as
    // * or ? in a client's name as wildcards.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT AFF FROM CPT WHERE CLASSE LIKE '41*' AND CLASSE<>'4119' AND LIB LIKE ? "
                       "AND (CLOSAISIE=0 OR CLOSAISIE Is Null) ORDER BY LIB, CLASSE"),
        platform::db::dbOpenSnapshot, {platform::LikeLiteral(title)});
    int count = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!byCase || RowText(rs, "AFF").toUpper() == affaire.toUpper())
            ++count;
    }
    rs.Close();
    return count;
}

QString ConsignationEntry::CaseSearchText(const QString& title, const QString& affaire, int sameTitle)
{
    QString text = QStringLiteral("4119-") + title;
    // A title borne by exactly one client is enough to search on. Otherwise the affaire follows
    // after a tab, with "[null]" standing for an empty one, to tell the namesakes apart.
    if (sameTitle != 1)
        text += u'\t' + (affaire.isEmpty() ? QStringLiteral("[null]") : affaire);
    return text;
}

// An unknown number gives a case whose num is 0, which the other methods read as no deposit
// selected.
ConsignationCase ConsignationEntry::ReadCase(qint32 num)
{
    ConsignationCase found;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof()) {
        found.num = num;
        found.code = GetCptCode(rs);
        found.name = RowText(rs, "LIB");
        found.affaire = RowText(rs, "AFF");
        // For a 4119 account the CDC reference is kept in the JFC_PAYS column.
        found.reference = RowText(rs, "JFC_PAYS");
        found.motif = RowText(rs, "MOTIF4119");
        found.nvDo = RowNumber(rs, "NV_DO") == 1;
        // Credit less debit, so a positive balance is money held for the client: 500 credited and
        // 200 debited give 300.
        found.balance = consignationRounded(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"));
    }
    rs.Close();
    return found;
}

// Warns when several open clients share the title and affaire of the selected deposit, as the link
// to this client is then uncertain. The deposit's number is remembered, so the warning is given
// once until another ambiguous deposit replaces it or Init resets it.
QString ConsignationEntry::ConfusionWarning()
{
    if (deposit.num == 0 || confusionShownFor_ == deposit.num)
        return QString();
    const int count = OpenClientsWithTitle(deposit.name, deposit.affaire, true);
    // The client itself is expected among the matches, so one match is no ambiguity. A count of 2
    // gives the singular wording, and 4 gives "3 autres comptes".
    if (count < 2)
        return QString();
    confusionShownFor_ = deposit.num;
    return QStringLiteral("L'intitulé/affaire du compte ") + deposit.code + u' ' + deposit.name +
           (deposit.affaire.isEmpty() ? QString() : QStringLiteral(" / ") + deposit.affaire) +
           QStringLiteral(" correspond bien au compte ") + client.code + QStringLiteral(", mais ") +
           (count == 2 ? QStringLiteral("un autre compte 41xx à également")
                       : QString::number(count - 1) + QStringLiteral(" autres comptes 41xx ont également")) +
           QStringLiteral(" ce même intitulé/affaire, si bien que le 4119 est peut-être en réalité lié à ") +
           (count == 2 ? QStringLiteral(" cet autre compte") : QStringLiteral(" l'un de ces autres comptes")) +
           QStringLiteral(" et non au ") + client.code + QStringLiteral(".\n\nVérifiez soigneusement avant de poursuivre.");
}

bool ConsignationEntry::CaseMissing() const
{
    // "NULL" is a type name returned as text by GetCdcCptType, not a null value.
    return deposit.num != 0 && GetCdcCptType(deposit.reference) == QLatin1String("NULL") && deposit.affaire.trimmed().isEmpty();
}

QString ConsignationEntry::MissingCaseWarning() const
{
    return QStringLiteral("Veuillez compléter le champ 'Affaire' du compte ") + client.code.left(4) +
           QStringLiteral(" et du compte 4119 qui lui est associé, en cliquant sur le bouton 'Fiche'.");
}

// True for a deposit of the old DO whose balance has come down to zero, the state in which
// ReplaceSettledCase can close it and open a new one.
bool ConsignationEntry::SettledOnOldDo() const
{
    return deposit.num != 0 && GetCdcCptType(deposit.reference) == QLatin1String("ANC") && deposit.balance == 0;
}

void ConsignationEntry::ReplaceSettledCase()
{
    // The old account has to be closed first: CreateCase overwrites deposit, and its number would
    // then be lost.
    MainDb().Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?"), {deposit.num});
    CreateCase();
}

// The new account is read back from the database so that deposit holds its stored code, flags and
// balance, and the reference follows it. Without a client nothing is created and the current
// deposit stays.
void ConsignationEntry::CreateCase()
{
    if (client.num == 0)
        return;
    deposit = ReadCase(CreateCpt4119(client.num, QStringLiteral("4119"), 1));
    reference = deposit.reference;
}

QString ConsignationEntry::DoJournalCode() const
{
    const QString kind = GetCdcCptType(reference.toUpper());
    // Before the period begins the old DO always applies. After that the new DO is taken for a
    // reference of type NV, for a deposit flagged nvDo that has no reference yet, or when no
    // deposit is selected.
    const bool newDo = NewDoPeriod() && (kind == QLatin1String("NV") || (reference.isEmpty() && deposit.nvDo) || deposit.num == 0);
    return ReadPref(newDo ? Pref::JlCdcNouveauDo : Pref::JlCdcAncienDo);
}

// The threshold applies to whichever account the transfer debits: the client for an amount of zero
// or more, the deposit for a negative one. With a deposit of 100 and an amount of -150, the
// balance tested is -50.
QString ConsignationEntry::DebitLimitRefusal(double amount) const
{
    return DebitThresholdRefusal(consignationRounded(amount >= 0 ? client.balance - amount : deposit.balance + amount));
}

// The last number of each message is the field to return to. A zero amount is accepted only when
// the case is being closed, since a closing may have nothing left to move.
ConsignationMessage ConsignationEntry::CompletenessRefusal(double amount, bool closeCase) const
{
    const QString incomplete = QStringLiteral("Saisie incomplète");
    if (client.num == 0)
        return {QStringLiteral("Veuillez indiquez le client de l'écriture !"), incomplete, vbExclamation, 0};
    if (deposit.num == 0)
        return {QStringLiteral("Veuillez indiquez le client 4119 de l'écriture !"), incomplete, vbExclamation, 1};
    if (financial.num == 0)
        return {QStringLiteral("Veuillez indiquez le journal financier de l'écriture !"), incomplete, vbExclamation, 3};
    if (amount == 0 && !closeCase)
        return {QStringLiteral("Veuillez compléter le montant de l'écriture !"), incomplete, vbExclamation, 4};
    return {};
}

// Tests the amount against both balances first, then the regime rules, then the form of the
// reference. It expects a selected client and deposit, which CompletenessRefusal establishes.
ConsignationMessage ConsignationEntry::ConsistencyRefusal(double amount) const
{
    const QString program = Settings().ProgramTitle;
    // Only a client who is not yet in debit is held back here: a balance of 100 refuses 150, while
    // a balance already at -20 passes and is left to the other checks.
    if (consignationRounded(client.balance - amount) < 0 && client.balance >= 0)
        return {QStringLiteral("Le compte client ne peut pas devenir débiteur !"), program, vbExclamation, 4};
    if (consignationRounded(deposit.balance + amount) < 0)
        return {QStringLiteral("Le compte client DO ne peut pas devenir débiteur !"), program, vbExclamation, 4};
    if (reference.isEmpty() && (clientAffaire.trimmed().isEmpty() || deposit.affaire.trimmed().isEmpty()))
        return {MissingCaseWarning(), consignationCaption, vbExclamation, 0};
    const QString kind = GetCdcCptType(reference.toUpper());
    const bool regime = NewDoRegime();
    // Under the old DO a withdrawal must take the whole balance. With 300 on deposit, -300 passes
    // and -100 is refused.
    if (NewDoPeriod() && regime && kind != QLatin1String("NV") && amount < 0
        && consignationRounded(amount) != consignationRounded(-deposit.balance))
        return {QStringLiteral("Le retrait partiel n'est pas autorisé sur une affaire encore dans l'ancien DO !"), program,
                vbCritical, 4};
    // The counterpart for deposits: once the new period runs, money may no longer enter a case
    // that is still in the old DO, whether its reference says so or, without a reference, its nvDo
    // flag is unset.
    if (NewDoPeriod() && amount > 0 && regime
        && (kind == QLatin1String("ANC") || (reference.isEmpty() && !deposit.nvDo)))
        return {QStringLiteral("Les virements du DCN vers l'ancien DO ne sont pas autorisés !"), program, vbCritical, 4};
    const QString trimmed = reference.trimmed().toUpper();
    if (!trimmed.isEmpty() && !trimmed.startsWith(u'A') && !trimmed.startsWith(u'F'))
        return {QStringLiteral("La référence CDC est invalide !"), EdiTitle, vbExclamation, 2};
    // Without EDI transmission an empty reference is refused here too, although the test above
    // lets it through. The openCase flag tells the caller to open the 4119 account, where the
    // reference is entered.
    if (regime && !EdiTransmission() && !trimmed.startsWith(u'F')) {
        ConsignationMessage open{QStringLiteral("La référence CDC obtenue précédemment par CDCNet doit être enregistrée dans "
                                                "la fiche 4119 !\n\nCliquez dans 'OK' pour accéder à cette fiche."),
                                 EdiTitle, vbExclamation, 2};
        open.openCase = true;
        return open;
    }
    return {};
}

ConsignationMessage ConsignationEntry::PendingRefusal() const
{
    // Type 1 is looked up first, so a deposit with both kinds of pending transfer is reported as
    // moving between the old and new DO.
    const QString pending = HasVirementsDO(deposit.num, 1)   ? QStringLiteral("Ce compte est en cours de transfert ancien/nouveau DO !")
                            : HasVirementsDO(deposit.num, 2) ? QStringLiteral("Ce compte est déjà présent dans le SAS !")
                                                             : QString();
    if (pending.isEmpty())
        return {};
    ConsignationMessage cleared{pending + QStringLiteral("\n\nVeuillez d'abord valider ou supprimer les virements DCN/DO le "
                                                         "concernant."),
                                Settings().ProgramTitle, vbCritical, 0};
    // Asks the caller to empty the whole entry, since no change to a field would lift this
    // refusal.
    cleared.clearAll = true;
    return cleared;
}

ConsignationMessage ConsignationEntry::OkRefusal(double amount, bool closeCase) const
{
    // Both refusals are computed before the loop starts, so ConsistencyRefusal also runs on an
    // incomplete entry; its result is simply not reached. The pending transfers are looked up only
    // when both are empty.
    for (const ConsignationMessage& refusal : {CompletenessRefusal(amount, closeCase), ConsistencyRefusal(amount)}) {
        if (refusal.refused())
            return refusal;
    }
    return PendingRefusal();
}

// A case may be closed only in the new DO and only if the amount brings the deposit exactly to
// zero: 250 on deposit needs -250. With withSign a positive amount is ruled out too, even where it
// would settle a negative balance.
bool ConsignationEntry::CloseCaseAllowed(double amount, bool withSign) const
{
    return GetCdcCptType(reference.toUpper()) == QLatin1String("NV") && deposit.num != 0
           && consignationRounded(deposit.balance + amount) == 0 && (!withSign || amount <= 0);
}

bool ConsignationEntry::CloseRight()
{
    return CurrentUser().COMPTA7 != 0;
}

bool ConsignationEntry::IfuModule()
{
    return IfuMenuFlag();
}

ConsignationMessage ConsignationEntry::IfuCloseRefusal() const
{
    int count = 0;
    const double total = GetIfuSharesTotal(client.num, count);
    // The shares are summed as floating-point numbers, so the total is rounded before it is
    // compared with 100. A total of 100 is still refused when one beneficiary has a zero share.
    if (consignationRounded(total) == 100) {
        if (!HasZeroIfuShare(client.num))
            return {};
        return {QStringLiteral("La clôture d'affaire n'est pas possible tant que un ou des bénéficiaires présentent une part 'à "
                               "blanc' ou qu'un ou des bénéficiaires présentent des anomalies !"),
                QStringLiteral("Module IFU - Fiche(s) bénéficiaire(s) en anomalie"), vbCritical, 0};
    }
    return {QStringLiteral("La clôture d'affaire n'est pas possible tant que l'addition des parts des différents bénéficiaires "
                           "ne représente pas 100 % ou que des fiches bénéficiaires présentent des anomalies !\n\nCette "
                           "addition représente actuellement ") +
                FormatNum(total, AmountFormat()) +
                QStringLiteral(" %.\n\nUtilisez le bouton 'Fiche' afin d'accéder au compte. Ensuite dans le volet 'Complément', "
                               "créez un intervenant contenant le(s) bénéficiaire(s) avec sa (leur) part(s) d'intérêts à "
                               "recevoir lors de la clôture d'affaire.\n(Au besoin, se reporter à la 'Notice Module IFU' "
                               "accessible par le menu ?)"),
            QStringLiteral("Module IFU - Fiche(s) bénéficiaire(s) manquante(s)"), vbInformation, 0};
}

// True in the same situation where ClosingInterestLine falls back on manualPiece, namely when the
// cheques journal has no account, so the caller knows it must ask for a receipt number.
bool ConsignationEntry::NeedsManualReceipt()
{
    return ReadJournal(ReadPref(Pref::JlChequesEnPortefeuille)).num == 0;
}

// Builds the interest line of a closed case under entry n + 3, after the three numbers DraftLines
// may use. The piece has three forms: the number given by hand without a cheques journal, a plain
// "R" with the payer's details when the receipt is printed, and otherwise the numbered form, such
// as R0000015 for n = 12.
PostingLine ConsignationEntry::ClosingInterestLine(qint32 n, double interest, const QString& manualPiece) const
{
    PostingLine line = consignationLine(financial, client.num, client.code, n + 3,
                                        QStringLiteral("R%1").arg(n + 3, 7, 10, QLatin1Char('0')),
                                        QStringLiteral("INTERETS VERSES POUR LE COMPTE DO ") + reference + u' ' + deposit.name,
                                        interest);
    line.lAutoKind = autokind::ConsignationClosed;
    // Ties the line to the deposit account, so that the closing can be traced from the posted
    // entry.
    line.lAutoLink = deposit.num;
    const QString chequesCode = ReadPref(Pref::JlChequesEnPortefeuille);
    platform::db::Recordset cheques = MainDb().OpenRecordset(QStringLiteral("SELECT IMPRLC FROM CPT WHERE JL=?"),
                                                             platform::db::dbOpenSnapshot, {chequesCode});
    const bool chequesJournal = !cheques.Eof();
    const bool printed = chequesJournal && RowNumber(cheques, "IMPRLC") == 1;
    cheques.Close();
    if (!chequesJournal) {
        line.colPiece = manualPiece;
        return line;
    }
    // The financial journal's code is brought to two digits before the search, so "7" looks up
    // "07".
    platform::db::Recordset payer = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot,
        {QStringLiteral("%1").arg(qint32(platform::Val(financial.code)), 2, 10, QLatin1Char('0'))});
    if (printed && !payer.Eof()) {
        line.colPiece = QStringLiteral("R");
        line.sAdr = {RowText(payer, "JFC_NOM"),     RowText(payer, "JFC_ADRESSE"),
                     RowText(payer, "JFC_COMPADR1"), RowText(payer, "JFC_COMPADR2"),
                     RowText(payer, "JFC_CODPOST") + u' ' + RowText(payer, "JFC_VILLE"), QString()};
        line.sMode = QStringLiteral("VIREMENT");
        line.sNbre = QStringLiteral("1");
        line.sChqDate[1] = ReadPref(Pref::DateComptable);
        line.sChqEtab[1] = QStringLiteral("CDC");
        // The receipt's amount repeats the formatted text of the line, so the two cannot differ.
        line.sChqMt[1] = line.colMt;
        line.sOrd1.clear();
        line.sOrd2.clear();
    }
    payer.Close();
    return line;
}

bool ConsignationEntry::lineThreeE() const
{
    return EdiTransmission() && ReadPref(Pref::VersionCdcnetEdi) >= QLatin1String("8.3")
           && IsCdcJournal(ReadPref(Pref::JlCdcDcn), true) && IsCdcJournal(ReadPref(Pref::JlCdcAncienDo), true);
}

// With n = 20 and an amount of 1000, entry 20 debits the client and credits the deposit in journal
// 41. Without the EDI line, entry 21 posts -1000 in the financial journal as L0000021 and entry 22
// posts 1000 in the DO journal as R0000022, so the transit account ends at zero. A negative amount
// reverses the signs, the letters and the wording.
std::vector<PostingLine> ConsignationEntry::DraftLines(qint32 n, double amount, const QString& motif, const QString& lot) const
{
    std::vector<PostingLine> lines;
    const QString tail = motif.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + motif.trimmed();
    const QString classCode = client.code.left(4);
    const bool toDo = amount > 0;
    const QString word = toDo ? QStringLiteral(" TRANSFERT DCN/DO") : QStringLiteral(" TRANSFERT DO/DCN");
    if (amount != 0) {
        PostingLine first = consignationLine(journal41_, client.num, client.code, n,
                                             QString(), (toDo ? QStringLiteral("A 4119-") : QStringLiteral("DE 4119-")) +
                                                            deposit.name + word + tail,
                                             -amount);
        // Only these two classes carry a lot, and only on the client's line: the text is cut to
        // five characters, while the number is read from the whole of it.
        if (classCode == QLatin1String("4112") || classCode == QLatin1String("4114")) {
            first.colLf = QStringLiteral("HD");
            first.colNoLf = lot.left(5);
            first.numLf = qint32(platform::Val(lot));
        }
        lines.push_back(first);
        lines.push_back(consignationLine(journal41_, deposit.num, deposit.code, n, QString(),
                                         (toDo ? QStringLiteral("DE ") : QStringLiteral("A ")) + classCode + u'-' +
                                             client.name + word + tail,
                                         amount));
    }
    const QString bankLabel = (amount >= 0 ? QStringLiteral("TRANSFERT DCN/DO ") : QStringLiteral("TRANSFERT DO/DCN ")) +
                              client.name;
    const auto pieceOf = [](const char* letter, qint32 number) {
        return QString::fromLatin1(letter) + QStringLiteral("%1").arg(number, 7, 10, QLatin1Char('0'));
    };
    if (lineThreeE()) {
        // The direction is given by which journal pays and which receives, not by the sign: the
        // amount posted on this line is made negative either way. The receiving journal's account
        // is the counterpart.
        const ConsignationJournal paying = ReadJournal(ReadPref(amount >= 0 ? Pref::JlCdcDcn : Pref::JlCdcAncienDo));
        const QString receivingCode = ReadPref(amount >= 0 ? Pref::JlCdcAncienDo : Pref::JlCdcDcn);
        const ConsignationJournal receiving = ReadJournal(receivingCode);
        PostingLine bank = consignationLine(paying, receiving.num, receiving.ncpt, n + 1, QStringLiteral("E"),
                                            bankLabel + tail +
                                                (reference.isEmpty() ? QString() : QStringLiteral(" - REF: ") + reference),
                                            -std::fabs(amount));
        bank.sBQ = consignationPaymentDetails(receivingCode);
        bank.sOrd1 = deposit.name;
        bank.sOrd2 = reference;
        // On this line sMode holds the deposit's account number and sOrd2 its reference, whereas
        // ClosingInterestLine uses sMode for the means of payment.
        bank.sMode = QString::number(deposit.num);
        lines.push_back(bank);
    } else if (amount != 0) {
        // The DO side follows the case, old or new, while the other entry stays in the financial
        // journal chosen by the user.
        const ConsignationJournal doJournal = ReadJournal(DoJournalCode());
        lines.push_back(consignationLine(financial, transit_, transitCode_, n + 1, pieceOf(toDo ? "L" : "R", n + 1),
                                         bankLabel, -amount));
        lines.push_back(consignationLine(doJournal, transit_, transitCode_, n + 2, pieceOf(toDo ? "R" : "L", n + 2),
                                         bankLabel, amount));
    }
    return lines;
}

// Posts the transfer at once instead of drafting it, and returns true only after the commit. When
// it returns false, error holds the failure's text if the posting failed, and is left as it was if
// the lock was not obtained.
bool ConsignationEntry::PostDeposit(double amount, bool closeCase, const QString& motif, QString& error)
{
    // A positive amount is a deposit even if closeCase is set; the flag only separates a closing
    // from an ordinary withdrawal.
    const int mode = amount > 0        ? depositmode::Consignation
                     : closeCase       ? depositmode::DeconsignationClose
                                       : depositmode::Deconsignation;
    const QString kind = GetCdcCptType(reference.toUpper());
    const bool newDo = reference.isEmpty() ? deposit.nvDo : kind == QLatin1String("NV") && NewDoPeriod();
    const QString doCode = ReadPref(newDo ? Pref::JlCdcNouveauDo : Pref::JlCdcAncienDo);
    bool written = false;
    // Another workstation keeping the lock is named by the wait itself; nothing is written then.
    RunUnderLockRec(consignationPostingLock, [&] {
        platform::db::Workspace& workspace = platform::db::Workspace::Default();
        qint32 num4119 = deposit.num;
        QString lib4119 = deposit.name;
        // The transfer, the centralisation and the motif share one transaction, so a failure in
        // any of them leaves none of them in the books.
        workspace.BeginTrans();
        try {
            MakeVirementDcnDo(ReadPref(Pref::JlCdcDcn), doCode, client.num, client.code, client.name, num4119, deposit.code,
                              lib4119, mode, amount, motif);
            Centraliser();
            // Only a deposit records its motif on the 4119 account, cut to 50 characters; a
            // withdrawal leaves the stored one unchanged. The number used is the one num4119 holds
            // after the transfer call.
            if (mode == depositmode::Consignation)
                MainDb().Execute(QStringLiteral("UPDATE CPT SET MOTIF4119=? WHERE NUM=?"), {motif.left(50), num4119});
            workspace.CommitTrans();
            // Set after the commit, so that a commit that fails is reported as not written.
            written = true;
        } catch (const platform::Error& failure) {
            workspace.Rollback();
            error = failure.description();
        } catch (const std::exception& failure) {
            workspace.Rollback();
            error = QString::fromLocal8Bit(failure.what());
        }
    });
    return written;
}

} // namespace kvb
