/*
 * Lists the transfer requests found in a folder, shows the selected one with the balances of both
 * accounts, and records it as a transfer. init checks the credited journal and fills the grid; a
 * change of row goes through doLoad, ValidControl and SetCPTDEB, which calls doLoad again without
 * the account step. debited_ is the key shared state: it is above 0 only while an accepted account
 * is shown, and the buttons follow it. OpenDVrtDem holds a lock around the whole life of the
 * window.
 */
#include "transfers/ui/dvrtdem.h"

#include "accounts/records/rowvalues.h"
#include "accounts/ui/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/bank/journalbank.h"
#include "core/edi/interopfolders.h"
#include "core/files/dirpath.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/cptcode.h"
#include "core/ui/forms/combocode.h"
#include "core/ui/forms/formlook.h"
#include "core/users/accessrights.h"
#include "core/workstation/lockfile.h"
#include "platform/db/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "transfers/requests/beneficiarylookup.h"
#include "transfers/requests/convertedrequest.h"
#include "transfers/requests/requestrecording.h"
#include "transfers/ui/requestboxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

// LockRec and UnlockRec must be given the same record, or the lock would stay held after the
// window closes.
constexpr int transferLockRecord = 24;
const QString transfersTitle = QStringLiteral("Virements CDCNet-EDI");
const QString cdcLibreMissing =
    QStringLiteral("Veuillez compléter le numéro du journal 'CDC Libre' dans les 'Paramètres généraux' !");

// The boxes by index, with their captions, in the order they are shown.
const std::pair<int, const char*> dvrtdemBoxes[] = {
    {13, "Compte débité"}, {15, "Solde actuel"}, {14, "Solde prévu"},    {2, "Compte crédité"},
    {17, "Solde actuel"},  {16, "Solde prévu"},  {4, "Bénéficiaire"},    {0, "Cause versement"},
    {1, "RIB bénéficiaire"}, {5, "Montant"},     {3, "Affaire"},
};

// Nine captions in the order of the cells array in init; the grid's column count and the hidden
// columns 1, 2 and 8 depend on that order.
const char* const dvrtdemColumns[] = {"Réf.", "Date", "Demande", "Date", "Hypo.", "Affaire", "Libellé", "Montant", "Compte"};

} // namespace

DVrtDem::DVrtDem()
    : Window(QStringLiteral("DVrtDem"))
    , SSDBGrid2(new QTableWidget(0, 9, this))
    , Combo2(new QComboBox(this))
    , PictFocus(new QWidget(this))
{
    SetCaption(QStringLiteral("Demandes de virement EDI-CDC"));
    auto* layout = new QVBoxLayout(this);
    QStringList headers;
    for (const char* caption : dvrtdemColumns)
        headers << QString::fromUtf8(caption);
    SSDBGrid2->setHorizontalHeaderLabels(headers);
    // The file time, the request's name and its account are in the grid but not shown; doLoad
    // takes them from requests_.
    for (int hidden : {1, 2, 8})
        SSDBGrid2->setColumnHidden(hidden, true);
    SSDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid2->verticalHeader()->hide();
    layout->addWidget(SSDBGrid2);
    // The signal also comes when only the column changes, and then nothing is reloaded. Row -1,
    // sent when the selection goes, is ignored too.
    connect(SSDBGrid2, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous && row >= 0)
            doLoad(true);
    });

    auto* form = new QFormLayout;
    // The order of the table sets only the display. The rest of the window reaches a box by its
    // index, 0 to 5 or 13 to 17, so an index must not be renumbered here alone.
    for (const auto& [index, caption] : dvrtdemBoxes) {
        auto* box = new QLineEdit(this);
        Text2.Add(index, box);
        form->addRow(QString::fromUtf8(caption), box);
        // Only the debited account can be typed; the other boxes are filled by the code.
        if (index != 13)
            box->setReadOnly(true);
    }
    // ValidControl recognises the account box by this tag and lets any control without it through
    // unchecked.
    Text2[13].setProperty("Tag", QStringLiteral("CPTE"));
    connect(&Text2[13], &QLineEdit::returnPressed, this, [this] {
        QString message;
        // The second test also shows a message that comes with an accepted account.
        if (!ValidControl(Text2[13], message) || !message.isEmpty())
            ShowRequestBoxMessage(message);
    });
    connect(&Text2[0], &QLineEdit::textEdited, this, [this] {
        debited_ = 0;
        doLoad(true);
    });
    form->addRow(QStringLiteral("Code libellé"), Combo2);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Consulter...", "Enregistrer la demande de virement", "Nouveau..."};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command2.Add(i, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    // A new account made here does not come back to the window yet: "Nouveau..." stays unavailable.
    Command2[2].setEnabled(false);
    // A plain widget takes no focus by default; enableButtons and Command2_Click need one that
    // does, to move the focus out of the account box.
    PictFocus->setFocusPolicy(Qt::StrongFocus);
    buttons->addWidget(PictFocus);
    layout->addLayout(buttons);
}

