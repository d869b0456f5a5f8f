/*
 * Asks for a bank journal and one of two currencies, and leaves the answers in its own fields for
 * the caller to read. Ok hides the window only once ValidText1 accepts the code, while the cancel
 * button and the close box hide it with the answer "0". The window is hidden and not unloaded, so
 * its text and options stay readable until the caller unloads it. One event filter serves the
 * journal field and both options.
 */
#include "payments/ui/cheques/ddepotjl.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "payments/deposit/depositjournal.h"
#include "platform/uiservices/dialogservice.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

DDepotJL::DDepotJL() : platform::ui::Window(QStringLiteral("DDepotJL"))
{
    SetCaption(QStringLiteral("Dépôt de chèques"));
    auto* layout = new QVBoxLayout(this);
    auto* journal = new QHBoxLayout;
    journal->addWidget(new QLabel(QStringLiteral("Journal :"), this));
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(2);
    journal->addWidget(Text1);
    layout->addLayout(journal);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(this);
        Option1.Add(i, option);
        layout->addWidget(option);
        option->installEventFilter(this);
    }
    auto* buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("Ok"), QStringLiteral("Annuler")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(captions[i], this);
        Command1.Add(i, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
    Text1->installEventFilter(this);
}

void DDepotJL::OnLoad()
{
    const bool euros = IsSwitchedToEuro();
    Option1[0].setText(euros ? QStringLiteral("Euros") : QStringLiteral("francs"));
    Option1[1].setText(euros ? QStringLiteral("Francs") : QStringLiteral("euros"));
    // Chosen at each load, so a second option greyed by a missing rate does not start out
    // selected.
    Option1[0].setChecked(true);
    // Cheques in the other currency need a known conversion rate.
    Option1[1].setEnabled(Settings().CounterValueRate != 0);
    Text1->setText(ReadPref(Pref::JlCdcDcn));
    Text1->selectAll();
    Text1->setFocus();
}

bool DDepotJL::ValidText1()
{
    const DepositJournalCheck check = CheckDepositJournal(Text1->text());
    // This method announces only Missing; a result that is neither Missing nor Valid returns false
    // with no message from here.
    if (check == DepositJournalCheck::Missing)
        platform::ui::MsgBox(QStringLiteral("Ce journal n'existe pas !"), platform::ui::vbOKOnly, QStringLiteral("Attention !"));
    return check == DepositJournalCheck::Valid;
}

void DDepotJL::Command1_Click(int index)
{
    // Cancelling comes before the check, so the user can leave with an empty or wrong code in the
    // field.
    if (index == 1) {
        res = QStringLiteral("0");
        Hide();
        return;
    }
    if (ValidText1()) {
        res = QStringLiteral("1");
        Hide();
        return;
    }
    Text1->selectAll();
    Text1->setFocus();
}

void DDepotJL::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Only the close box becomes a cancel. The caller's own Unload must pass, or the dialog would
    // stay loaded.
    if (mode != platform::ui::UnloadMode::ControlMenu)
        return;
    cancel = true;
    res = QStringLiteral("0");
    Hide();
}

bool DDepotJL::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return platform::ui::Window::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!enter && !tab)
        return platform::ui::Window::eventFilter(watched, event);
    // Enter or Tab in the journal field moves to Ok if the code is valid; otherwise the text is
    // selected again for retyping.
    if (watched == Text1 && !(key->modifiers() & Qt::ShiftModifier)) {
        if (ValidText1()) {
            Command1[0].setFocus();
        } else {
            Text1->selectAll();
            Text1->setFocus();
        }
    }
    // The key is consumed, so Qt's own Tab or Enter handling does not act after the focus was set
    // above.
    return true;
}

} // namespace kvb
