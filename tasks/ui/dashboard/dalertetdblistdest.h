// La fenêtre « Adresses e-mail des destinataires des alertes » : à qui part l'alerte de couverture.
// "DAlerteTDBListDest": the addresses the coverage alert goes to, the office holders' (a grid)
// and the accountant's, or that the office employs no accountant. Nothing changes before the
// notary's key is given; leaving checks that the alert can be sent, and says what blocks it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class QFrame;

namespace kvb {

class DAlerteTDBListDest : public platform::ui::Window {
    Q_OBJECT
public:
    DAlerteTDBListDest();

    // The grid: NUM (hidden), "N°" (the rank in NUM order), "Adresse e-mail".
    QTableWidget* Grid = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    // 0 "Ajouter", 1 "Modifier", 2 "Supprimer", 3 "Ok", 4 "Continuer..." and 5 "Fermer" of the
    // key panel, 6 and 7 the test mails, 8 "Fermer" of the test panel.
    platform::ui::ControlArray<QPushButton> Command1;
    QFrame* PictCarteNotaire = nullptr;
    QFrame* PictTest = nullptr;

    void InitListe();
    void Command1_Click(int index);
    void Check1_Click();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    qint32 currentNum() const;
    // The question dialog's e-mail mode; "" when cancelled.
    QString askAddress(const QString& caption, const QString& current);
    // Checks the accountant's address and the list; false keeps the window open. asking: the
    // user may leave in spite of a problem.
    bool checkAndSave(bool asking);
    void savePrefs();
    void sendTest(int which);
    void selectNum(qint32 num);

    QString keptAccountant_;
    bool keyGiven_ = false;
    bool closingChecked_ = false;
};

// Shows the window modally, from the alert window and the general parameters.
void ShowAlertRecipients();

} // namespace kvb
