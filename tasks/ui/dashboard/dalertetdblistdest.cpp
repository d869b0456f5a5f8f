/*
 * Edits the addresses that receive the coverage alerts: the list of notaries, kept as records, and
 * the accountant's address, kept in the preferences with a flag for an office without one. The
 * window opens locked, and a confirmed notary key in Command1_Click unlocks the editing. Changes
 * to the list are written at once and the grid is reloaded from the records, while the
 * accountant's fields are written by savePrefs on closing or before a test mail. checkAndSave
 * guards the way out and records in closingChecked_ that it has passed, so that QueryUnload does
 * not ask a second time.
 */
#include "tasks/ui/dashboard/dalertetdblistdest.h"

#include "core/dialogs/questiondialog.h"
#include "core/mail/mailsend.h"
#include "core/records/prefs/prefs.h"
#include "core/text/addresses/emailaddress.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/keystate.h"
#include "platform/uiservices/mainwindowstate.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/ui/windows/mainwindow.h"
#include "tasks/alerts/alertrecipients.h"
#include "tasks/alerts/notarykey.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString dalertetdblistdestCaption = QStringLiteral("Adresses e-mail des destinataires des alertes");
// The second test mail goes to a sample Chamber, never to a real one.
const QString dalertetdblistdestSampleChamber = QStringLiteral("chambre.exemple@notaires.invalid");

using platform::ui::MsgBox;

// Creates a button, registers it in Command1 under its index and routes its click to
// Command1_Click with that index. The parent decides which panel the button is shown and hidden
// with.
QPushButton* dalertetdblistdestButton(DAlerteTDBListDest& window, int index, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    window.Command1.Add(index, button);
    QObject::connect(button, &QPushButton::clicked, &window, [&window, index] { window.Command1_Click(index); });
    return button;
}

} // namespace

// Lays out four zones: the key panel, the grid with its buttons, the accountant's fields and the
// test panel. OnLoad then sets what is visible and enabled.
DAlerteTDBListDest::DAlerteTDBListDest() : Window(QStringLiteral("DAlerteTDBListDest"))
{
    SetCaption(dalertetdblistdestCaption);
    auto* layout = new QVBoxLayout(this);

    PictCarteNotaire = new QFrame(this);
    PictCarteNotaire->setFrameShape(QFrame::StyledPanel);
    auto* key = new QHBoxLayout(PictCarteNotaire);
    auto* keyText = new QLabel(QStringLiteral("La modification des adresses e-mail des destinataires requiert l'utilisation d'une clé 'notaire'."),
                               PictCarteNotaire);
    keyText->setWordWrap(true);
    key->addWidget(keyText, 1);
    key->addWidget(dalertetdblistdestButton(*this, 4, QStringLiteral("Continuer..."), PictCarteNotaire));
    key->addWidget(dalertetdblistdestButton(*this, 5, QStringLiteral("Fermer"), PictCarteNotaire));
    layout->addWidget(PictCarteNotaire);

    Grid = new QTableWidget(0, 3, this);
    Grid->setHorizontalHeaderLabels({QStringLiteral("NUM"), QStringLiteral("N°"), QStringLiteral("Adresse e-mail")});
    // Column 0 holds the record number that currentNum and selectNum work with; the user sees only
    // the rank and the address.
    Grid->setColumnHidden(0, true);
    platform::ui::SetColumnWidthToFit(*Grid, 1, 40);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not typed into, because a change has to go through askAddress and ChangeAlertDest
    // to reach the record.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click reaches the handler even while button 1 is disabled, which is why case 1
    // tests keyGiven_ itself.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Command1_Click(1); });
    layout->addWidget(Grid, 1);

    auto* rows = new QHBoxLayout;
    for (const auto& [index, caption] : {std::pair{0, "Ajouter"}, {1, "Modifier"}, {2, "Supprimer"}})
        rows->addWidget(dalertetdblistdestButton(*this, index, QString::fromUtf8(caption), this));
    rows->addStretch();
    layout->addLayout(rows);

    auto* accountant = new QHBoxLayout;
    accountant->addWidget(new QLabel(QStringLiteral("Adresse e-mail du comptable :"), this));
    Text1 = new QLineEdit(this);
    accountant->addWidget(Text1, 1);
    layout->addLayout(accountant);
    Check1 = new QCheckBox(QStringLiteral("L'étude n'emploie pas de comptable"), this);
    // clicked is sent for a user's click but not for setChecked, so OnLoad can tick the box
    // without Check1_Click clearing the address just loaded.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    layout->addWidget(Check1);

    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(dalertetdblistdestButton(*this, 3, QStringLiteral("Ok"), this));
    layout->addLayout(ok);

    PictTest = new QFrame(this);
    PictTest->setFrameShape(QFrame::StyledPanel);
    auto* test = new QVBoxLayout(PictTest);
    Check2 = new QCheckBox(QStringLiteral("Fenêtre de l'e-mail non-visible ---> le mail va directement dans la boîte d'envoi"), PictTest);
    test->addWidget(Check2);
    test->addWidget(dalertetdblistdestButton(*this, 6, QStringLiteral("Envoyer l'e-mail de test du cas n°1 (inf. ou égal à 5 jours)..."), PictTest));
    test->addWidget(dalertetdblistdestButton(*this, 7, QStringLiteral("Envoyer l'e-mail de test du cas n°2 (plus de 5 jours)..."), PictTest));
    test->addWidget(dalertetdblistdestButton(*this, 8, QStringLiteral("Fermer"), PictTest));
    layout->addWidget(PictTest);
    resize(560, 420);
}

