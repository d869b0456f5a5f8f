// La fenêtre « Demandes de virement EDI-CDC » de la version 2005 : les demandes XML de virement au service foncier.
// DVrtDem, "Demandes de virement EDI-CDC" of interop version 2005: the XML requests of the requests
// folder, each paying a land-registry office, listed; the user chooses the client account to debit
// from the 'CDC Libre' journal and records the request as a held EDI line with its transfer row.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/windows/window.h"
#include "transfers/requests/olderrequest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

namespace kvb {

class NavKeyWiring;

// Its boxes and lists take the keyboard layer: Enter and Tab check a box and move on, Shift+Tab
// moves back, a box left is checked.
class DVrtDem : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DVrtDem();

    // The list built again; the number of requests, -1 after a message on the journal.
    int init(bool bPasQuestion);
    void doLoad(bool bSet);
    void SetCPTDEB(qint32 num);
    // The account box (Tag "CPTE"); false when no account was found or chosen.
    bool ValidControl(QLineEdit& control, QString& message);
    bool ValidControl(QString& prompt, QWidget& control) override;
    // 0 "Consulter...", 1 "Enregistrer la demande de virement", 2 "Nouveau...".
    void Command2_Click(int index);

    qint32 DebitedAccount() const { return debited_; }
    const std::vector<OlderRequest>& Requests() const { return requests_; }
    // The request list's current row, -1 when none.
    int CurrentRow() const;

    QTableWidget* SSDBGrid2;
    platform::ui::ControlArray<QLineEdit> Text2;
    QComboBox* Combo2;
    platform::ui::ControlArray<QPushButton> Command2;
    QWidget* PictFocus;

protected:
    void OnLoad() override;
    void showEvent(QShowEvent* event) override;

private:
    const OlderRequest* current() const;
    double requestAmount() const;
    void enableButtons();
    void record();

    QString requestFolder_;
    QString journalCode_;
    qint32 journalAccount_ = 0;
    qint32 debited_ = 0;
    bool landRegistry_ = false;
    int lastLoadedRow_ = -1;
    bool firstLoad_ = true;
    std::vector<OlderRequest> requests_;
    NavKeyWiring* wiring_;
};

// "Demandes de virement CDCNet-EDI..." for interop version 2005: the window under lock record 24,
// or "Il n'y a aucune demande de virement CDCNet-EDI en attente !" when nothing waits.
void OpenDVrtDem(const QString& caption);

// The account record's answer to "Nouveau..." (requester "DVRTDEM"): the new account debited.
bool DVrtDemTakesNewAccount(const QString& requester, qint32 num);

} // namespace kvb
