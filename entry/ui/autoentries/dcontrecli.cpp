/*
 * Runs the dialog that moves one client account onto a newly titled one, from the typing of the
 * two fields to the transfer itself. init() loads the accounts the transfer needs; Valid(0) then
 * resolves the typed account into num_, balance_ and advance_, which FormatSoldes() displays and
 * Consulte() and Command1_Click() rely on. A num_ of 0 means that no account is accepted, and it
 * blocks both the history and the transfer. The event filter turns Enter and Tab into calls to
 * Valid(), so the focus leaves a field forward only once its content is accepted. Ok asks for
 * confirmation, hides the dialog, then runs ContrepasseCompte under the posting lock.
 */
#include "entry/ui/autoentries/dcontrecli.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/controls/boxroom.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/reversal/accounttransfer.h"
#include "entry/ui/autoentries/autoentryaccountfield.h"
#include "entry/ui/autoentries/autoentrydialogs.h"
#include "entry/ui/history/dmatch.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace kvb {

namespace {

const QString dcontrecliCaption = QStringLiteral("Ecriture automatique");

} // namespace

DContreCli::DContreCli(FSaisie& entry, QWidget* parent)
    : AutoEntryWindow(QStringLiteral("DContreCli"), entry, parent),
      Label2(new QLabel(this)),
      lblDTI(new QLabel(this)),
      lTaches(new QLabel(this)),
      Command2(new QPushButton(QStringLiteral("Consulter..."), this))
{
    SetCaption(dcontrecliCaption);
    auto* frame = new QGroupBox(QStringLiteral("Contre-passer un compte"), this);
    auto* grid = new QGridLayout(frame);
    const char* captions[] = {"Compte erroné", "Nouveau intitulé"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(i == 0 ? 30 : 120);
        // Routes the box's keys through eventFilter(), where Enter and Tab validate the field;
        // without it they would only move the focus or do nothing.
        box->installEventFilter(this);
        Text1.Add(i, box);
        // Typed in capitals, whatever the office's choice.
        connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
            // Text already in capitals is left alone, so the cursor and the selection are not
            // disturbed. setText() below emits textChanged but not textEdited, so this handler
            // does not call itself again.
            if (text == text.toUpper())
                return;
            // setText() sends the cursor to the end, so its place is kept first: a letter inserted
            // at position 3 of a long title leaves the cursor just after it, not after the last
            // character.
            const int at = box->cursorPosition();
            box->setText(text.toUpper());
            box->setCursorPosition(at);
        });
    }
    // The keys are 0 and 2, with no 1; code that walks these arrays must not assume consecutive
    // indexes.
    for (int i : {0, 2}) {
        Label3.Add(i, new QLabel(i == 0 ? QStringLiteral("Solde :") : QStringLiteral("Solde J+1 :"), frame));
        Label4.Add(i, new QLabel(frame));
        Label4[i].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->addWidget(new QLabel(QString::fromUtf8(captions[0]), frame), 0, 0);
    grid->addWidget(&Text1[0], 0, 1);
    grid->addWidget(Command2, 0, 2);
    // This label, like the others built with the window as parent, is moved under the frame by
    // addWidget(); Qt's parentage then frees it with the frame.
    grid->addWidget(Label2, 1, 1, 1, 2);
    grid->addWidget(lTaches, 1, 3);
    grid->addWidget(&Label3[0], 2, 0);
    grid->addWidget(&Label4[0], 2, 1);
    grid->addWidget(&Label3[2], 3, 0);
    grid->addWidget(&Label4[2], 3, 1);
    grid->addWidget(lblDTI, 4, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(captions[1]), frame), 5, 0);
    grid->addWidget(&Text1[1], 5, 1, 1, 2);
    lblDTI->setVisible(false);
    Label3[2].setVisible(false);
    Label4[2].setVisible(false);

    connect(Command2, &QPushButton::clicked, this, [this] { Consulte(0); });
    // The keys 1 and 2 are the indexes that Command1_Click() and eventFilter() test, so they must
    // change together.
    LayOutFrameAndCommands(frame, Command1, {{1, QStringLiteral("Ok")}, {2, QStringLiteral("Annuler")}});
    resize(520, 260);
}

void DContreCli::OnLoad()
{
    ApplyFormLook(*this);
    SetAutoEntryDialog(AutoEntryDialog::AccountReversal, this);
}

