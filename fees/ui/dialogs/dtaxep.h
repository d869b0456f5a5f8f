// La fenêtre « Participation » : la part des émoluments qui revient à un notaire participant.
// DTaxeP ("Participation"): the share of up to seven emolument lines of a note that goes to a
// participating notary, typed as a coefficient per line, and the object of the participation note.
// Its answer is read from the hidden label res once it is hidden.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DTaxeP : public platform::ui::Window {
    Q_OBJECT
public:
    DTaxeP();

    // 0 the participating notary's account (shown only), 1 to 7 the coefficients, 8 "Objet".
    platform::ui::ControlArray<QLineEdit> Text1;
    // Row i (1 to 7): 3i-3 nature, 3i-2 base, 3i-1 emoluments, i+20 series or tariff, i+27 coefficient.
    platform::ui::ControlArray<QLineEdit> Text2;
    // 0 "Nature", 1 "Base", 2 "Emoluments", 3 "%", 4 "Série", 5 "Coeff.".
    platform::ui::ControlArray<QLabel> Label1;
    // 0 "Générer", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* res; // "0" Générer, "1" Annuler

    void Command1_Click(int index);
    // The 2016 and 2020 tariffs: "Série" reads "Tarif (" + the decree + ")", no coefficient column.
    void ShowTariffColumn(const QString& decree);

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusBox(int index);
};

// One emolument line of the note offered for the participation.
struct ParticipationLine {
    QString nature;
    QString base;
    QString emolument;
    QString series; // or the tariff reference under the 2016 and 2020 tariffs
    QString coefficient;
    QString share; // typed by the user
};

struct ParticipationForm {
    QString account;
    QString object;
    // The tariff's short label under the 2016 and 2020 tariffs, "" under the 1978 decree.
    QString decree;
    QList<ParticipationLine> lines; // up to seven
};

// Shows DTaxeP filled from the form; on "Générer" reads the object and each line back (shares
// included) and answers true; "Annuler" or its close box answer false and change nothing.
bool AskParticipation(ParticipationForm& form);

} // namespace kvb
