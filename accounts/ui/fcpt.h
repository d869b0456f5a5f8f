// The account window: the card of one account of its class, or the list of the class. FCpt serves
// the general accounts and the client classes, FCptG (rentWindow) the four rent and farm-lease
// classes with their management tab. Other windows drive it through command(): "INIT",
// "MOVEFIRST", "SHOW", "FINDFIRST NUM=<n>", "REFRESHSAISIE".
#pragma once

#include "accounts/card/fieldchecks.h"
#include "platform/db/recordset.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace kvb {

class FCpt : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FCpt(bool rentWindow = false, QWidget* parent = nullptr);

    bool RentWindow() const { return rentWindow_; }

    // Hidden state labels.
    QString Classe;
    QString view = QStringLiteral("2");
    QString New;
    QString Modif;
    bool bRefreshSaisie = false;
    QString gFromFiche;

    platform::db::Recordset cptRs;

    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Toolbar;
    platform::ui::ControlArray<QLabel> Label2;
    platform::ui::ControlArray<QWidget> PictView;
    QTabWidget* SSTab1;
    QTableWidget* SSDBGrid1;
    QLabel* lblCrea;

    // The tag of box Text1(index), "" for none.
    QString Text1Tag(int index) const;
    // The box whose tag is tag, nullptr when none.
    QLineEdit* Text1Box(const QString& tag) const;
    // GetText1MaxCpt: 42 in FCpt, 54 in FCptG.
    int Text1Max() const { return rentWindow_ ? 54 : 42; }

    // LayoutCptClasse ("INIT"), SizeShowCpt ("SHOW"), SetViewCpt.
    void LayoutCptClasse();
    void SizeShowCpt();
    void SetViewCpt(const QString& newView);
    // ShowFirstCpt ("MOVEFIRST") and LoadCptFiche: the current row of cptRs into the card.
    void ShowFirstCpt();
    void LoadCptFiche();
    // The toolbar's "Suivant" (2) and "Précédent" (3) and "Liste"/"Fiche" (7).
    void Toolbar_Click(int index);

    // ValidChampCpt: the rule of box Text1(index); the box takes the normalised value.
    bool ValidChampCpt(int index, QString& message);

protected:
    void OnCommand(const QString& name, const QString& argument) override;

private:
    void buildCard();
    void buildList();
    void fillList();
    void loadDerivedTexts();
    void leaveField(int index);
    bool showCurrentIfAllowed();
    CptCard cardFromBoxes() const;

    bool rentWindow_;
    std::map<int, QString> tags_;
    QString lastCp_, lastLoc_;
    bool loading_ = false;
};

} // namespace kvb
