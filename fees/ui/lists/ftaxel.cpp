#include "fees/ui/lists/ftaxel.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/keyboard/boxleavekey.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/workstation/posts/workstation.h"
#include "fees/lists/cappingrows.h"
#include "fees/print/lists/feelistprint.h"
#include "fees/ui/lists/feelistgridmodel.h"
#include "fees/ui/lists/feenotefromlist.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kvb {

namespace {

using Column = FeeListGridModel::Column;

QComboBox* ftaxelCombo(QWidget* parent, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox(parent);
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

// The references of the notes, a blank one as an empty item, after "Toutes".
void ftaxelReferences(QComboBox& combo)
{
    combo.addItem(QStringLiteral("Toutes"));
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT REF FROM TAXE GROUP BY REF ORDER BY REF"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant ref = rs.Value(u"REF");
        combo.addItem(ref.isNull() ? QString() : platform::CStr(ref));
    }
    rs.Close();
}

// The widths in pixels of the columns each mode shows (15 twips a pixel); the others are hidden.
struct FtaxelWidth {
    int column;
    int list;    // 0: hidden in the list mode
    int capping; // 0: hidden in the capping mode
};

const FtaxelWidth ftaxelWidths[] = {
    {Column::Numero, 60, 60},   {Column::Termine, 13, 13}, {Column::Compte, 159, 159}, {Column::Ref, 58, 0},
    {Column::Objet, 228, 182},  {Column::Total, 69, 0},    {Column::Not2, 67, 0},      {Column::Remise, 67, 0},
    {Column::Tarif, 0, 47},     {Column::Mt7062, 0, 69},   {Column::Prorata, 0, 58},   {Column::Sum70611, 0, 67},
    {Column::Sum70612, 0, 67},
};

} // namespace

FTaxeL::FTaxeL()
    : Window(QStringLiteral("FTaxeL"))
    , Frame1(new QGroupBox(QStringLiteral("Limite sur date d'acte"), this))
    , Frame2(new QGroupBox(QStringLiteral("Sélections et tri"), this))
    , Frame3(new QGroupBox(QStringLiteral("Limite sur objet/descriptif, code tarif et assiette"), this))
    , Check1(new QCheckBox(QStringLiteral("Déclarations de succession"), this))
    , SSDBGrid1(new QTableView(this))
    , SSDBGrid1Caption(new QLabel(this))
    , model_(new FeeListGridModel(this))
{
    auto* dates = new QHBoxLayout(Frame1);
    const char* const options[] = {"Pas de limite", "Limité du "};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(options[i]), Frame1);
        Option1.Add(i, option);
        dates->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    for (int box = 0; box < 5; ++box) {
        auto* field = new QLineEdit(box < 2 ? static_cast<QWidget*>(Frame1) : Frame3);
        field->installEventFilter(this);
        if (box < 2) // a whole date shows in the limit boxes
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
        Text1.Add(box, field);
    }
    dates->addWidget(&Text1[0]);
    dates->addWidget(new QLabel(QStringLiteral("au"), Frame1));
    dates->addWidget(&Text1[1]);
    Option1[0].setChecked(true);

    Combo1.Add(0, ftaxelCombo(Frame2, {"Toutes", "En cours", "Terminées"}));
    Combo1.Add(1, ftaxelCombo(Frame2, {}));
    Combo1[1].setEditable(true);
    Combo1.Add(2, ftaxelCombo(Frame2, {"Numéro", "Nom", "Référence", "Date", "Canevas"}));
    for (int i = 3; i < 5; ++i)
        Combo1.Add(i, ftaxelCombo(this, {"Indifférent", "Avec", "Sans", "Manquant"}));
    Combo1.Add(5, ftaxelCombo(Frame3, {"contenant", "ne contenant pas"}));
    Combo1.Add(6, ftaxelCombo(Frame3, {"égal à", "différent de"}));
    Combo1.Add(7, ftaxelCombo(Frame3, {"inférieure ou égale à", "supérieure à"}));
    const char* const labels[] = {"Sélection", "Référence", "Trié par ", "Sélection s/Not2", "Sélection s/Remise",
                                  "Objet / Descriptif ", "Code tarif ", "Assiette"};
    for (int i = 0; i < 8; ++i)
        Label1.Add(i, new QLabel(QString::fromUtf8(labels[i]), i < 3 ? static_cast<QWidget*>(Frame2) : i < 5 ? static_cast<QWidget*>(this) : Frame3));
    auto* choices = new QGridLayout(Frame2);
    for (int i = 0; i < 3; ++i) {
        choices->addWidget(&Label1[i], 0, i);
        choices->addWidget(&Combo1[i], 1, i);
    }
    auto* filters = new QGridLayout(Frame3);
    const int boxes[] = {3, 2, 4};
    for (int i = 0; i < 3; ++i) {
        filters->addWidget(&Label1[5 + i], i, 0);
        filters->addWidget(&Combo1[5 + i], i, 1);
        filters->addWidget(&Text1[boxes[i]], i, 2);
    }
    for (int i = 0; i < 8; ++i) {
        connect(&Combo1[i], &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                PontrelData1();
        });
    }
    connect(Combo1[1].lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!filling_)
            PontrelData1();
    });
    connect(Check1, &QCheckBox::clicked, this, [this] { PontrelData1(); });
    Frame3->hide();

    auto* print = new QPushButton(QStringLiteral("Imprimer"), this);
    SSCommand1.Add(0, print);
    connect(print, &QPushButton::clicked, this, [this] { SSCommand1_Click(0); });

    SSDBGrid1->setModel(model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this] { SSDBGrid1_DblClick(); });
    SSDBGrid1Caption->setAlignment(Qt::AlignCenter);
    showColumns();

    auto* annexes = new QGridLayout;
    for (int i = 3; i < 5; ++i) {
        annexes->addWidget(&Label1[i], i - 3, 0);
        annexes->addWidget(&Combo1[i], i - 3, 1);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(Frame2);
    top->addWidget(Frame1);
    top->addWidget(Frame3);
    auto* side = new QVBoxLayout;
    side->addWidget(Check1);
    side->addLayout(annexes);
    top->addLayout(side);
    top->addStretch(1);
    top->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSDBGrid1Caption);
    layout->addWidget(SSDBGrid1, 1);
    resize(748, 480); // 11220 twips
}

