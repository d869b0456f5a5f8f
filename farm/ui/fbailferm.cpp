#include "farm/ui/fbailferm.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefnames.h"
#include "core/records/prefs.h"
#include "core/records/records.h"
#include "core/ui/forms/formplace.h"
#include "core/ui/forms/navkeys.h"
#include "core/ui/forms/navkeywiring.h"
#include "farm/reference/commodities.h"
#include "farm/leases/farmleaserules.h"
#include "farm/reference/departments.h"
#include "farm/ui/keypadcomma.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/ui/forms.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "rents/ui/rentlaunchers.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb::farm {

namespace {

constexpr int fbailfermTabGeneral = 0;
constexpr int fbailfermTabCount = 3;
constexpr int fbailfermFirstDue = 27;
constexpr int fbailfermTenant = 2;
constexpr int fbailfermOwner = 3;

const QStringList fbailfermPeriodNames = {QStringLiteral("Annuel"), QStringLiteral("Semestriel"), QStringLiteral("3 fois par an"),
                                          QStringLiteral("Trimestriel")};

// The combos' fields, by index.
const char* const fbailfermComboFields[] = {"PERFACT", "TAXE", "NINI", "TAXEHAB", "NONINDEXABLE", "FACTIMPOT", "IFRAC", "TYPEBAIL"};

QString fbailfermAccountText(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    QString text;
    if (!rs.Eof()) {
        const qint64 ncpt = qint64(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NCPT")))));
        text = platform::CStr(GetField(rs, QStringLiteral("CLASSE"))) + QLatin1Char('-')
               + QString::number(ncpt + 1000000).right(6) + QLatin1Char(' ') + platform::CStr(GetField(rs, QStringLiteral("LIB")));
    }
    rs.Close();
    return text;
}

} // namespace

FBailFerm::FBailFerm()
    : RentRecordWindow(QStringLiteral("FBailFerm"), QStringLiteral("Liste des BAUX"), QStringLiteral("SELECT * FROM BAILFERM ORDER BY NOBAIL"),
                       {{"N°Bail", "NOBAIL", 600, true},
                        {"Propriétaire", "NUMPROP", 4150, false},
                        {"Locataire", "NUMLOC", 4150, false},
                        {"Facturation", "MOISFACT", 1070, true}},
                       {QStringLiteral("Nouveau"), QStringLiteral(" Ouvrir..."), QStringLiteral("Suivant"), QStringLiteral(" Précédent"),
                        QStringLiteral("Enregistrer"), QStringLiteral("Courrier"), QStringLiteral(" Supprimer"), QStringLiteral("Fiche"),
                        QStringLiteral("Imprimer")}),
      SSTab1(new QTabWidget(PictFiche)),
      wiring_(new NavKeyWiring(*this, this))
{
    auto* layout = new QVBoxLayout(PictFiche);
    layout->addWidget(buildHeader());
    layout->addWidget(SSTab1, 1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildGeneral(), QStringLiteral("Généralités"));
    SSTab1->addTab(buildAdjustments(), QStringLiteral("Ajustements && Habitation"));
    SSTab1->addTab(buildNotice(), QStringLiteral("Avis d'échéance"));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { changeTab(tab); });
    for (int index = 0; index < 8; ++index)
        connect(&Combo1[index], &QComboBox::activated, this, [this] {
            applyCombos();
            SetModified(true);
        });
    connect(&Check1[0], &QCheckBox::toggled, this, [this] {
        if (!loading_)
            SetModified(true);
    });
    TypeKeypadComma(*this);
}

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
    auto row = [grid](int r, int c, const QString& caption, QWidget* widget) {
        grid->addWidget(new QLabel(caption), r, c);
        grid->addWidget(widget, r, c + 1);
    };
    row(0, 0, QStringLiteral("N° de bail"), addBox(0, QStringLiteral("NOBAIL;UCASE")));
    row(0, 2, QStringLiteral("Réf."), addBox(1, QStringLiteral("REF;UCASE")));
    row(0, 4, QStringLiteral("Type"), addCombo(7, {QStringLiteral("Fermage"), QStringLiteral("Chasse"), QStringLiteral("Rente viagère")}));
    row(1, 0, QStringLiteral("Locataire"), addBox(fbailfermTenant, QStringLiteral("NUMLOC")));
    row(2, 0, QStringLiteral("Propriétaire"), addBox(fbailfermOwner, QStringLiteral("NUMPROP")));
    row(1, 2, QStringLiteral("Date de signature "), addBox(32, QStringLiteral("DTSIGN")));
    row(2, 2, QStringLiteral("Date de début de bail"), addBox(4, QStringLiteral("DTDEB")));
    row(2, 4, QStringLiteral("Fin de bail"), addBox(5, QStringLiteral("DTFIN")));
    auto* ended = new QCheckBox(QStringLiteral("Terminé"));
    ended->setObjectName(QStringLiteral("Check1_0"));
    Check1.Add(0, ended);
    grid->addWidget(ended, 1, 4);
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
        dues->addWidget(addBox(fbailfermFirstDue + due, QString()));
    grid->addLayout(dues, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Taxes")), 1, 0);
    grid->addWidget(addCombo(1, {QStringLiteral("CRDB"), QStringLiteral("TVA"), QStringLiteral("Non")}), 1, 1);
    dtDebDbLabel_ = new QLabel(QStringLiteral("A partir de"));
    grid->addWidget(dtDebDbLabel_, 1, 2);
    grid->addWidget(addBox(8, QStringLiteral("DTDEBDB")), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Taxes foncières   - Périodicité")), 2, 0);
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
        connect(dep, &QComboBox::activated, this, [this, line] {
            fillCommodities(line);
            SetModified(true);
        });
        connect(den, &QComboBox::activated, this, [this] { SetModified(true); });
    }
    // Hidden: built from the due-date boxes.
    addBox(6, QStringLiteral("MOISFACT"))->hide();
    addBox(31, QStringLiteral("JOURSFACT"))->hide();
    grid->setRowStretch(12, 1);
    return page;
}

