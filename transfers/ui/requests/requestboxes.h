// What the transfer-request windows share in their boxes: a balance shown red when it warns, the
// debited account with its balances, the account box and its check, the account history of the
// debited account, the question on an insufficient balance and the message of a refused account.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kvb {

class NavKeyWiring;

// The amount (FormatMtDC with parameter 222 "Saisie DC" at 1), red when red.
void ShowRequestBalance(QLineEdit& box, double value, bool red);
// A box's text in red (a balance below zero, a beneficiary still to create) or black.
void SetRequestBoxRed(QLineEdit& box, bool red);
bool RequestBoxRed(const QLineEdit& box);

// A message of the account check, in a warning box titled "Attention"; nothing when empty.
void ShowRequestBoxMessage(const QString& message);

// "Ce compte n'existe pas ou ne doit plus être utilisé  !": the account typed is found nowhere.
QString UnknownRequestAccountMessage();

// A list of requests or beneficiaries: whole rows selected, nothing typed in, no row numbers.
void SetUpRequestGrid(QTableWidget& grid);

// A column of such a list: its caption, its width in twips (0 leaves it as it is), whether it is
// hidden, and how its cells are aligned.
struct RequestGridColumn {
    const char* caption;
    int widthTwips;
    bool hidden;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};
// The list emptied and given these columns.
void SetRequestColumns(QTableWidget& grid, std::span<const RequestGridColumn> columns);
// A cell of row set to text, aligned as its column.
void SetRequestCell(QTableWidget& grid, int row, int column, const QString& text, std::span<const RequestGridColumn> columns);

// The boxes of a request window by index with their captions, added to form in that order; keys
// typed are upper-cased; only the boxes of editable can be typed in.
void AddRequestBoxes(QWidget& parent, platform::ui::ControlArray<QLineEdit>& boxes, std::span<const std::pair<int, const char*>> shown,
                     std::initializer_list<int> editable, QFormLayout& form);
// The command buttons by index from 0, added to row; click gets the index.
void AddRequestButtons(QWidget& parent, platform::ui::ControlArray<QPushButton>& buttons, std::initializer_list<const char*> captions,
                       const std::function<void(int)>& click, QHBoxLayout& row);
// The boxes typed in take the keyboard layer (Enter and Tab check a box and move on, a box left
// is checked); box 13, the debited account, is the one the windows' check knows (Tag "CPTE").
void WireRequestBoxes(NavKeyWiring& wiring, platform::ui::ControlArray<QLineEdit>& boxes, std::initializer_list<int> editable);

// SetCPTDEB's display: the account box takes the account's code and title, the current box its
// balance (CREDIT - DEBIT) and the planned box that balance less amount, each red below 0. An
// account not found empties the three boxes.
struct ShownDebitedAccount {
    bool found = false;
    double planned = 0;
};
ShownDebitedAccount ShowDebitedAccount(qint32 num, double amount, QLineEdit& account, QLineEdit& current, QLineEdit& planned);

// The paying journal's bank account: its balance and the balance after the transfer of amount, as
// a bank account carrying a debit balance shows them (-(CREDIT - DEBIT); in "Saisie DC" the balance
// with its side), each red when the account is in credit.
void ShowJournalBalances(qint32 journalAccount, double amount, QLineEdit& current, QLineEdit& planned);

// A refusal to record a request whose office is unknown, in its error box titled "Code SAGES erroné !".
void ShowLandOfficeRefusal(const QString& message);

// "Le solde du compte <box> est insuffisant !" with its question; true when answered yes.
bool ConfirmInsufficientBalance(const QString& debitedBox);

// "Consulter...": the account history window DMatch on the account, in consultation, captioned with
// the box. The consultation workstation has the same window: there is no entry window there whose
// typed lines it would add.
void OpenRequestAccountHistory(qint32 num, const QString& caption);

} // namespace kvb
