#include "fees/ui/templates/dopensav.h"

#include "core/dialogs/askvalue.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "fees/templateedit/document/canevasfiles.h"
#include "fees/templateedit/document/projectlist.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr int kNameMax = 25;

bool dopensavIsTemplate(const QString& mask)
{
    return mask.toUpper().endsWith(QStringLiteral("*.CAN"));
}

} // namespace

DOpenSav::DOpenSav()
    : Window(QStringLiteral("DOpenSav"))
    , lCom(new QLabel(this))
    , lPath(new QLabel(this))
    , Combo4(new QComboBox(this))
    , List1(new QListWidget(this))
    , List2(new QListWidget(this))
    , PictSave(new QWidget(this))
    , fName(new QLineEdit(PictSave))
    , Frame2(new QWidget(this))
    , lblRef(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* tariff = new QHBoxLayout;
    tariff->addWidget(new QLabel(QStringLiteral("Tarif"), this));
    tariff->addWidget(Combo4, 1);
    layout->addLayout(tariff);
    layout->addWidget(lCom);
    layout->addWidget(lblRef);
    layout->addWidget(List1);
    layout->addWidget(List2);
    layout->addWidget(lPath);
    auto* save = new QHBoxLayout(PictSave);
    save->setContentsMargins(0, 0, 0, 0);
    save->addWidget(new QLabel(QStringLiteral("Nom :"), PictSave));
    save->addWidget(fName, 1);
    layout->addWidget(PictSave);
    auto* projects = new QHBoxLayout(Frame2);
    projects->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("Tous les projets") : QString(), Frame2);
        projects->addWidget(Option1[std::size_t(i)]);
        connect(Option1[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        projects->addWidget(new QLabel(i == 0 ? QStringLiteral("Canevas") : QStringLiteral("Objet"), Frame2));
        Text4[std::size_t(i)] = new QLineEdit(Frame2);
        projects->addWidget(Text4[std::size_t(i)]);
        connect(Text4[std::size_t(i)], &QLineEdit::textEdited, this, [this, i] { Text4_Change(i); });
    }
    layout->addWidget(Frame2);
    Frame2->hide();
    lblRef->hide();
    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"Ouvrir", "Annuler", "Sélectionner..."};
    for (int i = 0; i < 3; ++i) {
        Command1[std::size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons->addWidget(Command1[std::size_t(i)]);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
    Command1[2]->hide();
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    List2->hide();
    Combo4->addItem(QStringLiteral("décret du 28 février 2020"), 3);
    Combo4->addItem(QStringLiteral("décret du 26 février 2016"), 1);
    Combo4->addItem(QStringLiteral("décret du 8 mars 1978, modifié"), 2);
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    // Saving, the list only shows the names taken: the name is the one typed.
    connect(List1, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!PictSave->isEnabled() && !name.isEmpty())
            fName->setText(name);
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        if (!PictSave->isEnabled())
            Command1_Click(0);
    });
    // Nothing to open, start from, save or delete without a name.
    connect(fName, &QLineEdit::textChanged, this, [this](const QString& text) { Command1[0]->setEnabled(!text.trimmed().isEmpty()); });
}

void DOpenSav::OnLoad()
{
    ApplyFormLook(*this);
}

void DOpenSav::FillLists(const QString& folder)
{
    List1->clear();
    List2->clear();
    lPath->setText(platform::ShownPath(folder) + mask);
    const QStringList names = ListCanevasNames(folder, mask);
    List1->addItems(names);
    List2->addItems(names);
    if (!names.isEmpty() && !PictSave->isEnabled()) {
        List1->setCurrentRow(0);
        List2->item(0)->setSelected(true);
    }
}

void DOpenSav::Combo4_Click()
{
    sPathCanevas = CanevasFolderOfDecree(Combo4->currentData().toInt());
    FillLists(sPathCanevas);
}

namespace {

void dopensavShowNames(DOpenSav& dialog, const QStringList& names)
{
    dialog.List1->clear();
    dialog.List2->clear();
    dialog.List1->addItems(names);
    dialog.List2->addItems(names);
    if (!names.isEmpty()) {
        dialog.List1->setCurrentRow(0);
        dialog.List2->item(0)->setSelected(true);
    }
    dialog.lblRef->hide();
}

} // namespace

void DOpenSav::Option1_Click(int index)
{
    Option1[std::size_t(index)]->setChecked(true);
    dopensavShowNames(*this, ProjectNamesOfClient(index == 1 ? clientTag : 0));
    List1->setFocus();
}

void DOpenSav::Text4_Change(int index)
{
    dopensavShowNames(*this, ProjectNamesContaining(index, Text4[std::size_t(index)]->text()));
    Text4[std::size_t(index)]->setFocus();
}

