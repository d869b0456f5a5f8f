/*
 * Turns an amount typed for a client and a land-registry account into two opposite lines of one
 * entry in journal 70. Init clears both slots and finds the journal, whose number and account
 * AccountRecheck and Lines then use. The caller fills the slots, runs the refusals and the debtor
 * warning, and calls Lines last, as it repeats none of those checks. One sign convention runs
 * through the amounts: above 0 the client is debited, below 0 the registry account is.
 */
#include "entry/autoentries/landregistrytransfer.h"

#include "accounts/labels/labelheads.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/autoentries/clienttransfer.h"
#include "entry/deposit/transfers/allow4119saisie.h"
#include "entry/grid/linerules.h"

#include <cmath>

namespace kvb {

namespace {

const QString landregistryJournal = QStringLiteral("70");

// Both lines of the entry are built here and no piece is set; the label is cut at 80 characters.
PostingLine landregistryLine(qint32 journal, const AutoEntryAccount& account, qint32 entryNo, const QString& label,
                             double amount)
{
    PostingLine line;
    line.numJl = journal;
    line.colJl = landregistryJournal;
    line.numCpt = account.num;
    line.colCpt = account.code;
    line.noEcr = entryNo;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

} // namespace

QString LandRegistryTransfer::Init()
{
    client = {};
    registry = {};
    journal_ = 0;
    journalAccount_.clear();
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM,JL,NCPT FROM CPT WHERE JL=?"), 0, {landregistryJournal});
    if (cpt.Eof())
        return QStringLiteral("Le journal 70 n'existe pas !");
    journal_ = qint32(RowNumber(cpt, "NUM"));
    journalAccount_ = RowText(cpt, "NCPT");
    return QString();
}

double LandRegistryTransfer::SignedAmount(const LandRegistryTransferFields& fields, bool debitCredit)
{
    if (!debitCredit)
        return ParseMt(fields.amount);
    // The sign typed in either column is ignored in this mode: a debit of -30 gives 30, and a
    // credit of 50 with a debit of 0 gives -50. When both are filled, the debit wins.
    const double debit = ParseMt(fields.amount);
    return debit != 0 ? std::fabs(debit) : -std::fabs(ParseMt(fields.credit));
}

AutoEntryRefusal LandRegistryTransfer::AccountRecheck(int index) const
{
    const qint32 num = (index == 0 ? client : registry).num;
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    // The row is read again by number, so an account deleted or changed in type since it was
    // chosen is caught here.
    if (cpt.Eof() || qint32(RowNumber(cpt, "TYPE")) != 0)
        return {QStringLiteral("Ce compte n'existe pas  ou ne doit plus être utilisé !"), index};
    const QString code = GetCptCode(cpt);
    cpt.Close();
    QString refusal = ClientTransfer::AccountRefusal(code);
    // The short-circuit matters: once AccountRefusal has given a text, ValidIncompat is not run
    // and cannot replace it.
    if (!refusal.isEmpty() || !ValidIncompat(landregistryJournal, journalAccount_, code, refusal))
        return {refusal, index};
    if (!Allow4119Saisie(code))
        return {QString(), index};
    return {};
}

QString LandRegistryTransfer::DebitLimitRefusal(double signedAmount) const
{
    // Tests the balance of whichever side is debited, after the move: with 200 on the account, 50
    // leaves the client at 150 and -50 leaves the registry account at 150.
    return DebitThresholdRefusal(signedAmount < 0 ? registry.balance + signedAmount : client.balance - signedAmount);
}

QString LandRegistryTransfer::DebtorWarning(double amount) const
{
    // The new balance goes through the amount format before the comparison, so a tiny negative
    // remainder of floating-point subtraction does not count as a debt. An amount of 0 gives no
    // warning, even for a client already debtor.
    if (amount == 0 || ParseMt(FormatNum(client.balance - amount, AmountFormat())) >= 0)
        return QString();
    return QStringLiteral("Le client ") + client.code + QLatin1Char(' ') + client.name
        + QStringLiteral(" devient débiteur !");
}

AutoEntryRefusal LandRegistryTransfer::OkRefusal(const LandRegistryTransferFields& fields, bool debitCredit) const
{
    if (client.num == 0)
        return {QStringLiteral("Veuillez indiquez le client !"), 0};
    if (registry.num == 0)
        return {QStringLiteral("Veuillez indiquez le numéro de compte !"), 1};
    // In debit/credit mode one filled column is enough; outside it the credit field is ignored.
    // The number returned with each message identifies the field concerned.
    if (ParseMt(fields.amount) == 0 && (!debitCredit || ParseMt(fields.credit) == 0))
        return {QStringLiteral("Veuillez compléter le montant de l'écriture !"), 2};
    if (fields.object.trimmed().isEmpty())
        return {QStringLiteral("Veuillez compléter l'objet de l'écriture !"), 3};
    return {};
}

QString LandRegistryTransfer::ServiceWord() const
{
    const QString name = registry.name.trimmed();
    // The match is case-sensitive and "HYPO" is tried first, so "SERVICE HYPOTHEQUES" gives
    // "HYPO", as would a name holding both words.
    for (const QString word : {QStringLiteral("HYPO"), QStringLiteral("CADASTRE")}) {
        if (name.contains(word))
            return word;
    }
    return name;
}

std::vector<PostingLine> LandRegistryTransfer::Lines(qint32 entryNo, const LandRegistryTransferFields& fields,
                                                     bool debitCredit) const
{
    const double amount = SignedAmount(fields, debitCredit);
    // An object may start with an amount in the other currency; it is split off so that each line
    // can carry it with its own sign.
    const QString prefix = GetPrefixeMtLib(fields.object);
    const QString object = fields.object.mid(prefix.size());
    QString negated;
    if (!prefix.isEmpty()) {
        const QString letter = Settings().OtherCurrencyLetter;
        // Drops the currency letter in front and the single closing character: with a letter "F",
        // "F100/" leaves "100", which is then negated for the client's line.
        const double typed = ParseMt(prefix.mid(letter.size(), prefix.size() - letter.size() - 1));
        negated = letter + FormatNum(-typed, AmountFormat()) + QLatin1Char('/');
    }
    const QString clientLabel =
        negated + (amount > 0 ? QStringLiteral("A ") : QStringLiteral("DE ")) + ServiceWord() + QStringLiteral(" / ") + object;
    const QString registryLabel = prefix + (amount > 0 ? QStringLiteral("DE ") : QStringLiteral("A ")) + client.name.trimmed()
        + QStringLiteral(" / ") + object;
    // Both lines share entryNo and must stay opposite for the entry to balance: for 100, the
    // client gets -100 and the registry account 100.
    return {landregistryLine(journal_, client, entryNo, clientLabel, -amount),
            landregistryLine(journal_, registry, entryNo, registryLabel, amount)};
}

} // namespace kvb
