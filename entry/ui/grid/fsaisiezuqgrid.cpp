// The grid layout of FSaisieZUQ: a multiple operation typed cell by cell through the floating
// editor Text2, each cell checked as it is left, the current line's balances shown under the grid.
#include "entry/ui/grid/fsaisiezuq.h"

#include "accounts/labels/labelheads.h"
#include "accounts/oppositions/oppotexts.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "entry/simplified/zuqoperation.h"
#include "entry/simplified/zuqvoucher.h"
#include "entry/simplified/zuqrows.h"
#include "entry/simplified/zuqvat.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>

namespace kvb {

// Runs the multiple-operation grid: grid_ holds the lines, MSFlexGrid1 only displays them, and the
// floating Text2 is the one place where a cell is typed. EditCell opens Text2 over a cell.
// EditClose2 has gridCellEnter check and rewrite the text, and stores it in grid_ only if
// accepted. gridMoveNext then picks the next cell. These methods share row_ and column_, which
// must keep pointing at the cell being edited until it is committed, since EditCell replaces
// Text2's content without saving it. ComptabiliserMultiple posts what grid_ holds and starts a
// fresh operation.
void FSaisieZUQ::buildGrid()
{
    QWidget* page = PictSaisie[1];
    MSFlexGrid1->setParent(page);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setColumnCount(zuqcol::Count);
    MSFlexGrid1->setHorizontalHeaderLabels(ZuqGrid::Headers());
    MSFlexGrid1->verticalHeader()->hide();
    // Qt's own cell editing is off because a value typed straight into the table would bypass
    // gridCellEnter and never reach grid_.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->horizontalHeader()->setFixedHeight(32);
    // Widths in twips of the visible columns; the others hold the line's hidden values.
    const int twips[] = {0, 1030, 1030, 800, 3340, 1130, 1000};
    for (int c = 0; c < zuqcol::Count; ++c) {
        // Columns 1 to 6 are visible; column 0 and those from 7 up are hidden. Fifteen twips make
        // one pixel and the division drops the remainder, so 1030 asks for 68 pixels and 3340 for
        // 222.
        if (c < 7 && c > 0)
            platform::ui::SetColumnWidthToFit(*MSFlexGrid1, c, twips[c] / 15);
        else
            MSFlexGrid1->setColumnHidden(c, true);
    }
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    // The window's eventFilter sees Text2's events before Text2 handles them.
    Text2->installEventFilter(this);
    // A click first commits the open cell. If that is refused the click is dropped and the editor
    // stays where it was. The table counts rows from 0 and grid_ counts lines from 1, hence row +
    // 1.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (EditClose2())
            EditCell(row + 1, column);
    });

    Text1[12] = new QLineEdit(Picture2);
    Text1[13] = new QLineEdit(Picture2);
    Text1[14] = new QLineEdit(Picture2);
    Text1[15] = new QLineEdit(Picture2);
    Text1[16] = new QLineEdit(Picture2);
    Text1[17] = new QLineEdit(Picture2);
    for (int i = 12; i < 18; ++i)
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[12]->setEnabled(false);
    auto* options = new QGridLayout(Picture2);
    options->addWidget(new QLabel(QStringLiteral("Complément"), Picture2), 0, 0);
    options->addWidget(Check1[5], 1, 0);
    options->addWidget(Text1[15], 1, 1);
    options->addWidget(Text1[16], 1, 2);
    options->addWidget(Text1[17], 1, 3);
    options->addWidget(Check1[3], 2, 0);
    options->addWidget(Text1[12], 2, 1);
    options->addWidget(Check1[4], 3, 0);
    options->addWidget(Text1[13], 3, 1);
    options->addWidget(Text1[14], 3, 2);
    // Ticking or unticking either box rewrites the current line's hidden columns at once. EditCell
    // has to block these signals while it loads another line.
    for (int i = 4; i < 6; ++i)
        connect(Check1[size_t(i)], &QCheckBox::toggled, this, [this] { gridOptionsFill(); });

    auto* balances = new QGridLayout;
    balances->addWidget(new QLabel(QStringLiteral("Solde actuel"), page), 0, 1);
    balances->addWidget(new QLabel(QStringLiteral("Nouveau solde"), page), 0, 2);
    for (int s = 0; s < 2; ++s) {
        lCpt[size_t(s)] = new QLabel(page);
        lCptSldOri[size_t(s)] = new QLabel(page);
        lCptSld[size_t(s)] = new QLabel(page);
        lOppo[size_t(s)] = new QLabel(page);
        balances->addWidget(lCpt[size_t(s)], s + 1, 0);
        balances->addWidget(lCptSldOri[size_t(s)], s + 1, 1);
        balances->addWidget(lCptSld[size_t(s)], s + 1, 2);
        balances->addWidget(lOppo[size_t(s)], s + 1, 3);
    }
    balances->addWidget(new QLabel(QStringLiteral("Total écriture :"), page), 3, 1);
    balances->addWidget(lTotEcr, 3, 2);
    auto* under = new QHBoxLayout;
    under->addLayout(balances, 1);
    under->addWidget(Picture2);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addLayout(under);
}

