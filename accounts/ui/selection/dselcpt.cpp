#include "accounts/ui/selection/dselcpt.h"

#include "accounts/accountlist/accountlistcriteria.h"
#include "accounts/records/classtable.h"
#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/selection/criteriacontrols.h"
#include "core/amounts/exercicedate.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/vb/variant/conversions.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace kvb {

namespace {

constexpr int dselcptCompactHeight = 3600;
constexpr int dselcptFullHeight = 7590;
const QString dselcptOther = QStringLiteral("Autre (saisir une date)");

} // namespace

DSelCpt::DSelCpt(QWidget* parent)
    : Window(QStringLiteral("DSelCpt"), parent),
      Combo1(new QComboBox(this)),
      Combo2(new QComboBox(this)),
      Combo3(new QComboBox(this)),
      Combo4(new QComboBox(this)),
      Combo5(new QComboBox(this)),
      Combo6(new QComboBox(this)),
      Combo7(new QComboBox(this)),
      Combo8(new QComboBox(this)),
      List1(new QListWidget(this)),
      Check1(new QCheckBox(QStringLiteral("Ignorer les écritures d'intérêts pour calculer la date de dernier mouvement"), this)),
      Check2(new QCheckBox(QStringLiteral("Imprimer un compte par page"), this)),
      Check3(new QCheckBox(QStringLiteral("Comptes soldés, mais DO non-clôturé"), this)),
      Check4(new QCheckBox(QStringLiteral("Comptes non migrés nouveau DO"), this)),
      Check5(new QCheckBox(QStringLiteral("Comptes migrés nouveau DO"), this)),
      CheckCRPCEN(new QCheckBox(QStringLiteral("Comptes inclus dans le calcul de la CRPCEN"), this)),
      CheckRel(new QCheckBox(QStringLiteral("Imprimer le niveau de relance"), this)),
      Command2(new QPushButton(QStringLiteral("Critères de sélection..."), this)),
      frameComptes_(new QGroupBox(QStringLiteral("Comptes à traiter"), this)),
      frameSolde_(new QGroupBox(QStringLiteral("Sélection sur le solde"), this)),
      frameRefs_(new QGroupBox(QStringLiteral("Références"), this)),
      frameTri_(new QGroupBox(QStringLiteral("Tri"), this)),
      frameSelection_(new QGroupBox(QStringLiteral("Sélection des comptes"), this))
{
    for (int i = 0; i <= 6; ++i)
        Text1.Add(i, new QLineEdit(this));
    Label1.Add(1, new QLabel(QStringLiteral("Dernier mouvement "), this));
    auto options = [this](platform::ui::ControlArray<QRadioButton>& array, const QStringList& captions,
                          void (DSelCpt::*click)(int)) {
        for (int i = 0; i < captions.size(); ++i) {
            array.Add(i, new QRadioButton(captions[i], this));
            connect(&array[i], &QRadioButton::clicked, this, [this, click, i] { (this->*click)(i); });
        }
    };
    options(Option1, {QStringLiteral("Tous"), QStringLiteral("De")}, &DSelCpt::Option1_Click);
    options(Option2,
            {QStringLiteral("Tous"), QStringLiteral("Débiteurs"), QStringLiteral("Créditeurs"), QStringLiteral("Soldés"),
             QStringLiteral("Non soldés")},
            &DSelCpt::Option2_Click);
    options(Option3,
            {QStringLiteral("Pas de sélection"), QStringLiteral("Sélection sur référence particulière"),
             QStringLiteral("Sélection sur référence 'Notaire'"), QStringLiteral("Sélection sur référence 'Clerc'")},
            &DSelCpt::Option3_Click);
    options(Option4,
            {QStringLiteral("Pas de limite"), QStringLiteral("Limité à partir du"), QStringLiteral("Uniquement le mois de "),
             QStringLiteral("Limité à fin")},
            &DSelCpt::Option4_Click);
    // Separate groups: each option array chooses on its own.
    for (auto* array : {&Option1, &Option2, &Option3, &Option4}) {
        auto* group = new QButtonGroup(this);
        for (int i = 0; array->Exists(i); ++i)
            group->addButton(&(*array)[i]);
    }
    const char* buttons[] = {"Ok", "Annuler", "Export XLS"};
    for (int i = 0; i <= 2; ++i) {
        Command1.Add(i, new QPushButton(QString::fromLatin1(buttons[i]), this));
        connect(&Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[2].setVisible(false);
    // Offered only to the reports that print one account per page.
    Check2->setEnabled(false);
    Combo2->addItems({QStringLiteral("de plus de"), QStringLiteral("de moins de")});
    Combo4->addItems({QStringLiteral("Croissant"), QStringLiteral("Décroissant")});
    Combo8->addItems({QStringLiteral("Moins de 3 mois"), QStringLiteral("Entre 3 mois et un an"), QStringLiteral("Plus d'un an"),
                      dselcptOther});
    List1->setSelectionMode(QAbstractItemView::MultiSelection);

    auto* comptes = new QGridLayout(frameComptes_);
    comptes->addWidget(new QLabel(QStringLiteral("Type de comptes"), this), 0, 0);
    comptes->addWidget(Combo1, 0, 1, 1, 2);
    comptes->addWidget(Combo7, 0, 3);
    comptes->addWidget(&Option4[0], 1, 0);
    comptes->addWidget(&Option4[1], 2, 0);
    comptes->addWidget(&Text1[4], 2, 1);
    comptes->addWidget(new QLabel(QStringLiteral("au"), this), 2, 2);
    comptes->addWidget(&Text1[5], 2, 3);
    comptes->addWidget(&Option4[2], 3, 0);
    comptes->addWidget(Combo5, 3, 1);
    comptes->addWidget(&Option4[3], 4, 0);
    comptes->addWidget(Combo6, 4, 1);
    comptes->addWidget(&Label1[1], 5, 0);
    comptes->addWidget(Combo8, 5, 1);
    comptes->addWidget(&Text1[6], 5, 2);
    int row = 6;
    for (QCheckBox* box : {CheckCRPCEN, Check3, Check4, Check5, Check1, CheckRel, Check2})
        comptes->addWidget(box, row++, 0, 1, 4);
    auto* selection = new QGridLayout(frameSelection_);
    selection->addWidget(&Option1[0], 0, 0);
    selection->addWidget(&Option1[1], 0, 1);
    selection->addWidget(new QLabel(QStringLiteral("Fourchette"), this), 1, 0);
    selection->addWidget(&Text1[0], 1, 1);
    selection->addWidget(new QLabel(QStringLiteral("à"), this), 1, 2);
    selection->addWidget(&Text1[1], 1, 3);
    auto* solde = new QGridLayout(frameSolde_);
    for (int i = 0; i <= 4; ++i)
        solde->addWidget(&Option2[i], i / 3, i % 3);
    solde->addWidget(Combo2, 2, 0, 1, 2);
    solde->addWidget(&Text1[2], 2, 2);
    auto* refs = new QGridLayout(frameRefs_);
    for (int i = 0; i <= 3; ++i)
        refs->addWidget(&Option3[i], i, 0);
    refs->addWidget(&Text1[3], 1, 1);
    refs->addWidget(List1, 2, 1, 2, 1);
    List1->setMaximumHeight(60);
    auto* tri = new QHBoxLayout(frameTri_);
    tri->addWidget(new QLabel(QStringLiteral("Critère"), this));
    tri->addWidget(Combo3);
    tri->addWidget(new QLabel(QStringLiteral("Sens"), this));
    tri->addWidget(Combo4);
    auto* side = new QVBoxLayout;
    for (int i = 0; i <= 2; ++i)
        side->addWidget(&Command1[i]);
    side->addWidget(Command2);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(frameComptes_, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    for (QGroupBox* frame : {frameSelection_, frameSolde_, frameRefs_, frameTri_}) {
        layout->addWidget(frame);
        frame->hide();
    }

    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { Combo1_Click(); });
    connect(Combo8, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { Combo8_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int i : {4, 5, 6})
        connect(&Text1[i], &QLineEdit::editingFinished, this, [this, i] { CompleteDate(i); });
    for (QCheckBox* box : {Check3, Check4, Check5})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            if (on)
                tickOnly(box);
        });
}

void DSelCpt::OnLoad()
{
    ApplyFormLook(*this);
    SetCaption(QStringLiteral("Sélection des comptes"));
    Combo7->addItem(QStringLiteral("Toutes les catégories"), -1);
    Combo7->addItem(QStringLiteral("Ordinaire"), 0);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CATCPT ORDER BY LIB"));
    for (; !rs.Eof(); rs.MoveNext())
        Combo7->addItem(ValueText(rs.Value("LIB")), int(rs.Value("NUM").number()));
    rs.Close();
    Combo7->setCurrentIndex(0);
    Combo7->hide();
    const QStringList months = CptSelectionMonths(ReadPref(Pref::DateComptable));
    Combo5->addItems(months);
    Combo6->addItems(months);
    Combo5->setCurrentIndex(int(months.size()) - 1);
    Combo6->setCurrentIndex(int(months.size()) - 1);
    Combo3->addItems({QStringLiteral("Numéro"), QStringLiteral("Nom"), QStringLiteral("Solde")});
    Combo3->setCurrentIndex(0);
    {
        const QSignalBlocker quiet(Combo1);
        // Each item keeps its entry of the class table (0 the general accounts): the classes left
        // out for a collaborator shift the items, not the classes they stand for.
        Combo1->addItem(QStringLiteral("Comptes généraux"), 0);
        const bool collaborator = CurrentUser().PROFIL == 5;
        for (int i = 1; i <= ClassCount(); ++i) {
            const QString caption = accounts::ClassMenuCaption(i);
            if (!(collaborator && caption.contains(QStringLiteral("46"))))
                Combo1->addItem(caption.chopped(3), i);
        }
        Combo1->setCurrentIndex(0);
    }
    Combo2->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    Option3[2].setEnabled(!ReadPref(Pref::RefNotaire).isEmpty());
    Option3[3].setEnabled(!ReadPref(Pref::RefClerc).isEmpty());
    Label1[1].hide();
    Combo8->hide();
    Text1[6].hide();
    res = QStringLiteral(" 0");
    for (auto* array : {&Option4, &Option1, &Option2, &Option3})
        (*array)[0].setChecked(true);
    Option4_Click(0);
    Option1_Click(0);
    Option2_Click(0);
    Option3_Click(0);
    Combo1_Click();
    resize(width(), dselcptCompactHeight / 15);
}

void DSelCpt::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The window box answers "Annuler" and leaves the dialog for its caller to read and unload.
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        res = QStringLiteral(" 1");
        Hide();
    }
}

