// La fenêtre « Recherche d'un compte dans l'exercice en cours » : trouve un compte de l'exercice ouvert.
// The account search dialog: finds accounts of the open year by number, title or affair name and
// answers, in res, the NUM of the account chosen or what the user asked instead ("0" nothing, "-1"
// nothing found, "-2" a new account, "-3" the archives). Driven by command(): "INIT", "INIT_TAXE",
// "INIT_NOT", "FIND", "FINDBIS".
#pragma once

#include "accounts/lookup/findcptquery.h"
#include "accounts/ui/search/findcptmodel.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kvb {

class DFindCpt : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DFindCpt(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QComboBox* Combo1;
    QPushButton* Command1; // "Chercher"
    QPushButton* Command2; // "Nouveau..."
    QPushButton* Command3; // "Annuler"
    QPushButton* Command4; // "Archives..."
    QPushButton* Command5; // "Affichage..."
    QTableView* SSDBGrid1;
    QLabel* GridCaption;

    // Hidden labels and properties the callers set or read.
    QString res = QStringLiteral("0");
    QString lClasse;
    QString Text2;
    bool bSaisie = false;
    bool bTeleactes = false;

    FindCptModel& Data1() { return model_; }
    FindCptMode Mode() const { return mode_; }
    int DisplayChoice() const { return affichage_; } // tests alone: the tests read the window's state through it

    // The display choice: 0 shows the opposition column, 1 the last-movement one; kept in the
    // program ini. A negative value does nothing.
    void Affichage(int choice);
    // Makes row the current one and answers its account.
    void ChooseRow(int row);
    // Re-sorts the result by the heading of column col (0 or 1).
    void SortByColumn(int col);

protected:
    void OnLoad() override;
    void OnCommand(const QString& name, const QString& argument) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init(FindCptMode mode);
    void applyColumns();
    void search(bool focusGrid);
    void bind(platform::db::Recordset rs);
    void showDisplayMenu();
    void answer(const QString& value);

    FindCptModel model_;
    FindCptMode mode_ = FindCptMode::General;
    FindCptQuery query_;
    int affichage_ = 0;
    int extraWidth_ = 0;
};

} // namespace kvb
