/*
 * Forwards calls on a recordset handle to the RecordsetState that its copies share, so moving or
 * editing through one copy shows in the others. Each forwarded call first passes through state(),
 * which refuses an empty handle and runs Live(). What is worked out here is small: checks on
 * arguments and recordset type, absolute positions, and the bytes of a bookmark.
 */
#include "platform/db/recordset/recordset.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/objectstate.h"
#include "platform/db/recordset/recordsetstate.h"

namespace platform::db {

RecordsetState& Recordset::state() const
{
    if (!d_)
        RaiseJet(jeterr::ObjectNotSet);
    d_->Live();
    return *d_;
}

QString Recordset::Name() const
{
    return state().name;
}

int Recordset::Type() const
{
    return state().type;
}

bool Recordset::Updatable() const
{
    return state().writable;
}

void Recordset::Close()
{
    state().Close();
}

bool Recordset::Bof() const
{
    return state().bof;
}

bool Recordset::Eof() const
{
    return state().eof;
}

void Recordset::MoveFirst()
{
    state().MoveFirst();
}

void Recordset::MoveLast()
{
    state().MoveLast();
}

void Recordset::MoveNext()
{
    state().MoveBy(1);
}

void Recordset::MovePrevious()
{
    state().MoveBy(-1);
}

void Recordset::Move(qint64 rows)
{
    state().MoveBy(rows);
}

qint64 Recordset::RecordCount() const
{
    return state().RecordCount();
}

qint64 Recordset::AbsolutePosition() const
{
    return state().AbsolutePosition();
}

void Recordset::SetAbsolutePosition(qint64 position)
{
    RecordsetState& s = state();
    if (s.type == dbOpenForwardOnly)
        RaiseJet(jeterr::InvalidOperation);
    // Every row must be listed first, or Size() could stop short of the position asked for.
    s.ListAll();
    qsizetype at = 0;
    // Counts from 0 over rows that aren't deleted. With rows A, B (deleted) and C, position 1
    // passes A, skips B and stops at C, where at is 2.
    for (qint64 left = position; at < s.Size(); ++at) {
        if (s.Deleted(at))
            continue;
        if (left-- == 0)
            break;
    }
    // A position past the last remaining row leaves at equal to Size(). It raises before MoveTo,
    // so the current position is not moved to the end.
    if (position < 0 || at >= s.Size())
        RaiseJet(jeterr::InvalidArgument);
    s.MoveTo(at, 1, false);
}

QByteArray Recordset::Bookmark() const
{
    RecordsetState& s = state();
    // During AddNew the new row has no key until Update has inserted it, so there is nothing to
    // mark.
    if (s.editMode == dbEditAdd || !s.HasCurrent())
        RaiseJet(jeterr::NoCurrentRecord);
    return s.BookmarkOf(s.pos);
}

void Recordset::SetBookmark(const QByteArray& bookmark)
{
    RecordsetState& s = state();
    if (s.type == dbOpenForwardOnly)
        RaiseJet(jeterr::InvalidOperation);
    // A bookmark is the raw bytes of the row's qint64 key, the form Update gives lastModified; the
    // size check keeps memcpy within the array. So SetBookmark(LastModified()) goes to the row
    // just written.
    if (bookmark.size() != sizeof(qint64))
        RaiseJet(jeterr::InvalidBookmark);
    qint64 key = 0;
    memcpy(&key, bookmark.constData(), sizeof key);
    s.SetPositionByKey(key);
}

QByteArray Recordset::LastModified() const
{
    RecordsetState& s = state();
    // Empty until an Update has succeeded. Delete doesn't set it.
    if (s.lastModified.isEmpty())
        RaiseJet(jeterr::NoCurrentRecord);
    return s.lastModified;
}

void Recordset::FindFirst(const QString& criteria, const QList<Variant>& parameters)
{
    state().Find(FindKind::First, criteria, parameters);
}

void Recordset::FindLast(const QString& criteria, const QList<Variant>& parameters)
{
    state().Find(FindKind::Last, criteria, parameters);
}

void Recordset::FindNext(const QString& criteria, const QList<Variant>& parameters)
{
    state().Find(FindKind::Next, criteria, parameters);
}

void Recordset::FindPrevious(const QString& criteria, const QList<Variant>& parameters)
{
    state().Find(FindKind::Previous, criteria, parameters);
}

bool Recordset::NoMatch() const
{
    return state().noMatch;
}

QString Recordset::Index() const
{
    RecordsetState& s = state();
    if (s.type != dbOpenTable)
        RaiseJet(jeterr::NotSupported);
    return s.indexName;
}

void Recordset::SetIndex(const QString& index)
{
    state().SetIndex(index);
}

void Recordset::Seek(const QString& comparison, const QList<Variant>& keys)
{
    state().Seek(comparison, keys);
}

void Recordset::Edit()
{
    state().Edit();
}

void Recordset::AddNew()
{
    state().AddNew();
}

void Recordset::Update()
{
    state().Update();
}

void Recordset::CancelUpdate()
{
    state().CancelUpdate();
}

// The row's slot stays in the list, marked as deleted, and the position stays on it; the caller
// has to move before working on another row.
void Recordset::Delete()
{
    state().Delete();
}

int Recordset::EditMode() const
{
    return state().editMode;
}

void Recordset::Requery()
{
    RecordsetState& s = state();
    // Drops a pending Edit or AddNew without writing it, before the rows it refers to are loaded
    // again.
    s.LeaveEdit();
    s.Load();
}

FieldCollection Recordset::Fields() const
{
    // Called only for its checks, so an empty handle raises here and not later in the collection.
    state();
    auto list = std::make_shared<FieldListState>();
    list->recordset = d_;
    return FieldCollection(list);
}

Variant Recordset::Value(QAnyStringView field) const
{
    RecordsetState& s = state();
    return s.FieldValue(s.Column(field));
}

Variant Recordset::ValueOrNull(QAnyStringView field) const
{
    RecordsetState& s = state();
    const int at = s.ColumnIndex(field);
    // Null can mean a missing field or a stored Null; Fields().Contains tells them apart.
    return at < 0 ? Variant::Null() : s.FieldValue(at);
}

Variant Recordset::Value(int field) const
{
    RecordsetState& s = state();
    if (field < 0 || field >= int(s.columns.size()))
        RaiseJet(jeterr::ItemNotFound);
    return s.FieldValue(field);
}

void Recordset::SetValue(QAnyStringView field, const Variant& value)
{
    RecordsetState& s = state();
    s.SetField(s.Column(field), value);
}

void Recordset::SetValue(int field, const Variant& value)
{
    RecordsetState& s = state();
    // SetField indexes columns without a check of its own: -1 cast to size_t would reach far
    // outside them.
    if (field < 0 || field >= int(s.columns.size()))
        RaiseJet(jeterr::ItemNotFound);
    s.SetField(field, value);
}

} // namespace platform::db
