/*
 * Builds and runs the lot record window: a header, a set of tabs and a list of lots, on top of the
 * loading, saving and navigation of RentRecordWindow. Controls are kept in arrays under fixed
 * numbers, and those numbers tie each box to its LotField entry, its object name and its button.
 * The constructor creates the controls and then wires them, init fills the choices, and after that
 * user changes go through SetModified. The loading_ flag marks the times when the code itself
 * writes to the controls, so that this does not count as an edit.
 */
#include "rents/ui/lot/flot.h"

#include "core/records/year/maindb.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/twips.h"
#include "rents/data/lotutilities.h"
#include "rents/records/buildings.h"
#include "rents/records/lotfields.h"
#include "rents/ui/lot/flotlayout.h"
#include "rents/ui/lot/lotchargesgrid.h"
#include "rents/ui/common/rentlaunchers.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace kvb {

// The list columns with a caption but no field, "Immeuble" and "Propriétaire", have no direct
// value in the query row; ListText works out their text. Columns of width 0 carry numbers the user
// does not see.
FLot::FLot()
    : RentRecordWindow(QStringLiteral("FLot"), QStringLiteral("Liste des LOTS"), QString::fromLatin1(FLotListQuery),
                       {{"N°Lot", "NOLOT", 700, true},
                        {"", "NUMIMM", 0, false},
                        {"Immeuble", "", 5060, false},
                        {"Propriétaire", "", 4220, false},
                        {"", "NUMPROP", 0, false},
                        {"", "NUM", 0, false}},
                       {QStringLiteral("Nouveau"), QStringLiteral(" Ouvrir..."), QStringLiteral("Suivant"),
                        QStringLiteral(" Précédent"), QStringLiteral("Enregistrer"), QStringLiteral("Imprimer"),
                        QStringLiteral(" Supprimer"), QStringLiteral("Fiche")}),
      Combo1(new QComboBox), lVacant(new QLabel), lAutChDet(new QLabel), SSTab1(new QTabWidget(PictFiche)),
      SSDBGrid2(new QTableWidget), MSFlexGrid1(new QTableWidget), wiring_(new NavKeyWiring(*this, this))
{
    setWindowTitle(QStringLiteral("Fiches \"Lot\""));
    const std::pair<int, const char*> keys[] = {{0, "Ctrl + N"}, {1, "Ctrl + O"}, {2, "PgSuiv"}, {3, "PgPrec"}, {4, "Ctrl + S"}, {7, "Ctrl + L"}};
    for (const auto& [index, key] : keys)
        SSCommand1[index].setToolTip(QString::fromLatin1(key));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    lVacant->setObjectName(QStringLiteral("lVacant"));
    lAutChDet->setObjectName(QStringLiteral("lAutChDet"));
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // These combos must exist before the tab loop, since buildGeneral places them in its forms,
    // which then become responsible for them through their Qt parents.
    for (int index = 0; index < 5; ++index) {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("Combo2_%1").arg(index));
        Combo2.Add(index, combo);
    }
    auto* layout = new QVBoxLayout(PictFiche);
    layout->addWidget(buildHeader());
    layout->addWidget(SSTab1, 1);
    const char* const captions[] = {"Généralités", "Tab 1", "Tab 2", "Tab 3", "Assurances", "Tab 5", "Baux", "Charges",
                                    "Descriptif", "Notes"};
    // Pages are added in index order, so the position of a page equals its FLotTab constant;
    // captions needs an entry for each index below FLotTabCount.
    for (int tab = 0; tab < FLotTabCount; ++tab) {
        QWidget* page = nullptr;
        switch (tab) {
        case FLotTabGeneral:
            page = buildGeneral();
            break;
        case FLotTabInsurance:
            page = buildInsurance();
            break;
        case FLotTabLeases:
            // The lease grid is itself the page, with no widget around it.
            page = SSDBGrid2;
            break;
        case FLotTabCharges:
            page = buildCharges();
            break;
        case FLotTabDescription:
            page = buildDescription();
            break;
        case FLotTabNotes: {
            page = new QWidget;
            auto* notes = new QVBoxLayout(page);
            notes->addWidget(addMemo(27, page));
            break;
        }
        default:
            // An empty page keeps the numbering: without it, each later tab would slide down one
            // place and no longer match its constant.
            page = new QWidget;
            break;
        }
        SSTab1->addTab(page, QString::fromUtf8(captions[tab]));
    }
    SetLeaseGridColumns(*SSDBGrid2);
    // Moving to a tab such as the leases or the description first has to get past FicheClose; if
    // that returns false, the record is not loaded again. A new record, or one being loaded, skips
    // this.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab != FLotTabGeneral && tab != FLotTabInsurance && tab != FLotTabCharges && tab != FLotTabNotes && !loading_
            && !IsNew() && FicheClose())
            FicheLoadNewSave(0);
    });
    // A double click stands for the "Fiche" button and obeys it: when button 7 is disabled,
    // nothing happens.
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SSCommand1[7].isEnabled())
            SSCommand1_Click(7);
    });
    connect(SSDBGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        // The lease's number is stored in the user data of the first cell, so a row without that
        // cell opens nothing.
        if (const QTableWidgetItem* item = SSDBGrid2->item(row, 0))
            openLease(item->data(Qt::UserRole).toInt());
    });
    // The activated signal follows a user's choice and not setCurrentIndex, so loading a record
    // does not mark it as modified and no loading_ test is needed here.
    connect(Combo1, &QComboBox::activated, this, [this] { SetModified(true); });
    connect(&Combo2[1], &QComboBox::activated, this, [this](int index) {
        // The position chosen in the fee list is passed on: 0 is "Voir fiche propriétaire", 1 is
        // "Taux spécifiques à ce lot".
        DesactiveTauxHono(index);
        SetModified(true);
    });
    connect(&Combo2[2], &QComboBox::activated, this, [this] { taxRegime(); });
    for (int index : {0, 3, 4})
        connect(&Combo2[index], &QComboBox::activated, this, [this] { SetModified(true); });
    // Check1 and Option1 are filled by the build methods, so these loops have to come after the
    // pages are made or they would connect nothing.
    for (int index : Check1.Indices())
        connect(&Check1[index], &QCheckBox::clicked, this, [this] { SetModified(true); });
    for (int index : Option1.Indices())
        connect(&Option1[index], &QRadioButton::clicked, this, [this] { SetModified(true); });
}