void DSelCpt::Combo1_Click()
{
    const QString item = Combo1->currentText();
    const bool general = Combo1->currentIndex() <= 0;
    const bool depositClass = !general && item.startsWith(QStringLiteral("4119"));
    Check1->setEnabled(depositClass && iIgnoreInterets);
    if (!Check1->isEnabled())
        Check1->setChecked(false);
    CheckCRPCEN->setVisible(general);
    if (!general)
        CheckCRPCEN->setChecked(false);
    const bool clients = !general && item.startsWith(QStringLiteral("41"));
    Combo3->setCurrentIndex(clients ? 1 : 0);
    Combo7->setVisible(clients);
    if (!clients)
        Combo7->setCurrentIndex(0);
    CheckRel->setEnabled(!general && (item.startsWith(QStringLiteral("41")) || item.startsWith(QStringLiteral("46"))));
    if (!CheckRel->isEnabled())
        CheckRel->setChecked(false);
    const bool deposit = depositClass && newDepositPeriod;
    for (QCheckBox* box : {Check3, Check4, Check5}) {
        box->setVisible(deposit);
        if (!deposit)
            box->setChecked(false);
    }
}

void DSelCpt::tickOnly(QCheckBox* ticked)
{
    for (QCheckBox* box : {Check3, Check4, Check5}) {
        if (box != ticked)
            box->setChecked(false);
    }
}