void DVrtDem::OnLoad()
{
    ApplyFormLook(*this);
}

int DVrtDem::CurrentRow() const
{
    return SSDBGrid2->currentRow();
}

// Points into requests_, or is null when no row is selected. init fills requests_ again, so the
// pointer must not be used after a call to it.
const OlderRequest* DVrtDem::current() const
{
    const int row = CurrentRow();
    return row >= 0 && row < int(requests_.size()) ? &requests_[std::size_t(row)] : nullptr;
}

double DVrtDem::requestAmount() const
{
    // Reads the amount back from box 5, so doLoad has to fill that box before a planned balance is
    // worked out.
    return ParseMt(Text2[5].text());
}

// Answers the number of requests listed, or -1 when the journal's setup stops it; the user has
// then already had the message. With bPasQuestion true the folder of the earlier call is used
// again, as after a recording.
int DVrtDem::init(bool bPasQuestion)
{
    Combo2->clear();
    Combo2->addItems(RequestLabelCodeItems());
    lastLoadedRow_ = -1;
    SetCaption(QStringLiteral("Demandes de virement CDCNet-EDI"));
    const QString stored = ReadPref(Pref::JlCdcDcn);
    // Val gives 0 for a blank or non-numeric setting as well as for "0", so all of them count as
    // missing.
    if (platform::Val(stored) == 0) {
        platform::ui::MsgBox(cdcLibreMissing, platform::ui::vbInformation, transfersTitle);
        return -1;
    }
    // CPT is searched by a code of two digits: a setting of "5" becomes "05".
    journalCode_ = platform::Format(platform::Val(stored), QStringLiteral("00"));
    if (!IsJlBankComplete(journalCode_)) {
        platform::ui::MsgBox(QStringLiteral("Le RIB du journal ") + stored + QStringLiteral(" n 'est pas valide !"),
                             platform::ui::vbInformation, transfersTitle);
        return -1;
    }
    platform::db::Recordset journal =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {journalCode_});
    if (journal.Eof()) {
        journal.Close();
        platform::ui::MsgBox(cdcLibreMissing, platform::ui::vbInformation, transfersTitle);
        return -1;
    }
    Text2[2].setText(RowText(journal, "NCPT") + QStringLiteral(" - ") + RowText(journal, "LIB"));
    journalAccount_ = qint32(RowNumber(journal, "NUM"));
    journal.Close();

    if (!bPasQuestion) {
        requestFolder_ = GetDdvDir();
        MakeDirPath(requestFolder_);
    }
    // An unreadable folder shows a message but does not stop the method: the grid is still rebuilt
    // and the size of requests_ returned.
    if (!ListOlderRequests(requestFolder_, requests_))
        platform::ui::MsgBox(QStringLiteral("Le chemin ") + requestFolder_ + QStringLiteral(" n'existe pas ou n'est pas accessible !"),
                             platform::ui::vbCritical, Caption());
    // Without the block, emptying the grid could send a change of row while requests_ already
    // holds the new list.
    SSDBGrid2->blockSignals(true);
    SSDBGrid2->setRowCount(0);
    SSDBGrid2->blockSignals(false);
    // Run while the grid is empty: doLoad finds no current request and returns at once, so this
    // only clears the debited account, its balances and the buttons.
    SetCPTDEB(0);
    firstLoad_ = true;
    SSDBGrid2->blockSignals(true);
    SSDBGrid2->setRowCount(int(requests_.size()));
    for (int row = 0; row < int(requests_.size()); ++row) {
        const OlderRequest& request = requests_[std::size_t(row)];
        const QString cells[] = {request.reference, request.fileTime, request.name,    request.date,   request.landOffice,
                                 request.caseName,  request.label,    request.amount, request.account};
        for (int column = 0; column < 9; ++column)
            SSDBGrid2->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    SSDBGrid2->blockSignals(false);
    Command2[1].setEnabled(false);
    // Selecting the first request loads its account, as a change of row does.
    if (!requests_.empty()) {
        // Moving to row 0 already runs doLoad(true) through the signal. The direct call below
        // fills the boxes again but skips the account, as lastLoadedRow_ is then 0 and firstLoad_
        // false.
        SSDBGrid2->setCurrentCell(0, 0);
        doLoad(true);
    }
    return int(requests_.size());
}

