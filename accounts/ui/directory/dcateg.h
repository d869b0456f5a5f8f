// La fenêtre « Catégories clients » (ou « Catégories tiers ») : les noms des catégories, ajoutés, renommés, supprimés.
// The categories dialog: the names of the client-account or third-party categories, added,
// renamed and deleted in place.
#pragma once

#include "accounts/records/categorytable.h"
#include "platform/ui/windows/window.h"

#include <QListWidget>
#include <QPushButton>

#include <array>

namespace kvb {

class DCateg : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DCateg(QWidget* parent = nullptr);

    QListWidget* List1; // the names, NUM in each item's data
    // "Ajouter", "Modifier", "Supprimer", "Fermer".
    std::array<QPushButton*, 4> Command1{};

    // Edits "CATCPT" or "CATTIERS" (false for any other name): caption and list.
    bool init(const QString& tableName);

protected:
    void OnLoad() override;

private:
    void fill();
    void add();
    void rename();
    void remove();

    CategoryTable table_ = CategoryTable::ThirdParties;
};

// The dialog on tableName, shown modally until closed.
void EditCategories(const QString& tableName);

} // namespace kvb
