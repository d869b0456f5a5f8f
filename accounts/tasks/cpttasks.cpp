/*
 * Builds and runs the queries behind the task grids and turns each row into a CptTask.
 * LoadTaskList and ReadCptTask share one SELECT and one row reader, so a task read alone has the
 * same fields as a listed one. The list is filtered and sorted in SQL, while alert state and the
 * right to act are worked out afterwards from the loaded task. The current day is passed in by the
 * caller, which keeps one grid consistent with itself.
 */
#include "accounts/tasks/cpttasks.h"

#include "accounts/tasks/taskalert.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/likesearch.h"
#include "platform/vb/variant/variant.h"

namespace kvb {

namespace {

// The Sunday that ends the week of day.
QDate cpttasksEndOfWeek(const QDate& day)
{
    // Qt numbers the days from 1 for Monday to 7 for Sunday: a Wednesday (3) moves on 4 days, a
    // Sunday stays where it is.
    return day.addDays(7 - day.dayOfWeek());
}

// Each order ends with TACHES.NUM, so tasks with equal dates or names keep a stable sequence. The
// table prefix is needed because CPT, joined in the same query, has a NUM too.
QString cpttasksOrder(int sort)
{
    switch (sort) {
    case 1:
        return QStringLiteral(" ORDER BY DTECH,TACHES.DATE,TACHES.NUM");
    case 2:
        return QStringLiteral(" ORDER BY AUTEUR,RESP,DTECH,TACHES.NUM");
    case 3:
        return QStringLiteral(" ORDER BY RESP,AUTEUR,DTECH,TACHES.NUM");
    default:
        return QStringLiteral(" ORDER BY TACHES.DATE,TACHES.NUM");
    }
}

QString cpttasksText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

// Reads the aliases set in cpttasksFrom, so a column renamed there has to be renamed here as well.
CptTask cpttasksRow(const platform::db::Recordset& rs)
{
    CptTask task;
    task.num = qint32(platform::CLng(GetField(rs, QStringLiteral("NUMTACHE"))));
    task.date = GetField(rs, QStringLiteral("DATETACHE"));
    task.dtech = GetField(rs, QStringLiteral("DTECH"));
    task.dtalerte = GetField(rs, QStringLiteral("DTALERTE"));
    task.lib = cpttasksText(rs, "LIBTACHE");
    task.auteur = cpttasksText(rs, "AUTEUR");
    task.resp = cpttasksText(rs, "RESP");
    task.notes = platform::IsNull(rs.Value(u"NOTES")) ? QString() : platform::CStr(rs.Value(u"NOTES"));
    task.numLien = qint32(platform::CLng(GetField(rs, QStringLiteral("NUMLIEN"))));
    task.closed = platform::CLng(GetField(rs, QStringLiteral("CLO"))) == 1;
    // The left join gives a Null CPTNUM when the linked account is gone; the task is still listed,
    // with its numLien but an empty code and title.
    if (task.numLien > 0 && !platform::IsNull(rs.Value(u"CPTNUM"))) {
        task.ncpt = AccountCode(cpttasksText(rs, "CLASSE"), cpttasksText(rs, "NCPT"));
        task.intitule = cpttasksText(rs, "INTITULE");
    }
    return task;
}

// The account's code and title come from its row, when it still exists.
const QString cpttasksFrom =
    QStringLiteral("SELECT TACHES.NUM AS NUMTACHE, TACHES.DATE AS DATETACHE, DTECH, DTALERTE, TACHES.LIB AS LIBTACHE, "
                   "AUTEUR, RESP, NOTES, CLO, NUMLIEN, CPT.NUM AS CPTNUM, CPT.CLASSE AS CLASSE, CPT.NCPT AS NCPT, "
                   "CPT.LIB AS INTITULE FROM TACHES LEFT JOIN CPT ON CPT.NUM=TACHES.NUMLIEN ");

} // namespace

QStringList CptTaskSortCaptions()
{
    return {QStringLiteral("Par 'Date'"), QStringLiteral("Par 'Echéance'"), QStringLiteral("Par 'Auteur'"),
            QStringLiteral("Par 'Destinataire'")};
}

QStringList CptTaskSelectionCaptions()
{
    return {QStringLiteral("A faire"), QStringLiteral("En alerte à ce jour"), QStringLiteral("En alerte cette semaine"),
            QStringLiteral("En alerte la semaine prochaine"), QStringLiteral("Cloturées")};
}

// Parameters are matched to the question marks by position, so each condition and its parameter
// must be appended together and in the same order.
QList<CptTask> LoadTaskList(const TaskListFilter& filter, const QDate& today)
{
    // A condition that is always present lets each later one start with AND.
    QString where = QStringLiteral("WHERE TACHES.NUM<>0");
    QList<platform::Variant> parameters;
    if (!filter.author.trimmed().isEmpty()) {
        where += QStringLiteral(" AND AUTEUR LIKE ?");
        parameters.append(platform::LikeTypedPattern(filter.author.trimmed()));
    }
    if (!filter.recipient.trimmed().isEmpty()) {
        where += QStringLiteral(" AND RESP LIKE ?");
        parameters.append(platform::LikeTypedPattern(filter.recipient.trimmed()));
    }
    // An account number takes precedence: the client text is looked at only when no account is
    // given.
    if (filter.account > 0) {
        where += QStringLiteral(" AND NUMLIEN=?");
        parameters.append(filter.account);
    } else if (!filter.client.trimmed().isEmpty()) {
        where += QStringLiteral(" AND NUMLIEN IN (SELECT NUM FROM CPT WHERE LIB LIKE ?)");
        // The added star turns the typed text into a prefix: "MAR" finds each title that begins
        // with MAR.
        parameters.append(platform::LikeTypedPattern(filter.client.trimmed()) + u'*');
    }
    if (filter.selection == 4) {
        where += QStringLiteral(" AND CLO=1");
    } else {
        where += QStringLiteral(" AND (CLO=0 OR CLO IS NULL)");
        // For Wednesday the 10th the limits are the 10th, Sunday the 14th and Sunday the 21st.
        // They are upper bounds only, so overdue alerts appear under all three and next week's
        // choice includes this week's. Selection 0 adds no date limit, and a task without an alert
        // date appears only there among the open choices.
        const QDate limits[] = {today, cpttasksEndOfWeek(today), cpttasksEndOfWeek(today).addDays(7)};
        if (filter.selection >= 1 && filter.selection <= 3) {
            where += QStringLiteral(" AND DTALERTE<=?");
            parameters.append(limits[filter.selection - 1]);
        }
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(cpttasksFrom + where + cpttasksOrder(filter.sort), 0, parameters);
    QList<CptTask> tasks;
    for (; !rs.Eof(); rs.MoveNext())
        tasks.append(cpttasksRow(rs));
    rs.Close();
    return tasks;
}

QList<CptTask> LoadCptTasks(qint32 numLien, int sort, int selection, const QDate& today)
{
    // The text filters stay empty, so a numLien of 0 or less lists the tasks of all accounts.
    return LoadTaskList({.account = numLien, .sort = sort, .selection = selection}, today);
}

QStringList TaskRowCells(const CptTask& task)
{
    return {TaskDateText(task.date),
            TaskDateText(task.dtech),
            TaskRefText(task.auteur, task.resp),
            task.ncpt,
            task.intitule,
            task.closed ? QString() : TaskDateText(task.dtalerte),
            task.lib,
            QStringLiteral("0"),
            QString::number(task.num)};
}

bool CptTaskAlertDue(const CptTask& task, const QDate& today)
{
    // There is no fallback on the due date here, unlike in CountOpenTasks: a task due yesterday
    // without an alert date is counted there but does not show in alert here.
    return !task.closed && TaskDateReached(task.dtalerte, today);
}

bool MayActOnTask(const CptTask& task, const QString& userRef)
{
    return userRef == task.auteur || userRef == task.resp;
}

CptTask ReadCptTask(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(cpttasksFrom + QStringLiteral("WHERE TACHES.NUM=?"), 0, {num});
    const CptTask task = rs.Eof() ? CptTask() : cpttasksRow(rs);
    rs.Close();
    return task;
}

bool TaskUsersSetUp()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM USERLIST ORDER BY REF"));
    const bool some = !rs.Eof();
    rs.Close();
    return some;
}

void DeleteCptTask(qint32 num)
{
    // The row goes by its number alone, with no test of the user; MayActOnTask is a separate
    // question for the caller. A number without a task deletes nothing.
    MainDb().Execute(QStringLiteral("DELETE * FROM TACHES WHERE NUM=?"), {num});
}

} // namespace kvb
