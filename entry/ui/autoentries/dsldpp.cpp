#include "entry/ui/autoentries/dsldpp.h"

#include "accounts/accountlist/accountlistflags.h"
#include "accounts/labels/expandlibauto.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "core/users/currentuser.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/ui/autoentries/autoentryaccountfield.h"
#include "entry/ui/autoentries/autoentrydialogs.h"
#include "entry/ui/history/dmatch.h"
#include "entry/simplified/zuqedition.h"
#include "entry/ui/grid/fsaisie.h"
#include "entry/ui/grid/fsaisiezuq.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

#include <cmath>

namespace kvb {

namespace {

const QString dsldppCaption = QStringLiteral("Ecriture automatique");
constexpr size_t dsldppLines = 5;

} // namespace

DSldPP::DSldPP(FSaisie& entry, QWidget* parent) : AutoEntryWindow(QStringLiteral("DSldPP"), entry, parent)
{
    SetCaption(dsldppCaption);
    auto* frame = new QGroupBox(QStringLiteral("Solde perte/profit"), this);
    auto* grid = new QGridLayout(frame);
    const char* captions[] = {"Compte", "Objet", "Montant non soumis à TVA"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(i == 1 ? 80 : 30);
        box->installEventFilter(this);
        Text1.Add(i, box);
        Label1.Add(i, new QLabel(QString::fromUtf8(captions[i]), frame));
    }
    // Any change of the account typed by the user drops the account found before.
    connect(&Text1[0], &QLineEdit::textEdited, this, [this] {
        clearSlot();
        FormatSoldes();
    });
    Label2.Add(0, new QLabel(frame));
    Label3.Add(1, new QLabel(QStringLiteral("Solde :"), frame));
    Label3.Add(2, new QLabel(QStringLiteral("Solde J+1 :"), frame));
    for (int j : {0, 2}) {
        Label4.Add(j, new QLabel(frame));
        Label4[j].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblDTI = new QLabel(frame);
    lTaches = new QLabel(frame);
    auto* consult = new QPushButton(QStringLiteral("Consulter..."), frame);
    consult->setObjectName(QStringLiteral("Command2_0"));
    Command2.Add(0, consult);
    connect(consult, &QPushButton::clicked, this, [this] { Consulte(0); });
    grid->addWidget(&Label1[0], 0, 0);
    grid->addWidget(&Text1[0], 0, 1);
    grid->addWidget(consult, 0, 2);
    grid->addWidget(&Label2[0], 1, 1, 1, 2);
    grid->addWidget(lTaches, 1, 3);
    grid->addWidget(&Label3[1], 2, 0);
    grid->addWidget(&Label4[0], 2, 1);
    grid->addWidget(&Label3[2], 2, 2);
    grid->addWidget(&Label4[2], 2, 3);
    grid->addWidget(lblDTI, 3, 1, 1, 2);
    for (int i = 1; i < 3; ++i) {
        grid->addWidget(&Label1[i], 3 + i, 0);
        grid->addWidget(&Text1[i], 3 + i, 1, 1, 2);
    }
    LayOutFrameAndCommands(frame, Command1, {{0, QStringLiteral("Ok et suivant")}, {1, QStringLiteral("Ok et fin")},
                                             {2, QStringLiteral("Annuler")}});
    resize(560, 280);
}

void DSldPP::OnLoad()
{
    ApplyFormLook(*this);
    SetAutoEntryDialog(AutoEntryDialog::ProfitLossBalance, this);
}

bool DSldPP::init()
{
    const QString missing = balance_.Init();
    if (!missing.isEmpty()) {
        platform::ui::MsgBox(missing, platform::ui::vbCritical, dsldppCaption);
        return false;
    }
    clearSlot();
    FormatSoldes();
    return RoomThenList(dsldppLines);
}

bool DSldPP::InitFromListe()
{
    return TakeNextListedAccount();
}

void DSldPP::clearSlot()
{
    balance_.account = {};
    advance_ = 0;
    balanceCaption_ = QStringLiteral("Solde :");
    Label2[0].clear();
    Label3[1].setText(balanceCaption_);
    lblDTI->clear();
    lblDTI->setVisible(false);
    ShowAutoEntryTasks(*lTaches, QString(), 0);
    Label4[0].setToolTip({});
    Label3[2].setVisible(false);
    Label4[2].setVisible(false);
}

bool DSldPP::Valid(int index)
{
    if (index == 0) {
        clearSlot();
        const std::optional<AutoEntryAccountShown> found =
            ValidAutoEntryAccount(*this, Text1[0], QStringLiteral("70"), balance_.journal70().ncpt,
                                  [](qint32, const QString&) { return QString(); }, entry_.Model());
        if (found) {
            balance_.account = {found->num, found->code, found->name, found->balance};
            advance_ = found->advance;
            balanceCaption_ = found->texts.caption;
            Label2[0].setText(found->name);
            ShowAutoEntryTasks(*lTaches, found->tasks, found->num);
            Label3[1].setText(found->texts.caption);
            lblDTI->setText(found->texts.mentionDti);
            lblDTI->setVisible(!found->texts.mentionDti.isEmpty());
            Label4[0].setToolTip(found->texts.tooltip);
            Label3[2].setVisible(!found->texts.valueAv.isEmpty());
            Label4[2].setVisible(!found->texts.valueAv.isEmpty());
        }
        FormatSoldes();
        return found.has_value();
    }
    if (index == 1)
        return !Text1[1].text().trimmed().isEmpty();
    if (index == 2) {
        const QString typed = Text1[2].text().trimmed();
        if (typed == QLatin1String("*")) {
            Text1[2].setText(FormatNum(std::fabs(balance_.account.balance), AmountFormat()));
            return true;
        }
        if (typed.isEmpty())
            return true;
        const std::optional<QString> amount = ValidMtBoxAmount(typed);
        if (!amount)
            return false;
        Text1[2].setText(*amount);
        Text1[2].setStyleSheet(ParseMt(*amount) < 0 ? QStringLiteral("color: red") : QString());
    }
    return true;
}

void DSldPP::FormatSoldes()
{
    const QString format = AmountFormat();
    const AutoEntryAccount& account = balance_.account;
    const QString shown = FormatMt(account.balance, format);
    Label4[0].setText(shown);
    Text1[1].setText(ProfitLossBalance::DefaultObject(account.balance));
    const bool debit = account.balance < 0;
    Text1[2].setText(debit ? FormatNum(-account.balance, format) : QString());
    Text1[2].setStyleSheet(QString());
    Text1[2].setVisible(debit);
    Label1[2].setVisible(debit);
    Label4[2].setText(FormatMt(account.balance + advance_, format) + u' ');
    Label4[2].setToolTip(AdvanceBalanceTip(balanceCaption_, shown, advance_));
}

void DSldPP::Consulte(int index)
{
    if (balance_.account.num > 0) {
        DMatch* history = NewDMatch();
        EntryGrid& grid = entry_.Model();
        history->init(balance_.account.num,
                      grid.LastLine() > 0 ? entry_.TypedLines(grid.LastLine() - 1) : std::vector<TypedHistoryLine>(), true);
        history->SetCaption(Label2[index].text());
        history->Show(platform::ui::ShowMode::Modal);
    }
    (balance_.account.num == 0 ? Text1[0] : Text1[1]).setFocus();
}

void DSldPP::Command1_Click(int index)
{
    if (index == 2) {
        Hide();
        return;
    }
    const AutoEntryRefusal refusal = balance_.OkRefusal(Text1[1].text());
    if (refusal.refused()) {
        platform::ui::MsgBox(refusal.message, platform::ui::vbOKOnly, QStringLiteral("Saisie incomplète"));
        Text1[refusal.field].setFocus();
        return;
    }
    EntryGrid& grid = entry_.Model();
    const double notSubject = Text1[2].isHidden() ? 0 : ParseMt(Text1[2].text());
    if (handsToZuq_) {
        const ProfitLossBalance::Split split =
            ProfitLossBalance::SplitBalance(ParseSoldeText(Label4[0].text()), notSubject, ReadPref(Pref::DateComptable));
        if (!ZuqAutoSldPP(balance_.account.num, Text1[1].text().trimmed(), split.written, split.base, split.vat))
            return;
        if (index == 1 || (ListeAction() && !InitFromListe())) {
            Hide();
            return;
        }
        if (!ListeAction()) {
            Text1[0].clear();
            clearSlot();
            FormatSoldes();
            Text1[0].setFocus();
        }
        return;
    }
    const std::vector<PostingLine> lines =
        balance_.Lines(grid.Grid().typing.noEcr, Text1[1].text().trimmed(), ParseSoldeText(Label4[0].text()),
                       notSubject, ReadPref(Pref::DateComptable));
    if (!AppendToEntryGrid(lines))
        return;
    if (ListeAction()) {
        postFromList();
        return;
    }
    // A grid without room for another balance ends the dialog.
    if (index == 1 || grid.NeedToSave(grid.Grid().lines.size(), dsldppLines)) {
        Hide();
        return;
    }
    Text1[0].clear();
    clearSlot();
    FormatSoldes();
    Text1[0].setFocus();
}

void DSldPP::postFromList()
{
    if (!PostListedLines()) {
        Hide();
        return;
    }
    Text1[0].clear();
    clearSlot();
    FormatSoldes();
    if (!InitFromListe())
        Hide();
}

QWidget& DSldPP::lastField()
{
    return Text1[2].isHidden() ? Text1[1] : Text1[2];
}

bool DSldPP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return AutoEntryWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Esc steps back as Shift+Tab does, Enter forward as Tab.
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift) || key->key() == Qt::Key_Escape;
    const bool forward = (enter && !shift) || (key->key() == Qt::Key_Tab && !shift);
    for (int i = 0; i < 3; ++i) {
        if (watched != &Text1[i])
            continue;
        if (enter && shift)
            return true;
        if (forward) {
            if (i == 1 && Text1[1].text().trimmed().endsWith(u'*')) {
                QString label = Text1[1].text();
                ExpandLibAuto(label);
                Text1[1].setText(label);
                return true;
            }
            if (Valid(i))
                (&Text1[i] == &lastField() ? static_cast<QWidget&>(Command1[0]) : static_cast<QWidget&>(Text1[i + 1])).setFocus();
            return true;
        }
        if (back) {
            if (Text1[i].text().isEmpty() || Valid(i))
                (i == 0 ? static_cast<QWidget&>(Command1[2]) : static_cast<QWidget&>(Text1[i - 1])).setFocus();
            return true;
        }
        if (TypeCapitalIfPref(Text1[i], *key))
            return true;
        return AutoEntryWindow::eventFilter(watched, event);
    }
    if (MoveAmongCommands(Command1, watched, forward, back, lastField(), Text1[0]))
        return true;
    return AutoEntryWindow::eventFilter(watched, event);
}

void OpenDSldPP(QMdiArea* area)
{
    if (CurrentUser().PROFIL == 5) {
        MsgSaisieIncorrecteEcr(QStringLiteral("Vos droits d'accès n'autorisent pas la saisie sur les comptes de classe 6 et 7 !"));
        return;
    }
    if (IsZuqEdition()) {
        // No entry grid in this edition: the dialog works over an empty one, never shown.
        FSaisie host(false, false);
        host.Load();
        DSldPP dialog(host);
        dialog.handsToZuq_ = true;
        if (dialog.init()) {
            dialog.Text1[0].selectAll();
            dialog.Show(platform::ui::ShowMode::Modal);
        }
        dialog.Unload();
        host.Unload();
        return;
    }
    RunAutoEntryWindow(area, [](FSaisie& entry) { return new DSldPP(entry); });
}

} // namespace kvb
