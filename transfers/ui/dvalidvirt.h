// DValidVirt, the validation of CDCNet-EDI transfers: the members built so far are the frame of
// the authenticated validators ("Ajouter", "Supprimer", the habilitation shown on a double-click),
// the list of transfers waiting with its batch limit, the ticks of a series with their linked
// transfers, the deletion of a transfer and the end-of-validation pass at closing. The sending and
// the window's opening from the menu come with the rest of the window.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"
#include "transfers/exchange/errornotice.h"
#include "transfers/validation/opendays.h"
#include "transfers/validation/validatorlist.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DValidVirt : public platform::ui::Window {
    Q_OBJECT
public:
    // Grid columns the members read: EDI number, series tick, first-signature mark, state code,
    // hidden NUM of the VIREMENTS row.
    enum Column { ColNoEdi = 0, ColBenef = 1, ColAmount = 2, ColTick = 10, ColSemi = 11, ColState = 12, ColNum = 14 };

    DValidVirt();

    // Fills the grid with the transfers to validate (the list of GetSqlSuivantOrdre with its batch);
    // answers the batch message ("" when the list is whole).
    QString doLoad(int order);

    // "Ajouter" (0) and "Supprimer" (1) of the validators' frame.
    void Command1_Click(int index);
    void List2_DblClick();
    void MaintainCommandValid();

    // A double-click or Enter on a row: its tick for a series, the linked transfer's with it.
    void CocheValidation();
    void MaintainCommandListe();

    // Deletes the transfer of the current row and its linked transfer when it is listed.
    void SupprimeVRT();

    int TickedCount() const { return ticked_; }
    const ValidatorList& Validators() const { return validators_; }

    QListWidget* List2;
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command2;
    QLabel* lblGeode;
    QTableWidget* SSDBGrid2;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    qint32 rowNum(int row) const;
    qint32 rowNoEdi(int row) const;
    qint32 currentNoEcr() const;
    void rebuildValidators();
    bool tickable(int row) const;
    void setTick(int row, bool on);
    void CocheDeCoche();

    ValidatorList validators_;
    OpenDayCheck openDays_;
    ErrorNotices notices_{false};
    int order_ = 1;
    qint32 batchLimit_ = 0;
    int ticked_ = 0;
};

} // namespace kvb
