// The categories of client accounts (CATCPT) and of third parties (CATTIERS), as their dialog
// edits them: a few names are protected because reports find them by name, and a category that
// still holds accounts or third parties cannot go.
#pragma once

#include <QString>
#include <QStringList>
#include <QList>

namespace kvb {

enum class CategoryTable { Accounts, ThirdParties };

// "CATCPT" or "CATTIERS"; any other name is no category table.
bool CategoryTableNamed(const QString& name, CategoryTable& table);

struct CategoryRow {
    qint32 num = 0;
    QString name;
};

// The categories by name.
QList<CategoryRow> ReadCategories(CategoryTable table);

// Whether name is one the reports rely on ("Collectivité", "Collectivités"; "Fournisseur",
// "Agence immobilière"), compared with the whole name.
bool CategoryProtected(CategoryTable table, const QString& name);

// The name as it is stored: "/" becomes "-", cut to 50 characters.
QString CategoryStoredName(const QString& typed);

// Adds a category; its NUM.
qint32 AddCategory(CategoryTable table, const QString& typed);
void RenameCategory(CategoryTable table, qint32 num, const QString& typed);
// True when some account (or third party) is in the category.
bool CategoryInUse(CategoryTable table, qint32 num);
void DeleteCategory(CategoryTable table, qint32 num);

} // namespace kvb
