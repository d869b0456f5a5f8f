#include "entry/grid/linerules.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

namespace {

// One pair list ("/"-separated roots, two at a time; a second root may carry "#" exceptions).
// True when no pair refuses; messageHead opens the refusal.
bool linerulesPairs(const QString& pairs, const QString& journalAccount, const QString& account,
                    const QString& messageHead, QString& message)
{
    const QStringList items = pairs.split(QLatin1Char('/'));
    for (qsizetype k = 0; k + 1 < items.size(); k += 2) {
        const QString first = items[k].trimmed();
        QStringList second = items[k + 1].split(QLatin1Char('#'));
        const QString root = second.takeFirst().trimmed();
        if (first.isEmpty() || root.isEmpty())
            continue;
        const bool withExceptions = !second.isEmpty();
        auto excepted = [&second](const QString& number) {
            for (const QString& exception : second) {
                if (!exception.trimmed().isEmpty() && number.startsWith(exception.trimmed()))
                    return true;
            }
            return false;
        };
        QString named;
        if (journalAccount.startsWith(first) && account.startsWith(root)) {
            if (excepted(account))
                continue;
            named = withExceptions ? account : root;
        } else if (account.startsWith(first) && journalAccount.startsWith(root)) {
            if (excepted(journalAccount))
                continue;
            named = withExceptions ? journalAccount : root;
        } else {
            continue;
        }
        message = messageHead + first + QStringLiteral(" et les comptes de racine ") + named + QStringLiteral(" !");
        return false;
    }
    return true;
}

bool linerulesAllowedRoot(const QString& number)
{
    for (const char* root : {"411", "412", "4143", "40112", "442", "47"}) {
        if (number.startsWith(QLatin1String(root)))
            return true;
    }
    return false;
}

bool linerulesJournalCode70(const QString& number)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JL FROM CPT WHERE NCPT=? AND (CLASSE IS NULL OR CLASSE='')"), 0, {number});
    const bool is70 = !rs.Eof() && ValueText(rs.Value(u"JL")).trimmed() == QLatin1String("70");
    rs.Close();
    return is70;
}

bool linerulesRefusedForCollaborator(const QString& number, bool lookUpJournal)
{
    const QChar first = number.isEmpty() ? QChar() : number[0];
    if (first == u'1' || first == u'2' || first == u'6' || first == u'7')
        return true;
    if (first == u'5')
        return !number.startsWith(QLatin1String("53")) && !number.startsWith(QLatin1String("54"));
    if (first == u'4')
        return (lookUpJournal && linerulesJournalCode70(number)) || !linerulesAllowedRoot(number);
    return false;
}

} // namespace

bool AllowCptCollaborateur(const QString& journalAccount, const QString& account, QString& message)
{
    if (CurrentUser().PROFIL != 5)
        return true;
    QString refused;
    if (linerulesRefusedForCollaborator(journalAccount, true))
        refused = journalAccount;
    else if (linerulesRefusedForCollaborator(account, false))
        refused = account;
    else
        return true;
    message = QStringLiteral("Vos droits d'accès n'autorisent pas la saisie sur le compte ") + refused
        + QStringLiteral(" !\r\n\r\nLes classes 1, 2, 4 (sauf 411, 412, 4143, 40112, 442 et 47), 5 (sauf 53 et 54) et "
                         "les classes 6 et 7 vous sont interdits.");
    return false;
}

bool ValidIncompat(const QString& journal, const QString& journalAccount, const QString& account, QString& message)
{
    message.clear();
    const QString code = journal.trimmed();
    const QString single = QStringLiteral("Incompatibilité entre le journal ") + code + QStringLiteral(" et le compte ")
        + account + QStringLiteral(" !");
    if (code == QLatin1String("90"))
        return true;
    if (code == QLatin1String("81") || code == QLatin1String("82")) {
        message = single;
        return false;
    }
    if (code == QLatin1String("41") && !account.startsWith(QLatin1String("41"))) {
        message = QStringLiteral("Incompatibilité entre le journal ") + code + QStringLiteral(" et les comptes de racine ")
            + account.left(2) + QStringLiteral(" !");
        return false;
    }
    if (code == QLatin1String("70")) {
        bool allowed = false;
        for (const QString& root : ReadPref(Pref::RacinesCompatiblesJl70).split(QLatin1Char('/'))) {
            if (!root.trimmed().isEmpty() && account.startsWith(root.trimmed()))
                allowed = true;
        }
        if (!allowed) {
            message = single;
            return false;
        }
    }
    if (!linerulesPairs(ReadPref(Pref::IncompatibiliteSaisie), journalAccount, account,
                        QStringLiteral("Incompatibilité entre les comptes de racine "), message))
        return false;
    return AllowCptCollaborateur(journalAccount, account, message);
}

bool ValidIncompatRoots(const QString& root1, const QString& root2, QString& message)
{
    message.clear();
    return linerulesPairs(ReadPref(Pref::IncompatibiliteSaisie), root1, root2,
                          QStringLiteral("Incompatibilité entre les comptes de racine "), message);
}

bool ValidIncompatEtude(const QString& journal, const QString& journalAccount, const QString& account,
                        QString& message)
{
    Q_UNUSED(journal);
    message.clear();
    return linerulesPairs(ReadPref(Pref::IncompatibilitesEtude), journalAccount, account,
                          QStringLiteral("Incompatibilité 'Etude' entre les comptes de racine "), message);
}

QString JournalListOf(const QString& text)
{
    QString list;
    for (const QChar c : text) {
        if (c.isDigit())
            list += c;
        else if (!list.endsWith(QLatin1Char('/')))
            list += QLatin1Char('/');
    }
    if (!list.startsWith(QLatin1Char('/')))
        list.prepend(QLatin1Char('/'));
    if (!list.endsWith(QLatin1Char('/')))
        list += QLatin1Char('/');
    return list;
}

QString GetJlSoldesList()
{
    return JournalListOf(ReadPref(Pref::JournauxToujoursSoldes));
}

} // namespace kvb
