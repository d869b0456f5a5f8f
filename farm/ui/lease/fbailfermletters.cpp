// "Courrier" of the farm-lease window: the letter choice shown with the lease's invoiced periods,
// its answer turned into the letters of this lease or of every lease of its tenant.
#include "farm/ui/lease/fbailferm.h"

#include "core/leases/farmperiods.h"
#include "farm/ui/lease/dchimpbailferm.h"
#include "farm/ui/lease/farmleaseletters.h"

namespace kvb::farm {

void FBailFerm::Courrier()
{
    if (!HasCurrent() || IsNew())
        return;
    DChImpBailFerm dialog;
    for (int index = 0; index < ComboFact->count(); ++index)
        dialog.ComboFact->addItem(ComboFact->itemText(index));
    dialog.ComboFact->setCurrentIndex(ComboFact->currentIndex());
    dialog.Label1[12].setText(LabelEcheance->text());
    dialog.Load();
    dialog.Show(platform::ui::ShowMode::Modal);
    const int answer = dialog.retVal;
    if (answer < 1) {
        if (dialog.IsLoaded())
            dialog.Unload();
        return;
    }
    FarmLeaseLetterRequest request;
    request.lease = CurrentNum();
    request.mode = FarmLetterMode(answer, dialog.Check1->isChecked());
    request.templateName = dialog.ChosenTemplate();
    request.tiers = answer == 3000 ? dialog.numTIERS : 0;
    const QString period = dialog.ComboFact->currentText();
    request.date = period.isEmpty() ? QString() : GetDateFactFerm(Text1[6].text(), Text1[31].text(), period);
    request.addTenantBalance = !request.date.isEmpty() && request.date.right(7) == ComboFact->itemText(0);
    const bool group = dialog.Check1->isEnabled() && dialog.Check1->isChecked();
    if (dialog.IsLoaded())
        dialog.Unload();
    FarmLeaseLetters(request, gNumLoc, group);
}

} // namespace kvb::farm
