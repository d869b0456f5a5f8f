// La fenêtre « Choix du courrier » du bail à ferme : un document type ou un modèle de l'étude.
// The letter choice of the farm-lease window, "Choix du courrier": a standard document (invoice,
// land-tax detail, both, reminder) for an invoiced period, or a template of the office's own for
// the owner, the tenant or a third party with its recipient; and the maintenance of the farm
// templates. It only answers; the window produces the letters.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/ui/letters/lettertemplatestab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kvb::farm {

class DChImpBailFerm : public platform::ui::Window {
    Q_OBJECT
public:
    DChImpBailFerm();

    QTabWidget* SSTab1; // 0 Standard, 1 Propriétaires, 2 Locataire, 3 Tiers, 4 Modèles
    // 0 "Facture", 1 "Détail des taxes foncières", 2 "Facture avec détail des taxes foncières",
    // 3 "Relance"; 4 and 5, the second and third reminders, never shown.
    platform::ui::ControlArray<QRadioButton> Option1;
    QCheckBox* Check1; // "Tous les baux du locataire"
    platform::ui::ControlArray<QLabel> Label1; // 0 "Destinataire", 1 "Courrier", 12 "Echéance"
    QComboBox* ComboFact;
    platform::ui::ControlArray<QListWidget> List1; // the templates: 0 owners, 1 tenants, 2 third parties
    QListWidget* List2;                            // recipients: REF, NUM as item data
    QListWidget* List3;                            // the tab "Modèles"
    QPushButton* Command2;                         // "Annuaire tiers..."
    LetterTemplatesTab* Models;
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"

    // 0 "Annuler" or no option; 1 to 4 the standard documents; 1000, 2000, 3000 the templates.
    int retVal = 0;
    qint32 numTIERS = 0;

    void InitListeCourrier();
    void Option1_Click(int index);
    void Ok();
    void Annuler();
    void Annuaire();
    // The template of the answer's list ("" without one).
    QString ChosenTemplate() const;

protected:
    void OnLoad() override;

private:
    void updateStandard();
};

} // namespace kvb::farm
