// The tasks as the task grids list them (the " Tâches" tab of an account window and the task
// list window): the rows of TACHES chosen by account, typed filters and selection, sorted by
// one of four orders, with the cells of each row; and what the tab does with one task.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// ComboTri: "Par 'Date'", "Par 'Echéance'", "Par 'Auteur'", "Par 'Destinataire'".
QStringList CptTaskSortCaptions();
// ComboSel: "A faire", "En alerte à ce jour", "En alerte cette semaine", "En alerte la semaine
// prochaine", "Cloturées", in the task list window and on the account windows' tab alike.
QStringList CptTaskSelectionCaptions();

struct CptTask {
    qint32 num = 0;
    platform::Variant date, dtech, dtalerte;
    QString ncpt, intitule, lib, auteur, resp, notes;
    qint32 numLien = 0;
    bool closed = false;
};

// Which tasks a grid lists. author and recipient are typed patterns ("*" and "?" stay
// wildcards, every other character finds itself); client the beginning of an account name.
struct TaskListFilter {
    qint32 account = 0; // 0: every account
    QString author, recipient, client;
    int sort = 0;      // ComboTri's index
    int selection = 0; // ComboSel's index
};

// The tasks of the filter in its order; the alert weeks end on the Sunday of today's week (today
// itself on a Sunday) or on the Sunday after it.
QList<CptTask> LoadTaskList(const TaskListFilter& filter, const QDate& today);
// The rows of PrepareCptTaskGrid for account numLien.
QList<CptTask> LoadCptTasks(qint32 numLien, int sort, int selection, const QDate& today);

// GetTaskRowText's nine cells: date, due date, reference text, account code and name, alert date
// (empty once closed), wording, "0" (unticked) and NUM.
QStringList TaskRowCells(const CptTask& task);

// An open task whose alert date is on or before today shows in alert; a closed one, or one without
// an alert date, never.
bool CptTaskAlertDue(const CptTask& task, const QDate& today);

// Only its author or its recipient may duplicate, change or delete a task.
bool MayActOnTask(const CptTask& task, const QString& userRef);
// The task of that number, num 0 when there is none.
CptTask ReadCptTask(qint32 num);
// The task list needs the users: false while USERLIST holds none.
bool TaskUsersSetUp();
void DeleteCptTask(qint32 num);

} // namespace kvb