void DAlerteTDBListDest::OnLoad()
{
    ApplyFormLook(*this);
    // The test panel appears only if Ctrl is held while the window loads and the recipients are
    // already complete.
    PictTest->setVisible(platform::ui::IsControlDown() && IsAlertDestComplete());
    if (QWidget* main = platform::ui::MainWindow())
        CentreForm(*main, *this);
    Text1->setText(ReadPref(Pref(435)));
    Check1->setChecked(ReadPref(Pref(434)) == QLatin1String("1"));
    Text1->setEnabled(false);
    Check1->setEnabled(false);
    // Locked until case 4 has confirmed the key; that case enables the same five buttons again, so
    // the two lists must stay the same.
    for (const int index : {0, 1, 2, 3, 8})
        Command1[index].setEnabled(false);
    InitListe();
}

// Rebuilds the grid from the records and selects the first row, if there is one. Callers that want
// another row selected call selectNum afterwards.
void DAlerteTDBListDest::InitListe()
{
    Grid->setUpdatesEnabled(false);
    Grid->setRowCount(0);
    int rank = 0;
    for (const AlertDest& row : AlertDestRows()) {
        const int at = Grid->rowCount();
        Grid->insertRow(at);
        Grid->setItem(at, 0, new QTableWidgetItem(QString::number(row.num)));
        // The rank is only a position: records 4 and 9 show as 1 and 2, and after record 4 is
        // deleted, record 9 shows as 1.
        Grid->setItem(at, 1, new QTableWidgetItem(QString::number(++rank)));
        Grid->setItem(at, 2, new QTableWidgetItem(row.email));
    }
    if (Grid->rowCount() > 0)
        Grid->selectRow(0);
    Grid->setUpdatesEnabled(true);
}

// Returns the record number of the current row, or 0 when there is none; the callers take 0 as
// nothing to do.
qint32 DAlerteTDBListDest::currentNum() const
{
    const int row = Grid->currentRow();
    return row < 0 || !Grid->item(row, 0) ? 0 : Grid->item(row, 0)->text().toInt();
}

// Without a match the selection stays where InitListe put it, on the first row.
void DAlerteTDBListDest::selectNum(qint32 num)
{
    for (int row = 0; row < Grid->rowCount(); ++row) {
        if (Grid->item(row, 0)->text().toInt() == num)
            Grid->selectRow(row);
    }
}

