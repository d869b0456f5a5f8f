/*
 * Builds the widgets of the farm-lease window: the header, then the general, adjustment, notice
 * and parcel pages, each returned as a QWidget for the caller to place. addBox and addCombo create
 * the fields, register them in Text1 and Combo1 under a fixed index and attach the event filters.
 * Those indexes are shared with the field checks, which rely on the same numbers. wiring_, the two
 * grids, landTax and parcels are used as they are, so they must exist before the pages are built.
 */
#include "farm/ui/lease/fbailferm.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/ui/forms/keyboard/navkeywiring.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb::farm {

namespace {

// Four boxes from here, 27 to 30, hold the due dates; their Tag is empty, so ValidControl knows
// them by number.
constexpr int fbailfermlayoutFirstDue = 27;
constexpr int fbailfermlayoutTenant = 2;
constexpr int fbailfermlayoutOwner = 3;

} // namespace

// Makes box number index; tag holds its field name, sometimes followed by an option such as UCASE.
// The box is created without a parent and gets one from the layout it is put in. Qt calls the
// filter installed last first, so the window's own eventFilter sees an event before wiring_ does.
QLineEdit* FBailFerm::addBox(int index, const QString& tag)
{
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("Text1_%1").arg(index));
    box->setProperty("Tag", tag);
    box->installEventFilter(wiring_);
    box->installEventFilter(this);
    Text1.Add(index, box);
    WatchBox(*box);
    return box;
}

// Unlike addBox, sets no Tag, no event filter of the window itself and no WatchBox. The order of
// the entries matters, as the checks test currentIndex.
QComboBox* FBailFerm::addCombo(int index, const QStringList& entries)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("Combo1_%1").arg(index));
    combo->addItems(entries);
    combo->installEventFilter(wiring_);
    Combo1.Add(index, combo);
    return combo;
}

QWidget* FBailFerm::buildHeader()
{
    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    // Puts the caption in column c and the field in c + 1, so captions fall on even columns and
    // fields on odd ones: row(2, 4, ...) fills columns 4 and 5.
    auto row = [grid](int r, int c, const QString& caption, QWidget* widget) {
        grid->addWidget(new QLabel(caption), r, c);
        grid->addWidget(widget, r, c + 1);
    };
    row(0, 0, QStringLiteral("N° de bail"), addBox(0, QStringLiteral("NOBAIL;UCASE")));
    row(0, 2, QStringLiteral("Réf."), addBox(1, QStringLiteral("REF;UCASE")));
    row(0, 4, QStringLiteral("Type"), addCombo(7, {QStringLiteral("Fermage"), QStringLiteral("Chasse"), QStringLiteral("Rente viagère")}));
    // Parallel arrays: k = 0 gives the tenant with box 2, Command1 0 and grid row 1; k = 1 gives
    // the owner with box 3, Command1 1 and row 2.
    const int boxes[] = {fbailfermlayoutTenant, fbailfermlayoutOwner};
    const char* const captions[] = {"Locataire", "Propriétaire"};
    const char* const tags[] = {"NUMLOC", "NUMPROP"};
    for (int k = 0; k < 2; ++k) {
        auto* account = new QHBoxLayout;
        account->addWidget(addBox(boxes[k], QString::fromLatin1(tags[k])), 1);
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QStringLiteral("Command1_%1").arg(k));
        Command1.Add(k, button);
        connect(button, &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        account->addWidget(button);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[k])), 1 + k, 0);
        grid->addLayout(account, 1 + k, 1);
    }
    row(1, 2, QStringLiteral("Date de signature "), addBox(32, QStringLiteral("DTSIGN")));
    row(2, 2, QStringLiteral("Date de début de bail"), addBox(4, QStringLiteral("DTDEB")));
    row(2, 4, QStringLiteral("Fin de bail"), addBox(5, QStringLiteral("DTFIN")));
    auto* ended = new QCheckBox(QStringLiteral("Terminé"));
    ended->setObjectName(QStringLiteral("Check1_0"));
    Check1.Add(0, ended);
    grid->addWidget(ended, 1, 4);
    // The accounts' texts are the longest of the header.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return header;
}

