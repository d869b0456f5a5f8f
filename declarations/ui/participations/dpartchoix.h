// La fenêtre « Particaptions non-réglées dues à … » (ou « à recevoir de … ») : le choix d'une participation.
// DPartChoix: the unsettled participations of a notary's account offered while an entry line is
// typed ("PR" or "PP" as its amount); the one chosen gives the line its amount and label.
#pragma once

#include "declarations/participations/participationchoice.h"
#include "entry/grid/participationchooser.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QPushButton>
#include <QTableWidget>

namespace kvb {

class DPartChoix : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DPartChoix(QWidget* parent = nullptr);

    // True when the account has a participation of the kind ("AR", "AP") to offer.
    bool init(qint32 account, const QString& kind);
    void Ok();
    void Annuler();

    qint32 retVal = 0;
    QString sMT;
    QString sLib;

    QTableWidget* SSDBGrid1 = nullptr;
    platform::ui::ControlArray<QPushButton> Command1; // 1 "Ok", 0 "Annuler"

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString kind_;
    ParticipationChoiceList list_;
};

// The chooser the entry window calls: the dialog shown modally when there is something to offer.
ParticipationChoice ChooseParticipation(qint32 account, const QString& kind);

} // namespace kvb