void FSaisieZUQ::InitEcrMultiple()
{
    grid_.Reset();
    payment_ = ZuqPayment();
    Label2_4->setText(nextNumberCaption(QStringLiteral("Ecriture multiple")));
    Text2->hide();
    EditCell(1, zuqcol::Debit);
}

void FSaisieZUQ::drawGrid()
{
    MSFlexGrid1->setRowCount(grid_.Rows() - 1);
    for (int r = 1; r < grid_.Rows(); ++r) {
        for (int c = 0; c < zuqcol::Count; ++c) {
            auto* item = new QTableWidgetItem(grid_.Text(r, c));
            if (c == zuqcol::Amount || c == zuqcol::Analytic)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items, and setItem deletes the one it replaces, so no item
            // pointer may be kept across a redraw.
            MSFlexGrid1->setItem(r - 1, c, item);
        }
    }
    MaintainlCptSld();
}

// Makes a cell current and opens the editor on it, adding lines until the row exists. Anything
// still in Text2 is overwritten, so call EditClose2 first when it has to be kept.
void FSaisieZUQ::EditCell(int row, int column)
{
    while (row >= grid_.Rows())
        grid_.AddRow();
    // Set before drawGrid, which shows the balances of row_.
    row_ = row;
    column_ = column;
    drawGrid();
    // The line's options into the "Complément" boxes.
    const QSignalBlocker vatBlock(Check1[5]);
    // Without the two blockers, setChecked would fire gridOptionsFill while the boxes still show
    // the previous line's rates and date, and would write those into the new line.
    const QSignalBlocker feeBlock(Check1[4]);
    Check1[5]->setChecked(grid_.Text(row, zuqcol::Vat) == QLatin1String("1"));
    Text1[15]->setText(grid_.Text(row, zuqcol::VatRate));
    Text1[16]->setText(grid_.Text(row, zuqcol::VatAmount));
    Text1[17]->setText(grid_.Text(row, zuqcol::VatDate));
    Check1[4]->setChecked(grid_.Text(row, zuqcol::Fees) == QLatin1String("1"));
    Text1[13]->setText(grid_.Text(row, zuqcol::FeeRate));
    Text1[14]->setText(grid_.Text(row, zuqcol::FeeVatRate));
    MSFlexGrid1->setCurrentCell(row - 1, column);
    // Relies on the drawGrid above: a line just added has no table item until then. The rectangle
    // is in the coordinates of the table's viewport.
    const QRect cell = MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row - 1, column));
    Text2->setGeometry(cell);
    Text2->setText(grid_.Text(row, column));
    Text2->selectAll();
    Text2->show();
    Text2->setFocus();
}

