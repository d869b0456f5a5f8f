#include "accounts/ui/labels/flibauto.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/labels/libautoprint.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/mainwindowstate.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace kvb {

namespace {

enum FLibAutoButton { flibautoNouveau = 0, flibautoSuivant = 2, flibautoPrecedent = 3, flibautoEnregistrer = 4,
                      flibautoSupprimer = 5, flibautoImprimer = 6 };

const QString flibautoCaption = QStringLiteral("Libellés automatiques");
const QString flibautoSaveTitle = QStringLiteral("Enregistrement impossible");

} // namespace

FLibAuto::FLibAuto()
    : Window(QStringLiteral("FLibAuto"))
    , Data1(2)
    , SSDBGrid1(nullptr)
    , Frame1(new QFrame(this))
{
    SetCaption(flibautoCaption);
    Data1.SetColumnCaption(0, QStringLiteral("Code"));
    Data1.SetColumnWidth(0, 600);
    Data1.SetColumnLocked(0, true);
    Data1.SetColumnCaption(1, QStringLiteral("Libellé automatique"));
    Data1.SetColumnLocked(1, true);
    SSDBGrid1 = new platform::ui::GridView(Data1, this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setWordWrap(false);
    SSDBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* frameLayout = new QGridLayout(Frame1);
    const char* const captions[] = {"Code", "Libellé"};
    for (int i = 0; i < 2; ++i) {
        Label1[std::size_t(i)] = new QLabel(QString::fromUtf8(captions[i]), Frame1);
        Text1[std::size_t(i)].setParent(Frame1);
        frameLayout->addWidget(Label1[std::size_t(i)], i, 0);
        frameLayout->addWidget(&Text1[std::size_t(i)], i, 1);
        connect(&Text1[std::size_t(i)], &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                Modif = QStringLiteral("*");
        });
    }
    Text1[0].setMaxLength(10);
    Text1[1].setMaxLength(120);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> captionsOfButtons[] = {{flibautoNouveau, "Nouveau"},      {flibautoSuivant, "Suivant"},
                                                             {flibautoPrecedent, "Précédent"},  {flibautoEnregistrer, "Enregistrer"},
                                                             {flibautoSupprimer, "Supprimer"}, {flibautoImprimer, "Imprimer"}};
    for (const auto& [index, caption] : captionsOfButtons) {
        QPushButton* button = new QPushButton(QString::fromUtf8(caption), this);
        SSCommand1[std::size_t(index)] = button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { SSCommand1_Click(index); });
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(SSDBGrid1, 0, 0);
    layout->addWidget(Frame1, 1, 0);
    layout->addLayout(buttons, 2, 0);
    resize(platform::ui::TwipsToPixelsX(7800), platform::ui::TwipsToPixelsY(5400));

    connect(SSDBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { SSDBGrid1_Click(index.row()); });
    connect(SSDBGrid1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { SSDBGrid1_DblClick(index.row()); });
}

void FLibAuto::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
    // The window sees the keys before its controls (Escape).
    qApp->installEventFilter(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    New.clear();
    Modif.clear();
    FLibAutoInit();
}

void FLibAuto::Unloaded()
{
    qApp->removeEventFilter(this);
    UnhookWheel(*this);
}

void FLibAuto::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (!FLibAutoVerifSave()) {
        cancel = true;
        return;
    }
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        // The close box only hides: the caller reads that nothing was picked.
        filling_ = true;
        Text1[1].clear();
        filling_ = false;
        Modif.clear();
        cancel = true;
        Hide();
    }
}

void FLibAuto::FLibAutoInit()
{
    rows_ = LibAutoRows();
    Data1.Clear();
    for (const LibAutoRow& row : rows_)
        Data1.AddRow({row.code, row.lib});
    if (!rows_.empty())
        selectRow(0);
}

void FLibAuto::selectRow(int row)
{
    Data1.SetRow(row);
    SSDBGrid1->selectRow(row);
    FLibAutoGetFields(row);
}

void FLibAuto::selectNum(qint32 num)
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].num == num) {
            selectRow(int(row));
            return;
        }
    }
}

void FLibAuto::FLibAutoGetFields(int row)
{
    if (row < 0 || std::size_t(row) >= rows_.size())
        return;
    filling_ = true;
    Text1[0].setText(rows_[std::size_t(row)].code);
    Text1[1].setText(rows_[std::size_t(row)].lib);
    filling_ = false;
}

bool FLibAuto::FLibAutoVerifSave()
{
    bool answer = true;
    if (Modif == QLatin1String("*")) {
        switch (platform::ui::MsgBox(QStringLiteral("Voulez-vous enregistrer les modifications ?"),
                                     platform::ui::vbYesNoCancel + platform::ui::vbExclamation,
                                     QStringLiteral("Attention !"))) {
        case platform::ui::vbYes:
            enregistrer();
            Modif.clear();
            break;
        case platform::ui::vbNo:
            Modif.clear();
            break;
        default:
            answer = false;
        }
    }
    New.clear();
    return answer;
}

