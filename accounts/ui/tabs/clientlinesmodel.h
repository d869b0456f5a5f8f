// The grid model of a client account's lines with its archived years (SSDBGrid6): the rows of the
// entry-list builder, shown with the captions of the account's entries grid and their looks.
#pragma once

#include "accounts/entries/clientlines.h"

#include <QAbstractTableModel>

namespace kvb {

class ClientLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // captions: those of the entries grid's fifteen columns; "DEV" and "IDB" follow.
    void SetCaptions(const QStringList& captions);
    bool HasCaptions() const { return !captions_.isEmpty(); }
    void SetLines(std::vector<ClientLine> lines);
    const std::vector<ClientLine>& Lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
    std::vector<ClientLine> lines_;
};

} // namespace kvb
