// DAO's Recordset: table-type (index order, Seek), dynaset (rowids kept, values read again on
// demand, so changes by others show when a row is read again) and snapshot / forward-only
// (copies). Handles share one recordset, as VB object references do.
//
// Rows come in primary-key order for a table-type recordset and for a one-table SELECT without
// ORDER BY; in the Index's order once it is set. A SELECT * over joined tables names a field
// two tables share "TABLE.FIELD". RecordCount counts the rows visited so far until MoveLast,
// except on a table-type recordset where it is exact.
#pragma once

#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/variant.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace platform::db {

struct RecordsetState;
class Field;
class FieldCollection;

class Recordset {
public:
    Recordset() = default;

    bool isNothing() const { return !d_; }
    // The source: the table name or the SQL text.
    QString Name() const;
    int Type() const;
    bool Updatable() const; // tests alone: the tests read the recordset's state
    void Close();

    bool Bof() const;
    bool Eof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Move(0) reads the current row again.
    void Move(qint64 rows);
    qint64 RecordCount() const;
    qint64 AbsolutePosition() const;
    void SetAbsolutePosition(qint64 position);
    QByteArray Bookmark() const;
    void SetBookmark(const QByteArray& bookmark);
    QByteArray LastModified() const;

    // Jet criteria ("NUM = 12", "NOM LIKE 'DU*'"), "?" bound from parameters in order.
    void FindFirst(const QString& criteria, const QList<Variant>& parameters = {});
    void FindLast(const QString& criteria, const QList<Variant>& parameters = {});
    void FindNext(const QString& criteria, const QList<Variant>& parameters = {});
    void FindPrevious(const QString& criteria, const QList<Variant>& parameters = {});
    bool NoMatch() const;

    // Table-type only: the Jet name of the index rows follow, and Seek on it with "=", ">=",
    // ">", "<=" or "<" and one key per index field (fewer compare a leading part).
    QString Index() const;
    void SetIndex(const QString& index);
    void Seek(const QString& comparison, const QList<Variant>& keys);

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const; // tests alone: the tests read the recordset's state
    void Requery();

    FieldCollection Fields() const;
    // rs!NAME and rs(i): the field's value, and its assignment during Edit or AddNew. Names
    // are looked up without building a string ("MT", u"MT" or a QString).
    Variant Value(QAnyStringView field) const;
    Variant Value(int field) const;
    // The field's value, Null when the recordset has no field of that name: code meeting an older
    // structure reads a field it may lack, with one look-up.
    Variant ValueOrNull(QAnyStringView field) const;
    void SetValue(QAnyStringView field, const Variant& value);
    void SetValue(int field, const Variant& value);

    bool operator==(const Recordset& other) const { return d_ == other.d_; }

private:
    friend class Database;
    friend class TableDef;
    explicit Recordset(std::shared_ptr<RecordsetState> state) : d_(std::move(state)) {}
    RecordsetState& state() const;

    std::shared_ptr<RecordsetState> d_;
};

} // namespace platform::db
