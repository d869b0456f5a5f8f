#include "shell/ui/params/paraml.h"

#include "core/dialogs/askvalue.h"
#include "core/records/prefs/prefs.h"
#include "core/users/techintervention.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/db/statements/transaction.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/boxkeys.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/lotutilities.h"
#include "rents/notices/leaseupdate.h"
#include "rents/settings/rentsettings.h"
#include "rents/ui/owners/ownermoneycommands.h"
#include "shell/params/rentchargecodes.h"
#include "shell/ui/params/paramfieldforms.h"
#include "shell/ui/params/restoreletters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QList<ParamFormFrame>& paramlFrames()
{
    using C = ParamControl;
    static const QList<ParamFormFrame> frames{
        {0, "Honoraires de gestion",
         {{C::Text, 0, "Compte de produit"},
          {C::Text, 1, "Sur loyer %"},
          {C::Text, 2, "Sur TVA %"},
          {C::Text, 3, "Sur CRL %"},
          {C::Text, 4, "Sur charges %"},
          {C::Text, 20, "Sur taxes foncières %"},
          {C::Text, 21, "Sur ordures ménagères %"},
          {C::Text, 36, "Sur Tout Encaissement %"}}},
        {0, "CRL",
         {{C::Text, 6, "Taux de la CRL %"},
          {C::Text, 15, "Base minimale CRL"},
          {C::Text, 5, "Taux du D.B. %"},
          {C::Text, 7, "Base minimale D.B."}}},
        {0, "Encaissement",
         {{C::Check, 0, "Imputer d'abord en loyer, puis en taxe et charges"},
          {C::Check, 5, "Imprimer le nom du propriétaire sur le reçu"},
          {C::Check, 7, "Afficher les 'Notes' de l'avis d'échéance"}}},
        {0, "Avis d'échéance",
         {{C::Text, 14, "Date de démarrage"},
          {C::Text, 8, "Mise à jour (jour(s) avant l'échéance)"},
          {C::Combo, 0, "Arrondis : Loyer"},
          {C::Combo, 1, "TVA"},
          {C::Combo, 2, "CRL"},
          {C::Combo, 3, "Charges"},
          {C::Combo, 4, "Proratisation"}}},
        {0, "Reversement", {{C::Text, 9, "Journal banque gestion"}}},
        {0, "Indexation", {{C::Check, 8, "Avis d'indexation au propr."}, {C::Text, 16, "Nombre de mois à l'avance"}}},
        {0, "Relance des impayés",
         {{C::Check, 10, "Contrôle des impayés au lancement du programme"},
          {C::Text, 22, "Montant minimum de relance"},
          {C::Text, 26, "Après un délai de (jour(s))"},
          {C::Text, 31, "Frais hors TVA et CRPCEN"},
          {C::Text, 32, "Libellé"}}},
        {0, "Prélèvements SEPA", {{C::Text, 37, "ICS_ID"}}},
        {1, "", {{C::Text, 35, "Délai (mois) de suppression des baux à la clôture"}}},
        {1, "Assurances",
         {{C::Text, 10, "Compte \"Ass. Garantie de Base\""},
          {C::Text, 11, "Compte \"Ass. Garantie Optionnelle\""},
          {C::Text, 12, "Compte \"Ass. PASS-GRL\""},
          {C::Check, 3, "Sur les sommes encaissées uniquement"},
          {C::Text, 13, "Date du dernier calcul"}}},
        {1, "Courriers",
         {{C::Combo, 5, "Modèle de lettre d'appel :"},
          {C::Check, 1, "2ème relance menace \"pénalités\""},
          {C::Check, 2, "Indiquer le \"Solde antérieur\" dans l'avis d'échéance de la lettre d'indexation"},
          {C::Check, 4, "Déduire la part C.A.F dans relance d'impayés"}}},
        {1, "Types d'immeuble", {}},
        {1, "Libellés dans l'avis d'échéance", {{C::Text, 19, "Libellé CRL"}, {C::Text, 18, "Libellé D.B."}}},
        {1, "Libellé écriture reversement", {{C::Text, 17, ""}}},
        {1, "Déclaration de revenus fonciers", {{C::Check, 6, "Inclure le mois '00' dans les calculs"}}},
        {1, "Révision des charges", {{C::Check, 9, "Inclure les libellés dans le décompte de charges"}}},
        {2, "Signature courriers 'LOYERS'", {{C::Text, 23, "Signature 1"}, {C::Text, 24, "Signature 2"}}},
        {2, "Bas de page de la déclaration de revenus fonciers",
         {{C::Text, 33, ""}, {C::Text, 34, ""}, {C::Text, 27, ""}, {C::Text, 28, ""}, {C::Text, 29, ""}, {C::Text, 30, ""}}},
    };
    return frames;
}