QLineEdit* FLot::addBox(int index, QWidget* parent)
{
    // The result is dereferenced without a test, so every index given to addBox needs an entry in
    // the lot field table.
    const LotField& field = *LotFieldAt(index);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text1_%1").arg(index));
    // Typed letters become capitals in every one-line box.
    box->setProperty("Tag", QString::fromLatin1(field.field) + QStringLiteral(";UCASE"));
    if (field.maxLength > 0)
        box->setMaxLength(field.maxLength);
    // Fields of kind Shown are displayed but cannot be typed into.
    if (field.kind == LotFieldKind::Shown)
        box->setReadOnly(true);
    box->installEventFilter(wiring_);
    // Qt runs the filter installed last first, so the window's own eventFilter sees an event
    // before wiring_ does.
    box->installEventFilter(this);
    Text1.Add(index, box);
    WatchBox(*box);
    return box;
}

// Memos share the numbering and the "Text1_" object names of the one-line boxes but live in
// Text1Memo, so an index such as 27 or 42 must be looked up there and not in Text1.
QPlainTextEdit* FLot::addMemo(int index, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Text1_%1").arg(index));
    // Tab leaves the memo for the next control instead of inserting a tab character.
    memo->setTabChangesFocus(true);
    Text1Memo.Add(index, memo);
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike the combos' activated signal, textChanged also fires when the code sets the text,
        // so filling a record has to be told apart from typing.
        if (!loading_)
            SetModified(true);
    });
    return memo;
}

