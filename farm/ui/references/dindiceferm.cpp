/*
 * Edits a department's dated indices through a grid and three boxes that show one row,
 * currentRow_. MaintainFrame copies the row into the boxes, ValidControl writes accepted values
 * back into the row, and SaveIndice checks the three boxes before storing the record. dirty_
 * records that a box has changed since the last load or save, and QueryUnload consults it when the
 * window closes. Changing the department refills the grid, so the row shown is saved earlier, when
 * Combo1 takes the focus.
 */
#include "farm/ui/references/dindiceferm.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/amounts/workdate.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "farm/reference/commodities.h"
#include "farm/reference/departments.h"
#include "farm/reference/farmindices.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb::farm {

namespace {

// The grid's columns. The first holds the record's number and is hidden through its zero width;
// "0" there marks a row not stored yet.
constexpr int dindicefermNum = 0;
constexpr int dindicefermDate = 1;
constexpr int dindicefermValue = 2;
constexpr int dindicefermVariation = 3;

// MaintainFrame strips this same " %" before parsing the cell, so the two must change together.
QString dindicefermVariationText(double prc) { return FormatNum(prc, AmountFormat()) + QStringLiteral(" %"); }

} // namespace

DIndiceFerm::DIndiceFerm(platform::db::Database db)
    : Window(QStringLiteral("DIndiceFerm")),
      Combo1(new QComboBox(this)),
      MSFlexGrid1(new QTableWidget(this)),
      Frame1(new QGroupBox(QStringLiteral("Indice"), this)),
      db_(std::move(db)),
      wiring_(new NavKeyWiring(*this, this))
{
    SetCaption(QStringLiteral("Indices départementaux"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->installEventFilter(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setColumnCount(4);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("num"), QStringLiteral("Date"), QStringLiteral("Indice"), QStringLiteral("Variation")});
    // The date column wide enough for "DD/MM/YYYY" in the window's font.
    const int widths[] = {0, 1200, 1000, 1100};
    for (int col = 0; col < 4; ++col) {
        platform::ui::SetColumnWidthToFit(*MSFlexGrid1, col, platform::ui::TwipsToPixelsX(widths[col]));
        MSFlexGrid1->setColumnHidden(col, widths[col] == 0);
    }
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->hide();
    // Selecting a row from code emits no cellClicked, which is why InitListe and Nouvel call
    // MaintainFrame themselves.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MaintainFrame(); });

    auto* form = new QFormLayout(Frame1);
    const char* captions[] = {"Date d'application", "Valeur de l'indice", "Pourcentage de variation"};
    const char* tags[] = {"DTMAJ", "INDICE", "PRC"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setProperty("Tag", QString::fromLatin1(tags[i]));
        box->installEventFilter(wiring_);
        // Qt runs the filter installed last first, so this window sees a box's events before
        // wiring_ does.
        box->installEventFilter(this);
        Text1.Add(i, box);
        // textEdited fires for the user's typing but not for setText, so loading a row into the
        // boxes does not mark it as changed; setBox marks its own changes.
        connect(box, &QLineEdit::textEdited, this, [this] { dirty_ = true; });
        if (i == 2) {
            auto* row = new QHBoxLayout;
            row->addWidget(box);
            row->addWidget(new QLabel(QStringLiteral("%"), Frame1));
            form->addRow(QString::fromUtf8(captions[i]), row);
        } else {
            form->addRow(QString::fromUtf8(captions[i]), box);
        }
    }
    Command1.Add(0, new QPushButton(QStringLiteral("Nouvel indice"), this));
    Command1.Add(1, new QPushButton(QStringLiteral("Supprimer indice"), this));
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Nouvel(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { SupprimerIndice(); });

    auto* left = new QVBoxLayout;
    left->addWidget(Combo1);
    left->addWidget(MSFlexGrid1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(&Command1[0]);
    right->addWidget(&Command1[1]);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    resize(platform::ui::TwipsToPixelsX(8500), platform::ui::TwipsToPixelsY(4500));
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { InitListe(department()); });
}

void DIndiceFerm::OnLoad()
{
    ApplyFormLook(*this);
    currentRow_ = -1;
    // Filling the combo would otherwise run InitListe as soon as the first item became current.
    // The call at the end does it once, and runs even without a department, then with 0.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const DepartmentLine& line : DepartmentLines(db_))
        Combo1->addItem(line.text, line.num);
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    InitListe(department());
}

qint32 DIndiceFerm::department() const { return Combo1->currentIndex() < 0 ? 0 : Combo1->currentData().toInt(); }

// cells must hold four texts, in the order of the column constants.
void DIndiceFerm::addRow(int row, const QStringList& cells)
{
    MSFlexGrid1->insertRow(row);
    for (int col = 0; col < 4; ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        item->setTextAlignment(col == dindicefermDate ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        MSFlexGrid1->setItem(row, col, item);
    }
}

void DIndiceFerm::InitListe(qint32 numDep)
{
    MSFlexGrid1->setUpdatesEnabled(false);
    MSFlexGrid1->setRowCount(0);
    int row = 0;
    for (const FarmIndex& index : DepartmentIndices(db_, numDep)) {
        addRow(row++, {QString::number(index.num), index.date, FormatNum(index.indice, PriceFormat),
                       dindicefermVariationText(index.prc)});
    }
    MSFlexGrid1->setUpdatesEnabled(true);
    // With no index to show, the boxes are emptied and disabled, and currentRow_ becomes -1, which
    // makes SaveIndice return true without storing anything.
    if (MSFlexGrid1->rowCount() == 0) {
        for (int i = 0; i < 3; ++i) {
            Text1[i].clear();
            Text1[i].setEnabled(false);
        }
        currentRow_ = -1;
        dirty_ = false;
        return;
    }
    MSFlexGrid1->setCurrentCell(0, dindicefermDate);
    MSFlexGrid1->selectRow(0);
    MaintainFrame();
}

void DIndiceFerm::MaintainFrame()
{
    const int row = MSFlexGrid1->currentRow();
    if (row < 0)
        return;
    for (int i = 0; i < 3; ++i)
        Text1[i].setEnabled(true);
    Text1[0].setText(MSFlexGrid1->item(row, dindicefermDate)->text());
    Text1[1].setText(MSFlexGrid1->item(row, dindicefermValue)->text());
    QString variation = MSFlexGrid1->item(row, dindicefermVariation)->text();
    // "5 %" becomes "5" before ParseMt. The zero that Nouvel puts in a new row has no suffix and
    // passes unchanged.
    variation.remove(QStringLiteral(" %"));
    Text1[2].setText(FormatNum(ParseMt(variation), PriceFormat));
    dirty_ = false;
    currentRow_ = row;
}

// Marks a change only when the text really differs, so reformatting a value already in its final
// form leaves dirty_ alone.
void DIndiceFerm::setBox(int box, const QString& text)
{
    if (Text1[box].text() != text) {
        Text1[box].setText(text);
        dirty_ = true;
    }
}

// Checks one box and, when it is accepted, updates the grid row it stands for. A control other
// than the three boxes is accepted as it is. An invalid date empties the box, while a date already
// used by another row stays there to be corrected; in both cases the row's cell is left alone.
bool DIndiceFerm::ValidControl(QString& prompt, QWidget& control)
{
    int box = -1;
    for (int i = 0; i < 3; ++i) {
        if (&Text1[i] == &control)
            box = i;
    }
    if (box < 0)
        return true;
    const QString typed = Text1[box].text().trimmed();
    QTableWidgetItem* dateCell = currentRow_ >= 0 ? MSFlexGrid1->item(currentRow_, dindicefermDate) : nullptr;
    if (box == 0) {
        QString date = typed;
        if (!IsDateInExercice(date)) {
            setBox(0, QString());
            prompt = QStringLiteral("Date invalide");
            return false;
        }
        // Only another row's own date clashes: two indices may share a month or a year.
        for (int row = 0; row < MSFlexGrid1->rowCount(); ++row) {
            const QString other = MSFlexGrid1->item(row, dindicefermDate)->text();
            if (row != currentRow_ && other == date) {
                setBox(0, date);
                prompt = QStringLiteral("Un indice existe déjà au ") + other + QStringLiteral(" !");
                return false;
            }
        }
        setBox(0, date);
        if (dateCell != nullptr)
            dateCell->setText(date);
        return true;
    }
    const double value = ParseMt(typed);
    const QString text = FormatNum(value, PriceFormat);
    setBox(box, text);
    // Only a positive index or a non-zero variation, negative ones included, is copied to the
    // grid. With 0 the box is reformatted, the cell keeps its text and the control is still
    // accepted.
    if (currentRow_ >= 0 && box == 1 && value > 0)
        MSFlexGrid1->item(currentRow_, dindicefermValue)->setText(text);
    if (currentRow_ >= 0 && box == 2 && value != 0)
        MSFlexGrid1->item(currentRow_, dindicefermVariation)->setText(text + QStringLiteral(" %"));
    return true;
}

// True means that the caller may go on, so a row outside the grid, such as -1, also counts as
// success. row has to be currentRow_, as the callers pass it, because the boxes and ValidControl
// work on that row. The first box refused gets the message and the focus, and nothing is stored.
bool DIndiceFerm::SaveIndice(int row)
{
    if (row < 0 || row >= MSFlexGrid1->rowCount())
        return true;
    for (int box = 0; box < 3; ++box) {
        QString prompt;
        if (!ValidControl(prompt, Text1[box])) {
            MsgSaisieIncorrecte(prompt);
            Text1[box].selectAll();
            Text1[box].setFocus();
            return false;
        }
    }
    QTableWidgetItem* numCell = MSFlexGrid1->item(row, dindicefermNum);
    const qint32 num = SaveFarmIndex(db_, department(),
                                     {numCell->text().toInt(), Text1[0].text(), ParseMt(Text1[1].text()), ParseMt(Text1[2].text())});
    // A new row's "0" gives way to the number returned, so a later save of the row passes that
    // number instead of 0.
    numCell->setText(QString::number(num));
    dirty_ = false;
    return true;
}

// The row shown is saved first, because the new one takes over the boxes; if a box is refused, no
// row is added.
void DIndiceFerm::Nouvel()
{
    // An index belongs to a department: none to add it to without one.
    if (department() == 0 || !SaveIndice(currentRow_))
        return;
    const QDate workDate = ValueDate(GetWorkDate());
    const QString date = workDate.toString(QStringLiteral("dd/MM/yyyy"));
    bool exists = false;
    // Dates are compared as text, so the work date has to be written in the same form as the
    // cells, such as "01/09/2024".
    for (int row = 0; row < MSFlexGrid1->rowCount(); ++row)
        exists = exists || MSFlexGrid1->item(row, dindicefermDate)->text() == date;
    if (exists) {
        platform::ui::MsgBox(QStringLiteral("L'indice au ") + date + QStringLiteral(" existe déja !"), platform::ui::vbInformation,
                             QStringLiteral("Nouvel indice"));
    } else {
        const QString zero = FormatNum(0.0, PriceFormat);
        // Inserting at the top moves the other rows down by one, so currentRow_ is out of date
        // until MaintainFrame sets it to 0. The row exists only in the grid until SaveIndice
        // stores it.
        addRow(0, {QStringLiteral("0"), date, zero, zero});
        MSFlexGrid1->setCurrentCell(0, dindicefermDate);
        MSFlexGrid1->selectRow(0);
        MaintainFrame();
    }
    Text1[0].selectAll();
    Text1[0].setFocus();
}

void DIndiceFerm::SupprimerIndice()
{
    const int row = MSFlexGrid1->currentRow();
    if (row < 0)
        return;
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cet indice ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    DeleteFarmIndex(db_, MSFlexGrid1->item(row, dindicefermNum)->text().toInt());
    // The refill also removes a row that was never stored, since it rebuilds the grid from the
    // database alone.
    InitListe(department());
}

// Closing by the window's own control saves pending edits first, and a refused box keeps the
// window open. Other ways of unloading save nothing here. A row just added by Nouvel counts as
// unchanged until a box changes.
void DIndiceFerm::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu && dirty_ && !SaveIndice(currentRow_))
        cancel = true;
}

bool DIndiceFerm::eventFilter(QObject* watched, QEvent* event)
{
    // The focus arrives before the user picks another department, so department() still names the
    // one the row belongs to.
    if (watched == Combo1 && event->type() == QEvent::FocusIn)
        SaveIndice(currentRow_);
    if (event->type() == QEvent::FocusOut) {
        // The visibility test skips this handling when a box loses the focus because the window is
        // being hidden. The event itself still goes on to the base class.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && isVisible())
            NavLostFocusText(*this, *box);
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb::farm
