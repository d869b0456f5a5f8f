// A grid model over a result recordset that reads its rows a page at a time, when the grid first
// draws one of them: a result of a year of lines costs only the pages shown, and going to its last
// line reads the last page alone. Row is what a subclass keeps of one row.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/error.h"

#include <QAbstractTableModel>
#include <map>
#include <vector>

namespace kvb {

template <typename Row>
class RecordsetRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    ~RecordsetRowsModel() override { closeResult(); }

    // The rows of the result.
    qint64 ResultCount() const { return total_; }
    const platform::db::Recordset& Result() const { return rs_; }
    const Row& RowAt(int row) const
    {
        const int page = row / pageRows;
        auto found = pages_.find(page);
        if (found == pages_.end())
            found = pages_.emplace(page, readPage(page)).first;
        return found->second.at(std::size_t(row % pageRows));
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(total_);
    }

protected:
    static constexpr int pageRows = 64;

    // Binds a result (a Nothing recordset for none); the pages read so far are dropped.
    void bindResult(platform::db::Recordset rs)
    {
        beginResetModel();
        if (!(rs_ == rs))
            closeResult();
        rs_ = std::move(rs);
        pages_.clear();
        total_ = 0;
        // A result the grid has already read lies past its last row: only Bof and Eof together say it is empty.
        if (!rs_.isNothing() && !(rs_.Bof() && rs_.Eof())) {
            rs_.MoveLast();
            total_ = rs_.RecordCount();
            // Back on the first row by position: the rows the opening read serve the first page.
            rs_.SetAbsolutePosition(0);
        }
        endResetModel();
    }

    // What the current row of rs shows.
    virtual Row readRow(const platform::db::Recordset& rs) const = 0;

private:
    std::vector<Row> readPage(int page) const
    {
        std::vector<Row> rows;
        rs_.SetAbsolutePosition(qint64(page) * pageRows);
        for (int i = 0; i < pageRows && !rs_.Eof(); ++i, rs_.MoveNext())
            rows.push_back(readRow(rs_));
        return rows;
    }

    void closeResult()
    {
        if (rs_.isNothing())
            return;
        try {
            rs_.Close();
        } catch (const platform::Error&) {
            // Its database was closed first (another year opened): nothing left to release.
        }
        rs_ = {};
    }

    mutable platform::db::Recordset rs_;
    mutable std::map<int, std::vector<Row>> pages_;
    qint64 total_ = 0;
};

} // namespace kvb