bool DContreCli::init()
{
    // accounts_ is filled here and read by Valid(0), so init() has to run first. An empty result
    // means that nothing is missing.
    const QString missing = FindAccountTransferAccounts(accounts_);
    if (!missing.isEmpty()) {
        platform::ui::MsgBox(missing, platform::ui::vbCritical, dcontrecliCaption);
        return false;
    }
    EntryGrid& grid = entry_.Model();
    return !grid.NeedToSave(grid.Grid().lines.size(), 2);
}

// Brings the window back to "no account". The balance texts in Label4 are not touched:
// FormatSoldes() empties them once num_ is 0, so a caller must run it afterwards.
void DContreCli::clearAccount()
{
    num_ = 0;
    balance_ = 0;
    advance_ = 0;
    balanceCaption_ = QStringLiteral("Solde :");
    Label2->clear();
    Label3[0].setText(balanceCaption_);
    lblDTI->clear();
    lblDTI->setVisible(false);
    ShowAutoEntryTasks(*lTaches, QString(), 0);
    Label4[0].setToolTip({});
    Label3[2].setVisible(false);
    Label4[2].setVisible(false);
}

bool DContreCli::Valid(int index)
{
    bool valid = false;
    // The title only has to hold something other than spaces, and checking it leaves the accepted
    // account as it is.
    if (index == 1) {
        valid = !Text1[1].text().trimmed().isEmpty();
        FormatSoldes();
        return valid;
    }
    // Cleared before the search, so a refused account leaves neither the name nor the num_ of the
    // previous one behind it.
    clearAccount();
    const std::optional<AutoEntryAccountShown> found =
        ValidAutoEntryAccount(*this, Text1[0], QStringLiteral("41"), accounts_.journal41Account, AccountTransferRefusal,
                              entry_.Model());
    if (!found) {
        FormatSoldes();
        return false;
    }
    Label2->setText(found->name);
    ShowAutoEntryTasks(*lTaches, found->tasks, found->num);
    num_ = found->num;
    const BalanceTexts& texts = found->texts;
    balanceCaption_ = texts.caption;
    balance_ = found->balance;
    advance_ = found->advance;
    Label3[0].setText(texts.caption);
    lblDTI->setText(texts.mentionDti);
    lblDTI->setVisible(!texts.mentionDti.isEmpty());
    Label4[0].setToolTip(texts.tooltip);
    // valueAv only decides whether the second balance is seen; its figure is computed by
    // FormatSoldes() from balance_ and advance_.
    Label3[2].setVisible(!texts.valueAv.isEmpty());
    Label4[2].setVisible(!texts.valueAv.isEmpty());
    FormatSoldes();
    return true;
}

// Without an account the texts are empty rather than a zero balance. With balance_ at 100 and
// advance_ at -30, the first label shows 100 and the second 70, in the office's amount format.
void DContreCli::FormatSoldes()
{
    const QString format = AmountFormat();
    Label4[0].setText(num_ == 0 ? QString() : FormatMt(balance_, format));
    Label4[2].setText(num_ == 0 ? QString() : FormatMt(balance_ + advance_, format) + u' ');
    Label4[2].setToolTip(num_ == 0 ? QString() : AdvanceBalanceTip(balanceCaption_, FormatMt(balance_, format), advance_));
}

void DContreCli::Consulte(int index)
{
    if (index == 0 && num_ > 0) {
        DMatch* history = NewDMatch();
        EntryGrid& grid = entry_.Model();
        // The grid's typed lines go with the history: a LastLine() of 3 asks for TypedLines(2),
        // and 0 gives an empty list instead of an index of -1.
        history->init(num_, grid.LastLine() > 0 ? entry_.TypedLines(grid.LastLine() - 1) : std::vector<TypedHistoryLine>(),
                      true);
        history->SetCaption(Label2->text());
        history->Show(platform::ui::ShowMode::Modal);
    }
    // Ok takes the focus first and keeps it when both fields are filled; focusFirstEmpty() moves
    // it only if something is lacking.
    Command1[1].setFocus();
    focusFirstEmpty();
}

void DContreCli::focusFirstEmpty()
{
    // Tests num_ and not the text, so an account typed but refused counts as empty.
    if (num_ == 0)
        Text1[0].setFocus();
    else if (Text1[1].text().trimmed().isEmpty())
        Text1[1].setFocus();
}