// Asks for one address in the shared question dialog. Cancelling and leaving the field blank both
// give an empty string, which the callers take as giving up.
QString DAlerteTDBListDest::askAddress(const QString& caption, const QString& current)
{
    // The dialog is unloaded before use and again after it, so that neither this question nor the
    // next starts from old contents. The typed text has to be read before the second unload.
    UnloadDQuestDiv();
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(54, false);
    dialog.SetCaption(caption);
    dialog.SetText(QStringLiteral("Text1(86)"), current);
    dialog.ShowModal();
    const QString typed = dialog.retVal == 1 ? dialog.Text(QStringLiteral("Text1(86)")).trimmed() : QString();
    UnloadDQuestDiv();
    return typed;
}

void DAlerteTDBListDest::Check1_Click()
{
    if (Check1->isChecked()) {
        // The address is kept aside so that unticking the box brings it back; without this, a tick
        // made by mistake would lose it.
        keptAccountant_ = Text1->text();
        Text1->clear();
        Text1->setEnabled(false);
    } else {
        Text1->setText(keptAccountant_);
        Text1->setEnabled(true);
        Text1->selectAll();
    }
    Grid->setFocus();
}

void DAlerteTDBListDest::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        const QString email = askAddress(QStringLiteral("Ajout"), QString());
        if (email.isEmpty())
            return;
        // The number of the new record is kept because InitListe moves the selection back to the
        // first row.
        const qint32 num = AddAlertDest(email);
        InitListe();
        selectNum(num);
        return;
    }
    case 1: {
        const qint32 num = currentNum();
        if (!keyGiven_ || num == 0)
            return;
        const QString email = askAddress(QStringLiteral("Modification"), Grid->item(Grid->currentRow(), 2)->text());
        if (email.isEmpty())
            return;
        ChangeAlertDest(num, email);
        InitListe();
        selectNum(num);
        return;
    }
    case 2: {
        const qint32 num = currentNum();
        if (num == 0)
            return;
        const QString email = Grid->item(Grid->currentRow(), 2)->text();
        if (MsgBox(QStringLiteral("Voulez-vous vraiment supprimer l'adresse e-mail '") + email + QStringLiteral("' ?"),
                   platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
            != platform::ui::vbYes)
            return;
        // The deleted number no longer exists, so the selection simply falls to the first row that
        // InitListe selects.
        DeleteAlertDest(num);
        InitListe();
        return;
    }
    case 3:
        if (checkAndSave(false))
            Unload();
        return;
    case 4: {
        const QString crpcen = ReadPref(Pref(16));
        // Without a confirmed key the window stays locked as OnLoad left it, and the user can try
        // again or close it.
        if (!ConfirmNotaryKey(QStringLiteral("Clé 'notaire' de l'office"))) {
            MsgBox(QStringLiteral("L'opération a été abandonnée par l'utilisateur ou il ne s'agit pas d'une clé 'Notaire' de l'office ") + crpcen
                       + QStringLiteral(" !"),
                   platform::ui::vbExclamation, platform::ui::MainWindowCaption());
            return;
        }
        keyGiven_ = true;
        // Same rule as in Check1_Click: the address can be typed only while the box is not ticked.
        Text1->setEnabled(!Check1->isChecked());
        Check1->setEnabled(true);
        for (const int button : {0, 1, 2, 3, 8})
            Command1[button].setEnabled(true);
        PictCarteNotaire->hide();
        Grid->setFocus();
        // Puts the cursor in the accountant's address when it is the piece still missing.
        if (Text1->text().isEmpty() && !Check1->isChecked())
            Text1->setFocus();
        return;
    }
    case 5:
    case 8:
        // Closing this way allows an incomplete list after a question, whereas Ok in case 3
        // insists on a complete one.
        if (checkAndSave(true))
            Unload();
        return;
    case 6:
    case 7:
        // Buttons 6 and 7 become test cases 1 and 2.
        sendTest(index - 5);
        return;
    default:
        return;
    }
}

