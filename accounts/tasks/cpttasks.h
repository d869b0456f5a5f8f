// The tasks of an account, as the " Tâches" tab of its window lists them and acts on them.
#pragma once

#include "platform/vb/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// ComboTri: "Par 'Date'", "Par 'Echéance'", "Par 'Auteur'", "Par 'Destinataire'".
QStringList CptTaskSortCaptions();
// ComboSel: "A faire", "En alerte à ce jour", "En alerte cette semaine", "En alerte la semaine
// prochaine ", "Cloturées".
QStringList CptTaskSelectionCaptions();

struct CptTask {
    qint32 num = 0;
    platform::Variant date, dtech, dtalerte;
    QString ref, ncpt, intitule, lib, auteur, resp;
    bool closed = false;
};

// The rows of PrepareCptTaskGrid for account numLien, chosen by selection (ComboSel's index) and
// sorted by sort (ComboTri's index); the alert weeks end on the Sunday of today's week or of the next.
QList<CptTask> LoadCptTasks(qint32 numLien, int sort, int selection, const QDate& today);

// A task whose alert date is on or before today shows in red; one without an alert date never.
bool CptTaskAlertDue(const platform::Variant& dtalerte, const QDate& today);

// Only its author or its recipient may duplicate, change or delete a task.
bool MayActOnTask(const CptTask& task, const QString& userRef);
// The task of that number, num 0 when there is none.
CptTask ReadCptTask(qint32 num);
// The task list needs the users: false while USERLIST holds none.
bool TaskUsersSetUp();
void DeleteCptTask(qint32 num);

} // namespace kvb