void DOpenSav::Command1_Click(int index)
{
    if (index == 2) {
        const QString ref = platform::CStr(
            AskOneValue(QStringLiteral("Référence à sélectionner :"), QStringLiteral("Sélectionner"), QString()));
        const platform::ui::Hourglass busy;
        const QString folder = lPath->text().left(lPath->text().size() - 5);
        const qint32 client = Option1[1]->isVisible() && Option1[1]->isChecked() ? clientTag : 0;
        dopensavShowNames(*this, ProjectFilesWithRef(platform::MapPath(folder), ref, client));
        lblRef->setText(QStringLiteral("Réf : ") + ref + u' ');
        lblRef->setVisible(!ref.isEmpty());
        (List1->isVisible() ? List1 : List2)->setFocus();
        return;
    }
    if (index == 1) {
        fName->clear();
        Hide();
        return;
    }
    if (PictSave->isEnabled()) {
        if (const QString refusal = CanevasNameRefusal(fName->text()); !refusal.isEmpty()) {
            platform::ui::MsgBox(refusal, platform::ui::vbCritical, Caption());
            fName->selectAll();
            fName->setFocus();
            return;
        }
    } else if (List2->isVisible() && List2->selectedItems().isEmpty()) {
        fName->clear();
    }
    Hide();
}

bool AskCanevasProjetFile(int mode, QString& fileName, QString& pathMask, const QString& kind, qint32 client,
                          const QString& clientName)
{
    auto& dialog = platform::ui::DefaultForm<DOpenSav>();
    dialog.Load();
    const bool templates = dopensavIsTemplate(pathMask);
    dialog.mask = pathMask.right(5);
    dialog.sPathCanevas = pathMask.left(pathMask.size() - 5);
    if (templates) {
        const int decree = DefaultCanevasDecree();
        if (!Settings().Tariff2020On)
            dialog.Combo4->removeItem(dialog.Combo4->findData(3));
        dialog.Combo4->setCurrentIndex(0);
        if (const int at = dialog.Combo4->findData(decree); at >= 0)
            dialog.Combo4->setCurrentIndex(at);
        dialog.sPathCanevas = CanevasFolderOfDecree(dialog.Combo4->currentData().toInt());
    }
    dialog.Combo4->setVisible(templates);
    const bool saving = mode == 2;
    dialog.PictSave->setEnabled(saving);
    dialog.PictSave->setVisible(saving);
    dialog.List1->setVisible(mode != 4);
    dialog.List2->setVisible(mode == 4);
    if (mode == 1 || mode == 3) {
        dialog.SetCaption(mode == 1 ? QStringLiteral("Ouvrir...") : QStringLiteral("Nouveau..."));
        dialog.lCom->setText(QStringLiteral("Sélectionner ") + kind + (mode == 1 ? QStringLiteral(" à ouvrir :") : QStringLiteral(" de départ :")));
        dialog.Command1[0]->setText(mode == 1 ? QStringLiteral("Ouvrir") : QStringLiteral("Nouveau"));
    } else if (saving) {
        dialog.SetCaption(QStringLiteral("Enregistrer sous..."));
        dialog.lCom->setText(QStringLiteral("Liste ") + QString(kind).replace(QStringLiteral("le projet"), QStringLiteral("des projets"))
                                                         .replace(QStringLiteral("le canevas"), QStringLiteral("des canevas")) +
                             QStringLiteral(" existants :"));
        dialog.Command1[0]->setText(QStringLiteral("Enregistrer"));
        // Templates keep short names; projects and letters do not.
        const bool longName = pathMask.endsWith(QStringLiteral(".pro")) || pathMask.endsWith(QStringLiteral(".rtf"));
        dialog.fName->setMaxLength(longName ? 32767 : kNameMax);
        dialog.fName->setText(fileName);
        dialog.fName->selectAll();
    } else {
        dialog.SetCaption(QStringLiteral("Supprimer..."));
        dialog.lCom->setText(QStringLiteral("Sélectionner ") + kind + QStringLiteral(" à supprimer :"));
        dialog.Command1[0]->setText(QStringLiteral("Supprimer"));
    }
    dialog.FillLists(dialog.sPathCanevas);
    dialog.Command1[2]->setVisible(mode == 1 && !templates);
    const bool forClient = mode == 1 && client > 0;
    dialog.Frame2->setVisible(forClient);
    if (forClient) {
        dialog.clientTag = client;
        dialog.Option1[1]->setText(QStringLiteral("Projets de ") + clientName);
        if (!ProjectNamesOfClient(client).isEmpty())
            dialog.Option1_Click(1);
    }
    dialog.fName->setText(saving ? fileName : dialog.List1->currentItem() ? dialog.List1->currentItem()->text() : QString());
    dialog.Show(platform::ui::ShowMode::Modal);

    DOpenSav* shown = platform::ui::FindForm<DOpenSav>();
    bool chosen = false;
    if (shown != nullptr) {
        const QString name = shown->fName->text().trimmed();
        chosen = !name.isEmpty();
        if (chosen && templates)
            WritePref(Pref::DecretParDefautCanevas, QString::number(shown->Combo4->currentData().toInt()));
        if (chosen && mode == 4) {
            QStringList names;
            for (int i = 0; i < shown->List2->count(); ++i)
                if (shown->List2->item(i)->isSelected())
                    names << shown->List2->item(i)->text();
            fileName = names.join(u'\r');
        } else {
            fileName = chosen ? name + pathMask.right(4) : QString();
        }
        if (templates)
            pathMask = shown->sPathCanevas + QStringLiteral("*.can");
        shown->Unload();
    } else {
        fileName.clear();
    }
    return chosen;
}

} // namespace kvb