QWidget* FBailFerm::buildAdjustments()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    adjustFLabel_ = new QLabel(QStringLiteral("Montant"));
    adjustTLabel_ = new QLabel(QStringLiteral("Montant"));
    form->addRow(new QLabel(QStringLiteral("Ajustement 'FERMAGE'")));
    form->addRow(QStringLiteral("Libellé"), addBox(17, QStringLiteral("LIBAJUSTF;UCASE")));
    form->addRow(adjustFLabel_, addBox(18, QStringLiteral("MTAJUSTF")));
    form->addRow(new QLabel(QStringLiteral("Ajustement 'TAXES FONCIERES'")));
    form->addRow(QStringLiteral("Libellé"), addBox(19, QStringLiteral("LIBAJUSTT;UCASE")));
    form->addRow(adjustTLabel_, addBox(20, QStringLiteral("MTAJUSTT")));
    form->addRow(new QLabel(QStringLiteral("Ajustement 'HORS DECLARATION'")));
    form->addRow(QStringLiteral("Libellé"), addBox(36, QStringLiteral("LIBAJUSTHD;UCASE")));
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
    auto* form = new QFormLayout(page);
    splitLabel_ = new QLabel(QStringLiteral("Fractionnement du fermage"));
    auto* split = new QHBoxLayout;
    split->addWidget(addCombo(6, {QString(), QStringLiteral("Fractionnement particulier")}));
    split->addWidget(addBox(24, QStringLiteral("FRACTION")));
    form->addRow(splitLabel_, split);
    form->addRow(QStringLiteral("Période conversion monnaie"), addBox(25, QStringLiteral("PERCONV")));
    form->addRow(QStringLiteral("Notes"), addBox(33, QStringLiteral("MEMO2")));
    return page;
}

void FBailFerm::OnLoad()
{
    RentRecordWindow::OnLoad();
    PlaceFormTopLeft(*this);
}

void FBailFerm::init()
{
    SSTab1->blockSignals(true);
    SSTab1->setCurrentIndex(fbailfermTabGeneral);
    SSTab1->blockSignals(false);
    currentTab_ = fbailfermTabGeneral;
    fillDepartments();
    RentRecordWindow::init();
}

void FBailFerm::fillDepartments()
{
    const std::vector<DepartmentLine> departments = DepartmentLines(MainDb());
    for (int line = 0; line < 6; ++line) {
        QComboBox& combo = ComboDep[line];
        combo.clear();
        combo.addItem(QString(), 0);
        for (const DepartmentLine& department : departments)
            combo.addItem(department.text, department.num);
        fillCommodities(line);
    }
}