QRadioButton* FLot::addOption(int index, QWidget* parent)
{
    // Even indexes are "Oui" and odd ones "Non", so a pair has to start at an even number: 12
    // gives "Oui" at 12 and "Non" at 13.
    auto* option = new QRadioButton(index % 2 == 0 ? QStringLiteral("Oui") : QStringLiteral("Non"), parent);
    option->setObjectName(QStringLiteral("Option1_%1").arg(index));
    option->setFocusPolicy(Qt::NoFocus);
    Option1.Add(index, option);
    return option;
}

QWidget* FLot::optionPair(int first, QWidget* parent)
{
    auto* pair = new QWidget(parent);
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(pair);
    for (int index : {first, first + 1}) {
        QRadioButton* option = addOption(index, pair);
        group->addButton(option);
        row->addWidget(option);
    }
    // The group is filed under the pair number computed from the first option, which lets the pair
    // be handled as one yes/no value.
    pairs_[std::size_t(FLotOptionPairOf(first))] = group;
    return pair;
}

QWidget* FLot::buildHeader()
{
    auto* header = new QWidget(PictFiche);
    auto* grid = new QFormLayout(header);
    // Puts a "..." button beside a box. The row is returned without a parent and must be added to
    // a layout, which then owns it; the button number is captured by value because it outlives
    // this call.
    auto withButton = [this, header](QWidget* box, int button) {
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        auto* dots = new QPushButton(QStringLiteral("..."), header);
        dots->setObjectName(QStringLiteral("Command1_%1").arg(button));
        dots->setFocusPolicy(Qt::NoFocus);
        Command1.Add(button, dots);
        connect(dots, &QPushButton::clicked, this, [this, button] { Command1_Click(button); });
        row->addWidget(dots);
        return row;
    };
    auto* number = new QHBoxLayout;
    number->addWidget(addBox(0, header));
    number->addWidget(new QLabel(QStringLiteral("Type"), header));
    number->addWidget(Combo1, 1);
    grid->addRow(QStringLiteral("N° de fiche"), number);
    grid->addRow(QStringLiteral("Immeuble"), withButton(addBox(2, header), 1));
    auto* address = new QHBoxLayout;
    address->addWidget(addBox(3, header), 3);
    address->addWidget(addBox(4, header), 1);
    address->addWidget(addBox(5, header), 1);
    address->addWidget(addBox(6, header), 2);
    grid->addRow(QStringLiteral("Voie / N° / CP / Localité"), address);
    auto* place = new QHBoxLayout;
    for (int index = 7; index <= 10; ++index)
        place->addWidget(addBox(index, header));
    grid->addRow(QStringLiteral("Entrée / Bâtiment / Niveau / Porte"), place);
    grid->addRow(QStringLiteral("Propriétaire"), withButton(addBox(1, header), 0));
    auto* lease = new QHBoxLayout;
    lease->addWidget(addBox(11, header), 1);
    lease->addWidget(addBox(12, header), 4);
    lease->addWidget(lVacant);
    // An empty widget stands in for the box, as button 2 belongs to the whole lease row and not to
    // one field.
    QHBoxLayout* leaseRow = withButton(new QWidget(header), 2);
    lease->addLayout(leaseRow);
    grid->addRow(QStringLiteral("N° de bail"), lease);
    auto* closing = new QHBoxLayout;
    auto* check = new QCheckBox(QStringLiteral("Supprimer à la clôture"), header);
    check->setObjectName(QStringLiteral("Check1_0"));
    Check1.Add(0, check);
    closing->addWidget(check);
    closing->addWidget(new QLabel(QStringLiteral("Reloué par"), header));
    closing->addWidget(addBox(43, header), 2);
    closing->addWidget(new QLabel(QStringLiteral("N° Invar"), header));
    closing->addWidget(addBox(44, header), 1);
    grid->addRow(QString(), closing);
    return header;
}

