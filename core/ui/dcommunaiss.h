// La fenêtre « Commune de naissance » : la recherche d'une commune de naissance et de son code INSEE.
// The birth-commune dialog "Commune de naissance": looks up a commune of birth and its INSEE code
// in table COMMUNAISS of the birth-commune database, for the beneficiary data of a party (through
// PickCommuNaiss).
#pragma once

#include "platform/uiservices/gridmodel.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class DCommuNaiss : public platform::ui::Window {
    Q_OBJECT
public:
    DCommuNaiss();

    // Searches the communes of the department (or of the INSEE code's beginning when one is given)
    // named as commune (in NormCommune's form), or, with showAll or without a code, beginning with
    // it. One row is taken at once, several are shown for the user to choose. True with the
    // department (the code's first two characters), the commune and its INSEE code; otherwise
    // False with the three emptied.
    bool myFind(QString& department, QString& commune, QString& inseeCode, bool showAll);

    // "Chercher": the communes of the department box whose name contains the commune box's text.
    void Search();
    // The choice of the current row (double click, or Enter in the grid).
    void Choose();

    // 1 when a commune was chosen, 0 otherwise; the chosen department, commune and code.
    int retVal = 0;
    QString yDEP;
    QString yLOC;
    QString yCODEINSEE;

    // Controls, under their own names: Text1[0] "Département", Text1[1] "Localité".
    std::array<QLabel*, 2> Label1;
    std::array<QLineEdit*, 2> Text1;
    QPushButton* Command1; // "Chercher"
    QLabel* Label2;        // the grid's caption
    platform::ui::GridModel Data1; // "Dép.", "Localité", "Code INSEE"
    platform::ui::GridView* DBGrid1;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openData1(const QString& condition, const QList<platform::Variant>& parameters);
    void takeCurrent();
};

} // namespace kvb
