#include "fees/ui/lists/ffactu.h"

#include "core/amounts/exercicedate.h"
#include "core/ui/forms/keyboard/boxleavekey.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "fees/ui/lists/invoicebookgridmodel.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"

#include <QGroupBox>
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

// The box's date, when it holds one of the accounting year.
std::optional<QDate> ffactuDate(const QLineEdit& box)
{
    QString text = box.text();
    if (text.trimmed().isEmpty() || !IsDateInExercice(text))
        return std::nullopt;
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

// Below its place, the window reaches down to 1005 twips above the main window's bottom.
void ffactuFitHeight(FFactu& window)
{
    const QWidget* main = platform::ui::MainWindow();
    if (main == nullptr)
        return;
    QWidget& frame = window.IsMdiChild() ? *window.parentWidget() : window;
    const int top = platform::ui::PixelsToTwipsY(frame.geometry().y());
    const int height = platform::ui::PixelsToTwipsY(main->frameGeometry().height()) - top - 1005;
    if (height > 0)
        frame.resize(frame.width(), platform::ui::TwipsToPixelsY(height));
}

} // namespace

FFactu::FFactu()
    : Window(QStringLiteral("FFactu"))
    , Label2(new QLabel(QStringLiteral("au"), this))
    , SSDBGrid1(new QTableView(this))
    , SSDBGrid1Caption(new QLabel(this))
    , model_(new InvoiceBookGridModel(this))
{
    auto* frame = new QGroupBox(QStringLiteral("Limite sur date facture"), this);
    auto* limits = new QHBoxLayout(frame);
    const char* const options[] = {"Pas de limite", "Limité du "};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(options[i]), frame);
        Option1.Add(i, option);
        limits->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        if (i == 1) {
            for (int box = 0; box < 2; ++box) {
                auto* field = new QLineEdit(frame);
                field->setEnabled(false);
                field->installEventFilter(this);
                Text1.Add(box, field);
                limits->addWidget(field);
                if (box == 0)
                    limits->addWidget(Label2);
            }
        }
    }
    Option1[0].setChecked(true);
    auto* print = new QPushButton(QStringLiteral("Imprimer les duplicatas"), this);
    SSCommand1.Add(0, print);
    connect(print, &QPushButton::clicked, this, [this] { SSCommand1_Click(0); });

    SSDBGrid1->setModel(model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    SSDBGrid1->setColumnHidden(2, true);
    const int widths[] = {60, 67, 0, 233, 300}; // 900, 1000, -, 3500, 4500 twips
    for (int column = 0; column < 5; ++column)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, widths[column]);
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this] { SSDBGrid1_DblClick(); });
    SSDBGrid1Caption->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 1);
    top->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSDBGrid1Caption);
    layout->addWidget(SSDBGrid1, 1);
    resize(720, 480);
}

void FFactu::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
    SetCaption(QStringLiteral("Facturier"));
    PlaceForm(*this);
    ffactuFitHeight(*this);
    BuildList();
}

void FFactu::Unloaded()
{
    UnhookWheel(*this);
}

const QList<InvoiceBookRow>& FFactu::Rows() const
{
    return model_->Rows();
}

InvoiceBookLimits FFactu::limits() const
{
    InvoiceBookLimits asked;
    if (Option1[1].isChecked()) {
        asked.from = ffactuDate(Text1[0]);
        asked.to = ffactuDate(Text1[1]);
    }
    return asked;
}

void FFactu::BuildList()
{
    const platform::ui::Hourglass busy;
    SSDBGrid1->setUpdatesEnabled(false);
    model_->setRows(LoadInvoiceBook(limits()));
    SSDBGrid1Caption->setText(InvoiceBookCaption(model_->Rows().size()));
    if (!model_->Rows().isEmpty())
        SSDBGrid1->selectRow(0);
    SSDBGrid1->setEnabled(true);
    SSDBGrid1->setUpdatesEnabled(true);
}

void FFactu::Option1_Click(int index)
{
    Option1[index].setFocusPolicy(Qt::ClickFocus);
    const bool limited = index == 1;
    for (int box = 0; box < 2; ++box)
        Text1[box].setEnabled(limited);
    if (limited) {
        Text1[0].selectAll();
        Text1[0].setFocus();
    }
    BuildList();
}

void FFactu::dateBoxLeft(int index)
{
    QString text = Text1[index].text();
    if (text.trimmed().isEmpty() || !IsDateInExercice(text))
        return;
    Text1[index].setText(text);
    QLineEdit& other = Text1[1 - index];
    other.setFocus();
    BuildList();
    other.selectAll();
}

bool FFactu::eventFilter(QObject* watched, QEvent* event)
{
    for (int index = 0; index < 2; ++index) {
        if (watched != Text1.Find(index))
            continue;
        if (event->type() == QEvent::FocusOut) {
            EmptyUnlessDateInExercice(Text1[index]);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const BoxLeave leave = BoxLeaveOf(*static_cast<QKeyEvent*>(event));
        if (leave == BoxLeave::Stay)
            return false;
        dateBoxLeft(index);
        return true;
    }
    return Window::eventFilter(watched, event);
}

void FFactu::SSDBGrid1_DblClick()
{
    const QModelIndex current = SSDBGrid1->currentIndex();
    if (!current.isValid() || current.row() >= Rows().size())
        return;
    const InvoiceBookRow row = Rows().at(current.row());
    SSDBGrid1->setUpdatesEnabled(false);
    PrintInvoiceBookDuplicate(row);
    SSDBGrid1->setUpdatesEnabled(true);
    SSDBGrid1->viewport()->update();
}

void FFactu::SSCommand1_Click(int index)
{
    if (index != 0)
        return;
    SSDBGrid1->setUpdatesEnabled(false);
    PrintInvoiceBookDuplicates(Rows());
    if (!Rows().isEmpty())
        SSDBGrid1->selectRow(0);
    SSDBGrid1->setUpdatesEnabled(true);
    SSDBGrid1->setFocus();
}

FFactu& OpenFFactu(QMdiArea* area)
{
    FFactu* window = platform::ui::FindForm<FFactu>();
    if (window == nullptr) {
        window = new FFactu;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Among the other windows of the main window, placed once it is there.
        if (area != nullptr)
            area->addSubWindow(window)->resize(window->size());
        window->Load();
    }
    window->Show(platform::ui::ShowMode::Modeless);
    window->raise();
    return *window;
}

} // namespace kvb