void FBailFerm::fillCommodities(int line)
{
    QComboBox& combo = ComboDen[line];
    const QString kept = combo.currentText();
    combo.clear();
    const qint32 dep = ComboDep[line].currentData().toInt();
    if (dep <= 0) {
        combo.addItem(QString(), 0);
        return;
    }
    for (qint32 kind = -1; kind >= -4; --kind) {
        const QString label = MoneyRentLabel(kind);
        if (!label.isEmpty())
            combo.addItem(label, kind);
    }
    for (const Commodity& commodity : DepartmentCommodities(MainDb(), dep))
        combo.addItem(commodity.lib, commodity.num);
    const int same = combo.findText(kept, Qt::MatchFixedString);
    combo.setCurrentIndex(same >= 0 ? same : 0);
}

// The boxes and labels that follow the combos' choices.
void FBailFerm::applyCombos()
{
    const int period = periodicity();
    const bool crdb = Combo1[1].currentIndex() == 0;
    Text1[8].setVisible(crdb);
    dtDebDbLabel_->setVisible(crdb);
    if (!crdb)
        Text1[8].clear();
    const bool yearlyTax = Combo1[5].currentIndex() == 1;
    Text1[7].setVisible(yearlyTax);
    moisImpotLabel_->setVisible(yearlyTax);
    if (!yearlyTax)
        Text1[7].clear();
    const bool particular = Combo1[6].currentIndex() == 1;
    Text1[24].setVisible(particular);
    if (!particular)
        Text1[24].clear();
    const QString periodName = fbailfermPeriodNames.value(period);
    adjustFLabel_->setText(QStringLiteral("Montant '") + periodName + QLatin1Char('\''));
    adjustTLabel_->setText(yearlyTax ? QStringLiteral("Montant 'Annuel'") : QStringLiteral("Montant '") + periodName + QLatin1Char('\''));
    Combo1[6].setVisible(period != 0);
    splitLabel_->setVisible(period != 0);
    Combo1[6].setItemText(0, QStringLiteral("1/%1 à chaque échéance").arg(period + 1));
    dueLabel_->setText(period == 0 ? QStringLiteral("Echéance") : QStringLiteral("Echéances"));
    for (int due = 0; due < 4; ++due)
        Text1[fbailfermFirstDue + due].setVisible(due <= period);
}

void FBailFerm::rebuildDueDays()
{
    QStringList dues;
    for (int due = 0; due < 4; ++due) {
        if (!Text1[fbailfermFirstDue + due].isHidden())
            dues << Text1[fbailfermFirstDue + due].text().trimmed();
    }
    const InvoicingDays days = BuildInvoicingDays(dues);
    Text1[6].setText(days.moisFact);
    Text1[31].setText(days.joursFact);
}

void FBailFerm::loadDueDates(const QString& moisFact, const QString& joursFact)
{
    const QStringList months = moisFact.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList days = joursFact.split(QLatin1Char('/'));
    for (int due = 0; due < 4; ++due) {
        QString text = months.value(due).trimmed();
        const QString day = days.value(due).trimmed();
        if (!text.isEmpty() && !day.isEmpty())
            text = day + QLatin1Char('/') + text;
        Text1[fbailfermFirstDue + due].setText(text);
    }
}

int FBailFerm::boxIndex(const QWidget& control) const
{
    for (int index : Text1.Indices()) {
        if (&Text1[index] == &control)
            return index;
    }
    return -1;
}

QString FBailFerm::field(int index) const
{
    return Text1[index].property("Tag").toString().section(u';', 0, 0);
}

QString FBailFerm::ListText(const ListColumn& column, const platform::db::Recordset& rs) const
{
    const QString name = QString::fromLatin1(column.field);
    if (name == QLatin1String("NUMPROP") || name == QLatin1String("NUMLOC"))
        return FarmAccountText(MainDb(), qint32(platform::Val(platform::CStr(GetField(rs, name)))));
    return RentRecordWindow::ListText(column, rs);
}

bool FBailFerm::ButtonEnabled(int index) const
{
    // The letters and the prints wait for the farm letter engine and the record sheet.
    if (index == 5 || index == 8)
        return false;
    return RentRecordWindow::ButtonEnabled(index);
}

void FBailFerm::SetProp(qint32 num)
{
    const QString text = fbailfermAccountText(num);
    gNumProp = text.isEmpty() ? 0 : num;
    Text1[fbailfermOwner].setText(text);
}

void FBailFerm::SetLoc(qint32 num)
{
    const QString text = fbailfermAccountText(num);
    gNumLoc = text.isEmpty() ? 0 : num;
    Text1[fbailfermTenant].setText(text);
}

