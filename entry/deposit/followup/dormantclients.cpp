/*
 * Finds client accounts in credit that have not moved for three months, pairs them with an open
 * 4119 account of the same title and case, and carries out what was decided for them.
 * SearchDormantClients reads accounts, 4119 accounts and oppositions in bulk and filters in
 * memory; its list goes back to ExecuteDormantActions, which takes the pairing of a transfer from
 * it. An action is a transaction of its own that updates CPT and adds a VORELIHISTO row. The
 * parameter that marks the day's run as pending is emptied when the search lists nothing, or after
 * the last action.
 */
#include "entry/deposit/followup/dormantclients.h"

#include "entry/deposit/followup/voreliday.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/oppositions/oppotexts.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "core/bank/details/journalbank.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "entry/deposit/transfers/deposittransfer.h"
#include "entry/deposit/followup/vorelihisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/strings/strings.h"

#include <QMultiHash>

#include <algorithm>
#include <optional>

namespace kvb {

namespace {

// Addressed by its number; ExecuteDormantActions writes the accounting date here once its loop is
// over.
const Pref dormantLastRunDay = static_cast<Pref>(363);

// The dormant client accounts: in credit, not moved since the limit bound to "?".
const char* const dormantClientsWhere = "CLASSE LIKE '41*' AND CLASSE<>'4119' AND CREDIT-DEBIT>0 AND DERNMVT<=?";

// All five conditions must hold. Parameters are compared as text, so an empty one fails the tests
// for "0" and "1" but passes the two negated tests.
bool dormantFollowUpUsed()
{
    return ReadPref(Pref::ImprimerEcritureAReporter) == QLatin1String("0") &&
           !ReadPref(Pref::CodePostal).startsWith(QLatin1String("98")) && ReadPref(Pref::AbonneCdcnetEdi) == QLatin1String("1") &&
           ReadPref(Pref::ChambreOuCrn) != QLatin1String("1") && !Settings().RentEdition;
}

// One 4119 account still open to entries, reduced to what the pairing compares and what a
// DormantClient takes over.
struct Dormant4119 {
    qint32 num = 0;
    QString code, lib;
    QString affKey; // AFF folded as the database compares
    // Credit minus debit, rounded: positive when the account holds money.
    double balance = 0;
    // JFC_PAYS in upper case, the form GetCdcCptType is given to tell the old deposit account from
    // the new.
    QString ref;
    // True when CONSICLOTURE holds a date. This is separate from CLOSAISIE, which the query has
    // already filtered on.
    bool closed = false;
};

// The open 4119 accounts by title folded as the database compares texts, read at once: a title
// and a case match as written (LIKE on a literal), so "*" and "?" in them are no wildcards.
QMultiHash<QString, Dormant4119> dormantOpen4119()
{
    QMultiHash<QString, Dormant4119> byTitle;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB, AFF, DEBIT, CREDIT, JFC_PAYS, CONSICLOTURE FROM CPT WHERE CLASSE='4119' "
                       "AND (CLOSAISIE IS NULL OR CLOSAISIE=0)"),
        platform::db::dbOpenSnapshot);
    // The braces fill Dormant4119 by position, so the order of the values must follow the order of
    // its fields.
    for (; !rs.Eof(); rs.MoveNext())
        byTitle.insert(platform::FoldForCompare(RowText(rs, "LIB")),
                       {qint32(RowNumber(rs, "NUM")), GetCptCode(rs), RowText(rs, "LIB"), platform::FoldForCompare(RowText(rs, "AFF")),
                        RoundMtFormat(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"), 0), RowText(rs, "JFC_PAYS").toUpper(),
                        RowDate(rs, "CONSICLOTURE").isValid()});
    rs.Close();
    return byTitle;
}

// The client's 4119 accounts: its title, and its case or none when it has none.
QList<Dormant4119> dormantFind4119(const QMultiHash<QString, Dormant4119>& open, const QString& lib, const QString& aff)
{
    const QString libKey = platform::FoldForCompare(lib);
    const QString affKey = platform::FoldForCompare(aff);
    QList<Dormant4119> found;
    // QMultiHash keeps the entries of one key next to each other, so the walk starts at the first
    // and stops when the key changes.
    for (auto it = open.constFind(libKey); it != open.cend() && it.key() == libKey; ++it) {
        // Every match is kept, not just the first: the caller tells "none", "one" and "several"
        // apart by the size of the list.
        if (it->affKey == affKey)
            found.append(*it);
    }
    return found;
}

// The client's totals before its action; nullopt when it no longer exists.
std::optional<std::pair<double, double>> dormantTotals(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    std::optional<std::pair<double, double>> totals;
    if (!rs.Eof())
        totals = std::pair{RowNumber(rs, "DEBIT"), RowNumber(rs, "CREDIT")};
    rs.Close();
    return totals;
}

// Records a postponement on the account and in the history, without any accounting entry; the
// history row therefore gets 0 as its action entry number. An account deleted since the search is
// skipped before the transaction opens.
void dormantPostpone(const DormantAction& action, qint32 runNoEcr)
{
    const std::optional<std::pair<double, double>> totals = dormantTotals(action.num);
    if (!totals)
        return;
    platform::db::RunInTransaction([&] {
        // Three cases follow. PostponedToDate resets CONSI_ACTION to 0, blanks the reason on the
        // account and stores the date, or NULL if the text is no date. Another code with a valid
        // date stores code, date and reason. Without one, CONSIREPORT_DATE is left as it was. The
        // history row receives the reason in all three.
        const bool dated = QDate::fromString(action.date, QStringLiteral("dd/MM/yyyy")).isValid();
        if (action.code == voreliaction::PostponedToDate)
            MainDb().Execute(QStringLiteral("UPDATE CPT SET CONSI_ACTION=0, CONSIREPORT_DATE=?, CONSIREPORT_MOTIF='' WHERE NUM=?"),
                             {dated ? platform::Variant(ValueDate(action.date)) : platform::Variant::Null(), action.num});
        else if (dated)
            MainDb().Execute(QStringLiteral("UPDATE CPT SET CONSI_ACTION=?, CONSIREPORT_DATE=?, CONSIREPORT_MOTIF=? WHERE NUM=?"),
                             {action.code, ValueDate(action.date), action.reason, action.num});
        else
            MainDb().Execute(QStringLiteral("UPDATE CPT SET CONSI_ACTION=?, CONSIREPORT_MOTIF=? WHERE NUM=?"),
                             {action.code, action.reason, action.num});
        AddVoreliHisto(action.num, totals->first, totals->second, runNoEcr, 0, action.code, action.date, action.reason);
    });
}

// Moves the client's balance to its 4119 account. The lock is taken outside the transaction, so it
// is still held while the transaction ends and the entry number read inside cannot be taken by
// another posting that uses the same lock.
void dormantTransfer(const DormantClient& client, const DormantAction& action, qint32 runNoEcr)
{
    RunUnderLockRec(lockrec::Posting, [&] {
        platform::db::RunInTransaction([&] {
            // Read before the entry is made, since the history row keeps the totals as they stood
            // before the action.
            const std::optional<std::pair<double, double>> totals = dormantTotals(action.num);
            // Working copies: the listed client is const, while the account number may be replaced
            // below.
            qint32 num4119 = client.num4119;
            QString code4119 = client.code4119;
            QString lib4119 = client.lib4119;
            if (num4119 > 0) {
                platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT JFC_PAYS FROM CPT WHERE NUM=?"),
                                                                    platform::db::dbOpenSnapshot, {num4119});
                // The kind of deposit account is read again here instead of being trusted from the
                // list, which was built before the user chose.
                const bool oldDo = !rs.Eof() && GetCdcCptType(RowText(rs, "JFC_PAYS").toUpper()) == QLatin1String("ANC");
                rs.Close();
                // Setting CLOSAISIE also takes the old account out of the query of
                // dormantOpen4119. Left open, it could match the same title and case as the new
                // one and make the next search ambiguous.
                if (oldDo) {
                    // A case of the old deposit account goes on a new 4119 account.
                    MainDb().Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?"), {num4119});
                    num4119 = CreateCpt4119(client.num, QStringLiteral("4119"), 1);
                }
            }
            // Must come before the transfer: it is the last number used plus one, so 1200 gives
            // 1201 for the history row. Read afterwards, it would point past the entry.
            const qint32 actionNoEcr = GetLastNoEcr(false, QString(), true) + 1;
            MakeVirementDcnDo(ReadPref(Pref::JlCdcDcn), ReadPref(Pref::JlCdcNouveauDo), client.num, client.code, client.lib,
                              num4119, code4119, lib4119, depositmode::Consignation, 0, action.reason);
            Centraliser();
            // Code 1 is voreliaction::Transferred; any date and reason of an earlier postponement
            // are cleared with it.
            MainDb().Execute(
                QStringLiteral("UPDATE CPT SET CONSI_ACTION=1, CONSIREPORT_DATE=NULL, CONSIREPORT_MOTIF='' WHERE NUM=?"),
                {client.num});
            // The reason of a transfer is kept on the 4119 account, cut to 50 characters, and not
            // in the history row. A blank one leaves MOTIF4119 untouched.
            if (!action.reason.trimmed().isEmpty())
                MainDb().Execute(QStringLiteral("UPDATE CPT SET MOTIF4119=? WHERE NUM=?"), {action.reason.left(50), num4119});
            if (totals)
                AddVoreliHisto(client.num, totals->first, totals->second, runNoEcr, actionNoEcr, voreliaction::Transferred,
                               QString(), QString());
        });
    });
}

} // namespace

