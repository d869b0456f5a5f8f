/*
 * Tells who typed the lines of a date, and turns the current day into a normal one when a
 * simplified day blocks a closing. Both line tests search the date's distinct REFSAISIE values in
 * one string of slash-delimited user references. The conversion asks the user, checks that the
 * journal and the account exist, posts a zero entry under the posting lock, then centralises,
 * writes the day type and calls the installed refresh, in that order.
 */
#include "entry/days/daytype.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/users/userlist.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "platform/vb/variant/conversions.h"
#include "platform/uiservices/dialogservice.h"

#include <QStringList>
#include <utility>

namespace kvb {

namespace {

using platform::Variant;

QString daytypeText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The references of the list, each between slashes ("/ABC//DEF/"), to be searched as "/REF/".
bool daytypeHasLineBy(const QDate& date, const QString& references)
{
    // An empty list names nobody, so the lines are not even read.
    if (references.isEmpty())
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT REFSAISIE FROM ECR WHERE [DATE]=? AND REFSAISIE<>''"), platform::db::dbOpenSnapshot,
        {Variant(date)});
    bool found = false;
    for (; !found && !rs.Eof(); rs.MoveNext()) {
        const QString ref = GetField(rs, QStringLiteral("REFSAISIE")).text();
        // The slashes prevent a match inside a longer reference: "/AB/" is not found in
        // "/ABC//DEF/", while "/def/" is, since case is ignored. The loop stops at the first
        // match.
        found = !ref.isEmpty() && references.contains(QLatin1Char('/') + ref + QLatin1Char('/'), Qt::CaseInsensitive);
    }
    rs.Close();
    return found;
}

// The zero entry that turns the current day into a normal one, numbered under the posting lock
// so that no other workstation takes the same number meanwhile.
bool daytypePostZeroEntry(qint32 account, bool isAnnualClosing)
{
    return RunUnderLockRec(lockrec::Posting, [&] {
        // The recordset is opened just to add a row through it; nothing is read from it.
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"));
        AddNewRec(rs);
        // Reading the last number and using it both happen inside the lock: after 1204 the entry
        // takes 1205.
        SetField(rs, QStringLiteral("NOECR"), Variant::Long(GetLastNoEcr(false, QString(), false) + 1));
        // AVANCE 0 makes this a posted line, the state that CentraliseLeftLines also looks for.
        SetField(rs, QStringLiteral("AVANCE"), Variant::Integer(0));
        SetField(rs, QStringLiteral("NUMCPT"), Variant::Long(account));
        SetField(rs, QStringLiteral("NUMJRL"), Variant::Long(0));
        // The entry is dated on the current accounting day, not on the closed day named in the
        // question to the user.
        SetField(rs, QStringLiteral("DATE"), platform::CDate(Variant(ReadPref(Pref::DateComptable))));
        SetField(rs, QStringLiteral("PIECE"), QString());
        SetField(rs, QStringLiteral("CODELF"), QString());
        SetField(rs, QStringLiteral("NUMLF"), Variant::Long(0));
        SetField(rs, QStringLiteral("MT"), Variant::Double(0));
        // toUpper also turns the "é" of these texts into "É".
        SetField(rs, QStringLiteral("LIBELLE"),
                 (isAnnualClosing ? QStringLiteral("BASCULEMENT DE LA JOURNéE SIMPLIFIéE EN JOURNéE 'NORMALE' AVANT "
                                                   "CLOTURE EXERCICE")
                                  : QStringLiteral("BASCULEMENT DE LA JOURNéE SIMPLIFIéE EN JOURNéE 'NORMALE' AVANT "
                                                   "CHANGEMENT DE MOIS"))
                     .toUpper());
        UpdateRec(rs, true);
        rs.Close();
    });
}

// The callback sits in a local static built on first use, so it can be installed whatever the
// order in which other static objects are initialised.
std::function<void()>& daytypeRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}

} // namespace