QWidget* FLot::buildGeneral()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* rent = new QGroupBox(QStringLiteral("Conditions de location"), content);
    auto* rentForm = new QFormLayout(rent);
    rentForm->addRow(QStringLiteral("Loyer annuel"), addBox(13, rent));
    rentForm->addRow(QStringLiteral("Prov. s/charges annuelle"), addBox(15, rent));
    auto* other = new QHBoxLayout;
    other->addWidget(addBox(31, rent));
    auto* dots = new QPushButton(QStringLiteral("..."), rent);
    dots->setObjectName(QStringLiteral("Command1_3"));
    Command1.Add(3, dots);
    connect(dots, &QPushButton::clicked, this, [this] { Command1_Click(3); });
    other->addWidget(dots);
    other->addWidget(lAutChDet, 1);
    rentForm->addRow(QStringLiteral("Autres charges"), other);
    auto* tax = new QHBoxLayout;
    tax->addWidget(&Combo2[2]);
    tax->addWidget(addBox(14, rent));
    tax->addWidget(new QLabel(QStringLiteral("%"), rent));
    rentForm->addRow(QStringLiteral("Taxe"), tax);
    rentForm->addRow(QStringLiteral("CRL %"), addBox(16, rent));
    rentForm->addRow(QStringLiteral("Part locataire CRL %"), addBox(17, rent));
    rentForm->addRow(QStringLiteral("Date d'achèvement"), addBox(18, rent));
    rentForm->addRow(QStringLiteral("Déduction fiscale"), addBox(19, rent));
    auto* taxAll = new QCheckBox(QStringLiteral("Taxe sur tout"), rent);
    taxAll->setObjectName(QStringLiteral("Check1_1"));
    Check1.Add(1, taxAll);
    rentForm->addRow(QString(), taxAll);
    layout->addWidget(rent);

    auto* management = new QGroupBox(QStringLiteral("Conditions de gestion"), content);
    auto* form = new QFormLayout(management);
    form->addRow(QStringLiteral("Reversement des charges"), &Combo2[0]);
    form->addRow(QStringLiteral("Reversement des taxes"), &Combo2[4]);
    form->addRow(QStringLiteral("Loyer indexable"), &Combo2[3]);
    form->addRow(QStringLiteral("Honoraires de gestion"), &Combo2[1]);
    auto* heading = new QLabel(QStringLiteral("Taux spécifiques à ce lot :"), management);
    heading->setObjectName(QStringLiteral("lTauxDuLot"));
    form->addRow(heading);
    // Each caption label carries the number of its box: "lTaux_20" goes with "Text1_20", so the
    // two can be found together by index.
    const std::pair<int, const char*> rates[] = {{48, "Sur Tout Encaissement"}, {20, "Sur loyer"}, {21, "Sur TVA"},
                                                 {22, "Sur CRL"}, {23, "Sur charges"}, {29, "Sur ord. ménag."},
                                                 {30, "Sur taxes fonc."}};
    for (const auto& [index, caption] : rates) {
        auto* label = new QLabel(QString::fromUtf8(caption), management);
        label->setObjectName(QStringLiteral("lTaux_%1").arg(index));
        form->addRow(label, addBox(index, management));
    }
    layout->addWidget(management);
    layout->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("PictGenPage"));
    scroll->setWidgetResizable(true);
    // The scroll area becomes the owner of content, which was created without a parent for that
    // reason.
    scroll->setWidget(content);
    return scroll;
}