// Calendar months, not a number of days: QDate falls back to the last day of a shorter month, so
// 31 May gives the end of February. The query compares with "<=", so a movement on that very day
// still counts as dormant.
QDate DormantLimit(const QDate& accountingDate)
{
    return accountingDate.addMonths(-3);
}

// "AB/CD/E" gives "AB" and "CD/E", "/CD" gives an empty first part and "CD", and "AB" gives an
// empty first part and "AB".
QPair<QString, QString> SplitDormantRef(const QString& ref)
{
    const qsizetype slash = ref.indexOf(u'/');
    if (slash < 0)
        return {QString(), ref};
    return {ref.left(slash), ref.mid(slash + 1)};
}

// Works in two passes over one list: the first copies the rows out of the recordset, the second
// pairs them and packs those that stay. Returning early leaves the outcome NotUsed unless it was
// set just before.
DormantSearch SearchDormantClients(const std::function<void(int, int)>& progress)
{
    DormantSearch search;
    if (!dormantFollowUpUsed())
        return search;
    // Both journals are checked before anything else is changed, because a transfer posts to both.
    // The first refusal found is the one reported.
    for (const Pref journal : {Pref::JlCdcDcn, Pref::JlCdcNouveauDo}) {
        search.message = JlBankRefusal(ReadPref(journal));
        if (!search.message.isEmpty()) {
            search.outcome = DormantSearchOutcome::BankDetails;
            return search;
        }
    }
    // A new search lifts the block an earlier compulsory run left.
    SetVoreliEntryBlock(false);
    search.limit = DormantLimit(ValueDate(ReadPref(Pref::DateComptable)));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB, AFF, REF, DERNMVT, DEBIT, CREDIT, OPP FROM CPT WHERE ") +
            QLatin1String(dormantClientsWhere) + QStringLiteral(" ORDER BY LIB, NCPT"),
        platform::db::dbOpenSnapshot, {search.limit});
    // The accounts are read straight into the list and those the pairing keeps are packed at its
    // front: one list of large rows, each moved at most once more.
    QList<DormantClient>& read = search.clients;
    // The guard keeps MoveLast and MoveFirst away from an empty recordset.
    if (!rs.Eof()) {
        // A snapshot holds all its rows once at its end: their count sizes the list at once.
        rs.MoveLast();
        read.reserve(rs.RecordCount());
        rs.MoveFirst();
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        // The row is built in place, and the reference stays valid because nothing is appended
        // again before the next turn.
        DormantClient& client = read.emplaceBack();
        client.num = qint32(RowNumber(rs, "NUM"));
        client.code = GetCptCode(rs);
        client.lib = RowText(rs, "LIB");
        client.aff = RowText(rs, "AFF");
        std::tie(client.refNot, client.refClerc) = SplitDormantRef(RowText(rs, "REF"));
        client.lastMovement = RowDate(rs, "DERNMVT");
        client.debit = RowNumber(rs, "DEBIT");
        client.credit = RowNumber(rs, "CREDIT");
        // The account's note for now: its opposition text is made from it below.
        client.oppositions = RowText(rs, "OPP");
    }
    rs.Close();
    const QMultiHash<QString, Dormant4119> open4119 = dormantOpen4119();
    // Given the same condition and the same limit as the list, so that it covers the same
    // accounts.
    const OppoMotifsReader oppositions(MainDb(), QLatin1String(dormantClientsWhere), {search.limit});
    // Slots below kept hold accepted clients in query order, and kept never exceeds n, so a move
    // never overwrites a row still to be examined.
    qsizetype kept = 0;
    for (int n = 0; n < read.size(); ++n) {
        if (progress)
            progress(n + 1, int(read.size()));
        DormantClient& client = read[n];
        const QList<Dormant4119> matches = dormantFind4119(open4119, client.lib, client.aff);
        // One ambiguous account stops the whole search: the list is emptied and only the message
        // goes back, so no action can be chosen on a partial list.
        if (matches.size() > 1) {
            search.outcome = DormantSearchOutcome::Ambiguous;
            search.message = QStringLiteral("Le compte ") + client.code + u' ' + client.lib +
                             QStringLiteral(" est associé à plusieurs comptes 4119 avec la même affaire !\n"
                                            "Il est dès lors impossible de déterminer quel 4119 utiliser. Veuillez faire en sorte "
                                            "que les affaires du 4110 et du 4119 soient identiques et que cette affaire ne soit "
                                            "pas reprise dans plusieurs comptes 411x de ") +
                             client.lib + u'.';
            search.clients.clear();
            // The compulsory run of the day cannot end: entries wait until it is resumed.
            if (VoreliMandatory())
                SetVoreliEntryBlock(true);
            return search;
        }
        client.caseText = client.aff;
        if (matches.size() == 1) {
            // Leaving the turn here does not advance kept, so a later client takes the slot. A
            // zero balance passes whatever the kind of account, which is how an old account can
            // still reach dormantTransfer.
            const Dormant4119& found = matches.first();
            // A 4119 account still holding money on the old deposit account keeps its client off the list.
            if (found.balance != 0 && GetCdcCptType(found.ref) != QLatin1String("NV"))
                continue;
            if (!client.aff.isEmpty())
                client.caseText += u'\t' + found.code;
            // With a CONSICLOTURE date, the code still shows in caseText but num4119 stays 0, so
            // the transfer works as for a client without a 4119 account.
            if (!found.closed) {
                client.num4119 = found.num;
                client.code4119 = found.code;
                client.lib4119 = found.lib;
                client.balance4119 = found.balance;
            }
        }
        client.oppositions = oppositions.Text(client.num, client.oppositions);
        // No move while nothing has been dropped, which avoids moving a row onto itself. With
        // three rows and the second dropped, n=2 moves to slot 1 and kept ends at 2.
        if (kept != n)
            read[kept] = std::move(client);
        ++kept;
    }
    // Cuts off the tail, made of dropped rows and rows already moved from.
    read.resize(kept);
    search.outcome = DormantSearchOutcome::Listed;
    if (search.clients.isEmpty())
        WritePref(Pref::TraitementComptesAConsignerEnCours, QString());
    return search;
}

