/*
 * Takes the decisions around opening the entry window from texts and flags that the caller has
 * already read; only the search for stale bank journals queries the database. Dates arrive mostly
 * as dd/MM/yyyy text and become QDate where they must be ordered or moved, whereas DecideDayStart
 * compares the texts as they stand.
 */
#include "shell/day/entryopening.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "shell/timers/timernotices.h"

namespace kvb {

namespace {

QDate entryopeningDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString entryopeningText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString ProposedEntryDate(bool advanceMode, const QString& accountingDate, const QString& advanceDate)
{
    if (!advanceMode)
        return accountingDate;
    const QString proposed = advanceDate.trimmed().isEmpty() ? accountingDate : advanceDate;
    const QDate accounting = entryopeningDate(accountingDate);
    const QDate advance = entryopeningDate(proposed);
    // An unreadable advance date counts as not later. With an accounting date of 10/05/2024, an
    // advance date of 03/05/2024 or 10/05/2024 gives 11/05/2024, while 15/05/2024 is kept. If the
    // accounting date itself is unreadable, the proposal passes through unchanged.
    if (accounting.isValid() && !(advance.isValid() && advance > accounting))
        return entryopeningText(accounting.addDays(1));
    return proposed;
}

bool EntryDayClosed(qint32 lastPostedNo, const QString& lastClosedNo, const QDate& lastPostedDate,
                    const QString& chosenDate)
{
    // Both halves are needed: equal numbers say that nothing was posted after the last closing,
    // and the date says that the last posting belongs to the chosen day and not to another.
    return QString::number(lastPostedNo) == lastClosedNo.trimmed() && lastPostedDate == entryopeningDate(chosenDate);
}

DayStartWrites DecideDayStart(const QString& chosenDate, const QString& accountingDate, const QString& pendingDeposit,
                              int profile, bool accountantTyped)
{
    DayStartWrites writes;
    // Choosing the current date again normally sets nothing, but a pending deposit of "1" still
    // makes the start-of-day work run.
    writes.dateSet = !(chosenDate == accountingDate && pendingDeposit.trimmed() != QLatin1String("1"));
    // Tied to dateSet, so a day that is merely reopened is never turned into a simplified one
    // here.
    writes.simplifiedDay = writes.dateSet && profile == 5 && !accountantTyped;
    return writes;
}

QString StaleReconciliationJournals(const QString& dcnJournal, const QString& officeJournal, const QDate& accountingDate)
{
    // A code left empty names no journal: it would take every account without a journal.
    QList<platform::Variant> codes;
    for (const QString& code : {dcnJournal, officeJournal}) {
        if (!code.trimmed().isEmpty())
            codes.append(code);
    }
    if (codes.isEmpty())
        return QString();
    platform::db::Database db = MainDb();
    // The number of placeholders must match the codes kept above, which may be one or two.
    platform::db::Recordset journals = db.OpenRecordset(
        codes.size() == 1 ? QStringLiteral("SELECT * FROM CPT WHERE JL=? ORDER BY JL")
                          : QStringLiteral("SELECT * FROM CPT WHERE JL=? OR JL=? ORDER BY JL"),
        4, codes);
    QString list;
    for (; !journals.Eof(); journals.MoveNext()) {
        const QString account = ValueText(journals.Value(u"NCPT"));
        if (account.startsWith(QLatin1String("5412")) || account.startsWith(QLatin1String("53"))
            || account.startsWith(QLatin1String("511")))
            continue;
        const QString journal = ValueText(journals.Value(u"JL"));
        // The newest reconciliation comes first, so one row is enough, and the query itself adds
        // the 15 days. A reconciliation of 01/03/2024 falls due on 16/03/2024 and is listed from
        // that day on, as the test below includes equality.
        platform::db::Recordset last = db.OpenRecordset(
            QStringLiteral("SELECT DATEADD(\"d\", 15, R.DATE) as DATE1 FROM ECR E, RBQIMP R WHERE R.NOECR = E.NOECR "
                           "AND R.JL = ? ORDER BY R.DATE DESC"),
            4, {journal});
        if (last.Eof())
            continue;
        // A reconciliation archived without its date gives no due date.
        const QDate due = ValueDate(last.Value(u"DATE1"));
        // Each item starts with its own line break, so the list can follow the question's
        // introduction directly.
        if (due.isValid() && due <= accountingDate)
            list += QStringLiteral("\r\n") + journal + QStringLiteral(" - ") + ValueText(journals.Value(u"LIB"));
    }
    return list;
}

QString ReconciliationReminderQuestion(const QString& journals)
{
    return QStringLiteral("Vous n'avez pas fait de rapprochement bancaire depuis plus de 15 jours sur les comptes "
                          "suivants : ")
           + journals + QStringLiteral("\r\n\r\nSouhaitez-vous accéder au module de rapprochement bancaire?");
}

QString ReconciliationReminderTitle(const QString& newDate)
{
    return QStringLiteral("Avant d'ouvrir la journée du ") + newDate;
}

QString EntryWindowCaption(bool advanceMode, const QString& date, const QString& mainCaption, int profile,
                           bool collaboratorTyped, bool accountantTyped, bool& tellSimplified)
{
    // Cleared first, so that a true left by the caller does not survive the paths that never set
    // it.
    tellSimplified = false;
    if (advanceMode) {
        QString caption = QStringLiteral("Saisie d'avance au ") + date;
        // The mark is added in both cases, but the user is told only in the second, where no line
        // yet shows the type of the day.
        if (collaboratorTyped && !accountantTyped) {
            caption += SimplifiedDayMark;
        } else if (profile == 5 && !collaboratorTyped && !accountantTyped) {
            caption += SimplifiedDayMark;
            tellSimplified = true;
        }
        return caption;
    }
    QString caption = QStringLiteral("Saisie des écritures au ") + date;
    // Outside advance mode the profile and the typed flags play no part: the main window's caption
    // already carries the type of the day. Upper-casing makes the search ignore case.
    if (mainCaption.toUpper().contains(QStringLiteral(" JOURNÉE SIMPLIFIÉE")))
        caption += SimplifiedDayMark;
    return caption;
}

} // namespace kvb