// Writes both fields as they stand, without checking them; the callers decide when that is
// allowed.
void DAlerteTDBListDest::savePrefs()
{
    WritePref(Pref(434), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WritePref(Pref(435), Text1->text().trimmed());
}

// Returns true when the window may close, with the preferences saved. The accountant's address
// must be valid unless the box is ticked, and the list must hold at least one notary. Only the
// first problem found is reported.
bool DAlerteTDBListDest::checkAndSave(bool asking)
{
    Text1->setText(Text1->text().trimmed());
    QString problem;
    QWidget* target = nullptr;
    if (!Check1->isChecked() && !IsEmailValid(Text1->text())) {
        problem = QStringLiteral("L'adresse e-mail du comptable est vide ou invalide !");
        target = Text1;
    } else if (!HasAlertDest()) {
        problem = QStringLiteral("La liste des adresses e-mail des notaires titulaires doit contenir au moins un notaire !");
        target = Grid;
    }
    if (problem.isEmpty()) {
        savePrefs();
        closingChecked_ = true;
        return true;
    }
    // Without asking, a problem is final: the message is shown, the focus goes to the field at
    // fault and nothing is saved.
    if (!asking) {
        MsgBox(problem, platform::ui::vbCritical, Caption());
        target->setFocus();
        return false;
    }
    // No is the default button, so pressing Enter by reflex keeps the window open.
    if (MsgBox(problem + QStringLiteral("\r\n\r\nVoulez-vous vraiment fermer cette fenêtre sans y apporter les corrections nécessaires, ce qui "
                                        "empêchera la clôture journalière si la couverture des fonds est négative ?"),
               platform::ui::vbYesNo | platform::ui::vbCritical | platform::ui::vbDefaultButton2, Caption())
        != platform::ui::vbYes) {
        target->setFocus();
        return false;
    }
    // The user accepted the problem, so even an empty or invalid accountant's address is stored
    // here.
    savePrefs();
    closingChecked_ = true;
    return true;
}

void DAlerteTDBListDest::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Only a closing from the window's own menu is checked here. The buttons run checkAndSave
    // before they call Unload, and other ways of unloading pass without a question.
    if (mode == platform::ui::UnloadMode::ControlMenu && !closingChecked_)
        cancel = !checkAndSave(true);
}

void DAlerteTDBListDest::sendTest(int which)
{
    // Saved first because the accountant's address is read back from the preferences below, and
    // the test should use what is typed now.
    savePrefs();
    if (!IsAlertDestComplete())
        return;
    QStringList holders;
    for (const AlertDest& row : AlertDestRows())
        holders << row.email;
    // Accountant first, then the notaries: c with a and b gives "c;a;b". Case 1 writes to this
    // list directly, case 2 puts it in copy.
    const QString office = ReadPref(Pref(435)) + u';' + holders.join(u';');
    MsgBox(QStringLiteral("Si un message de sécurité de votre messagerie vous invitant à confirmer l'envoi de l'e-mail apparaît, cliquez "
                          "dans 'Accepter'."),
           platform::ui::vbInformation, QStringLiteral("Message de confirmation"));
    const QString today = ReadPref(Pref::DateComptable);
    if (which == 1)
        SendMailMapi(QString(), office, QStringLiteral("Alerte couverture des fonds clients"),
                     QStringLiteral("La couverture des fonds clients (ligne C du tableau de bord) est négative pour la journée du ") + today
                         + QStringLiteral(" : X XXX,XX €"),
                     !Check2->isChecked());
    else
        SendMailMapi(QString(), dalertetdblistdestSampleChamber,
                     QStringLiteral("Alerte couverture des fonds clients office ") + ReadPref(Pref(17)) + QStringLiteral(", N° de CRPCEN ")
                         + ReadPref(Pref(16)),
                     QStringLiteral("La couverture des fonds clients est négative depuis la journée comptable du XX/XX/XXXX jusqu'à ce ") + today
                         + QStringLiteral(" : X XXX,XX €"),
                     !Check2->isChecked(), office);
}

// Returns only once the window is closed, so a caller can reload the recipients straight
// afterwards.
void ShowAlertRecipients()
{
    DAlerteTDBListDest window;
    window.Show(platform::ui::ShowMode::Modal);
    if (window.IsLoaded())
        window.Unload();
}

} // namespace kvb