// Tallies the chosen actions for the messages below. PostponedToDate has no counter of its own.
// Reading the accounts anew means a case filled in since the search is taken into account.
DormantActionCounts CountDormantActions(const QList<DormantAction>& actions)
{
    DormantActionCounts counts;
    for (const DormantAction& action : actions) {
        if (action.code == voreliaction::NextDay)
            ++counts.nextDay;
        else if (action.code == voreliaction::Later)
            ++counts.later;
        if (action.code != voreliaction::Transferred)
            continue;
        ++counts.transfer;
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, AFF FROM CPT WHERE NUM=?"),
                                                            platform::db::dbOpenSnapshot, {action.num});
        // An account that is gone stays in the transfer count but adds to neither of the two
        // detail counts.
        if (!rs.Eof()) {
            if (RowText(rs, "AFF").isEmpty())
                ++counts.incomplete;
            const QString classe = RowText(rs, "CLASSE");
            if (classe == QLatin1String("4111") || classe == QLatin1String("4112") || classe == QLatin1String("4113") ||
                classe == QLatin1String("4114"))
                ++counts.management;
        }
        rs.Close();
    }
    return counts;
}

QString DormantIncompleteMessage(int incomplete)
{
    return QStringLiteral("Les virements DCN/DO ne peuvent pas être effectués tant que l'affaire n'est pas saisie dans tous les "
                          "comptes clients sélectionnés. Il y a ") +
           QString::number(incomplete) +
           QStringLiteral(" compte(s) à compléter.\n\n(Pour accéder à la fiche du compte, double-cliquez sur celui-ci, puis "
                          "allez sur le volet 'Coordonnées').");
}