// ExtraColsFill: the "Complément" boxes into the current line's hidden columns; the VAT amount
// follows the line's amount and rate.
void FSaisieZUQ::gridOptionsFill()
{
    const bool vat = Check1[5]->isChecked();
    // Rate and date are filled in only when blank, so typed values survive, whereas the VAT amount
    // is recalculated on each call. Unticking does not empty the boxes, so ticking again on the
    // same line finds the earlier rate and date.
    if (vat && Text1[15]->text().trimmed().isEmpty())
        Text1[15]->setText(FormatNum(ZuqVatRateAt(LabelDate->text()), AmountFormat()));
    if (vat && Text1[17]->text().trimmed().isEmpty())
        Text1[17]->setText(LabelDate->text());
    if (vat)
        Text1[16]->setText(FormatNum(ZuqVatOf(ParseMt(grid_.Text(row_, zuqcol::Amount)), ParseMt(Text1[15]->text()), false),
                                     AmountFormat()));
    // An unticked option blanks its columns in grid_, so the line keeps no rate, amount or date
    // from an option no longer chosen.
    grid_.SetText(row_, zuqcol::Vat, vat ? QStringLiteral("1") : QString());
    grid_.SetText(row_, zuqcol::VatRate, vat ? Text1[15]->text() : QString());
    grid_.SetText(row_, zuqcol::VatAmount, vat ? Text1[16]->text() : QString());
    grid_.SetText(row_, zuqcol::VatDate, vat ? Text1[17]->text() : QString());
    const bool fees = Check1[4]->isChecked();
    grid_.SetText(row_, zuqcol::Fees, fees ? QStringLiteral("1") : QString());
    grid_.SetText(row_, zuqcol::FeeRate, fees ? Text1[13]->text() : QString());
    grid_.SetText(row_, zuqcol::FeeVatRate, fees ? Text1[14]->text() : QString());
}