QWidget* FLot::buildInsurance()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const char* const frames[] = {"Garantie de base", "Garantie optionnelle", "Pass-GRL"};
    // The arrays run in parallel: position k gives one frame its percentage box, its start date
    // box and its first option.
    const int rates[] = {24, 25, 28};
    const int dates[] = {32, 33, 34};
    const int firstOptions[] = {0, 6, 14};
    for (int k = 0; k < 3; ++k) {
        auto* frame = new QGroupBox(QString::fromUtf8(frames[k]), page);
        auto* form = new QFormLayout(frame);
        form->addRow(QStringLiteral("Pourcentage"), addBox(rates[k], frame));
        form->addRow(QStringLiteral("A partir du "), addBox(dates[k], frame));
        form->addRow(QStringLiteral("Assiette :"), new QWidget(frame));
        const char* const bases[] = {"Loyer", "Taxes", "Charges"};
        // Each base takes two options: for the second frame, "Charges" starts at 6 + 2 * 2 = 10
        // and uses 10 and 11. Numbers 12 and 13 are left out here because buildCharges uses them.
        for (int b = 0; b < 3; ++b)
            form->addRow(QString::fromLatin1(bases[b]), optionPair(firstOptions[k] + 2 * b, frame));
        layout->addWidget(frame);
    }
    layout->addStretch(1);
    return page;
}

QWidget* FLot::buildCharges()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    SetChargeGridColumns(*MSFlexGrid1);
    layout->addWidget(MSFlexGrid1, 1);
    // The editor works on the grid whose columns were just set and reports changes through the
    // callback, which stays silent while a record is being loaded.
    ChargesEditor = new LotChargesGrid(*this, *MSFlexGrid1, [this] {
        if (!loading_)
            SetModified(true);
    });
    layout->addWidget(ChargesEditor->Buttons());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Réglement de copropriété"), optionPair(12, page));
    form->addRow(QStringLiteral("Date de la dernière révision"), addBox(26, page));
    layout->addLayout(form);
    return page;
}

QWidget* FLot::buildDescription()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // The number given here is what libAuto later receives: 1 must stay with box 35 and 0 with box
    // 41, or a pick would land in the wrong field.
    auto withLibAuto = [this, page](QLineEdit* box, int button) {
        auto* row = new QHBoxLayout;
        row->addWidget(box, 1);
        auto* pick = new QPushButton(QStringLiteral("*"), page);
        pick->setObjectName(QStringLiteral("SSCommandLibAuto_%1").arg(button));
        pick->setFocusPolicy(Qt::NoFocus);
        SSCommandLibAuto.Add(button, pick);
        connect(pick, &QPushButton::clicked, this, [this, button] { libAuto(button); });
        row->addWidget(pick);
        return row;
    };
    form->addRow(QStringLiteral("Zone géographique"), withLibAuto(addBox(35, page), 1));
    form->addRow(QStringLiteral("Surface"), addBox(36, page));
    const std::pair<int, const char*> memos[] = {{37, "Descriptif"}, {38, "Equipements individuels"},
                                                 {39, "Equipements collectifs"}, {40, "Proximité"}};
    for (const auto& [index, caption] : memos)
        form->addRow(QString::fromUtf8(caption), addMemo(index, page));
    form->addRow(QStringLiteral("Moyen de visite"), withLibAuto(addBox(41, page), 0));
    form->addRow(QStringLiteral("Commentaires"), addMemo(42, page));
    auto* dates = new QHBoxLayout;
    const std::pair<int, const char*> diagnostics[] = {{45, "Date DPE"}, {46, "Date ERNT"}, {47, "Date CREP"}};
    for (const auto& [index, caption] : diagnostics) {
        dates->addWidget(new QLabel(QString::fromLatin1(caption), page));
        dates->addWidget(addBox(index, page));
    }
    form->addRow(QString(), dates);
    return page;
}

void FLot::OnLoad()
{
    RentRecordWindow::OnLoad();
    PlaceFormTopLeft(*this);
}

