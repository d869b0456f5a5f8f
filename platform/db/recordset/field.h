// DAO's Field, in its three places: a field being defined (CreateField, before Append), a field
// of a table's definition (changing its Name, OrdinalPosition, AllowZeroLength, Required or
// DefaultValue changes the table), and a field of a recordset (its Value). FieldCollection is
// the Fields collection of a TableDef, an Index or a Recordset: by position or by name, case
// ignored; a missing name raises 3265.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QAnyStringView>
#include <QString>
#include <memory>

namespace platform::db {

struct FieldState;
struct FieldListState;
struct TableDefState;
struct IndexColumn;
struct RecordsetState;

class Field {
public:
    Field() = default;
    // A field being defined; DAO's CreateField (Text without a size takes 50 characters).
    static Field Define(const QString& name, int type = 0, int size = 0);

    bool isNothing() const { return !d_; }
    QString Name() const;
    void SetName(const QString& name);
    int Type() const;
    int Size() const;
    void SetSize(int size);
    int Attributes() const;
    void SetAttributes(int attributes);
    bool AllowZeroLength() const;
    void SetAllowZeroLength(bool allow);
    bool Required() const;
    void SetRequired(bool required);
    QString DefaultValue() const;
    void SetDefaultValue(const QString& value);
    int OrdinalPosition() const;
    void SetOrdinalPosition(int position);
    // Where a recordset's field comes from; empty for a computed one.
    QString SourceTable() const;
    QString SourceField() const;

    // A recordset's field only (3219 elsewhere).
    Variant Value() const;
    void SetValue(const Variant& value);

    bool operator==(const Field& other) const { return d_ == other.d_; }

private:
    friend class FieldCollection;
    friend class TableDef;
    friend class TableDefCollection;
    friend class Index;
    friend struct FieldListState;
    friend Field TableField(const std::shared_ptr<TableDefState>& table, const QString& name);
    friend Field IndexField(const IndexColumn& column);
    friend Field RecordsetField(const std::shared_ptr<RecordsetState>& recordset, int column);
    explicit Field(std::shared_ptr<FieldState> state) : d_(std::move(state)) {}
    FieldState& state() const;

    std::shared_ptr<FieldState> d_;
};

class FieldCollection {
public:
    int Count() const;
    Field Item(int index) const;
    Field Item(QAnyStringView name) const;
    Field operator[](int index) const { return Item(index); }
    Field operator[](QAnyStringView name) const { return Item(name); }
    // Whether one of the fields has that name, case ignored: code meeting an older structure
    // asks before it reads or writes a field that structure may lack.
    bool Contains(QAnyStringView name) const;
    // TableDef and Index collections; a recordset's fields are fixed (3219).
    void Append(const Field& field);
    void Delete(const QString& name);
    void Refresh() {}

private:
    friend class TableDef;
    friend class Index;
    friend class Recordset;
    explicit FieldCollection(std::shared_ptr<FieldListState> state) : d_(std::move(state)) {}
    // The position of the field of that name, -1 when there is none.
    int Position(QAnyStringView name) const;

    std::shared_ptr<FieldListState> d_;
};

} // namespace platform::db
