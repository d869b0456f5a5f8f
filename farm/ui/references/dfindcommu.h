// La fenêtre « Recherche d'une commune » : trouve une commune par son numéro ou son nom.
// The commune search DFindCommu, "Recherche d'une commune": the communes of a number, or whose
// name begins with the text typed, and the answer in res (a commune's NUM, -1 for a new commune,
// empty when nothing was chosen). FindCommuDlg runs it for a text and shows it only when more
// than one commune matches.
#pragma once

#include "platform/db/files/database.h"
#include "rents/ui/common/rentfinddialog.h"

namespace kvb::farm {

class DFindCommu : public RentFindDialog {
    Q_OBJECT
public:
    explicit DFindCommu(platform::db::Database db);

    void Chercher() override;

protected:
    QString EscAnswer() const override { return QString(); }

private:
    platform::db::Database db_;
};

// The commune the user picks for text: its NUM, -1 for a new commune (offered only when
// allowNew), 0 when none was chosen. A single match answers without showing the dialog.
qint32 FindCommuDlg(platform::db::Database db, const QString& text, bool allowNew);

} // namespace kvb::farm