void DSelCpt::Option1_Click(int index)
{
    ApplyRangeChoice(index == 1, Text1[0], Text1[1]);
}

void DSelCpt::Option2_Click(int index)
{
    ApplyBalanceChoice(index, *Combo2, Text1[2]);
}

void DSelCpt::Option3_Click(int index)
{
    // "Pas de sélection" also takes the month of "Uniquement le mois de " out of reach.
    if (index == accountlistref::Aucune)
        Combo5->setEnabled(false);
    ApplyReferenceChoice(index, Text1[3], *List1);
}

void DSelCpt::Option4_Click(int index)
{
    const bool dates = index == 1;
    for (int i : {4, 5}) {
        Text1[i].clear();
        Text1[i].setEnabled(dates);
    }
    Combo5->setEnabled(index == 2);
    Combo6->setEnabled(index == 3);
    if (dates && isVisible())
        Text1[4].setFocus();
    else if (index == 2)
        Combo5->setFocus();
    else if (index == 3)
        Combo6->setFocus();
}

void DSelCpt::Combo8_Click()
{
    Text1[6].setVisible(Combo8->isVisibleTo(this) && Combo8->currentText() == dselcptOther);
}

void DSelCpt::CompleteDate(int index)
{
    QString text = Text1[index].text().trimmed();
    if (text.isEmpty())
        return;
    if (!IsDateInExercice(text))
        text.clear();
    Text1[index].setText(text);
}

