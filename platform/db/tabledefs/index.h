// DAO's Index: defined with CreateIndex and its Fields (CreateField with the field's name,
// Attributes dbDescending for a descending one), then appended to a TableDef's Indexes. Index
// names belong to their table: every table may have its own "NUM".
#pragma once

#include "platform/db/recordset/field.h"

#include <QString>
#include <memory>

namespace platform::db {

struct IndexState;
struct IndexListState;

class Index {
public:
    Index() = default;

    bool isNothing() const { return !d_; }
    QString Name() const;
    void SetName(const QString& name);
    bool Primary() const;
    void SetPrimary(bool primary);
    bool Unique() const;
    void SetUnique(bool unique);
    bool IgnoreNulls() const;
    void SetIgnoreNulls(bool ignore);
    bool Required() const;
    void SetRequired(bool required);
    FieldCollection Fields() const;
    Field CreateField(const QString& name, int type = 0, int size = 0) const;

private:
    friend class TableDef;
    friend class TableDefCollection;
    friend class IndexCollection;
    friend struct IndexListState;
    explicit Index(std::shared_ptr<IndexState> state) : d_(std::move(state)) {}
    IndexState& state() const;

    std::shared_ptr<IndexState> d_;
};

class IndexCollection {
public:
    int Count() const;
    Index Item(int index) const;
    Index Item(const QString& name) const;
    Index operator[](int index) const { return Item(index); }
    Index operator[](const QString& name) const { return Item(name); }
    void Append(const Index& index);
    void Delete(const QString& name);
    void Refresh() {}

private:
    friend class TableDef;
    explicit IndexCollection(std::shared_ptr<IndexListState> state) : d_(std::move(state)) {}

    std::shared_ptr<IndexListState> d_;
};

} // namespace platform::db
