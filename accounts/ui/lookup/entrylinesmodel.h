// The grid model of the windows that list entry lines (the journal consultation, the entry search,
// the entries of an account): the lines of a result read a page at a time, the "SAS" number of a
// held EDI line, the debit, credit and signed amount, the account code, and the colours of held,
// advance and other-currency lines. Each window has its own columns (Layout).
#pragma once

#include "accounts/ui/controls/recordsetrowsmodel.h"

#include <QDate>
#include <functional>
#include <vector>

namespace kvb {

struct EntryLineRow {
    qint32 num = 0; // the line's key
    qint32 noecr = 0;
    QDate date;
    QString status; // the closed-day kind of the line's date
    QString refSaisie;
    int numJrl = 0;
    QString compte;
    QString lib; // the account's title
    QString piece;
    QString libelle;
    double mt = 0;
    int avance = 0;
    bool otherCurrency = false;
    int dev = 0; // the line's currency kind (entry search)
    qint32 numCpt = 0;
    bool amountsHidden = false;
    // Account layout: the running balance shown after the line and the line's pointing date.
    double balance = 0;
    QString pointage;
};

class EntryLinesModel : public RecordsetRowsModel<EntryLineRow> {
    Q_OBJECT
public:
    enum class Cell { NoEcr, Date, Statut, Util, Jl, Compte, Piece, Libelle, Debit, Credit, Montant, Mt, Avance,
                      Classe, Ncpt, NumCpt, EcrNum, Lib, Solde, NumJrl };
    // Journal: the fifteen columns of the journal consultation; Search: the sixteen of the entry
    // search, with the closed-day kind and the account's title; Account: the fifteen of an
    // account's (or a journal's) entries, over "SELECT * FROM ECR", with the running balance.
    enum class Layout { Journal, Search, Account };

    explicit EntryLinesModel(Layout layout, QObject* parent = nullptr);

    // The result must hold NUMLIGNE, NOECR, DATELIGNE, REFSAISIE, NUMJRL, PIECE, LIBELLE, MT,
    // CLASSE and NCPT; AVANCE, NUMCPT, DEV and LIB when it has them.
    void Bind(platform::db::Recordset rs, bool debitCredit);
    // Account layout: journalView shows the account column, the amounts negated and the journal's
    // balance; rentWindow draws advance lines teal instead of blue; ascending is the query's
    // direction, which tells the oldest line of an entry (the one showing its number).
    void SetAccountView(bool journalView, bool rentWindow, bool ascending);
    bool JournalView() const { return journalView_; }
    bool DebitCredit() const { return debitCredit_; }
    // The column showing cell, -1 when the layout has none.
    int Column(Cell cell) const;
    Cell CellAt(int column) const { return cells_.at(std::size_t(column)); }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    EntryLineRow readRow(const platform::db::Recordset& rs) const override;

private:
    EntryLineRow readAccountRow(const platform::db::Recordset& rs) const;
    QVariant accountData(int row, Cell cell, int role) const;
    QString accountNumber(int row) const;

    Layout layout_;
    std::vector<Cell> cells_;
    bool debitCredit_ = false;
    bool journalView_ = false;
    bool rentWindow_ = false;
    bool ascending_ = true;
};

// AllowCptCollaborateur of the entry window: whether the user may see the amounts of the account
// shown as code. Until the entry window installs it every account is shown.
using CptAmountsAllowed = std::function<bool(const QString& code)>;
void SetCptAmountsAllowed(CptAmountsAllowed allowed);

} // namespace kvb