// Fills the boxes from the current request. bSet true also takes over the request's account, once
// per row, so that a reload of the same row keeps an account the user typed.
void DVrtDem::doLoad(bool bSet)
{
    const OlderRequest* request = current();
    if (request == nullptr)
        return;
    Text2[3].setText(request->caseName);
    Text2[5].setText(request->amount);
    SagesOffice office;
    // The result is kept in landRegistry_: the request is shown in either case, but Command2_Click
    // refuses to record it when this is false.
    landRegistry_ = SagesGetRIB(request->landOffice, office);
    Text2[4].setText(office.name + QLatin1Char(' ') + request->landOffice);
    // The RIB's parts are separated by tabs, shown as spaces in the box.
    Text2[1].setText(QString(office.rib).replace(QLatin1Char('\t'), QLatin1Char(' ')));
    Text2[0].setText(QStringLiteral("A C.H. ") + office.name + QStringLiteral(" - ") + request->label);
    SelectComboByCode(*Combo2, ProposedLabelCode(request->name, request->label, true));
    showJournalBalances();
    const int row = CurrentRow();
    if (bSet && (row != lastLoadedRow_ || firstLoad_)) {
        // Both marks are set before ValidControl, which comes back here through SetCPTDEB(num) and
        // doLoad(false).
        firstLoad_ = false;
        lastLoadedRow_ = row;
        Text2[13].setText(request->account);
        QString message;
        // The message is not shown here: a request whose account is refused leaves the box blank
        // for the user to fill.
        ValidControl(Text2[13], message);
    }
}

void DVrtDem::showJournalBalances()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {journalAccount_});
    // An account that is no longer there counts as a balance of 0.
    const double balance = rs.Eof() ? 0.0 : RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT");
    rs.Close();
    // The credited account is shown with its sign turned round. CREDIT 1000 and DEBIT 5000 give
    // -4000, shown as 4000; a request of 500 makes the planned balance 3500. The flag is set once
    // credit exceeds debit, when the shown figure falls below 0.
    ShowRequestBalance(Text2[17], -balance, balance > 0);
    ShowRequestBalance(Text2[16], -(balance + requestAmount()), balance + requestAmount() > 0);
}

void DVrtDem::SetCPTDEB(qint32 num)
{
    // Comes first because it fills the amount box, from which the planned balance below is taken.
    // The false keeps it from validating the account again, which would lead back here.
    doLoad(false);
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    // 0, -1 or any NUM not in CPT ends here: the account and its two balances are cleared and the
    // focus goes back to the account box.
    if (rs.Eof()) {
        rs.Close();
        for (int index : {13, 14, 15})
            Text2[index].clear();
        debited_ = 0;
        Text2[13].selectAll();
        Text2[13].setFocus();
    } else {
        Text2[13].setText(GetCptCode(rs) + QLatin1Char(' ') + RowText(rs, "LIB"));
        debited_ = num;
        const double balance = RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT");
        rs.Close();
        // Here credit minus debit is shown as it is. CREDIT 1500 and DEBIT 300 give 1200; a
        // request of 1500 makes the planned balance -300 and sets its flag, which Command2_Click
        // checks before recording.
        ShowRequestBalance(Text2[15], balance, balance < 0);
        ShowRequestBalance(Text2[14], balance - requestAmount(), balance - requestAmount() < 0);
    }
    enableButtons();
}

void DVrtDem::enableButtons()
{
    Command2[0].setEnabled(debited_ > 0);
    // Recording a request is entering a transfer: the user must hold that EDI right.
    Command2[1].setEnabled(debited_ > 0 && HasEdiRight(1));
    // With an account accepted, the focus leaves the box; without one it stays where SetCPTDEB put
    // it.
    if (debited_ > 0)
        PictFocus->setFocus();
}

