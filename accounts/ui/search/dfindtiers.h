// La fenêtre « Recherche dans l'annuaire des tiers » : trouve un tiers par son code ou son nom.
// The search dialog of the directory of third parties: lists those whose code or name holds the
// searched text, each of its characters taken as itself, and answers in res the NUM chosen ("-1"
// nothing, "-2" a new third party). Driven by command(): "INIT" (empty list), "FIND". The search
// looks in the code, the name or both, within one category when chosen.
#pragma once

#include "accounts/ui/search/searchlistdialog.h"

#include <QComboBox>
#include <QLabel>

#include <functional>

namespace kvb {

class DFindTiers : public SearchListDialog {
    Q_OBJECT
public:
    explicit DFindTiers(QWidget* parent = nullptr);

    bool iD2 = false; // only the DAS2 payees, whatever the text

    QComboBox* cboField;    // "Code ou nom du tiers", "Code du tiers", "Nom du tiers" (KVB.INI RECHTIERS)
    QComboBox* cboCategory; // "Toutes", then the categories
    QPushButton* Command4;  // "Consulter...": the directory's window on the current row
    QLabel* Label1;         // the list's caption: what the last search found

    // The search, then its caption; a single third party found outside the DAS2 payees is the
    // answer already, none found answers "-1". The box is trimmed first; a blank box searches nothing.
    void Search() override;
    // A caller's search: text into the box ("*", the whole directory, for none), "FIND", and a
    // "*" left blank again. The category's click searches so with the box's text.
    void Find(const QString& text);

protected:
    void OnLoad() override;
    QString SearchBoxHelp() const override;
    // The search, then the category filter.
    void SearchBoxEntered() override;
    // Enter in the category filter goes on to the rows found.
    bool eventFilter(QObject* watched, QEvent* event) override;
    platform::db::Recordset Query(const QString& text) override;
};

// The record window of a new third party, shown modally; answers the new NUM, 0 or less when
// none was saved. Installed by the directory's window; without one, no creation is offered.
using NewTiersWindow = std::function<qint32()>;
void InstallNewTiersWindow(NewTiersWindow window);
const NewTiersWindow& InstalledNewTiersWindow();

} // namespace kvb