// The part about management accounts appears only when there are some; the other three counts are
// shown even at zero.
QString DormantConfirmation(const DormantActionCounts& counts)
{
    QString text = QStringLiteral("Exécuter ces actions : \n\n- transférer au DO ce jour : ") + QString::number(counts.transfer) +
                   QStringLiteral(" client(s)");
    if (counts.management > 0)
        text += QStringLiteral(", dont ") + QString::number(counts.management) + QStringLiteral(" COMPTE(S) DE GERANCE.");
    return text + QStringLiteral("\n- reporter à demain : ") + QString::number(counts.nextDay) +
           QStringLiteral(" client(s)\n- reporter à plus tard : ") + QString::number(counts.later) +
           QStringLiteral(" client(s)\n\nVeuillez confirmer svp.");
}

void ExecuteDormantActions(const QList<DormantClient>& listed, const QList<DormantAction>& actions,
                           const std::function<void(int, int)>& progress)
{
    // Read once, before the first action, so that all history rows of this run share the same
    // NOECR even though transfers use up new numbers.
    const qint32 runNoEcr = GetLastNoEcr(false, QString(), true);
    for (int i = 0; i < actions.size(); ++i) {
        if (progress)
            progress(i + 1, int(actions.size()));
        const DormantAction& action = actions.at(i);
        switch (action.code) {
        case voreliaction::PostponedToDate:
        case voreliaction::NextDay:
        case voreliaction::Later:
            dormantPostpone(action, runNoEcr);
            break;
        case voreliaction::Transferred: {
            // The action carries only the account number; the pairing comes from the search. An
            // account that is not in the list is passed over without any write.
            const auto client = std::find_if(listed.cbegin(), listed.cend(),
                                             [&action](const DormantClient& c) { return c.num == action.num; });
            if (client != listed.cend())
                dormantTransfer(*client, action, runNoEcr);
            break;
        }
        // Codes such as MovedToNewDo are not actions of this run and are ignored.
        default:
            break;
        }
    }
    // Written after the loop: if an action throws, the run stays marked as pending and the day is
    // not recorded as done.
    WritePref(dormantLastRunDay, ReadPref(Pref::DateComptable));
    WritePref(Pref::TraitementComptesAConsignerEnCours, QString());
}

} // namespace kvb
