// La fenêtre « Ecriture automatique » « Contre-passer un compte » : un compte client passé entier sur un autre.
// DContreCli, "Contre-passer un compte" of the automatic entries: a client account used under a
// wrong title is moved whole onto a new account of its class, posted at once under the posting
// lock (nothing goes through the entry window's draft).
#pragma once

#include "entry/reversal/accounttransferchecks.h"
#include "platform/ui/controls/controlarray.h"
#include "entry/ui/autoentries/autoentrywindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QMdiArea;

namespace kvb {

class FSaisie;

class DContreCli : public AutoEntryWindow {
    Q_OBJECT
public:
    explicit DContreCli(FSaisie& entry, QWidget* parent = nullptr);

    // Field 0 the account, field 1 the new title.
    bool init() override;
    bool Valid(int index) override;
    void FormatSoldes();
    // The history of the account of field index, then the focus on the first empty field.
    void Consulte(int index);
    // 1 "Ok", 2 "Annuler".
    void Command1_Click(int index) override;

    // Text1: 0 "Compte erroné", 1 "Nouveau intitulé".
    QLabel* Label2;  // the account's name
    platform::ui::ControlArray<QLabel> Label3; // 0 "Solde :", 2 "Solde J+1 :"
    platform::ui::ControlArray<QLabel> Label4; // 0 the balance, 2 the balance with the entries in advance
    QLabel* lblDTI;  // the pending-entries mention
    QLabel* lTaches; // the account's task alert
    platform::ui::ControlArray<QPushButton> Command1;
    QPushButton* Command2; // "Consulter..."

    qint32 AccountNum() const { return num_; } // tests alone: the tests read the window's state through it

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearAccount();
    // A printable character typed into the title: false when the title would pass the box.
    bool titleRoomFor(const QString& typed) const;
    void focusFirstEmpty();

    AccountTransferAccounts accounts_;
    qint32 num_ = 0;
    double balance_ = 0;
    double advance_ = 0;
    QString balanceCaption_ = QStringLiteral("Solde :");
};

// The automatic-entry menu's "Contre-passer un compte...": the dialog over the entry window
// (opened when needed), which stays unusable while it is shown.
void OpenDContreCli(QMdiArea* area);

} // namespace kvb
