#include "accounts/ui/dfindtiers.h"

#include "accounts/lookup/findtiersquery.h"
#include "core/records/maindb.h"

namespace kvb {

namespace {

NewTiersWindow& dfindtiersNewWindow()
{
    static NewTiersWindow window;
    return window;
}

} // namespace

void InstallNewTiersWindow(NewTiersWindow window)
{
    dfindtiersNewWindow() = std::move(window);
}

const NewTiersWindow& InstalledNewTiersWindow()
{
    return dfindtiersNewWindow();
}

DFindTiers::DFindTiers(QWidget* parent)
    : SearchListDialog(QStringLiteral("DFindTiers"), QStringLiteral("Recherche d'un tiers"),
                       {{"Code", "REF"}, {"Nom", "ADR1"}, {"Localité", "LOC"}}, parent)
{
}

void DFindTiers::OnLoad()
{
    SearchListDialog::OnLoad();
    Command2->setVisible(bool(InstalledNewTiersWindow()));
}

platform::db::Recordset DFindTiers::Query(const QString& text)
{
    const FindTiersQuery query = BuildFindTiersQuery(text, iD2);
    // A DAS2 code lists the whole directory of payees: the box is left empty for the next search.
    if (IsTiersDas2Code(text))
        Text1->clear();
    return MainDb().OpenRecordset(query.sql, 0, query.parameters);
}

} // namespace kvb