void DContreCli::Command1_Click(int index)
{
    if (index != 1) {
        Hide();
        return;
    }
    if (num_ == 0) {
        platform::ui::MsgBox(QStringLiteral("Veuillez indiquez le compte erroné !"), platform::ui::vbOKOnly,
                             QStringLiteral("Saisie incomplète"));
        Text1[0].setFocus();
        return;
    }
    const QString title = Text1[1].text().trimmed();
    if (title.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Veuillez indiquez le nouvel intitulé de compte !"), platform::ui::vbOKOnly,
                             QStringLiteral("Saisie incomplète"));
        Text1[1].setFocus();
        return;
    }
    const QString question = AccountTransferQuestion(Text1[0].text(), Label2->text(), title);
    if (platform::ui::MsgBox(question, platform::ui::vbQuestion | platform::ui::vbYesNo, Caption()) != platform::ui::vbYes)
        return;
    // Past this point the dialog is already closed, so a failed transfer is not retried from it;
    // answering No above leaves it open with its fields.
    Hide();
    bool done = false;
    QString failure;
    {
        // The block ends the hourglass before a result message is shown.
        platform::ui::Hourglass busy;
        // Without the posting lock nothing is moved, and the dialog closes without a word. The
        // lock is given back whatever the transfer meets, or no workstation could post again.
        try {
            done = RunIfLockRec(lockrec::Posting, [&] { ContrepasseCompte(num_, title); });
        } catch (const platform::Error& error) {
            // The exception skips the assignment, so done stays false. An empty failure with done
            // false therefore means that the lock was not obtained.
            failure = QStringLiteral("Erreur %1 : %2").arg(error.number()).arg(error.description());
        }
    }
    if (done)
        platform::ui::MsgBox(QStringLiteral("La contre-passation est terminée."), platform::ui::vbInformation, Caption());
    else if (!failure.isEmpty())
        platform::ui::MsgBox(QStringLiteral("La contre-passation n'a pas eu lieu : le compte et ses écritures sont "
                                            "restés tels quels.\n\n")
                                 + failure,
                             platform::ui::vbCritical, Caption());
}

bool DContreCli::titleRoomFor(const QString& typed) const
{
    const QLineEdit& box = Text1[1];
    // Typing over a full selection replaces the whole title, so the old text must not count
    // against the room.
    if (box.hasSelectedText() && box.selectedText() == box.text())
        return true;
    // Measured in capitals, as the text will be displayed, since they are usually wider than the
    // small letters typed.
    return FitsBox(box, TextAfterTyping(box, typed.toUpper()));
}

bool DContreCli::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return AutoEntryWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Takes the same way out as "Annuler", without validating the field being left.
    if (key->key() == Qt::Key_Escape) {
        Command1_Click(2);
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != &Text1[i])
            continue;
        if (enter && shift)
            return true;
        // Shift+Tab normally arrives as Key_Backtab, and Tab with the Shift modifier is treated
        // alike; both fall to the backward case below.
        if (enter || (tab && !shift && key->key() != Qt::Key_Backtab)) {
            if (Valid(i)) {
                if (i == 0)
                    Text1[1].setFocus();
                else
                    Command1[1].setFocus();
            }
            // Consumed even when Valid() refuses, which is what keeps the focus in the field.
            return true;
        }
        if (tab) {
            // Going back is allowed from an empty field, so the user is not held there; a filled
            // one must still be valid.
            if (Text1[i].text().isEmpty() || Valid(i)) {
                if (i == 0)
                    Command1[2].setFocus();
                else
                    Text1[0].setFocus();
            }
            return true;
        }
        // Keys whose text is not printable, such as Backspace, pass through, so a full title can
        // still be shortened.
        if (i == 1 && !key->text().isEmpty() && key->text().at(0).isPrint() && !titleRoomFor(key->text()))
            return true;
        return AutoEntryWindow::eventFilter(watched, event);
    }
    for (int i : {1, 2}) {
        if (watched != &Command1[i] || !(enter || tab))
            continue;
        // The buttons close the ring: account, title, Ok, Annuler, then the account again, and the
        // reverse with Shift.
        const bool back = key->key() == Qt::Key_Backtab || shift;
        if (back)
            (i == 1 ? static_cast<QWidget&>(Text1[1]) : static_cast<QWidget&>(Command1[1])).setFocus();
        else
            (i == 1 ? static_cast<QWidget&>(Command1[2]) : static_cast<QWidget&>(Text1[0])).setFocus();
        return true;
    }
    return AutoEntryWindow::eventFilter(watched, event);
}

void OpenDContreCli(QMdiArea* area)
{
    RunAutoEntryWindow(area, [](FSaisie& entry) { return new DContreCli(entry); });
}

} // namespace kvb