void DSelCpt::Command2_Click()
{
    for (QGroupBox* frame : {frameSelection_, frameSolde_, frameRefs_, frameTri_})
        frame->show();
    Command2->hide();
    resize(width(), std::max(dselcptFullHeight / 15, minimumSizeHint().height()));
    // Grown, the dialog is centred again: its lower frames stay on the screen.
    if (QWidget* main = platform::ui::MainWindow())
        CentreForm(*main, *this);
}

void DSelCpt::Command1_Click(int index)
{
    if (index != 1 && Text1[6].isVisibleTo(this)) {
        QString text = Text1[6].text().trimmed();
        if (!IsDateInExercice(text)) {
            Text1[6].clear();
            Text1[6].setFocus();
            return;
        }
        Text1[6].setText(text);
    }
    if (index != 1)
        setClause();
    res = u' ' + QString::number(index);
    Hide();
}

CptSelectionChoices DSelCpt::choices() const
{
    CptSelectionChoices c;
    c.generalAccounts = Combo1->currentIndex() <= 0;
    c.classItem = Combo1->currentText();
    c.range = Option1[1].isChecked();
    c.from = Text1[0].text();
    c.to = Text1[1].text();
    c.balance = ChosenOption(Option2);
    c.moreThan = Combo2->currentIndex() != 1;
    c.amount = Text1[2].text();
    c.particularRef = Option3[1].isChecked();
    c.ref = Text1[3].text();
    if (Combo7->currentIndex() > 0) {
        c.category = Combo7->currentData().toInt();
        c.categoryText = Combo7->currentText();
    }
    c.newDepositPeriod = newDepositPeriod;
    c.soldesNonClos = Check3->isChecked();
    c.nonMigres = Check4->isChecked();
    c.migres = Check5->isChecked();
    c.sort = Combo3->currentIndex();
    c.descending = Combo4->currentIndex() == 1;
    c.crpcen = CheckCRPCEN->isChecked();
    return c;
}

void DSelCpt::setClause()
{
    clause = SetCptSelectionClause(choices());
    lWhere = clause.lWhere;
    lOrder = clause.lOrder;
    lSolde = clause.lSolde;
    lWhereLib = clause.lWhereLib;
}

} // namespace kvb
