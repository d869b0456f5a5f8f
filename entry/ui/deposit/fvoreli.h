// La fenêtre « … client(s) à traiter » : le suivi des fonds clients dus au DO et des comptes inactifs.
// fVoreli, the follow-up of the client funds due to the deposit account: the 4119 accounts still on
// the old deposit account (function 1), or the dormant client accounts (functions 2 and 3, the
// third with the minimum per day), listed in the follow-up list, their actions executed at once.
#pragma once

#include "entry/ui/deposit/vorelilistview.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>

namespace kvb {

class FVoreli : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FVoreli(QWidget* parent = nullptr);

    // Prepares the window for the function (the caption already set); true when it is to be shown.
    bool InitFonction(int function);
    void FocusApp();
    // The account last opened from the list, read again into it.
    void RefreshCPT();

    int Function() const { return function_; }
    VoreliListModel& List() { return PictApp->Model(); }

    VoreliListView* PictApp;
    QPushButton* Command1; // the actions
    QPushButton* Command2; // "Rechercher..." / "Afficher tout..."
    QPushButton* Command3; // "Tout sélectionner..."
    QPushButton* Command4; // "Tout désélectionner..."
    QPushButton* Command5; // "Historique..."
    QPushButton* Command6; // "Imprimer..."
    QLineEdit* tbLibAuto;

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    void changeEvent(QEvent* event) override;

private:
    bool InitGen();
    bool initDormant();
    bool initMigration();
    // Functions 2 and 3 wait for every 4119 account to have left the old deposit account.
    bool migrationGate();
    void toggleFilter();
    void openAccount(qint32 num);
    void completeLabel(const QString& text);
    void action();
    bool confirmDormant(const VoreliActionSet& set);
    void execute(const VoreliActionSet& set);
    void ImprListe();

    int function_ = 0;
    QString title_;
    int lockRecord_ = 0;
    bool autoPrint_ = false;
    qint32 lastOpened_ = 0;
    QList<DormantClient> dormant_;
    QList<MigrationAccount> migration_;
};

// The automatic-entry menu's items 15 to 17: the window for function index − 14, captioned as the item.
void OpenFVoreli(int function, const QString& caption);

} // namespace kvb