bool FBailFerm::FicheLoadNewSave(int indic)
{
    switch (indic) {
    case 0: {
        if (!HasCurrent())
            return true;
        loading_ = true;
        lease_ = ReadFarmLease(MainDb(), CurrentNum());
        const platform::db::Recordset rs = Data1();
        for (int index = 0; index < 8; ++index)
            Combo1[index].setCurrentIndex(int(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(fbailfermComboFields[index]))))));
        Check1[0].setChecked(platform::Val(platform::CStr(GetField(rs, QStringLiteral("TERMINE")))) != 0);
        applyCombos();
        SetProp(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMPROP"))))));
        SetLoc(qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMLOC"))))));
        gFocus = false;
        for (int index : Text1.Indices()) {
            if (index == fbailfermTenant || index == fbailfermOwner || (index >= fbailfermFirstDue && index < fbailfermFirstDue + 4))
                continue;
            const QString name = field(index);
            Text1[index].setText(lease_ && (name == QLatin1String("DTDEBDB") || name == QLatin1String("DTFINJA"))
                                     ? lease_->MonthText(name)
                                     : platform::CStr(GetField(rs, name)));
            QString prompt;
            ValidControl(prompt, Text1[index]);
        }
        gFocus = true;
        loadDueDates(Text1[6].text(), Text1[31].text());
        for (int line = 0; line < 6; ++line) {
            const RentLine rent = lease_ ? lease_->Rent(line + 1) : RentLine{};
            ComboDep[line].setCurrentIndex(std::max(0, ComboDep[line].findData(rent.numDep)));
            fillCommodities(line);
            ComboDen[line].setCurrentIndex(std::max(0, ComboDen[line].findData(rent.numDen)));
        }
        loading_ = false;
        ClearFlags();
        for (int tab = 1; tab < fbailfermTabCount; ++tab)
            SSTab1->setTabEnabled(tab, true);
        return true;
    }
    case 1:
        ShowRecordView();
        loading_ = true;
        lease_.reset();
        gNumProp = 0;
        gNumLoc = 0;
        for (int index : Text1.Indices())
            Text1[index].clear();
        Check1[0].setChecked(false);
        for (int index = 0; index < 8; ++index)
            Combo1[index].setCurrentIndex(0);
        Combo1[1].setCurrentIndex(2);
        Combo1[2].setCurrentIndex(1);
        Combo1[3].setCurrentIndex(2);
        Combo1[4].setCurrentIndex(1);
        for (int line = 0; line < 6; ++line) {
            ComboDep[line].setCurrentIndex(0);
            fillCommodities(line);
        }
        applyCombos();
        SSTab1->blockSignals(true);
        SSTab1->setCurrentIndex(fbailfermTabGeneral);
        SSTab1->blockSignals(false);
        currentTab_ = fbailfermTabGeneral;
        for (int tab = 1; tab < fbailfermTabCount; ++tab)
            SSTab1->setTabEnabled(tab, false);
        loading_ = false;
        ClearFlags();
        SetNew(true);
        Text1[0].setFocus();
        return true;
    case 2:
        return save();
    default:
        return true;
    }
}

bool FBailFerm::refuse(const QString& prompt, QWidget* control)
{
    gFocus = false;
    platform::ui::MsgBox(prompt, platform::ui::vbExclamation, QStringLiteral("Attention"));
    platform::ui::DoEvents();
    if (control != nullptr)
        control->setFocus();
    gFocus = true;
    return false;
}

