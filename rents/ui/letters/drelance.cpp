#include "rents/ui/letters/drelance.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/format/format.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/reminders/reminderletters.h"
#include "rents/reminders/unpaidlist.h"
#include "rents/ui/letters/reminderletterfault.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr int drelanceUnpaid = 5;
constexpr int drelanceLevel = 8;
constexpr int drelanceSelected = 9;
const QString drelanceTitle = QStringLiteral("Relance des impayés");
const QString drelancePrint = QStringLiteral("Imprimer la liste...");

QString drelanceWorkLetter()
{
    return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
}

} // namespace

DRelance::DRelance() : Window(QStringLiteral("DRelance")), MSFlexGrid2(new QTableWidget(this))
{
    SetCaption(drelanceTitle);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    MSFlexGrid2->setColumnCount(UnpaidColumnCount);
    QStringList headers;
    for (const UnpaidColumn& column : UnpaidColumns)
        headers << QString::fromUtf8(column.caption);
    MSFlexGrid2->setHorizontalHeaderLabels(headers);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid2->verticalHeader()->hide();
    connect(MSFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) { DoubleClick(row, col); });
    connect(MSFlexGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { SortBy(col); });
    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> captions[] = {
        {1, "Relance..."}, {2, "Tout sélectionner"}, {4, "Relance pour la sélection..."}, {5, "Imprimer la liste..."}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command1.Add(index, button);
        buttons->addWidget(button);
    }
    connect(&Command1[1], &QPushButton::clicked, this, [this] { LetterOfRow(MSFlexGrid2->currentRow()); });
    connect(&Command1[2], &QPushButton::clicked, this, [this] { ToutSelectionner(); });
    connect(&Command1[4], &QPushButton::clicked, this, [this] { LettersOfSelection(); });
    connect(&Command1[5], &QPushButton::clicked, this, [this] {
        if (Command1[5].text() == drelancePrint)
            Imprime();
        else
            ExportXls();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(11500), platform::ui::TwipsToPixelsY(6000));
}

