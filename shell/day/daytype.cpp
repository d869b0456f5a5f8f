/*
 * Finds out from the ECR lines of a date which kind of user typed on it, and words the notice for
 * a simplified day. The two queries differ only in their condition on REFSAISIE, so a date can
 * satisfy both, one or neither.
 */
#include "shell/day/daytype.h"

#include "core/records/maindb.h"
#include "core/settings/globalsettings.h"
#include "platform/db/recordset.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

bool daytypeHasLine(const QDate& date, const QString& typedBy)
{
    // The parentheses keep the accountant test's OR inside the date filter; without them, a line
    // typed by a profile 1 user on another date would count.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM ECR WHERE DATE=? AND (") + typedBy + QStringLiteral(")"), 4,
        {platform::Variant(date)});
    return !rs.Eof();
}

} // namespace

bool HasEcrComptable(const QDate& date)
{
    return daytypeHasLine(date, QStringLiteral("REFSAISIE='*A*' OR REFSAISIE IN (SELECT REF FROM USERLIST WHERE PROFIL=1)"));
}

bool HasEcrCollaborateur(const QDate& date)
{
    return daytypeHasLine(date, QStringLiteral("REFSAISIE IN (SELECT REF FROM USERLIST WHERE PROFIL=5)"));
}

void ShowMsgJourneeSimplifiee(const QString& date)
{
    platform::ui::MsgBox(QStringLiteral("La journée du ") + date
                             + QStringLiteral(" sera une 'journée simplifiée', à moins qu'un utilisateur comptable n'y "
                                              "saisisse une écriture qui la transformera en journée comptable classique."),
                         platform::ui::vbInformation, Settings().ProgramTitle);
}

} // namespace kvb
