// One task as its editors hold it: the texts of their boxes, the alert choice and the two ticks.
// Read from TACHES by number, stored whole (the task dialog's "Ok") or one field at a time (the
// task list's pane, which re-reads the row first so that other workstations' changes stay).
#pragma once

#include <QString>

namespace kvb {

struct TaskRecord {
    qint32 num = 0;     // 0 while not stored
    qint32 numLien = 0; // linked account, 0 none
    QString auteur, date, lib, resp, dtech, dtalerte, notes, dtclo, clopar; // dates "DD/MM/YYYY"
    int indicAlerte = 0;
    bool repete = false;
    bool clo = false;
};

// The fields of TACHES the editors' boxes carry, by box: Text1(1) AUTEUR … Text1(9) CLOPAR
// (Text1(0), the account, is NUMLIEN).
QString TaskBoxField(int box);
// The member holding box 1 to 9's text.
QString TaskRecord::* TaskBoxMember(int box);

// The task of that number; false when there is none.
bool ReadTaskRecord(qint32 num, TaskRecord& task);

// doSave: the row of task.num, added when there is none; every box's field, INDICALERTE,
// NUMLIEN, REPETE and CLO. task.num becomes the row's number.
void SaveTaskRecord(TaskRecord& task);

// A new task of the pane: every field but CLO (left empty: the task is open). Answers its number.
qint32 InsertTaskRecord(const TaskRecord& task);

// Storing one field of a stored task: box 0 the link, 1-9 its field, -1 REPETE; DTALERTE, CLO
// and INDICALERTE always go with it. False when the row is gone (nothing stored).
bool StoreTaskField(const TaskRecord& task, int box);

} // namespace kvb