// The frames holding controls built apart from the table.
constexpr int paramlBuildingTypesFrame = 11;
constexpr int paramlLabelsFrame = 12;
constexpr int paramlInsuranceFrame = 9;

const QString& paramlFieldTag(int index)
{
    static const QString none;
    static QHash<int, QString> tags;
    if (tags.isEmpty()) {
        for (const ParamField& field : RentParamFields()) {
            if (field.control == ParamControl::Text)
                tags.insert(field.index, QString::fromLatin1(field.tag));
        }
    }
    const auto it = tags.constFind(index);
    return it == tags.constEnd() ? none : *it;
}

} // namespace

ParamL::ParamL()
    : Window(QStringLiteral("ParamL"))
    , SSTab1(new QTabWidget(this))
    , Text1_25(new QPlainTextEdit(this))
    , List1(new QListWidget(this))
    , Command3(new QPushButton(QStringLiteral("Ré-installation des courriers standards..."), this))
{
    setWindowTitle(QStringLiteral("Paramètres des loyers"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    QList<QGridLayout*> grids;
    for (const char* caption : {"Volet 1", "Volet 2", "Volet 3"}) {
        auto* tab = new QWidget;
        grids << new QGridLayout(tab);
        SSTab1->addTab(tab, QString::fromUtf8(caption));
    }
    forms_ = BuildParamFrames(paramlFrames(), grids, {Text1, Combo1, Check1});
    // The lease duty is no longer levied: its rate, base and label stay out of sight.
    for (int index : {5, 7, 18})
        static_cast<QFormLayout*>(Text1[index].parentWidget()->layout())->setRowVisible(&Text1[index], false);

    QFormLayout& labels = *forms_[paramlLabelsFrame];
    labels.insertRow(0, QStringLiteral("Libellé 'loyer'"), Text1_25);
    Text1_25->setTabChangesFocus(true);

    QFormLayout& types = *forms_[paramlBuildingTypesFrame];
    types.addRow(List1);
    auto* typeButtons = new QHBoxLayout;
    const char* const typeCaptions[] = {"Ajouter", "Modifier", "Supprimer", "", ""};
    for (int index = 0; index < 5; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(typeCaptions[index]), List1->parentWidget());
        if (index == 3)
            button->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        if (index == 4)
            button->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
        Command2.Add(index, button);
        typeButtons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    types.addRow(typeButtons);

    auto* compute = new QPushButton(QStringLiteral("Calcul..."), this);
    auto* update = new QPushButton(QStringLiteral("Mise à jour échéances..."), this);
    forms_[paramlInsuranceFrame]->addRow(compute);
    grids[2]->addWidget(Command3, grids[2]->rowCount(), 0);
    connect(Command3, &QPushButton::clicked, this, [this] { AskRestoreStandardLetters(QStringLiteral("PFX"), windowTitle()); });
    connect(update, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(compute, &QPushButton::clicked, this, [this] { Command1_Click(3); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(update);
    buttons->addStretch();
    Command1.Add(0, update);
    Command1.Add(3, compute);
    for (int index : {2, 1}) {
        auto* button = new QPushButton(index == 2 ? QStringLiteral("Ok") : QStringLiteral("Annuler"), this);
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    layout->addLayout(buttons);

    for (int index : Text1.Indices())
        connect(&Text1[index], &QLineEdit::editingFinished, this, [this, index] { Text1_LostFocus(index); });
    // Enter goes to the next field (a new line in "Libellé 'loyer'"); only "Ok" saves.
    platform::ui::SetReturnKey(*this, platform::ui::ReturnKey::MovesOn);
    buildChargeCodesPage();
}

void ParamL::buildChargeCodesPage()
{
    auto* tab = new QWidget;
    auto* page = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(QStringLiteral("Charges locatives"), tab);
    auto* inside = new QVBoxLayout(frame);
    Grid1 = new QTableWidget(0, 3, frame);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Libellé"), QStringLiteral("Nature")});
    Grid1->verticalHeader()->hide();
    platform::ui::SetColumnWidthToFit(*Grid1, chargecolumn::Code, platform::ui::TwipsToPixelsX(1200));
    platform::ui::SetColumnWidthToFit(*Grid1, chargecolumn::Lib, platform::ui::TwipsToPixelsX(3600));
    platform::ui::SetColumnWidthToFit(*Grid1, chargecolumn::Nature, platform::ui::TwipsToPixelsX(800));
    inside->addWidget(Grid1);
    inside->addWidget(new QLabel(QStringLiteral("Nature de la charge :    0 = à ventiler      -       1 = réelle "), frame));
    auto* buttons = new QHBoxLayout;
    for (int index : {0, 1}) {
        auto* button = new QPushButton(index == 0 ? QStringLiteral("Nouveau") : QStringLiteral("Supprimer"), frame);
        Command4.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command4_Click(index); });
    }
    buttons->addStretch();
    inside->addLayout(buttons);
    page->addWidget(frame);
    SSTab1->addTab(tab, QStringLiteral("Volet 4"));
    connect(Grid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { chargeCodeEdited(item); });
}

void ParamL::alimFrameCharges()
{
    const QSignalBlocker quiet(Grid1);
    const QList<ChargeCode> codes = ReadChargeCodes();
    Grid1->setRowCount(int(codes.size()));
    for (int row = 0; row < codes.size(); ++row) {
        const QString texts[] = {codes[row].code, codes[row].lib, QString::number(codes[row].nature)};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setData(Qt::UserRole, codes[row].num);
            Grid1->setItem(row, column, item);
        }
    }
}

void ParamL::chargeCodeEdited(QTableWidgetItem* item)
{
    const QString stored = WriteChargeCode(item->data(Qt::UserRole).toInt(), item->column(), item->text());
    if (stored != item->text()) {
        const QSignalBlocker quiet(Grid1);
        item->setText(stored);
    }
}

void ParamL::Command4_Click(int index)
{
    if (index == 0) {
        AddChargeCode();
        alimFrameCharges();
        Grid1->setCurrentCell(Grid1->rowCount() - 1, chargecolumn::Code);
        Grid1->setFocus();
        return;
    }
    const int row = Grid1->currentRow();
    if (row < 0)
        return;
    const QString lib = Grid1->item(row, chargecolumn::Lib)->text();
    if (platform::ui::MsgBox(QStringLiteral("Suppression du code charge ") + lib + QStringLiteral(" ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion, QStringLiteral("Attention !"))
        != platform::ui::vbYes)
        return;
    DeleteChargeCode(Grid1->item(row, chargecolumn::Code)->data(Qt::UserRole).toInt());
    alimFrameCharges();
}

void ParamL::OnLoad()
{
    ApplyFormLook(*this);
    SSTab1->setCurrentIndex(0);
    List1->clear();
    for (const BuildingType& type : ReadBuildingTypes()) {
        auto* item = new QListWidgetItem(type.lib, List1);
        item->setData(Qt::UserRole, type.num);
    }
    const QStringList roundings{QStringLiteral("Pas d'arrondi"), QStringLiteral("Arrondi aux 10 centimes"),
                                QStringLiteral("Arrondi à l'unité")};
    for (int index : {0, 1, 2, 3})
        Combo1[index].addItems(roundings);
    Combo1[4].addItems({QStringLiteral("Nombre exact de jour dans le mois"), QStringLiteral("Sur une moyenne de 30 jours par mois")});
    Combo1[5].addItems({QStringLiteral("Appel seul"), QStringLiteral("Appel avec coupon"), QStringLiteral("Appel et quittance"),
                        QStringLiteral("Appel et quittance avec coupon")});
    SSTab1->setTabVisible(3, IsEtudeOptionLoyer());
    LoadParamFields(RentParamFields(), {Text1, Combo1, Check1});
    Text1_25->setPlainText(ReadPref(Pref(187)) + QLatin1Char('\n')); // "Libellés 'Loyers'"
    if (RentRateOnEverythingSet(Text1[RentRateOnEverything].text())) {
        for (int index : RentSpecificRates())
            Text1[index].clear();
    }
    DesactiveTauxHono();
    alimFrameCharges();
}

QWidget* ParamL::labelOf(QWidget& field) const
{
    return static_cast<QFormLayout*>(field.parentWidget()->layout())->labelForField(&field);
}

void ParamL::DesactiveTauxHono()
{
    const bool onEverything = RentRateOnEverythingSet(Text1[RentRateOnEverything].text());
    for (int index : RentSpecificRates()) {
        Text1[index].setEnabled(!onEverything);
        if (QWidget* label = labelOf(Text1[index]))
            label->setStyleSheet(onEverything ? QStringLiteral("color: #808080;") : QStringLiteral("color: #000000;"));
    }
}

void ParamL::Text1_LostFocus(int index)
{
    const QString tag = paramlFieldTag(index);
    if (!tag.isEmpty()) {
        const QString text = RentFieldLeft(tag, Text1[index].text());
        if (text != Text1[index].text())
            Text1[index].setText(text);
    }
    if (index == RentRateOnEverything)
        DesactiveTauxHono();
}

bool ParamL::requiredLabelsFilled()
{
    QLineEdit* missing = nullptr;
    if (Text1[17].text().trimmed().isEmpty()) {
        Text1[17].setText(DefaultRemittanceLabel());
        Text1[17].selectAll();
        missing = &Text1[17];
    } else if (Text1[19].text().trimmed().isEmpty()) {
        // "Libellé D.B." is hidden and no longer used: it is not asked for.
        missing = &Text1[19];
    }
    if (missing == nullptr)
        return true;
    missing->setFocus();
    platform::ui::MsgBox(QStringLiteral("Cette zone est obligatoire !"), platform::ui::vbInformation, QStringLiteral("Erreur de saisie"));
    return false;
}

void ParamL::save()
{
    QList<BuildingType> types;
    for (int row = 0; row < List1->count(); ++row)
        types.append({List1->item(row)->data(Qt::UserRole).toInt(), List1->item(row)->text()});
    // The parameters and the building types are one save: a failure on the types keeps the old parameters.
    platform::db::RunInTransaction([&] {
        SaveParamFields(RentParamFields(), {Text1, Combo1, Check1});
        WritePref(Pref(187), RentLabelLines(Text1_25->toPlainText()));
        SaveBuildingTypes(types);
    });
    LoadParamLoyers();
}

void ParamL::Command1_Click(int index)
{
    if (index == 0) {
        // "Mise à jour échéances...": the technician admits it; the window closes either way.
        if (AskTechIntervention(QString(), 0)) {
            Hide();
            MajBauxAll(InstalledDueNoticeHooks());
        }
        Unload();
        return;
    }
    if (index == 3) {
        // "Calcul...": the month's insurance run in technical mode, admitted by the technician.
        if (!AskTechIntervention(QString(), 0))
            return;
        Hide();
        rents::OpenInsuranceRun(true);
        Unload();
        return;
    }
    if (index == 2) {
        if (!requiredLabelsFilled())
            return;
        save();
    }
    if (index == 1 || index == 2)
        Unload();
}

void ParamL::swapBuildingTypes(int row, int other)
{
    QListWidgetItem* moved = List1->takeItem(row);
    List1->insertItem(other, moved);
    List1->setCurrentRow(other);
    List1->setFocus();
}

void ParamL::Command2_Click(int index)
{
    const int row = List1->currentRow();
    switch (index) {
    case 0: {
        const QString lib = platform::CStr(AskOneValue(QStringLiteral("Nouvelle valeur"), QStringLiteral("Ajout"), QString()));
        if (lib.trimmed().isEmpty())
            return;
        auto* item = new QListWidgetItem(lib, List1);
        item->setData(Qt::UserRole, 0);
        break;
    }
    case 1: {
        if (row < 0)
            return;
        const QString lib = platform::CStr(
            AskOneValue(QStringLiteral("Nouvelle valeur"), QStringLiteral("Modification"), List1->item(row)->text()));
        if (!lib.trimmed().isEmpty())
            List1->item(row)->setText(lib);
        break;
    }
    case 2:
        if (row < 0)
            return;
        // A type added since the opening has no row yet, so no lot can use it.
        if (const int num = List1->item(row)->data(Qt::UserRole).toInt(); num > 0 && BuildingTypeInUse(num)) {
            platform::ui::MsgBox(QStringLiteral("Ce type d'immeuble ne peut pas être supprimé car des lots sont définis avec ce type !"),
                                 platform::ui::vbInformation, QStringLiteral("Suppression interdite"));
            return;
        }
        delete List1->takeItem(row);
        break;
    case 3:
        if (row >= 0 && row + 1 < List1->count())
            swapBuildingTypes(row, row + 1);
        break;
    case 4:
        if (row > 0)
            swapBuildingTypes(row, row - 1);
        break;
    default:
        break;
    }
}

} // namespace kvb