void FTaxeL::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
    SetCaption(sTitre);
    PlaceForm(*this);
    ftaxelReferences(Combo1[1]);
    filling_ = false;
    PontrelData1();
}

void FTaxeL::Unloaded()
{
    UnhookWheel(*this);
}

void FTaxeL::InitModeStatEcretement()
{
    if (modeStatEcretement)
        return;
    modeStatEcretement = true;
    sTitre = QStringLiteral("Statistique écrêtement");
    sSuffixe = QStringLiteral(" émol. prop.");
    SetCaption(sTitre);
    for (QWidget* hidden : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Check1), static_cast<QWidget*>(&Label1[3]),
                            static_cast<QWidget*>(&Label1[4]), static_cast<QWidget*>(&Combo1[3]), static_cast<QWidget*>(&Combo1[4])})
        hidden->hide();
    Frame3->show();
    showColumns();
    filling_ = true;
    for (int i = 5; i < 8; ++i)
        Combo1[i].setCurrentIndex(0);
    filling_ = false;
    PontrelData1();
}

const QList<FeeListRow>& FTaxeL::Rows() const
{
    return model_->Rows();
}

qint32 FTaxeL::CurrentNote() const
{
    const QModelIndex current = SSDBGrid1->currentIndex();
    return current.isValid() && current.row() < Rows().size() ? Rows().at(current.row()).num : 0;
}

void FTaxeL::showColumns()
{
    for (int column = 0; column < Column::ColumnCount; ++column)
        SSDBGrid1->setColumnHidden(column, true);
    const int wider = width() > 760 ? 33 : 0; // 500 twips on a wide screen
    for (const FtaxelWidth& shown : ftaxelWidths) {
        const int pixels = modeStatEcretement ? shown.capping : shown.list;
        if (pixels == 0)
            continue;
        SSDBGrid1->setColumnHidden(shown.column, false);
        const bool widened = shown.column == Column::Compte || shown.column == Column::Objet;
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, shown.column, pixels + (widened ? wider : 0));
    }
}

FeeListSelection FTaxeL::selection() const
{
    FeeListSelection chosen;
    chosen.limited = Option1[1].isChecked();
    chosen.from = Text1[0].text();
    chosen.to = Text1[1].text();
    chosen.state = FeeListState(std::max(0, Combo1[0].currentIndex()));
    if (Combo1[1].currentIndex() != 0 || Combo1[1].currentText() != QLatin1String("Toutes"))
        chosen.reference = Combo1[1].currentText();
    chosen.sort = FeeListSort(std::max(0, Combo1[2].currentIndex()));
    chosen.estatesOnly = Check1->isChecked();
    chosen.secondNotary = FeeListAnnex(std::max(0, Combo1[3].currentIndex()));
    chosen.reduction = FeeListAnnex(std::max(0, Combo1[4].currentIndex()));
    chosen.object = Text1[3].text();
    chosen.objectExcluded = Combo1[5].currentIndex() == 1;
    chosen.tariff = Text1[2].text();
    chosen.tariffExcluded = Combo1[6].currentIndex() == 1;
    chosen.base = Text1[4].text();
    chosen.baseAbove = Combo1[7].currentIndex() == 1;
    return chosen;
}