// Checks the text for the current cell and may rewrite it: on true, the caller stores text in the
// cell; on false, text is what goes back into the open editor. Some cases also change other
// columns, other lines or payment_, even when the answer is false.
bool FSaisieZUQ::gridCellEnter(QString& text, QString& message)
{
    const int row = row_;
    const int column = column_;
    switch (column) {
    case zuqcol::Debit:
    case zuqcol::Credit: {
        const QString typed = text.trimmed();
        if (row > 1 && (typed == QLatin1String("/") || typed == QLatin1String("="))) {
            text = grid_.Text(row - 1, column);
        }
        qint32 num = 0;
        QString code;
        double balance = 0;
        bool collective = false;
        AccountAnswer answer = findAccount(text, num, code, balance, collective, message);
        // A collective account: the search again, over its class.
        if (answer == AccountAnswer::Found && collective)
            answer = findAccount(text, num, code, balance, collective, message);
        switch (answer) {
        case AccountAnswer::Cleared:
            // An emptied account cell is accepted, and the account held behind it goes too, so the
            // line does not keep a number its text no longer shows.
            grid_.ClearAccount(row, column);
            return true;
        case AccountAnswer::Pending:
            // "4110-N" or "Nouveau...": the editor stays open for the new account's answer.
            grid_.ClearAccount(row, column);
            return false;
        case AccountAnswer::KeepOpen:
            // Unlike a refusal, this leaves the account already stored on the line untouched.
            return false;
        case AccountAnswer::Refused:
            grid_.ClearAccount(row, column);
            return false;
        case AccountAnswer::Found:
            break;
        }
        // Still collective after the second search: no line may be entered on such an account, so
        // the editor stays open.
        if (collective)
            return false;
        if (!grid_.SetAccount(row, column, num, code, balance, message))
            return false;
        // The cell receives the account's code in place of what was typed.
        text = code;
        if (!grid_.Text(1, zuqcol::Piece).isEmpty())
            grid_.SetText(row, zuqcol::Piece, grid_.Text(1, zuqcol::Piece));
        return true;
    }
    case zuqcol::Piece: {
        const QString piece = ZuqNumberedPiece(text.trimmed().toUpper());
        const QChar kind = piece.isEmpty() ? QChar() : piece[0];
        const bool financialCredit = grid_.Text(row, zuqcol::Credit).startsWith(u'5')
            || (grid_.Num(row, zuqcol::Credit) <= 0 && grid_.Text(1, zuqcol::Credit).startsWith(u'5'));
        if ((piece == QLatin1String("V") || piece == QLatin1String("L")) && !financialCredit) {
            message = piece == QLatin1String("V")
                ? QStringLiteral("Pour émettre un virement, le compte crédité doit être un financier !")
                : QStringLiteral("Pour émettre un chèque, le compte crédité doit être un financier !");
            text.clear();
            return false;
        }
        // "R" alone is a receipt in any case; a longer piece starting with R, such as "R12", is
        // one only when the cheque-deposit preference is "1".
        const bool receipt = piece == QLatin1String("R")
            || (kind == u'R' && ReadPref(Pref::UtiliseDepotCheque).trimmed() == QLatin1String("1"));
        if (receipt && grid_.Num(row, zuqcol::Debit) <= 0 && grid_.Num(1, zuqcol::Debit) <= 0) {
            message = QStringLiteral("Pour saisir un reçu, commencez par le compte débité !");
            text.clear();
            return false;
        }
        // The payee of a cheque or transfer is the line's debit account, that of a receipt its
        // credit account; read once per operation.
        const auto sideOf = [this, row](int column) {
            return grid_.Num(row, column) > 0 ? grid_.Num(row, column) : grid_.Num(1, column);
        };
        if ((piece == QLatin1String("V") || piece == QLatin1String("L")) && payment_.payee.isEmpty())
            payment_ = ZuqPaymentOf(sideOf(zuqcol::Debit));
        if (receipt) {
            // The payee lookup replaces the whole of payment_, so the mode has to be set after it.
            // The mode is worked out again each time a receipt piece is entered, even when the
            // payee is already known.
            if (payment_.payee.isEmpty())
                payment_ = ZuqPaymentOf(sideOf(zuqcol::Credit));
            const QString debit = grid_.Num(row, zuqcol::Debit) > 0 ? grid_.Text(row, zuqcol::Debit)
                                                                      : grid_.Text(1, zuqcol::Debit);
            // The preference is compared first, on the account's first six characters, so an
            // account in 53 that matches it gives CHEQUE and not ESPECES.
            payment_.mode = debit.left(6) == ReadPref(Pref::JlChequesEnPortefeuille).trimmed() ? QStringLiteral("CHEQUE")
                : debit.startsWith(QLatin1String("53"))                                          ? QStringLiteral("ESPECES")
                                                                                                  : QStringLiteral("VIREMENT");
        }
        text = piece;
        grid_.SetPiece(piece);
        return true;
    }
    case zuqcol::Label:
        // The head of an amount typed in the other currency stays with the line's label.
        text = GetPrefixeMtLib(grid_.Text(row, zuqcol::Label)) + text.mid(GetPrefixeMtLib(text).size());
        return true;
    case zuqcol::Amount: {
        if (text.trimmed() == QLatin1String("*"))
            text = FormatNum(grid_.Total(row - 1), AmountFormat());
        // An entry begun in the other currency is typed in it on its first line alone.
        if (row > 1 && !GetPrefixeMtLib(grid_.Text(1, zuqcol::Label)).isEmpty()) {
            message = QStringLiteral("Toute l'écriture doit être saisie dans la même devise !");
            const QString head = GetPrefixeMtLib(grid_.Text(row, zuqcol::Label));
            // The editor gets back the line's own head without its last character, or the stored
            // amount when its label has no head.
            text = head.isEmpty() ? grid_.Text(row, zuqcol::Amount) : head.chopped(1);
            return false;
        }
        const ZuqAmount amount = ReadZuqAmount(text);
        // Written as a negated test so that a NaN is refused along with zero and negative amounts.
        // The cell is emptied and message stays empty.
        if (!(amount.amount > 0) || amount.amount > MaxMtAllowed(1)) {
            text.clear();
            return false;
        }
        text = FormatNum(amount.amount, AmountFormat());
        grid_.SetText(row, zuqcol::Label, ZuqLabelWithHead(grid_.Text(row, zuqcol::Label), amount));
        if (row == 1)
            gridFollowFirstCurrency(amount.otherCurrency);
        return true;
    }
    case zuqcol::Analytic:
        // An analytic amount taken back to nothing takes the next line with it.
        if (text != grid_.Text(row, column) && ParseMt(text) == 0 && row < grid_.Rows() - 1)
            grid_.RemoveRow(row + 1);
        return true;
    default:
        return true;
    }
}

// The later lines' labels follow the first line's currency: their heads go, or say their own
// amounts in the other currency.
void FSaisieZUQ::gridFollowFirstCurrency(bool otherCurrency)
{
    for (int row = 2; row < grid_.Rows(); ++row) {
        const QString label = grid_.Text(row, zuqcol::Label);
        if (label.trimmed().isEmpty())
            continue;
        ZuqAmount amount;
        amount.otherCurrency = otherCurrency;
        // Turns the stored amount back into the other currency: at a rate of 2, an amount of 100
        // gives 50 for the head.
        amount.typed = ParseMt(grid_.Text(row, zuqcol::Amount)) / Settings().CounterValueRate;
        grid_.SetText(row, zuqcol::Label, ZuqLabelWithHead(label, amount));
    }
}

