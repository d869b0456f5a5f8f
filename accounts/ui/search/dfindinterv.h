// La fenêtre « Recherche d'un intervenant » (ou « d'un bénéficiaire ») : trouve un intervenant par son nom.
// The party search ("Ajout d'un intervenant existant"): the parties, or the beneficiaries, whose
// name or usage name holds the searched text; "Nouveau..." opens the record of a new party.
#pragma once

#include "accounts/ui/search/searchlistdialog.h"

class QLabel;

namespace kvb {

class DFindInterv : public SearchListDialog {
    Q_OBJECT
public:
    explicit DFindInterv(QWidget* parent = nullptr);

    // 1: the beneficiaries of interest income (IFU_BENEF 1); 0: the other parties.
    int iIFU_Benef = 0;

    QLabel* Label1; // "Intervenant à rechercher :"
    QLabel* Label2; // what the last search found

    // The text trimmed and without line breaks; a blank text searches nothing.
    void Search() override;

protected:
    void OnCommand(const QString& name, const QString& argument) override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    QString SearchBoxHelp() const override;
    platform::db::Recordset Query(const QString& text) override;
    QString CellText(const platform::db::Recordset& rs, int col) const override;
};

// The NUM of the party chosen, 0 or less when none. "Nouveau..." (offered with showNew) opens the
// party window for a party of class classe linked to account numCpt and answers the new party.
qint32 FindIntervenant(const QString& text, bool showNew, const QString& classe, qint32 numCpt, bool benefOnly);

} // namespace kvb
