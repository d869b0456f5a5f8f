#include "tasks/records/taskrecord.h"

#include "accounts/tasks/taskalert.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const char* const taskrecordFields[] = {"", "AUTEUR", "DATE", "LIB", "RESP", "DTECH", "DTALERTE", "NOTES", "DTCLO", "CLOPAR"};

QString taskrecordText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    if (field == u"DATE" || field.startsWith(u"DT"))
        return TaskDateText(value);
    return platform::IsNull(value) ? QString() : platform::CStr(value);
}

// The member of each box: Text1(1) to Text1(9).
QString TaskRecord::* const taskrecordBoxes[] = {nullptr,          &TaskRecord::auteur,   &TaskRecord::date,
                                                 &TaskRecord::lib, &TaskRecord::resp,     &TaskRecord::dtech,
                                                 &TaskRecord::dtalerte, &TaskRecord::notes, &TaskRecord::dtclo,
                                                 &TaskRecord::clopar};

// A date box's text as the field takes it: a date, or Null.
platform::Variant taskrecordValue(const QString& field, const QString& text)
{
    if (field == u"DATE" || field.startsWith(u"DT")) {
        const QDate date = TaskBoxDate(text);
        return date.isValid() ? platform::Variant(date) : platform::Variant::Null();
    }
    // The notes take no empty text: none is Null.
    if (field == u"NOTES" && text.isEmpty())
        return platform::Variant::Null();
    return text;
}

void taskrecordSetBox(platform::db::Recordset& rs, const TaskRecord& task, int box)
{
    const QString field = TaskBoxField(box);
    SetField(rs, field, taskrecordValue(field, task.*taskrecordBoxes[box]));
}

platform::db::Recordset taskrecordRow(qint32 num)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TACHES WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
}

void taskrecordSetOthers(platform::db::Recordset& rs, const TaskRecord& task)
{
    SetField(rs, QStringLiteral("INDICALERTE"), task.indicAlerte);
    SetField(rs, QStringLiteral("NUMLIEN"), task.numLien);
    SetField(rs, QStringLiteral("REPETE"), task.repete ? 1 : 0);
}

qint32 taskrecordNum(const platform::db::Recordset& rs)
{
    return qint32(platform::CLng(rs.Value(u"NUM")));
}

} // namespace

QString TaskBoxField(int box)
{
    return box >= 1 && box <= 9 ? QString::fromLatin1(taskrecordFields[box]) : QStringLiteral("NUMLIEN");
}

QString TaskRecord::* TaskBoxMember(int box)
{
    return taskrecordBoxes[box];
}

bool ReadTaskRecord(qint32 num, TaskRecord& task)
{
    platform::db::Recordset rs = taskrecordRow(num);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    task = TaskRecord();
    task.num = taskrecordNum(rs);
    task.numLien = qint32(platform::CLng(GetField(rs, QStringLiteral("NUMLIEN"))));
    for (int box = 1; box <= 9; ++box)
        task.*taskrecordBoxes[box] = taskrecordText(rs, TaskBoxField(box));
    task.indicAlerte = int(platform::CLng(GetField(rs, QStringLiteral("INDICALERTE"))));
    task.repete = platform::CLng(GetField(rs, QStringLiteral("REPETE"))) == 1;
    task.clo = platform::CLng(GetField(rs, QStringLiteral("CLO"))) == 1;
    rs.Close();
    return true;
}

void SaveTaskRecord(TaskRecord& task)
{
    platform::db::Recordset rs = taskrecordRow(task.num);
    if (rs.Eof())
        AddNewRec(rs);
    else if (!EditRec(rs)) {
        rs.Close();
        return;
    }
    for (int box = 1; box <= 9; ++box)
        taskrecordSetBox(rs, task, box);
    taskrecordSetOthers(rs, task);
    SetField(rs, QStringLiteral("CLO"), task.clo ? 1 : 0);
    const qint32 num = taskrecordNum(rs);
    UpdateRec(rs, true);
    rs.Close();
    task.num = num;
}

qint32 InsertTaskRecord(const TaskRecord& task)
{
    platform::db::Recordset rs = taskrecordRow(0);
    AddNewRec(rs);
    for (int box = 1; box <= 9; ++box)
        taskrecordSetBox(rs, task, box);
    taskrecordSetOthers(rs, task);
    const qint32 num = taskrecordNum(rs);
    UpdateRec(rs, true);
    rs.Close();
    return num;
}

bool StoreTaskField(const TaskRecord& task, int box)
{
    platform::db::Recordset rs = taskrecordRow(task.num);
    if (rs.Eof() || !EditRec(rs)) {
        rs.Close();
        return false;
    }
    if (box < 0)
        SetField(rs, QStringLiteral("REPETE"), task.repete ? 1 : 0);
    else if (box == 0)
        SetField(rs, QStringLiteral("NUMLIEN"), task.numLien);
    else
        taskrecordSetBox(rs, task, box);
    taskrecordSetBox(rs, task, 6);
    SetField(rs, QStringLiteral("CLO"), task.clo ? 1 : 0);
    SetField(rs, QStringLiteral("INDICALERTE"), task.indicAlerte);
    UpdateRec(rs, true);
    rs.Close();
    return true;
}

} // namespace kvb
