// La fenêtre « Recherche d'écritures » : les lignes comptabilisées de l'exercice trouvées par critères.
// The entry search: posted lines of the year found by any of thirteen criteria, listed with their
// debit, credit or signed amount; a double-click shows the line inside its day in the journal
// window.
#pragma once

#include "accounts/entrysearch/entrysearchquery.h"
#include "accounts/ui/lookup/entrylinesmodel.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace kvb {

class DRechEcr : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DRechEcr(QWidget* parent = nullptr);

    platform::ui::ControlArray<QCheckBox> Check1;   // the criteria, 0 to 12
    platform::ui::ControlArray<QComboBox> Combo2;   // 0 amount, 1 date, 2 number, 3 account modes
    platform::ui::ControlArray<QLineEdit> Text1;    // 0 to 10
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Chercher", 1 "Fermer", 2 "Imprimer"
    QComboBox* Combo1; // journals
    QComboBox* Combo3; // users
    QComboBox* Combo4; // closed-day kinds
    QListWidget* List1; // kinds of line
    QListWidget* List2; // exclusions
    QTableView* SSDBGrid1;
    QLabel* GridCaption;
    // The box that shows the validated EDI transfer of a line's piece, clicked in the "Pièce" column.
    QFrame* Picture7;
    QLabel* lTooltipTitre;
    QLabel* lTooltipText;

    EntryLinesModel& Data1() { return model_; }
    qint32 FoundAccount() const { return foundAccount_; }

    // Puts box Text1(index) in shape by its Tag; false keeps the focus in it.
    bool ValidControl(int index);
    // Ticking or unticking criterion i.
    void Check1_Click(int i);
    // The equal or range mode of mode list i.
    void Combo2_Click(int i);
    // "Chercher".
    void Search();
    // The line on row inside its day, in the journal window.
    void ShowRowInJournal(int row);
    // "Imprimer": the result as the report "RECHERCHE D'ECRITURES".
    void Impr();

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A left press in the grid hides the transfer box, and arms it when it falls in the "Pièce"
    // column; the click that follows shows the line's transfer there.
    void armTransferBox(const QPoint& viewportPos);
    void showTransferBox(int row);

    EntrySearchCriteria criteria() const;
    QStringList printedCriteria() const;

    EntryLinesModel model_{EntryLinesModel::Layout::Search};
    QList<int> bankJournals_;
    qint32 foundAccount_ = 0;
    bool transferArmed_ = false;
};

// "Recherche d'écritures...": the one entry search, loaded when needed, deleted once unloaded.
void OpenDRechEcr();

} // namespace kvb
