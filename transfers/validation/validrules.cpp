/*
 * Decides whether a pending transfer may be sent, running its rules in a fixed order and stopping
 * at the first failure, whose code is returned. ValidRegle drives the sequence: it
 * re-authenticates the current validator, loads the VIREMENTS row, then works on the debited
 * journal's details and the destination. Accounts are compared as text, so both sides must go
 * through BankDetailsText with the fields in the same order. A refusal is reported either in a
 * message box raised on the spot or through the message argument.
 */
#include "transfers/validation/validrules.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/bank/details/journalbank.h"
#include "core/bank/services/sagesbankvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/validation/reauthentication.h"
#include "transfers/validation/transfertype.h"

namespace kvb {

namespace {

QString destinationOf(const platform::db::Recordset& rs)
{
    return BankDetailsText(FieldText(rs, "CDBQ"), FieldText(rs, "CDGUI"), FieldText(rs, "COMPTE"), FieldText(rs, "CLE"));
}

// Two is a minimum width: 7 gives "07", 12 stays "12" and 123 stays "123".
QString twoDigits(qint32 journal) { return QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0')); }

QString prefDetails(Pref num) { return JournalDetailsText(ReadPref(num)); }

QString limitText(double amount) { return FormatNum(amount, AmountFormat()) + u' ' + Settings().BookCurrency; }

// A list transfer's destination that is a tax service's account.
bool listHasDgiDestination(const QString& noEdi)
{
    platform::db::Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOEDI=?"), 0, {noEdi});
    // One matching row is enough to refuse the list, so the scan stops there; a list without rows
    // gives false.
    for (; !rows.Eof(); rows.MoveNext()) {
        if (ExistsSagesBank2(FieldText(rows, "CDBQ"), FieldText(rows, "CDGUI"), FieldText(rows, "COMPTE"), FieldText(rows, "CLE")))
            return true;
    }
    return false;
}

// The validator's maximum for the kind of transfer; false (told at once) when exceeded.
bool withinMaximum(const Habilitation& who, bool internal, double amount)
{
    const double maximum = internal ? who.maxInternal : who.maxExternal;
    // A maximum of zero or less means no limit. The bound itself is allowed: with a maximum of
    // 5000, an amount of 5000 passes and 5000.01 is refused.
    if (maximum <= 0 || amount <= maximum)
        return true;
    const QString kind = internal ? QStringLiteral("interne") : QStringLiteral("externe");
    platform::ui::MsgBox(QStringLiteral("Votre habilitation n'autorise pas la validation d'un virement ") + kind + QStringLiteral(" dépassant ")
                             + limitText(maximum) + QStringLiteral(" !"),
                         platform::ui::vbCritical, QStringLiteral("Limite d'un virement ") + kind);
    return false;
}

// Tests each row's amount on its own, never the list's total, and picks the internal or external
// maximum from that row's IBAN. Stopping at the first refusal keeps it to a single message box,
// for the lowest NUM that exceeds its maximum.
bool listWithinMaxima(const Habilitation& who, const QString& noEdi)
{
    platform::db::Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT MT, IBAN FROM VIREMENTS WHERE NOEDI=? ORDER BY NUM"), 0, {noEdi});
    for (; !rows.Eof(); rows.MoveNext()) {
        if (!withinMaximum(who, IsCdcIban(FieldText(rows, "IBAN")), ParseMt(FieldText(rows, "MT"))))
            return false;
    }
    return true;
}

} // namespace

QString JournalDetailsText(const QString& journal)
{
    const JlBankDetails details = GetJlBankDetails(journal);
    return BankDetailsText(details.bank, details.branch, details.account, details.key);
}

bool IsConsignment(qint32 numJl, const QString& destination)
{
    // Either of the two DO journals is accepted as destination, while the debited journal must be
    // the DCN one. The destination is compared as details text, the journal as a number.
    return (destination == prefDetails(Pref::JlCdcAncienDo) || destination == prefDetails(Pref::JlCdcNouveauDo))
           && numJl == ReadPref(Pref::JlCdcDcn).toInt();
}

bool IsDeconsignment(qint32 numJl, const QString& destination)
{
    return destination == prefDetails(Pref::JlCdcDcn)
           && (numJl == ReadPref(Pref::JlCdcAncienDo).toInt() || numJl == ReadPref(Pref::JlCdcNouveauDo).toInt());
}

int ValidRegle(qint32 num, double amount, int typeNo, const ValidatorList& validators, QString& message,
               const std::function<void(const QString&)>& showWaiting)
{
    // Cleared first, so a caller reusing the string never sees an old text beside a code whose
    // message was already shown in a box.
    message.clear();
    const Habilitation* current = validators.Current();
    // Comes before any database read or rule. Without a current validator, this step and the
    // closing right and maxima at the end are skipped, but the other rules still apply.
    if (current && !Reauthenticate(*current, ReauthenticationReason(*current, amount, typeNo), message, showWaiting))
        return -1;
    platform::db::Recordset row = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=?"), 0, {num});
    if (row.Eof())
        return 0;
    const QString version = Settings().EdiVersion;
    // Only an amount strictly above the limit is refused, and only when the type's label contains
    // "SEPA" in capitals.
    if (amount > validators.Limits().sepa && TransferTypeLabel(typeNo).contains(QLatin1String("SEPA"))) {
        platform::ui::MsgBox(QStringLiteral("Un virement SEPA ne peut dépasser ") + limitText(validators.Limits().sepa)
                                 + QStringLiteral(" !\r\nCe virement ne pourra pas être validé auprès de la CDC.\r\n"
                                                  "Il convient de le supprimer de la liste des virements en attente de validation."),
                             platform::ui::vbCritical, QStringLiteral("Limite SEPA"));
        return 64;
    }
    const qint32 numJl = qint32(ParseMt(FieldText(row, "NUMJL")));
    const JlBankDetails origin = GetJlBankDetails(twoDigits(numJl));
    // Only the bank and the IBAN are required here; an empty branch or key does not stop the
    // transfer.
    if (origin.bank.isEmpty() || origin.iban.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Les coordonnées du compte d'origine (journal ") + twoDigits(numJl)
                                 + QStringLiteral(") doivent être renseignées!"),
                             platform::ui::vbCritical, QStringLiteral("Coordonnées absentes"));
        return 5584;
    }
    const QString noEdi = FieldText(row, "NOEDI");
    // The field tests come first so that the list's rows are queried only for a transfer marked
    // MULTI "1".
    if (version >= QLatin1String("8.3") && FieldText(row, "MULTI") == QLatin1String("1") && listHasDgiDestination(noEdi)) {
        message = QStringLiteral("Les coordonnées bancaires d'un des destinataires de ce virement-liste correspondent à celles d'un ")
                  + Settings().DgiServiceLabel
                  + QStringLiteral(",\r\nor elles ne sont pas autorisées dans un virement-liste.\r\n\r\nCDCNet-EDI n'acceptera pas ce virement.");
        return 32;
    }
    const QString destination = destinationOf(row);
    // The journals' details are read afresh here, so a move from a DO always reaches the DCN's
    // details; only the journal of a move towards a DO is left to check.
    if (!IsDeconsignment(numJl, destination) && IsConsignment(numJl, destination) && twoDigits(numJl) != ReadPref(Pref::JlCdcDcn)) {
        message = QStringLiteral("Quand le compte de destination est un 'DO', le compte d'origine doit être un 'DCN' !");
        return 10;
    }
    if (BankDetailsText(origin.bank, origin.branch, origin.account, origin.key) == destination) {
        message = QStringLiteral("Les numéros des comptes 'origine' et 'destinataire' ne peuvent pas être identiques !");
        return 11;
    }
    if (version.toDouble() >= 9.2 && current) {
        // Only the exact value "0" refuses the closing. This refusal shares code 22 with the
        // maxima but fills message, whereas withinMaximum has already shown its own box and leaves
        // it empty.
        if (typeNo == 3 && current->matterClosing == QLatin1String("0")) {
            message = QStringLiteral("Votre habilitation n'autorise pas la clôture d'affaire !");
            return 22;
        }
        // Type 12 ignores amount and checks its rows one by one: with an external maximum of 5000,
        // two external rows of 3000 pass, while a single external transfer of 6000 is refused.
        // Types 1 and 3 use the internal maximum, the remaining types the external one.
        const bool within = typeNo == 12 ? listWithinMaxima(*current, noEdi) : withinMaximum(*current, typeNo == 1 || typeNo == 3, amount);
        if (!within)
            return 22;
    }
    return 0;
}

} // namespace kvb
