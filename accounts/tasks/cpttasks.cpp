#include "accounts/tasks/cpttasks.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/vb/conversions.h"
#include "platform/vb/variant.h"

namespace kvb {

namespace {

// The Sunday that ends the week of day.
QDate cpttasksEndOfWeek(const QDate& day)
{
    return day.addDays(7 - day.dayOfWeek());
}

QString cpttasksWhere(int selection)
{
    switch (selection) {
    case 1:
    case 2:
    case 3:
        return QStringLiteral(" AND (CLO=0 OR CLO IS NULL) AND DTALERTE<=?");
    case 4:
        return QStringLiteral(" AND (CLO=1)");
    default:
        return QStringLiteral(" AND (CLO=0 OR CLO IS NULL)");
    }
}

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

CptTask cpttasksRow(const platform::db::Recordset& rs)
{
    CptTask task;
    task.num = qint32(platform::CLng(GetField(rs, QStringLiteral("NUMTACHE"))));
    task.date = GetField(rs, QStringLiteral("DATETACHE"));
    task.dtech = GetField(rs, QStringLiteral("DTECH"));
    task.dtalerte = GetField(rs, QStringLiteral("DTALERTE"));
    task.ref = cpttasksText(rs, "REFCPT");
    task.ncpt = cpttasksText(rs, "NCPT");
    task.intitule = cpttasksText(rs, "INTITULE");
    task.lib = cpttasksText(rs, "LIBTACHE");
    task.auteur = cpttasksText(rs, "AUTEUR");
    task.resp = cpttasksText(rs, "RESP");
    task.closed = platform::CLng(GetField(rs, QStringLiteral("CLO"))) == 1;
    return task;
}

// The account's code, title and reference come from its row, when it still exists.
const QString cpttasksFrom =
    QStringLiteral("SELECT TACHES.NUM AS NUMTACHE, TACHES.DATE AS DATETACHE, DTECH, DTALERTE, TACHES.LIB AS LIBTACHE, "
                   "AUTEUR, RESP, CLO, CPT.NCPT AS NCPT, CPT.LIB AS INTITULE, CPT.REF AS REFCPT "
                   "FROM TACHES LEFT JOIN CPT ON CPT.NUM=TACHES.NUMLIEN ");

} // namespace

QStringList CptTaskSortCaptions()
{
    return {QStringLiteral("Par 'Date'"), QStringLiteral("Par 'Echéance'"), QStringLiteral("Par 'Auteur'"),
            QStringLiteral("Par 'Destinataire'")};
}

QStringList CptTaskSelectionCaptions()
{
    return {QStringLiteral("A faire"), QStringLiteral("En alerte à ce jour"), QStringLiteral("En alerte cette semaine"),
            QStringLiteral("En alerte la semaine prochaine "), QStringLiteral("Cloturées")};
}

QList<CptTask> LoadCptTasks(qint32 numLien, int sort, int selection, const QDate& today)
{
    QList<platform::Variant> parameters{numLien};
    if (selection == 1)
        parameters.append(today);
    else if (selection == 2)
        parameters.append(cpttasksEndOfWeek(today));
    else if (selection == 3)
        parameters.append(cpttasksEndOfWeek(today).addDays(7));
    platform::db::Recordset rs =
        MainDb().OpenRecordset(cpttasksFrom + QStringLiteral("WHERE NUMLIEN=?") + cpttasksWhere(selection) + cpttasksOrder(sort), 0, parameters);
    QList<CptTask> tasks;
    for (; !rs.Eof(); rs.MoveNext())
        tasks.append(cpttasksRow(rs));
    rs.Close();
    return tasks;
}

bool CptTaskAlertDue(const platform::Variant& dtalerte, const QDate& today)
{
    return platform::IsDate(dtalerte)
           && platform::DateOfSerial(platform::CDate(dtalerte).dateSerial()) <= today;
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
    MainDb().Execute(QStringLiteral("DELETE * FROM TACHES WHERE NUM=?"), {num});
}

} // namespace kvb