bool FBailFerm::save()
{
    QString prompt;
    QWidget* control = nullptr;
    if (!ValidTab(currentTab_, prompt, control))
        return refuse(prompt, control);
    FarmLease lease = lease_ && !IsNew() ? *lease_ : FarmLease{};
    for (int index = 0; index < 8; ++index)
        lease.SetField(QString::fromLatin1(fbailfermComboFields[index]), Combo1[index].currentIndex());
    lease.SetField(QStringLiteral("TERMINE"), Check1[0].isChecked() ? 1 : 0);
    lease.SetField(QStringLiteral("NUMPROP"), gNumProp);
    lease.SetField(QStringLiteral("NUMLOC"), gNumLoc);
    for (int index : Text1.Indices()) {
        if (index == fbailfermTenant || index == fbailfermOwner || (index >= fbailfermFirstDue && index < fbailfermFirstDue + 4))
            continue;
        const QString name = field(index);
        if (name == QLatin1String("DTDEBDB") || name == QLatin1String("DTFINJA"))
            lease.SetMonthText(name, Text1[index].text());
        // The notes refuse a zero-length text: an empty box is stored as no value, read back as "".
        else if (Text1[index].text().isEmpty() || (name.startsWith(QLatin1String("DT")) && !platform::IsDate(Text1[index].text())))
            lease.SetField(name, platform::Variant::Null());
        else
            lease.SetField(name, Text1[index].text());
    }
    for (int line = 0; line < 6; ++line)
        lease.SetRent(line + 1, {ComboDep[line].currentData().toInt(), ComboDen[line].currentData().toInt(),
                                 ParseMt(Text1[11 + line].text())});
    try {
        SaveFarmLease(MainDb(), lease);
    } catch (const platform::Error& error) {
        return refuse(QStringLiteral("La fiche n'a pas pu être enregistrée :\r") + error.description(), nullptr);
    }
    lease_ = lease;
    gNum = lease.Num();
    RequeryKeep(gNum);
    ClearFlags();
    for (int tab = 1; tab < fbailfermTabCount; ++tab)
        SSTab1->setTabEnabled(tab, true);
    return true;
}

void FBailFerm::changeTab(int tab)
{
    if (loading_ || tab == currentTab_)
        return;
    QString prompt;
    QWidget* control = nullptr;
    if (!ValidTab(currentTab_, prompt, control)) {
        SSTab1->blockSignals(true);
        SSTab1->setCurrentIndex(currentTab_);
        SSTab1->blockSignals(false);
        refuse(prompt, control);
        return;
    }
    const int left = currentTab_;
    currentTab_ = tab;
    if (IsModified() && !FicheLoadNewSave(2)) {
        currentTab_ = left;
        SSTab1->blockSignals(true);
        SSTab1->setCurrentIndex(left);
        SSTab1->blockSignals(false);
    }
}

void FBailFerm::ToolbarAction(int index)
{
    if (index != 0) {
        RentRecordWindow::ToolbarAction(index);
        return;
    }
    FicheLoadNewSave(1);
    QString prompt;
    ValidControl(prompt, Text1[0]);
    Combo1[7].setFocus();
}

void FBailFerm::OpenSearch()
{
    const qint32 answer = FindBailDlg(QString(), false, 2);
    if (answer > 0 && FindNum(answer)) {
        FicheLoadNewSave(0);
        ShowRecordView();
    }
}

void FBailFerm::FicheKill()
{
    if (!HasCurrent())
        return;
    const qint32 num = CurrentNum();
    platform::db::Recordset calls =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM APPELSFERM WHERE NUMBAIL=?"), platform::db::dbOpenSnapshot, {num});
    const bool hasCalls = !calls.Eof();
    calls.Close();
    if (hasCalls) {
        platform::ui::MsgBox(QStringLiteral("Cette fiche ne peut pas être supprimée cas son avis d'échéance n'est pas vide !"),
                             platform::ui::vbExclamation, QStringLiteral("Suppression interdite"));
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette fiche ?"),
                             platform::ui::vbExclamation + platform::ui::vbYesNo + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    try {
        DeleteFarmLease(MainDb(), num);
    } catch (const platform::Error& error) {
        refuse(QStringLiteral("La fiche n'a pas pu être supprimée :\r") + error.description(), nullptr);
        return;
    }
    RequeryKeep(0);
    ClearFlags();
    if (RecordCount() == 0) {
        if (!PictListe->isVisible())
            ViewChange();
    } else {
        Data1().MoveLast();
        SelectCurrentInList();
        FicheLoadNewSave(0);
    }
    MaintainSSCommand();
}

bool FBailFerm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && boxIndex(*box) >= 0 && isVisible())
            NavLostFocusText(*this, *box);
    }
    return RentRecordWindow::eventFilter(watched, event);
}

void OpenFarmLeaseWindow()
{
    FBailFerm& window = platform::ui::DefaultForm<FBailFerm>();
    if (!window.isVisible()) {
        window.init();
        window.Show(platform::ui::ShowMode::Modeless);
    }
    window.raise();
    window.activateWindow();
}

void OpenFicheBailFerm(qint32 num)
{
    FBailFerm& window = platform::ui::DefaultForm<FBailFerm>();
    OpenFicheOnNum(window, num);
}

} // namespace kvb::farm
