/*
 * Checks a transfer between two client accounts and builds its posting lines. Init finds the
 * journals and the tax account and empties both slots; the caller then fills from and to, which
 * the checks and Lines read. Lines tests neither the slots nor the amount, so OkRefusal has to
 * come back empty before it is called.
 */
#include "entry/autoentries/clienttransfer.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/autoentries/autoentryamount.h"

#include <utility>

namespace kvb {

namespace {

PostingLine clienttransferLine(qint32 journal, const QString& journalCode, const AutoEntryAccount& account,
                               qint32 entryNo, const QString& label, double amount)
{
    PostingLine line;
    line.numJl = journal;
    line.colJl = journalCode;
    line.numCpt = account.num;
    line.colCpt = account.code;
    line.noEcr = entryNo;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

} // namespace

// In the rent edition a found journal 70 is enough: taxAccount is forced to 0, which makes Lines
// leave out the tax entry, and any message about a missing account is dropped.
QString ClientTransfer::Init(bool rentEdition)
{
    from = {};
    to = {};
    accounts_ = {};
    const QString missing = FindAccountTransferAccounts(accounts_);
    // Only the tax account can be missing once journal 70 is found: the rent edition has no tax.
    if (rentEdition && accounts_.journal70 != 0) {
        accounts_.taxAccount = 0;
        return QString();
    }
    taxCode_ = ReadPref(PrefCompteImpotPlusValue);
    return missing;
}

QString ClientTransfer::AccountRefusal(const QString& code)
{
    if (code.trimmed() != QLatin1String("41430000"))
        return QString();
    return QStringLiteral("Ce compte ne doit pas ête mouvementé manuellement. Reportez-vous à la documentation "
                          "'CDCNet-EDI - Avenant n°3' accessible par le menu ? (à droite de 'Fenêtre')");
}

QString ClientTransfer::DebitLimitRefusal(double amount) const
{
    // A negative amount reverses the transfer, so the second client is the one debited: with to at
    // 100 and amount -150, the balance tested is -50.
    return DebitThresholdRefusal(amount < 0 ? to.balance + amount : from.balance - amount);
}

QString ClientTransfer::DebtorWarning(double amount) const
{
    if (amount == 0)
        return QString();
    const QString format = AmountFormat();
    // The new balance is formatted and parsed back, so a remainder too small to show in the
    // amounts format does not count as a debit.
    for (const auto& [slot, after] : {std::pair{&from, from.balance - amount}, std::pair{&to, to.balance + amount}}) {
        if (slot->num != 0 && ParseMt(FormatNum(after, format)) < 0)
            return QStringLiteral("Le client ") + slot->code + QLatin1Char(' ') + slot->name
                + QStringLiteral(" devient débiteur !");
    }
    return QString();
}

// The number beside each message is the field at fault; the first failure wins.
AutoEntryRefusal ClientTransfer::OkRefusal(const ClientTransferFields& fields) const
{
    const double amount = ParseMt(fields.amount);
    if (from.num == 0)
        return {QStringLiteral("Veuillez indiquez le premier compte de l'écriture !"), 0};
    if (to.num == 0)
        return {QStringLiteral("Veuillez indiquez le deuxième compte de l'écriture !"), 1};
    if (amount == 0)
        return {QStringLiteral("Veuillez compléter le montant de l'écriture !"), 2};
    if (amount < 0)
        return {QStringLiteral("Le montant de l'écriture ne peut pas être négatif !"), 2};
    if (fields.object.trimmed().isEmpty())
        return {QStringLiteral("Veuillez compléter l'objet de l'écriture !"), 3};
    if (ParseMt(fields.tax) < 0)
        return {QStringLiteral("Le montant de l'impôt sur plus-value ne peut pas être négatif !"), 4};
    return {};
}

// Debits are negative, and each entry sums to zero. An amount of 1000 with a tax of 50 gives -1000
// and 1000 under entryNo, then -50 and 50 under entryNo + 1, where the receiving client pays the
// tax.
std::vector<PostingLine> ClientTransfer::Lines(qint32 entryNo, const ClientTransferFields& fields) const
{
    const QString object = fields.object.trimmed();
    const double amount = ParseMt(fields.amount);
    const QString journal41 = QStringLiteral("41");
    std::vector<PostingLine> lines{
        clienttransferLine(accounts_.journal41, journal41, from, entryNo,
                           QStringLiteral("A ") + to.name.trimmed() + QLatin1Char(' ') + object, -amount),
        clienttransferLine(accounts_.journal41, journal41, to, entryNo,
                           QStringLiteral("DE ") + from.name.trimmed() + QLatin1Char(' ') + object, amount)};
    const double tax = RoundMtFormat(ParseMt(fields.tax), 0);
    if (tax == 0 || accounts_.taxAccount == 0)
        return lines;
    const QString journal70 = QStringLiteral("70");
    const QString taxText = QStringLiteral(" - IMPOT SUR PLUS-VALUE - ") + object;
    lines.push_back(clienttransferLine(accounts_.journal70, journal70, to, entryNo + 1,
                                       QStringLiteral("A ") + taxCode_ + taxText, -tax));
    // The tax account needs only its number and code here, as clienttransferLine reads neither
    // name nor balance.
    lines.push_back(clienttransferLine(accounts_.journal70, journal70, AutoEntryAccount{accounts_.taxAccount, taxCode_, {}, 0},
                                       entryNo + 1, QStringLiteral("DE ") + to.name.trimmed() + taxText, tax));
    return lines;
}

} // namespace kvb