// Commits the open cell. True means the caller may move on, which includes the case where no
// editor was open.
bool FSaisieZUQ::EditClose2()
{
    // isHidden is true only after an explicit hide, so an editor left open while its page is not
    // displayed still gets committed.
    if (Text2->isHidden())
        return true;
    QString text = Text2->text();
    QString message;
    const bool accepted = gridCellEnter(text, message);
    if (!accepted) {
        Text2->setText(text);
        // Redrawn even on refusal, because gridCellEnter may have cleared the line's account.
        drawGrid();
        MsgSaisieIncorrecteEcr(message);
        Text2->setFocus();
        return false;
    }
    grid_.SetText(row_, column_, text);
    // Comes after the amount is stored, since gridOptionsFill reads it from grid_ to work out the
    // VAT; called earlier, it would use the previous amount.
    if (column_ == zuqcol::Amount)
        gridOptionsFill();
    Text2->hide();
    drawGrid();
    return true;
}

// After a cell: the first line takes both accounts, the piece, the label and the amount; a later
// line one account, on the side the second line fixed, then its label and amount.
void FSaisieZUQ::gridMoveNext()
{
    int row = row_;
    int column = column_;
    switch (column_) {
    case zuqcol::Debit:
        // On a later line an empty debit sends the entry to the credit column; a filled one goes
        // straight to the label, as the line needs only one account.
        column = row == 1 || grid_.Num(row, zuqcol::Debit) <= 0 ? zuqcol::Credit : zuqcol::Label;
        break;
    case zuqcol::Credit:
        column = row == 1 ? zuqcol::Piece : zuqcol::Label;
        break;
    case zuqcol::Piece:
        column = zuqcol::Label;
        break;
    case zuqcol::Label:
        column = zuqcol::Amount;
        break;
    default:
        ++row;
        column = grid_.Rows() > 2 && grid_.Num(2, zuqcol::Credit) > 0 ? zuqcol::Credit : zuqcol::Debit;
        break;
    }
    EditCell(row, column);
}

// Fills the balance labels for row_. It runs on every drawGrid, with one title query for each
// account shown.
void FSaisieZUQ::MaintainlCptSld()
{
    const ZuqLineBalances shown = grid_.Balances(row_);
    for (int s = 0; s < 2; ++s) {
        const bool set = shown.account[s] > 0;
        QString title;
        if (set) {
            platform::db::Recordset rs =
                MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE NUM=?"), 0, {shown.account[s]});
            // An account not found in CPT leaves the title blank, while its code and balances are
            // still displayed.
            title = rs.Eof() ? QString() : platform::Format(rs.Value(0)).trimmed();
            rs.Close();
        }
        lCpt[size_t(s)]->setText(set ? title + QLatin1Char(' ') + shown.code[s] : QString());
        lCptSldOri[size_t(s)]->setText(set ? FormatNum(shown.before[s], AmountFormat()) : QString());
        lCptSld[size_t(s)]->setText(set ? FormatNum(shown.after[s], AmountFormat()) : QString());
        const QString oppositions = set ? GetOppoMotifs(shown.account[s]) : QString();
        lOppo[size_t(s)]->setText(oppositions.isEmpty() ? QString() : QStringLiteral("Opp : ") + oppositions);
    }
    lTotEcr->setText(FormatNum(shown.total, AmountFormat()));
}

// Posts the lines held in grid_; text still open in Text2 is not included, so EditClose2 must have
// succeeded first. On failure the message is shown and the grid stays as typed for correction.
bool FSaisieZUQ::ComptabiliserMultiple()
{
    QString message;
    qint32 number = 0;
    if (!PostZuqOperations(grid_.Operations(), payment_, number, message)) {
        MsgSaisieIncorrecteEcr(message);
        return false;
    }
    lastPosted_ = number;
    // Wipes grid_ and payment_, so it may run only once the posting has succeeded.
    InitEcrMultiple();
    return true;
}

} // namespace kvb
