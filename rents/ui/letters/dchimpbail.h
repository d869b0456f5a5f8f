// La fenêtre « Courrier » du bail : une lettre type ou un modèle de l'étude.
// The lease letter choice DChImpBail, "Courrier": one of nine standard rent letters, or a template
// of the office's own for the owner, the tenant or a third party (with its recipient), and the
// management of those templates (new, edit, delete, rename). ChooseLeaseLetter is how the lease
// window asks it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "rents/records/leasetemplates.h"
#include "rents/ui/letters/lettertemplatestab.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kvb {

class DChImpBail : public platform::ui::Window {
    Q_OBJECT
public:
    DChImpBail();

    QTabWidget* SSTab1;                                   // 0 Standard, 1 Propriétaires, 2 Locataire, 3 Tiers, 4 Modèles
    platform::ui::ControlArray<QRadioButton> Option1;     // the nine standard letters
    platform::ui::ControlArray<QListWidget> List1;        // 0 owners, 1 tenants, 2 third parties, 3 the "Modèles" tab
    QListWidget* ListTiers;                               // recipients: REF, NUM as item data
    LetterTemplatesTab* Models;                           // the tab "Modèles"
    QPushButton* CommandAnnuaire;
    QCheckBox* CheckSansEntete;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The answer: 0 "Annuler", 1 to 9 the standard letters, 1000 / 2000 / 3000 the owner, tenant
    // or third-party template chosen.
    int retVal = 0;
    qint32 numTIERS = 0;

    void InitTiers(qint32 building);
    void InitListeCourrier();

    void Ok();
    void Annuler();
    void Annuaire();
    void ChooseModelKind(int kind) { Models->ChooseModelKind(kind); }
    void NewModel() { Models->NewModel(); }
    void EditModel() { Models->EditModel(); }
    void DeleteModel() { Models->DeleteModel(); }
    void RenameModel() { Models->RenameModel(); }

    // The template chosen in the list of the answer's kind ("" without one).
    QString ChosenTemplate() const;

protected:
    void OnLoad() override;

};

// What the lease window gets back: the answer, the template, the recipient, "Sans Entête".
struct LeaseLetterChoice {
    int retVal = 0;
    QString templateName;
    qint32 numTiers = 0;
    bool withoutLetterhead = false;
};

// The dialog for a lease whose first lot is in building (0 when none), shown modally.
LeaseLetterChoice ChooseLeaseLetter(qint32 building);

} // namespace kvb