// Answers true only for an accepted account or a control without the "CPTE" tag. A blank box
// answers false with an empty message, and still clears the debited account.
bool DVrtDem::ValidControl(QLineEdit& control, QString& message)
{
    message.clear();
    if (control.property("Tag").toString().toUpper() != QLatin1String("CPTE"))
        return true;
    const QString text = control.text().trimmed();
    qint32 num = 0;
    if (!text.isEmpty()) {
        num = FindCpt(text, false, false, false, true, true);
        if (num > 0) {
            platform::db::Recordset rs =
                MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
            // An account can be debited only if its code starts with "4110-". Any other is refused
            // with a message, while one missing from CPT is turned into 0 without one.
            if (rs.Eof() || !GetCptCode(rs).startsWith(QLatin1String("4110-"))) {
                if (!rs.Eof())
                    message = QStringLiteral("Incompatibilité de compte !");
                num = 0;
            }
            rs.Close();
        }
    }
    if (num <= 0) {
        // Only -1 from FindCpt gives this message; 0 leaves the message as set above, possibly
        // empty.
        if (num == -1)
            message = QStringLiteral("Ce compte n'existe pas ou ne doit plus être utilisé  !");
        control.clear();
    }
    SetCPTDEB(num);
    // SetCPTDEB writes the full code and name into box 13, or clears it; the checked control takes
    // over that text in place of what was typed.
    control.setText(Text2[13].text());
    return num > 0;
}

void DVrtDem::Command2_Click(int index)
{
    switch (index) {
    case 0:
        if (debited_ > 0)
            OpenRequestAccountHistory(debited_, Text2[13].text());
        PictFocus->setFocus();
        break;
    case 1: {
        const OlderRequest* request = current();
        if (request == nullptr || debited_ <= 0)
            return;
        if (!landRegistry_) {
            platform::ui::MsgBox(QStringLiteral("Le code SAGES du bureau d'hypothèques n'est pas valable !"), platform::ui::vbCritical,
                                 QStringLiteral("Code SAGES erroné !"));
            return;
        }
        // The question comes only when the planned balance is marked red. "No" is the default
        // button, and any answer but "Yes" leaves without recording.
        if (RequestBalanceRed(Text2[14])
            && platform::ui::MsgBox(QStringLiteral("Le solde du compte ") + Text2[13].text() + QStringLiteral(" est insuffisant !\r\n\r\n")
                                        + QStringLiteral("Voulez-vous enregistrer le virement malgré tout ?"),
                                    platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                                    QStringLiteral("Virement CDCNet-EDI"))
                   != platform::ui::vbYes)
            return;
        RequestToRecord recorded;
        recorded.requestFolder = requestFolder_;
        recorded.requestName = request->name;
        recorded.debitedAccount = debited_;
        recorded.journalCode = journalCode_;
        recorded.cause = Text2[0].text();
        recorded.beneficiary = Text2[4].text();
        recorded.ribBox = Text2[1].text();
        recorded.amount = requestAmount();
        recorded.caseName = Text2[3].text();
        recorded.labelCodeItem = Combo2->currentText();
        recorded.olderWindow = true;
        QString failure;
        if (!RecordTransferRequest(recorded, failure)) {
            platform::ui::MsgBox(failure, platform::ui::vbCritical, transfersTitle);
            return;
        }
        // Lists the folder again after the recording. With no request left the window closes; -1
        // keeps it open, as its message has just been shown.
        if (init(true) == 0)
            Unload();
        break;
    }
    default:
        break;
    }
}

void OpenDVrtDem(const QString& caption)
{
    // Taken before the window is built, so a second user gets the message without any request
    // being read. Nothing is unlocked on this way out, as the lock was not obtained.
    if (!LockRec(transferLockRecord, true)) {
        platform::ui::MsgBox(QStringLiteral("L'enregistrement des virements CDCNet-EDI est actuellement utilisée par un autre utilisateur."),
                             platform::ui::vbCritical, QStringLiteral("Interdit"));
        return;
    }
    {
        DVrtDem window;
        window.Load();
        // Above 0 the window is shown and the call waits until it closes; 0 gives the message that
        // nothing is waiting; -1 adds nothing, since init has already said why.
        const int count = window.init(false);
        if (count > 0) {
            window.Text2[13].selectAll();
            window.Show(platform::ui::ShowMode::Modal);
        } else if (count == 0) {
            platform::ui::MsgBox(QStringLiteral("Il n'y a aucune demande de virement CDCNet-EDI en attente !"),
                                 platform::ui::vbInformation, caption);
        }
        window.Unload();
    }
    // The inner block has ended by now, so the window is destroyed before another user can take
    // the lock.
    UnlockRec(transferLockRecord);
}

} // namespace kvb
