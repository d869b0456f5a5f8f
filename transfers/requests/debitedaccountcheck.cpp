/*
 * Decides whether a transfer request may debit an account and which paying journal goes with it,
 * reading the account through snapshots. CheckDebitedAccount starts from the journal selection of
 * the context, then narrows one outcome step by step: kind of account, choice of journal, balance
 * after the transfer, incompatible roots. A refusal sets num to 0 and, before the last step,
 * returns at once, so each step can rely on the earlier ones having passed. The absence ceiling
 * and the account's matter are separate questions that share no state with that check.
 */
#include "transfers/requests/debitedaccountcheck.h"

#include "accounts/entries/cptbalances.h"
#include "accounts/records/rowvalues.h"
#include "accounts/tasks/taskcaption.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/users/currentuser.h"
#include "entry/grid/linerules.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/requests/beneficiarylookup.h"

namespace kvb {

namespace {

// "*** EDI - Plafond de la validation simplifiée": the ceiling of a requisition while the
// accountant is absent.
constexpr Pref absenceCeilingPref = static_cast<Pref>(258);

const QString incompatibleAccount = QStringLiteral("Incompatibilité de compte !");

// The text before the first space, or the whole text when it has none: "512100 - Banque" gives
// "512100". The root check compares account numbers, so the wording of a list item must not reach
// it.
QString firstWord(const QString& text)
{
    return text.section(QLatin1Char(' '), 0, 0);
}

QString formattedAmount(double amount)
{
    return FormatNum(amount, AmountFormat()) + QLatin1Char(' ') + Settings().BookCurrency;
}

// The journal list goes to its first item (when it has any) and is disabled.
void firstJournalOnly(const DebitedAccountContext& context, DebitedAccountOutcome& outcome)
{
    outcome.selectedJournal = context.journalItems.isEmpty() ? -1 : 0;
    outcome.journalListEnabled = false;
}

// The pairs of parameter 42 between the account and the selected journal, then the other journal.
void checkIncompatibleRoots(const DebitedAccountContext& context, const QString& code, DebitedAccountOutcome& outcome)
{
    // An index outside the list, such as the -1 of an empty one, gives "" instead of reading past
    // the items.
    const auto journalRoot = [&context](int item) {
        return item >= 0 && item < context.journalItems.size() ? firstWord(context.journalItems.at(item)) : QString();
    };
    QString message;
    if (ValidIncompatRoots(firstWord(code), journalRoot(outcome.selectedJournal), message))
        return;
    // Another journal is tried only while the list is open to choice; a list locked by
    // firstJournalOnly is judged on its first item alone.
    if (outcome.journalListEnabled) {
        int other = -1;
        // With two items, selection 1 falls back to 0, and selection 0 or -1 moves to 1. A single
        // item already selected leaves other at -1, and the refusal stands.
        if (outcome.selectedJournal == 1)
            other = 0;
        else if (context.journalItems.size() >= 2)
            other = 1;
        if (other >= 0) {
            // The selection moves before the second test, so it stays on the other journal even
            // when that pair is refused too.
            outcome.selectedJournal = other;
            if (ValidIncompatRoots(firstWord(code), journalRoot(other), message))
                return;
        }
    }
    outcome.num = 0;
    outcome.message = message;
}

} // namespace

QString AccountantAbsenceRefusal(const QString& requestName, double amount)
{
    const double ceiling = ParseMt(ReadPref(absenceCeilingPref));
    if (platform::Val(ReadPref(Pref::EdiAutoriserValidationSimplifiee)) != 1)
        return QString();
    // The ceiling is inclusive: with 500, a requisition of 500 passes and one of 500.01 is
    // refused. A name without "_REQUI_" is refused whatever its amount.
    if (amount <= ceiling && requestName.contains(QLatin1String("_REQUI_")))
        return QString();
    return QStringLiteral("En l'absence du comptable les demandes de virements sont limitées aux 'Réquisitions' ne dépassant pas ")
           + formattedAmount(ceiling) + QStringLiteral(" !");
}

DebitedAccountOutcome CheckDebitedAccount(const DebitedAccountContext& context, qint32 num)
{
    DebitedAccountOutcome outcome;
    outcome.num = num;
    outcome.selectedJournal = context.selectedJournal;
    outcome.journalListEnabled = context.journalListEnabled;

    SagesOffice office;
    // Only the success of the lookup matters below: it marks the request as a land-registry one.
    const bool landRegistry = SagesGetRIB(context.landOffice, office);
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // No account gives num 0 without a message, so the caller has nothing to show.
    if (num <= 0 || rs.Eof()) {
        rs.Close();
        outcome.num = 0;
        firstJournalOnly(context, outcome);
        return outcome;
    }
    const QString code = GetCptCode(rs);
    const QString classe = RowText(rs, "CLASSE");
    const double type = RowNumber(rs, "TYPE");
    // Credit minus debit: a positive balance is money held for the account, a negative one means
    // it is a debtor.
    const double balance = RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT");
    rs.Close();

    // A land-registry request must debit a "4110-" account. Any other request must debit a "421"
    // account when its name contains "SALAIRES_", in either case of letters.
    if ((landRegistry && !code.startsWith(QLatin1String("4110-")))
        || (!landRegistry && !code.startsWith(QLatin1String("421")) && context.requestName.toUpper().contains(QLatin1String("SALAIRES_")))) {
        outcome.num = 0;
        outcome.message = incompatibleAccount;
        firstJournalOnly(context, outcome);
        return outcome;
    }

    outcome.taskCaption = GetTaskTabCaption(num);
    // Accounts in "41" are tied to the first journal; those in "6" or "421" are too, but only when
    // the office journal has a code. The remaining accounts reopen the list and must have type 0.
    if (code.startsWith(QLatin1String("41"))
        || ((code.startsWith(QLatin1String("6")) || code.startsWith(QLatin1String("421"))) && !context.journalCode1.isEmpty())) {
        firstJournalOnly(context, outcome);
    } else {
        outcome.journalListEnabled = true;
        if (type != 0) {
            outcome.num = 0;
            outcome.message = incompatibleAccount;
            return outcome;
        }
    }

    const double planned = balance - context.amount;
    const CurrentUserRecord& user = CurrentUser();
    const bool client = classe.startsWith(QLatin1String("41"));
    // The warning is for crossing zero: a balance of 300 and a transfer of 500 give -200 and a
    // warning, while an account already below zero gets none. Profile 5 is held to its threshold
    // instead: with SEUILDEBIT at 100, -100 passes and -100.01 is refused.
    if (client && user.PROFIL != 5 && planned < 0 && balance >= 0) {
        outcome.debtorWarning = GetSolde4119Lies(num, false) > 0
                                    ? QStringLiteral("Le compte client devient débiteur alors qu'il existe un compte consigné lié non soldé.")
                                    : QStringLiteral("Le compte client devient débiteur !");
    } else if (client && user.PROFIL == 5 && planned < -user.SEUILDEBIT) {
        outcome.num = 0;
        outcome.message = QStringLiteral("Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de ")
                          + formattedAmount(user.SEUILDEBIT) + QStringLiteral(" !");
        return outcome;
    }
    // A client only warned about becoming a debtor stays subject to the office's incompatible roots.
    checkIncompatibleRoots(context, code, outcome);
    return outcome;
}

// The CLASSE condition does the sorting: a general account returns no row, just like an unknown
// num, and both give "".
QString AuxiliaryAccountMatter(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT AFF FROM CPT WHERE NUM=? AND CLASSE<>''"), platform::db::dbOpenSnapshot, {num});
    const QString matter = rs.Eof() ? QString() : RowText(rs, "AFF");
    rs.Close();
    return matter;
}

} // namespace kvb
