#include "accounts/ui/directory/dcateg.h"

#include "core/dialogs/askvalue.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The name typed in the question dialog, "" when given up.
QString dcategAsk(const QString& initial)
{
    return platform::CStr(AskOneValue(QStringLiteral("Intitulé de la catégorie"), QStringLiteral("Catégorie"), initial));
}

} // namespace

DCateg::DCateg(QWidget* parent) : Window(QStringLiteral("DCateg"), parent), List1(new QListWidget(this))
{
    const char* const captions[] = {"Ajouter", "Modifier", "Supprimer", "Fermer"};
    auto* buttons = new QVBoxLayout;
    for (size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons->addWidget(Command1[i]);
    }
    buttons->addStretch(1);
    connect(Command1[0], &QPushButton::clicked, this, [this] { add(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { rename(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { remove(); });
    connect(Command1[3], &QPushButton::clicked, this, [this] { Unload(); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1, 1);
    layout->addLayout(buttons);
}

void DCateg::OnLoad()
{
    ApplyFormLook(*this);
}

bool DCateg::init(const QString& tableName)
{
    if (!CategoryTableNamed(tableName, table_))
        return false;
    SetCaption(table_ == CategoryTable::Accounts ? QStringLiteral("Catégories clients") : QStringLiteral("Catégories tiers"));
    fill();
    return true;
}

void DCateg::fill()
{
    List1->clear();
    for (const CategoryRow& row : ReadCategories(table_)) {
        auto* item = new QListWidgetItem(row.name, List1);
        item->setData(Qt::UserRole, row.num);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void DCateg::add()
{
    const QString name = dcategAsk(QString());
    if (!name.isEmpty())
        AddCategory(table_, name);
    fill();
}

void DCateg::rename()
{
    const QListWidgetItem* item = List1->currentItem();
    if (item == nullptr)
        return;
    if (CategoryProtected(table_, item->text())) {
        platform::ui::MsgBox(QStringLiteral("L'intitulé de cette catégorie ne peut pas être modifié."),
                             platform::ui::vbInformation, QStringLiteral("Modifier"));
        return;
    }
    const qint32 num = item->data(Qt::UserRole).toInt();
    const QString name = dcategAsk(item->text());
    if (!name.isEmpty())
        RenameCategory(table_, num, name);
    fill();
}

void DCateg::remove()
{
    const QListWidgetItem* item = List1->currentItem();
    if (item == nullptr)
        return;
    const QString name = item->text();
    if (CategoryProtected(table_, name)) {
        platform::ui::MsgBox(QStringLiteral("Cette catégorie ne peut pas être supprimée."), platform::ui::vbInformation,
                             QStringLiteral("Modifier"));
        return;
    }
    const qint32 num = item->data(Qt::UserRole).toInt();
    if (CategoryInUse(table_, num)) {
        const QString members = table_ == CategoryTable::Accounts ? QStringLiteral("comptes") : QStringLiteral("tiers");
        platform::ui::MsgBox(QStringLiteral("Vous ne pouvez pas supprimer une catégorie tant qu'il y a des ") + members
                                 + QStringLiteral(" dans cette catégorie !"),
                             platform::ui::vbInformation, QStringLiteral("Supprimer"));
    } else if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer la catégorie '") + name + QStringLiteral("' ?"),
                                    platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                                    QStringLiteral("Supprimer"))
               == platform::ui::vbYes) {
        DeleteCategory(table_, num);
    }
    fill();
}

void EditCategories(const QString& tableName)
{
    DCateg dialog;
    dialog.Load();
    if (dialog.init(tableName))
        dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.IsLoaded())
        dialog.Unload();
}

} // namespace kvb