void InstallDayTypeRefresh(std::function<void()> refresh)
{
    daytypeRefresh() = std::move(refresh);
}

void RefreshDayType()
{
    // Calling an empty std::function throws, hence the test: with nothing installed the refresh
    // does nothing.
    if (daytypeRefresh())
        daytypeRefresh()();
}

bool HasEcrComptable(const QDate& date)
{
    QString references;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM USERLIST WHERE PROFIL=1"),
                                                        platform::db::dbOpenSnapshot);
    // A user without a reference adds just "//", which matches no line because empty references
    // are not searched.
    for (; !rs.Eof(); rs.MoveNext())
        references += QLatin1Char('/') + GetField(rs, QStringLiteral("REF")).text() + QLatin1Char('/');
    rs.Close();
    // The administrator is added by hand, so his lines count even when no user has profile 1.
    references += QStringLiteral("/*A*/");
    return daytypeHasLineBy(date, references);
}

bool HasEcrCollaborateur(const QDate& date)
{
    // The list is searched as it comes, so it must have the same slash-delimited form as the one
    // built in HasEcrComptable.
    return daytypeHasLineBy(date, GetSimplifiedUsers());
}

void ShowMsgJourneeSimplifiee(const QDate& date)
{
    platform::ui::MsgBox(QStringLiteral("La journée du ") + daytypeText(date) +
                             QStringLiteral(" sera une 'journée simplifiée', à moins qu'un utilisateur comptable n'y "
                                            "saisisse une écriture qui la transformera en journée comptable classique."),
                         platform::ui::vbInformation, Settings().ProgramTitle);
}

bool CheckJourneeSimplifiee(const QDate& lastClosedDate, bool isAnnualClosing)
{
    const QString subject = isAnnualClosing ? QStringLiteral("La clôture d'exercice") : QStringLiteral("Le changement de mois");
    const QString title = isAnnualClosing ? QStringLiteral("Clôture d'exercice") : QStringLiteral("Changement de mois");
    const int answer = platform::ui::MsgBox(
        subject + QStringLiteral(" ne peut avoir lieu car la dernière journée comptable clôturée (") +
            daytypeText(lastClosedDate) +
            QStringLiteral(") est une journée simplifiée !\r\n\r\nVoulez-vous transformer cette journée 'simplifiée' en "
                           "journée 'normale' en y générant automatiquement une écriture à 0 afin de la clôturer comme "
                           "une journée 'normale' ?"),
        platform::ui::vbYesNo | platform::ui::vbInformation, title);
    // Only a yes goes on; with any other answer nothing has been written.
    if (answer != platform::ui::vbYes)
        return false;

    // Only the existence of journal 00 matters: its NUM is not kept, and the zero entry carries
    // NUMJRL 0.
    platform::db::Recordset journal = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE TYPE=2 AND JL='00'"), platform::db::dbOpenSnapshot);
    const bool hasJournal = !journal.Eof();
    journal.Close();
    if (!hasJournal)
        return false;
    platform::db::Recordset account = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM,NCPT FROM CPT WHERE (CLASSE='' OR CLASSE IS NULL) AND NCPT=?"),
        platform::db::dbOpenSnapshot, {ReadPref(Pref::ProfitsExceptionnels)});
    // 0 stands for an account not found, and ends the conversion before any entry is posted.
    const qint32 num = account.Eof() ? 0 : qint32(platform::CLng(GetField(account, QStringLiteral("NUM"))));
    account.Close();
    if (num == 0)
        return false;

    if (!daytypePostZeroEntry(num, isAnnualClosing))
        return false;
    // The day type is written after the centralisation, so if that throws, the preference keeps
    // its former value. The refresh comes last, so that the callback finds the new type.
    Centraliser();
    WritePref(Pref::TypeJourneeEnCours, QStringLiteral("0"));
    RefreshDayType();
    return true;
}

} // namespace kvb