int DRelance::init(ReminderKind kind, double minimum, int delayIndex)
{
    ApplyFormLook(*this);
    kind_ = kind;
    selected_ = 0;
    lettersMade_ = false;
    MSFlexGrid2->setRowCount(0);
    for (int col = 0; col < UnpaidColumnCount; ++col) {
        const int width = kind == ReminderKind::Rents ? UnpaidColumns[col].rentWidth : UnpaidColumns[col].farmWidth;
        platform::ui::SetColumnWidthToFit(*MSFlexGrid2, col, platform::ui::TwipsToPixelsX(width));
        MSFlexGrid2->setColumnHidden(col, width == 0);
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(drelanceTitle);
    const auto step = [progress](double share) {
        if (progress == nullptr)
            return true;
        progress->SetText(platform::Format(share, QStringLiteral("##0.00 %")) + QStringLiteral(" - Recherche en cours"));
        DoEventsGuarded();
        return !progress->StopRequested();
    };
    bool stopped = false;
    const std::vector<UnpaidRow> rows =
        ListUnpaid(MainDb(), {kind, minimum, delayIndex, ValueDate(GetWorkDate())}, step, stopped);
    if (progress)
        progress->Unload();
    if (stopped)
        return -1;
    for (const UnpaidRow& row : rows)
        addRow(row);
    if (MSFlexGrid2->rowCount() > 0) {
        MSFlexGrid2->setCurrentCell(0, 1);
        MSFlexGrid2->selectRow(0);
    }
    MaintainCommand();
    return MSFlexGrid2->rowCount();
}

void DRelance::addRow(const UnpaidRow& row)
{
    const int at = MSFlexGrid2->rowCount();
    MSFlexGrid2->insertRow(at);
    const QStringList cells = UnpaidCells(row);
    for (int col = 0; col < UnpaidColumnCount; ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        const int align = UnpaidColumns[col].align;
        item->setTextAlignment((align == 1 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        MSFlexGrid2->setItem(at, col, item);
    }
    // The amount sorts as a number.
    MSFlexGrid2->item(at, drelanceUnpaid)->setData(Qt::UserRole, row.unpaid);
}

QString DRelance::cell(int row, int col) const
{
    const QTableWidgetItem* item = MSFlexGrid2->item(row, col);
    return item ? item->text() : QString();
}

std::vector<UnpaidRow> DRelance::Rows() const
{
    std::vector<UnpaidRow> rows;
    for (int r = 0; r < MSFlexGrid2->rowCount(); ++r) {
        UnpaidRow row;
        row.num = cell(r, 0).toInt();
        row.noBail = cell(r, 1);
        row.tenant = cell(r, 2);
        row.lease = cell(r, 3);
        row.due = cell(r, 4);
        row.unpaid = MSFlexGrid2->item(r, drelanceUnpaid)->data(Qt::UserRole).toDouble();
        row.insurance = cell(r, 6);
        row.grl = cell(r, 7);
        row.level = cell(r, drelanceLevel);
        row.selected = cell(r, drelanceSelected);
        row.payment = cell(r, 10);
        rows.push_back(row);
    }
    return rows;
}

bool DRelance::lettersAvailable() const
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    return kind_ == ReminderKind::Rents ? bool(services.rentReminder) : bool(services.farmReminder);
}

void DRelance::MaintainCommand()
{
    SetCaption(drelanceTitle + QStringLiteral(" : ") + QString::number(MSFlexGrid2->rowCount()) + QStringLiteral(" locataire(s), dont ")
               + QString::number(selected_) + QStringLiteral(" sélectionné(s)"));
    const bool rows = MSFlexGrid2->rowCount() > 0;
    // Without the letters installed (the farm-lease reminder), their buttons stay disabled.
    Command1[1].setEnabled(rows && lettersAvailable());
    Command1[2].setEnabled(rows);
    Command1[4].setEnabled(selected_ > 0 && lettersAvailable());
    Command1[5].setEnabled(true);
}

void DRelance::DoubleClick(int row, int col)
{
    if (row < 0 || row >= MSFlexGrid2->rowCount())
        return;
    if (col == drelanceLevel && kind_ == ReminderKind::Rents) {
        QTableWidgetItem* level = MSFlexGrid2->item(row, drelanceLevel);
        level->setText(NextReminderLevel(level->text()));
    } else {
        QTableWidgetItem* mark = MSFlexGrid2->item(row, drelanceSelected);
        const bool on = mark->text() != QLatin1String("Oui");
        mark->setText(on ? QStringLiteral("Oui") : QString());
        selected_ += on ? 1 : -1;
    }
    MaintainCommand();
}

void DRelance::ToutSelectionner()
{
    for (int row = 0; row < MSFlexGrid2->rowCount(); ++row) {
        QTableWidgetItem* mark = MSFlexGrid2->item(row, drelanceSelected);
        if (mark->text() != QLatin1String("Oui") && cell(row, drelanceLevel) != QLatin1String("9")) {
            mark->setText(QStringLiteral("Oui"));
            ++selected_;
        }
    }
    MaintainCommand();
}

void DRelance::SortBy(int col)
{
    if (col < 0 || col >= UnpaidColumnCount)
        return;
    sortedAscending_ = col == sortedColumn_ ? !sortedAscending_ : true;
    if (sortedColumn_ >= 0 && sortedColumn_ != col) {
        QTableWidgetItem* previous = MSFlexGrid2->horizontalHeaderItem(sortedColumn_);
        previous->setText(previous->text().mid(2));
    }
    QTableWidgetItem* header = MSFlexGrid2->horizontalHeaderItem(col);
    const QString caption = col == sortedColumn_ ? header->text().mid(2) : header->text();
    header->setText((sortedAscending_ ? QStringLiteral("> ") : QStringLiteral("< ")) + caption);
    sortedColumn_ = col;
    MSFlexGrid2->sortItems(col, sortedAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void DRelance::doMouseWheel(qint32 wParam)
{
    ScrollGridRows(*MSFlexGrid2, wParam, 3);
}

void DRelance::OnLoad()
{
    HookWheel(*this, nullptr);
}

void DRelance::Unloaded()
{
    UnhookWheel(*this);
}

// One letter merged and appended: the row's level then rises (shown "4" above 3).
bool DRelance::letterOf(int row)
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    const qint32 num = cell(row, 0).toInt();
    const QString work = drelanceWorkLetter();
    if (kind_ == ReminderKind::Farm)
        return services.farmReminder(num, work);
    const int level = cell(row, drelanceLevel).toInt();
    if (!services.rentReminder(num, work, 20 + level, true))
        return false;
    lettersMade_ = true;
    MSFlexGrid2->item(row, drelanceLevel)->setText(QString::number(std::min(level + 1, 4)));
    return true;
}

void DRelance::LetterOfRow(int row)
{
    if (row < 0 || row >= MSFlexGrid2->rowCount() || !lettersAvailable())
        return;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    const bool made = letterOf(row);
    if (made)
        AppendRtfLetter(doc, drelanceWorkLetter(), ++doc.letters);
    else
        ShowReminderLetterFault(drelanceTitle);
    CloseRtfDoc(doc);
    if (made)
        ShowRtfDocument(doc.path);
}

void DRelance::LettersOfSelection()
{
    if (!lettersAvailable())
        return;
    bShowAfterHide = true;
    Hide();
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(drelanceTitle);
        progress->SetText(QStringLiteral(" - Préparation des lettres"));
    }
    bool stopped = false;
    for (int row = 0; row < MSFlexGrid2->rowCount(); ++row) {
        if (progress) {
            DoEventsGuarded();
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
        }
        if (cell(row, drelanceSelected) != QLatin1String("Oui"))
            continue;
        if (letterOf(row))
            AppendRtfLetter(doc, drelanceWorkLetter(), ++doc.letters);
        else if (ShowReminderLetterFault(drelanceTitle))
            break; // the letters already appended are kept
    }
    CloseRtfDoc(doc);
    if (progress)
        progress->Unload();
    if (!stopped && doc.letters > 0) {
        showOutput_ = true;
        outputPath_ = doc.path;
    }
}

void DRelance::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (showOutput_) {
        showOutput_ = false;
        ShowRtfDocument(outputPath_);
    }
}

void DRelance::Imprime()
{
    bShowAfterHide = true;
    Hide();
    PrintUnpaidList(Rows(), kind_, windowTitle());
}

void DRelance::ExportXls()
{
    ExportUnpaidList(Rows());
}

void DRelance::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        Command1[5].setText(QStringLiteral("Export XLS"));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Unload();
        return;
    }
    Window::keyPressEvent(event);
}

void DRelance::keyReleaseEvent(QKeyEvent* event)
{
    Command1[5].setText(drelancePrint);
    Window::keyReleaseEvent(event);
}

void DRelance::QueryUnload(bool& cancel, platform::ui::UnloadMode /*mode*/)
{
    if (!lettersMade_)
        return;
    const int answer = platform::ui::MsgBox(
        QStringLiteral("Voulez-vous mettre à jour dans les fiches le 'niveau de relance' et les frais de relance éventuels ?\r\n"
                       "(Les relances sélectionnées sont-elles effectivement envoyées ?)"),
        platform::ui::vbYesNoCancel + platform::ui::vbQuestion + platform::ui::vbDefaultButton3, QStringLiteral("Relance"));
    if (answer == platform::ui::vbCancel) {
        cancel = true;
        return;
    }
    if (answer != platform::ui::vbYes)
        return;
    const double net = platform::Val(ReadPref(Pref(226)).replace(u',', u'.'));
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    const double fee = net > 0 && services.feeIncludingTaxes ? services.feeIncludingTaxes() : 0;
    WriteReminderLevels(MainDb(), Rows(), fee, ReadPref(Pref(227)), ValueDate(GetWorkDate()));
    lettersMade_ = false;
}

} // namespace kvb