void FTaxeL::Rech()
{
    if (!modeStatEcretement || bSelTaxePrete)
        return;
    bSelTaxePrete = true;
    BuildCappingRows(Workstation().WorkstationNo);
}

void FTaxeL::PontrelData1()
{
    const platform::ui::Hourglass busy;
    Rech();
    const FeeListSelection chosen = selection();
    const FeeListQuery query = modeStatEcretement ? FeeListCappingQuery(chosen, Workstation().WorkstationNo)
                                                  : FeeListNotesQuery(chosen, ReadPref(Pref::CollectifNotaires));
    SSDBGrid1->setUpdatesEnabled(false);
    model_->setRows(LoadFeeList(query, modeStatEcretement), !modeStatEcretement && chosen.sort == FeeListSort::Template);
    SSDBGrid1Caption->setText(query.caption);
    // An empty selection keeps the count of the last one.
    if (!Rows().isEmpty()) {
        SetCaption(sTitre + QStringLiteral(" - ") + QString::number(Rows().size()) + sSuffixe);
        SSDBGrid1->selectRow(0);
    }
    SSDBGrid1->setUpdatesEnabled(true);
}

void FTaxeL::Option1_Click(int index)
{
    Option1[index].setFocusPolicy(Qt::ClickFocus);
    if (index == 0) {
        PontrelData1();
        return;
    }
    Text1[0].setEnabled(true);
    Text1[1].setEnabled(true);
    Text1[0].setFocus();
}

bool FTaxeL::ValidText1(int index)
{
    QLineEdit& box = Text1[index];
    if (index < 2) {
        QString text = box.text();
        if (!IsDateInExercice(text))
            return false;
        box.setText(text);
        return true;
    }
    if (index == 4) {
        const double base = ParseMt(box.text());
        box.setText(base == 0 ? QString() : FormatNum(base, AmountFormat()));
    }
    return true;
}

void FTaxeL::textLeft(int index, bool forward)
{
    if (!ValidText1(index))
        return;
    int next = index;
    if (index < 2)
        next = 1 - index;
    else if (forward)
        next = index == 3 ? 2 : index == 2 ? 4 : 3;
    Text1[next].setFocus();
    PontrelData1();
    Text1[next].selectAll();
}

bool FTaxeL::eventFilter(QObject* watched, QEvent* event)
{
    for (int index = 0; index < 5; ++index) {
        if (watched != Text1.Find(index))
            continue;
        if (event->type() == QEvent::FocusOut && index < 2) {
            QString text = Text1[index].text();
            Text1[index].setText(IsDateInExercice(text) ? text : QString());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const BoxLeave leave = BoxLeaveOf(*static_cast<QKeyEvent*>(event));
        if (leave == BoxLeave::Stay)
            return false;
        textLeft(index, leave == BoxLeave::Forward);
        return true;
    }
    return Window::eventFilter(watched, event);
}

bool FTaxeL::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && IsLoaded() && !IsMdiChild())
        Form_Activate();
    return Window::event(event);
}

void FTaxeL::Form_Activate()
{
    const qint32 current = CurrentNote();
    PontrelData1();
    if (current <= 0)
        return;
    for (qsizetype row = 0; row < Rows().size(); ++row) {
        if (Rows().at(row).num == current) {
            SSDBGrid1->selectRow(int(row));
            return;
        }
    }
}

void FTaxeL::SSDBGrid1_DblClick()
{
    const qint32 note = CurrentNote();
    if (note > 0)
        OpenFeeNoteFromList(note);
}

void FTaxeL::SSCommand1_Click(int index)
{
    if (index != 0)
        return;
    const qint32 current = CurrentNote();
    SSDBGrid1->setUpdatesEnabled(false);
    PrintFeeList(Rows(), {Caption(), SSDBGrid1Caption->text(), sSuffixe}, modeStatEcretement);
    for (qsizetype row = 0; row < Rows().size(); ++row) {
        if (Rows().at(row).num == current) {
            SSDBGrid1->selectRow(int(row));
            break;
        }
    }
    SSDBGrid1->setUpdatesEnabled(true);
}

FTaxeL& OpenFTaxeL(QMdiArea* area, bool capping)
{
    const platform::ui::Hourglass busy;
    if (FTaxeL* open = platform::ui::FindForm<FTaxeL>())
        open->Unload();
    auto* window = new FTaxeL;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area != nullptr) {
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->resize(window->size());
        // Coming back from the fee window refreshes the list.
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, window, [window] {
            if (window->IsLoaded())
                window->Form_Activate();
        });
    }
    window->Load();
    window->Show(platform::ui::ShowMode::Modeless);
    if (capping)
        window->InitModeStatEcretement();
    window->raise();
    return *window;
}

} // namespace kvb