QWidget* FBailFerm::buildGeneral()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Périodicité")), 0, 0);
    grid->addWidget(addCombo(0, {QStringLiteral("Annuelle"), QStringLiteral("Semestrielle"), QStringLiteral("3 fois par an"),
                                 QStringLiteral("Trimestrielle")}),
                    0, 1);
    dueLabel_ = new QLabel(QStringLiteral("Echéance"));
    grid->addWidget(dueLabel_, 0, 2);
    auto* dues = new QHBoxLayout;
    for (int due = 0; due < 4; ++due)
        dues->addWidget(addBox(fbailfermlayoutFirstDue + due, QString()));
    grid->addLayout(dues, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Taxes")), 1, 0);
    grid->addWidget(addCombo(1, {QStringLiteral("CRDB"), QStringLiteral("TVA"), QStringLiteral("Non")}), 1, 1);
    dtDebDbLabel_ = new QLabel(QStringLiteral("A partir de"));
    grid->addWidget(dtDebDbLabel_, 1, 2);
    grid->addWidget(addBox(8, QStringLiteral("DTDEBDB")), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Taxes foncières   - Périodicité")), 2, 0);
    // Annuellement must stay at index 1, the one that the MOISIMPOT check compares with.
    grid->addWidget(addCombo(5, {QStringLiteral("A chaque échéance"), QStringLiteral("Annuellement")}), 2, 1);
    moisImpotLabel_ = new QLabel(QStringLiteral("Mois"));
    grid->addWidget(moisImpotLabel_, 2, 2);
    grid->addWidget(addBox(7, QStringLiteral("MOISIMPOT")), 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Date de la dernière indexation")), 3, 0);
    grid->addWidget(addBox(9, QStringLiteral("DTINDEX")), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Encaissement et relance")), 4, 0);
    grid->addWidget(addCombo(2, {QStringLiteral("Non"), QStringLiteral("Oui")}), 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Part locataire des honoraires")), 4, 2);
    grid->addWidget(addBox(10, QStringLiteral("HONOLOC")), 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("Département")), 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("Fermage (Denrée/Loyer)")), 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Qté/Prix")), 5, 2);
    for (int line = 0; line < 6; ++line) {
        auto* dep = new QComboBox;
        dep->setObjectName(QStringLiteral("ComboDep_%1").arg(line));
        dep->installEventFilter(wiring_);
        ComboDep.Add(line, dep);
        auto* den = new QComboBox;
        den->setObjectName(QStringLiteral("ComboDen_%1").arg(line));
        den->installEventFilter(wiring_);
        ComboDen.Add(line, den);
        grid->addWidget(dep, 6 + line, 0);
        grid->addWidget(den, 6 + line, 1);
        grid->addWidget(addBox(11 + line, QStringLiteral("QTDEN%1").arg(line + 1)), 6 + line, 2);
        // activated comes only from the user's choice, so filling the lists in code does not mark
        // the lease as modified. A newly chosen department also calls fillCommodities for its own
        // line.
        connect(dep, &QComboBox::activated, this, [this, line] {
            fillCommodities(line);
            SetModified(true);
        });
        connect(den, &QComboBox::activated, this, [this] { SetModified(true); });
    }
    // Hidden: built from the due-date boxes.
    addBox(6, QStringLiteral("MOISFACT"))->hide();
    // Boxes 6 and 31 go into no layout but must exist: Courrier reads both to work out the invoice
    // date, and the land-tax month check reads box 6.
    addBox(31, QStringLiteral("JOURSFACT"))->hide();
    auto* taxes = new QVBoxLayout;
    taxes->addWidget(GridImpot, 1);
    taxes->addWidget(landTax->Buttons());
    // Row 12 is the first one below the six commodity lines, and it alone is given a stretch, so
    // it takes the spare height.
    grid->addLayout(taxes, 12, 0, 1, 4);
    grid->setRowStretch(12, 1);
    return page;
}

// Box numbers do not follow the order on the page: the third adjustment uses 36 and 37, between 20
// and 21. Keep the numbers when moving a row, as ValidTab goes by them.
QWidget* FBailFerm::buildAdjustments()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    adjustFLabel_ = new QLabel(QStringLiteral("Montant"));
    adjustTLabel_ = new QLabel(QStringLiteral("Montant"));
    // Each adjustment's label with its button of automatic labels.
    auto labelRow = [this](int index, const QString& tag) {
        auto* row = new QHBoxLayout;
        QLineEdit* box = addBox(index, tag);
        row->addWidget(box, 1);
        auto* button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QStringLiteral("CommandLib_%1").arg(index));
        connect(button, &QPushButton::clicked, this, [this, box] { PickAdjustmentLabel(*box); });
        row->addWidget(button);
        return row;
    };
    form->addRow(new QLabel(QStringLiteral("Ajustement 'FERMAGE'")));
    form->addRow(QStringLiteral("Libellé"), labelRow(17, QStringLiteral("LIBAJUSTF;UCASE")));
    form->addRow(adjustFLabel_, addBox(18, QStringLiteral("MTAJUSTF")));
    form->addRow(new QLabel(QStringLiteral("Ajustement 'TAXES FONCIERES'")));
    form->addRow(QStringLiteral("Libellé"), labelRow(19, QStringLiteral("LIBAJUSTT;UCASE")));
    form->addRow(adjustTLabel_, addBox(20, QStringLiteral("MTAJUSTT")));
    form->addRow(new QLabel(QStringLiteral("Ajustement 'HORS DECLARATION'")));
    form->addRow(QStringLiteral("Libellé"), labelRow(36, QStringLiteral("LIBAJUSTHD;UCASE")));
    form->addRow(QStringLiteral("Montant"), addBox(37, QStringLiteral("MTAJUSTHD")));
    form->addRow(new QLabel(QStringLiteral("Habitation")));
    form->addRow(QStringLiteral("Loyer annuel"), addBox(21, QStringLiteral("LOYERHAB")));
    form->addRow(QStringLiteral("Ancien loyer"), addBox(22, QStringLiteral("LOYERANT")));
    form->addRow(QStringLiteral("Indice I.R.L.  utilisé (N/AAAA)"), addBox(23, QStringLiteral("INDICE")));
    form->addRow(QStringLiteral("Date dernière indexation"), addBox(26, QStringLiteral("DTINDEXHAB")));
    form->addRow(QStringLiteral("Taxe"), addCombo(3, {QStringLiteral("CRDB"), QStringLiteral("TVA"), QStringLiteral("Non")}));
    form->addRow(QStringLiteral("Loyer indexable"), addCombo(4, {QStringLiteral("Oui"), QStringLiteral("Non")}));
    form->addRow(new QLabel(QStringLiteral("Dégrèvement 'jeune agriculteur' :")));
    form->addRow(QStringLiteral("Jusqu'à (MM/AAAA)"), addBox(34, QStringLiteral("DTFINJA")));
    form->addRow(QStringLiteral("Pourcentage"), addBox(35, QStringLiteral("PRCJA")));
    return page;
}

QWidget* FBailFerm::buildNotice()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(buildCalls(), 1);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    splitLabel_ = new QLabel(QStringLiteral("Fractionnement du fermage"));
    auto* split = new QHBoxLayout;
    // The blank entry 0 stands for no particular split; the FRACTION check tests for entry 1.
    split->addWidget(addCombo(6, {QString(), QStringLiteral("Fractionnement particulier")}));
    split->addWidget(addBox(24, QStringLiteral("FRACTION")));
    form->addRow(splitLabel_, split);
    form->addRow(QStringLiteral("Période conversion monnaie"), addBox(25, QStringLiteral("PERCONV")));
    form->addRow(QStringLiteral("Notes"), addBox(33, QStringLiteral("MEMO2")));
    return page;
}

// GridParcelle and the totals and buttons of parcels are only placed here, not created. The check
// box is number 1 of Check1, number 0 being the header's Terminé.
QWidget* FBailFerm::buildParcels()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GridParcelle, 1);
    layout->addWidget(parcels->Totals());
    layout->addWidget(parcels->Buttons());
    auto* synchro = new QCheckBox(QStringLiteral("Synchroniser les totaux avec la grille 'Taxes foncières' du volet 'Généralités'"));
    synchro->setObjectName(QStringLiteral("Check1_1"));
    Check1.Add(1, synchro);
    layout->addWidget(synchro);
    return page;
}

// The picker writes into box through the LineEditLabelBox, so comparing the text before and after
// is how a choice is noticed. Leaving without one, or picking the same label again, does not mark
// the lease as modified.
void FBailFerm::PickAdjustmentLabel(QLineEdit& box)
{
    const QString before = box.text();
    LineEditLabelBox label(box);
    PickLibAuto(label);
    if (box.text() != before)
        SetModified(true);
}

} // namespace kvb::farm