void FLot::init()
{
    // Tabs are hidden rather than removed, so the FLotTab constants remain valid. The charges page
    // is built but not shown, and tab 0 is left alone by starting at 1.
    for (int tab = 1; tab < FLotTabCount; ++tab)
        SSTab1->setTabVisible(tab, tab == FLotTabLeases || tab == FLotTabInsurance || tab == FLotTabDescription || tab == FLotTabNotes);
    SSTab1->setCurrentIndex(FLotTabGeneral);
    fillTypes();
    const auto fill = [this](int index, const QStringList& items) {
        // Cleared first, so that running init again does not double the choices.
        Combo2[index].clear();
        Combo2[index].addItems(items);
    };
    const QStringList keep = {QStringLiteral("Garder à l'étude"), QStringLiteral("Reverser au propriétaire")};
    fill(0, keep);
    fill(4, keep);
    fill(1, {QStringLiteral("Voir fiche propriétaire"), QStringLiteral("Taux spécifiques à ce lot")});
    fill(3, {QStringLiteral("Oui"), QStringLiteral("Non")});
    fill(2, TaxeBailCaptions());
    // The base runs last, when every list already has its choices and a value can be selected in
    // them.
    RentRecordWindow::init();
}

QString FLot::ListText(const ListColumn& column, const platform::db::Recordset& rs) const
{
    // An empty field name marks a computed column. Of the two that have a visible width, the
    // caption picks out the building, and anything else is treated as the owner, so a new computed
    // column needs its own case here.
    if (column.field[0] != '\0')
        return RentRecordWindow::ListText(column, rs);
    return QString::fromUtf8(column.caption) == QStringLiteral("Immeuble") ? FLotListBuilding(rs) : FLotListOwner(rs);
}

void FLot::ToolbarAction(int index)
{
    if (index == 5) {
        // The same button prints the list or a letter depending on the view. Here isHidden looks
        // at the panel's own state, whereas isVisible would also depend on the window around it.
        if (PictFiche->isHidden())
            PrintList();
        else
            PrintLetter();
        return;
    }
    if (index != 0) {
        RentRecordWindow::ToolbarAction(index);
        return;
    }
    // The new record is loaded before box 0 is validated, and the modified mark is set after both
    // so that neither step can clear it. A new lot thus counts as modified before the user has
    // typed anything.
    FicheLoadNewSave(1);
    QString prompt;
    ValidControl(prompt, Text1[0]);
    SetModified(true);
    Combo1->setFocus();
}

void FLot::OpenSearch()
{
    QString text;
    const qint32 answer = FindLotDlg(text, 1, false, 0);
    // Without a chosen lot, or when FindNum does not find it, the record on screen stays as it
    // was.
    if (answer > 0 && FindNum(answer)) {
        FicheLoadNewSave(0);
        ShowRecordView();
    }
}

void FLot::libAuto(int index)
{
    QLineEdit& box = Text1[index == 0 ? 41 : 35];
    FLotPickLibAuto(box);
}

bool FLot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only boxes known to boxIndex are handled, and only while the window is visible, so focus
        // lost as it closes or hides triggers no processing. The event still goes on to the base
        // class.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && boxIndex(*box) >= 0 && isVisible())
            NavLostFocusText(*this, *box);
    }
    return RentRecordWindow::eventFilter(watched, event);
}

bool FLot::event(QEvent* event)
{
    // A name or an address changed meanwhile is shown again.
    if (event->type() == QEvent::WindowActivate && !loading_ && IsLoaded() && isVisible()) {
        // Both setters rewrite boxes, so loading_ is raised around them and the earlier modified
        // state is put back before it drops. Returning to the window therefore neither marks an
        // untouched record nor loses the mark of an edited one. The flag also keeps a second
        // activation from entering this block.
        loading_ = true;
        const bool modified = IsModified();
        SetProp(gNumProp);
        SetImmeuble(gNumImm);
        SetModified(modified);
        loading_ = false;
    }
    return RentRecordWindow::event(event);
}

bool OpenFicheLot(qint32 num)
{
    // Uses the form's default instance and passes the result straight back to the caller.
    return OpenFicheOnNum(platform::ui::DefaultInnerForm<FLot>(), num);
}

} // namespace kvb
