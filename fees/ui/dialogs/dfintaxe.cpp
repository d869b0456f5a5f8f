#include "fees/ui/dialogs/dfintaxe.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/commandrow.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

DFinTaxe::DFinTaxe()
    : Window(QStringLiteral("DFinTaxe"))
    , Label1(new QLabel(QStringLiteral("Enregistrer la taxe"), this))
    , res(new QLabel(QStringLiteral("1"), this))
{
    SetCaption(QStringLiteral("Enregistrer"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    const char* const options[] = {"sans imprimer de décompte", "et imprimer le décompte provisoire",
                                   "et imprimer le décompte définitif"};
    for (int i = 2; i >= 0; --i) {
        auto* option = new QRadioButton(QString::fromUtf8(options[i]), this);
        Option1.Add(i, option);
        layout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    layout->addLayout(CommandRow(*this, Command1, {"Ok", "Annuler"}, [this](int i) { Command1_Click(i); }));
    res->hide();
    Option1[1].setChecked(true);
}

void DFinTaxe::OnLoad()
{
    ApplyFormLook(*this);
}

void DFinTaxe::Option1_Click(int /*index*/)
{
    if (isVisible())
        Command1[0].setFocus();
}

void DFinTaxe::Command1_Click(int index)
{
    // Written as VB writes a number: a blank before it.
    res->setText(u' ' + QString::number(index));
    Hide();
}

FeeSaveChoice AskFeeSaveOptions(bool finishing)
{
    auto& dialog = platform::ui::DefaultForm<DFinTaxe>();
    if (finishing) {
        dialog.SetCaption(QStringLiteral("Terminer la taxe"));
        dialog.Option1[1].setEnabled(false);
        dialog.Option1[2].setChecked(true);
    }
    dialog.Show(platform::ui::ShowMode::Modal);
    // A dialog closed from its title bar is gone: its answer reads as the design one, cancelled.
    DFinTaxe* shown = platform::ui::FindForm<DFinTaxe>();
    if (shown == nullptr)
        return FeeSaveChoice::Cancelled;
    FeeSaveChoice choice = FeeSaveChoice::Cancelled;
    if (platform::Val(shown->res->text()) == 0) {
        choice = shown->Option1[0].isChecked()   ? FeeSaveChoice::WithoutStatement
                 : shown->Option1[1].isChecked() ? FeeSaveChoice::ProvisionalStatement
                                                 : FeeSaveChoice::DefinitiveStatement;
    }
    shown->Unload();
    return choice;
}

} // namespace kvb