void FLibAuto::enregistrer()
{
    const QString code = Text1[0].text().trimmed();
    if (code.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Le code est obligatoire"), platform::ui::vbCritical, flibautoSaveTitle);
        return;
    }
    if (New == QLatin1String("*") && LibAutoCodeExists(code)) {
        platform::ui::MsgBox(QStringLiteral("Le code '") + code + QStringLiteral("' est déjà utilisé"),
                             platform::ui::vbCritical, flibautoSaveTitle);
        return;
    }
    FLibAutoSave();
}

void FLibAuto::FLibAutoSave()
{
    if (Modif != QLatin1String("*"))
        return;
    const platform::ui::Hourglass hourglass;
    const int row = Data1.Row();
    const qint32 current = New.isEmpty() && row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)].num : 0;
    const qint32 num = SaveLibAuto(current, Text1[0].text(), Text1[1].text());
    New.clear();
    Modif.clear();
    FLibAutoInit();
    selectNum(num);
}

void FLibAuto::SSCommand1_Click(int index)
{
    if (index == flibautoEnregistrer) {
        enregistrer();
        return;
    }
    if (!FLibAutoVerifSave())
        return;
    switch (index) {
    case flibautoNouveau:
        Frame1->setVisible(true);
        filling_ = true;
        Text1[0].clear();
        Text1[1].clear();
        filling_ = false;
        Text1[0].setFocus();
        New = QStringLiteral("*");
        break;
    case flibautoSuivant:
    case flibautoPrecedent:
        if (rows_.empty()) {
            Frame1->setVisible(false);
            break;
        }
        selectRow(qBound(0, Data1.Row() + (index == flibautoSuivant ? 1 : -1), int(rows_.size()) - 1));
        break;
    case flibautoSupprimer:
        if (Data1.Row() >= 0 && std::size_t(Data1.Row()) < rows_.size())
            DeleteLibAuto(rows_[std::size_t(Data1.Row())].num);
        FLibAutoInit();
        break;
    case flibautoImprimer:
        imprime();
        break;
    default:
        break;
    }
}

void FLibAuto::imprime()
{
    if (rows_.empty())
        return;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(Caption(), answer))
        return;
    PrintLibAutoList(rows_);
    if (!answer.preview) {
        // Sent to the printer, the list closes the window as its close box does: nothing picked.
        Hide();
        filling_ = true;
        Text1[1].clear();
        filling_ = false;
        Modif.clear();
    }
    DispatchPrintJob(answer);
}

void FLibAuto::SSDBGrid1_Click(int row)
{
    const qint32 num = row >= 0 && std::size_t(row) < rows_.size() ? rows_[std::size_t(row)].num : 0;
    FLibAutoVerifSave();
    selectNum(num);
    Text1[0].setFocus();
}

void FLibAuto::SSDBGrid1_DblClick(int row)
{
    if (row < 0 || std::size_t(row) >= rows_.size())
        return;
    selectRow(row);
    platform::ui::DoEvents();
    Hide();
}

bool FLibAuto::boxKey(int box, QKeyEvent& key)
{
    QLineEdit& other = Text1[std::size_t(1 - box)];
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(key.modifiers() & Qt::ShiftModifier))
            other.setFocus();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        other.setFocus();
        other.selectAll();
        return true;
    default:
        break;
    }
    const QString typed = key.text();
    if (typed.size() == 1 && typed.at(0).isLetter() && UpperCaseEntry() && typed != typed.toUpper()) {
        Text1[std::size_t(box)].insert(typed.toUpper());
        return true;
    }
    return false;
}

bool FLibAuto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && (watched == this || isAncestorOf(static_cast<QWidget*>(watched)))) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) {
            Unload();
            return true;
        }
        for (int box = 0; box < 2; ++box) {
            if (watched == &Text1[std::size_t(box)])
                return boxKey(box, key);
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit& box : Text1) {
            if (watched == &box)
                box.selectAll();
        }
    }
    return Window::eventFilter(watched, event);
}

void InstallLibAutoWindow()
{
    InstallLibAutoPicker([] {
        auto window = std::make_unique<FLibAuto>();
        const bool mainEnabled = platform::ui::MainWindowEnabled();
        platform::ui::SetMainWindowEnabled(false);
        window->Show(platform::ui::ShowMode::Modal);
        platform::ui::SetMainWindowEnabled(mainEnabled);
        const QString picked = window->IsLoaded() ? window->Text1[1].text() : QString();
        window->Unload();
        return picked;
    });
}

} // namespace kvb
