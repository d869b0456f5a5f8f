#include "declarations/ui/participations/participationswindow.h"

#include "accounts/ui/search/findtiers.h"
#include "core/records/year/yearflags.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/users/currentuser.h"
#include "declarations/participations/participationlistprint.h"
#include "declarations/ui/participations/dpartar.h"
#include "fees/saving/currentparticipation.h"
#include "fees/ui/lists/feenotefromlist.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr int fpartImprimer = 0;
constexpr int fpartCourrier = 1;
constexpr int fpartAcceptation = 2;
constexpr int fpartGenerer = 3;
constexpr int fpartRegle = 4;
constexpr int fpartTaxe = 5;
constexpr int fpartCompte = 6;
constexpr int fpartListe = 7;
constexpr int fpartNouveau = 8;
constexpr int fpartModifier = 9;

// The index of "Supprimer": the last button.
int fpartSupprimer(ParticipationKind kind)
{
    return ParticipationButtonCount(kind) - 1;
}

QStringList fpartButtons(ParticipationKind kind)
{
    if (kind == ParticipationKind::ToReceive)
        return {QStringLiteral("Imprimer ACCNOT2"), QStringLiteral("Courrier..."), QStringLiteral("Acceptation..."),
                QStringLiteral("Générer le reçu..."), QStringLiteral("ACCNOT2 déjà reçu..."), QStringLiteral("Taxe..."),
                QStringLiteral("Compte..."), QStringLiteral("Imprimer la liste..."), QStringLiteral("Nouveau"),
                QStringLiteral("Modifier"), QStringLiteral("Supprimer")};
    return {QStringLiteral("Imprimer NOT2"), QStringLiteral("Courrier..."), QStringLiteral("Acceptation..."),
            QStringLiteral("Générer le règlement..."), QStringLiteral("NOT2 déjà réglé..."), QStringLiteral("Taxe..."),
            QStringLiteral("Compte..."), QStringLiteral("Imprimer la liste..."), QStringLiteral("Supprimer")};
}

// The widening on a wide screen, in twips: 4000 beyond 1024 pixels, 3000 beyond 800, else none.
int fpartExtra(int mainWidth, int screenWidth)
{
    if (mainWidth > 984 && screenWidth > 1024)
        return 4000;
    if (mainWidth > 760 && screenWidth > 800)
        return 3000;
    return 0;
}

FPartWindow* fpartOpen(QMdiArea* area, FPartWindow* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area != nullptr) {
        const QScreen* screen = area->screen();
        const int extra = fpartExtra(area->window()->width(), screen != nullptr ? screen->availableGeometry().width() : 0);
        window->Widen(extra);
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->resize(platform::ui::TwipsToPixelsX(11225 + extra), std::max(sub->sizeHint().height(), area->height()));
        sub->move(0, 0);
    }
    window->Load();
    if (!window->InitPart()) {
        window->Unload();
        return nullptr;
    }
    window->Show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

FPartWindow::FPartWindow(const QString& name, ParticipationKind kind, QWidget* parent)
    : platform::ui::Window(name, parent), kind_(kind)
{
    const bool receive = kind == ParticipationKind::ToReceive;
    setWindowTitle(receive ? QStringLiteral("Participations à recevoir") : QStringLiteral("Participations dues"));
    // Everything lies in one frame; the due window's frame reads "Participations à payer".
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(receive ? QString() : QStringLiteral("Participations à payer"), this);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    auto* strip = new QHBoxLayout;
    ComboSel = new QComboBox(this);
    ComboSel->addItems(ParticipationSelections(kind));
    ComboTri = new QComboBox(this);
    ComboTri->addItems(ParticipationSorts(kind));
    Text1 = new QLineEdit(this);
    strip->addWidget(new QLabel(QStringLiteral("Sélection"), this));
    strip->addWidget(ComboSel);
    strip->addWidget(new QLabel(QStringLiteral("Tri"), this));
    strip->addWidget(ComboTri);
    strip->addWidget(new QLabel(QStringLiteral("Notaire"), this));
    strip->addWidget(Text1, 1);
    layout->addLayout(strip);
    GridCaption = new QLabel(this);
    layout->addWidget(GridCaption);
    SSDBGrid1 = new QTableWidget(this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    const QStringList headings = {QStringLiteral("Numéro"), QStringLiteral("Date"), QStringLiteral("*"), QStringLiteral("Compte"),
                                  QStringLiteral("Réf."), receive ? QStringLiteral("Affaire") : QStringLiteral("Objet"),
                                  QStringLiteral("Total"), QStringLiteral("Accept."), QStringLiteral("Prévu le"),
                                  receive ? QStringLiteral("Reçue") : QStringLiteral("Réglé le")};
    SSDBGrid1->setColumnCount(int(headings.size()));
    SSDBGrid1->setHorizontalHeaderLabels(headings);
    const int widths[] = {900, 800, 200, 0, 865, 0, 1030, 800, 800, 800};
    for (int c = 0; c < int(headings.size()); ++c)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, c, platform::ui::TwipsToPixelsX(widths[c]));
    Widen(0);
    layout->addWidget(SSDBGrid1, 1);
    auto* buttons = new QGridLayout;
    const QStringList captions = fpartButtons(kind);
    for (int i = 0; i < int(captions.size()); ++i) {
        auto* button = new QPushButton(captions.at(i), this);
        Command1.Add(i, button);
        buttons->addWidget(button, i / 6, i % 6);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layout->addLayout(buttons);
    resize(11225 / 15, 6660 / 15);

    connect(ComboSel, &QComboBox::currentIndexChanged, this, [this] {
        if (setUp_ && !filling_)
            SetData1();
    });
    connect(ComboTri, &QComboBox::currentIndexChanged, this, [this] {
        if (setUp_ && !filling_)
            SetData1();
    });
    connect(SSDBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (!filling_)
            MaintainCommand();
    });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DoubleClick(); });
    Text1->installEventFilter(this);
    // Enter, Tab or leaving the box validates the filter, leaving only while this window is active.
    connect(Text1, &QLineEdit::editingFinished, this, [this] {
        if (validating_ || (!Text1->hasFocus() && !isActiveWindow()))
            return;
        validating_ = true;
        QString message;
        const bool accepted = ValidControl(message);
        validating_ = false;
        if (!message.isEmpty())
            platform::ui::MsgBox(message, platform::ui::vbExclamation, QStringLiteral("Saisie incorrecte"));
        if (!accepted)
            Text1->setFocus();
    });
}

void FPartWindow::Widen(int extraTwips)
{
    const bool receive = kind_ == ParticipationKind::ToReceive;
    const int object = receive ? 3335 + extraTwips / 2 : extraTwips > 0 ? 2935 + extraTwips / 2 - 800 : 2935;
    platform::ui::SetColumnWidthToFit(*SSDBGrid1, 3, platform::ui::TwipsToPixelsX((receive ? 1380 : 2580) + extraTwips / 2));
    platform::ui::SetColumnWidthToFit(*SSDBGrid1, 5, platform::ui::TwipsToPixelsX(object));
}

void FPartWindow::OnLoad()
{
    ApplyFormLook(*this);
}

void FPartWindow::Unloaded()
{
    setUp_ = false;
}

void FPartWindow::changeEvent(QEvent* event)
{
    platform::ui::Window::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && setUp_)
        Activate();
}

bool FPartWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress && TypeCapitalIfPref(*Text1, *static_cast<QKeyEvent*>(event)))
        return true;
    return platform::ui::Window::eventFilter(watched, event);
}

bool FPartWindow::InitPart()
{
    if (setUp_)
        return true;
    notary_ = 0;
    filling_ = true;
    ComboSel->setCurrentIndex(0);
    ComboTri->setCurrentIndex(0);
    filling_ = false;
    if (kind_ == ParticipationKind::ToReceive)
        DeleteParticipationsWithoutAccount();
    setUp_ = true;
    SetData1();
    if (kind_ == ParticipationKind::Due && listing_.rows.isEmpty()) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a pas de participation due !"), platform::ui::vbInformation,
                             QStringLiteral("Gestion des participations dues..."));
        setUp_ = false;
        return false;
    }
    return true;
}

void FPartWindow::SetData1()
{
    listing_ = ListParticipations(kind_, ComboSel->currentIndex(), ComboTri->currentIndex(), notary_);
    fillGrid();
    GridCaption->setText(listing_.rows.isEmpty() ? listing_.label
                                                 : listing_.label + QStringLiteral(" - ") + QString::number(listing_.rows.size()));
    MaintainCommand();
}

void FPartWindow::fillGrid()
{
    filling_ = true;
    SSDBGrid1->clearContents();
    SSDBGrid1->setRowCount(int(listing_.rows.size()));
    for (int r = 0; r < int(listing_.rows.size()); ++r) {
        const std::array<QString, 10> cells = ParticipationRowCells(listing_.rows.at(r));
        for (int c = 0; c < 10; ++c) {
            auto* item = new QTableWidgetItem(cells[std::size_t(c)]);
            item->setTextAlignment(c == 6 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                          : (c == 3 || c == 4 || c == 5) ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                         : int(Qt::AlignCenter));
            SSDBGrid1->setItem(r, c, item);
        }
    }
    if (!listing_.rows.isEmpty())
        SSDBGrid1->setCurrentCell(0, 0);
    filling_ = false;
}

const ParticipationRow* FPartWindow::CurrentRow() const
{
    const int row = SSDBGrid1->currentRow();
    if (row < 0 || row >= int(listing_.rows.size()))
        return nullptr;
    return &listing_.rows.at(row);
}

void FPartWindow::MaintainCommand()
{
    const std::array<bool, 11> enabled =
        ParticipationButtons(kind_, CurrentRow(), {.entryAllowed = EntryAllowed(), .profile = CurrentUser().PROFIL});
    for (int i = 0; i < ParticipationButtonCount(kind_); ++i)
        Command1[i].setEnabled(enabled[std::size_t(i)]);
}

void FPartWindow::selectNum(qint32 num)
{
    for (int r = 0; r < int(listing_.rows.size()); ++r)
        if (listing_.rows.at(r).num == num) {
            SSDBGrid1->setCurrentCell(r, 0);
            return;
        }
}

void FPartWindow::Activate()
{
    const ParticipationRow* row = CurrentRow();
    const qint32 num = row != nullptr ? row->num : 0;
    SetData1();
    selectNum(num);
    MaintainCommand();
}

void FPartWindow::DoubleClick()
{
    const ParticipationRow* row = CurrentRow();
    if (row == nullptr)
        return;
    // The list to receive opens only what its buttons allow; the due list opens its note whatever
    // the year, to any user but a profile 5.
    const bool allowed = kind_ == ParticipationKind::ToReceive
                             ? Command1[fpartTaxe].isEnabled() || Command1[fpartModifier].isEnabled()
                             : CurrentUser().PROFIL != 5;
    if (!allowed)
        return;
    if (row->numJtx == 0) {
        openRecord(row->num);
        return;
    }
    const qint32 num = row->num;
    const qint32 note = row->numJtx;
    if (!OpenFeeNoteFromList(note, FeeNoteTasks::NotOffered))
        return;
    if (kind_ == ParticipationKind::ToReceive)
        SetCurrentParticipation(num);
}

void FPartWindow::openRecord(qint32 num)
{
    auto* dialog = new DPartAR;
    dialog->Load();
    bool ready = false;
    {
        const platform::ui::Hourglass busy;
        ready = dialog->init(num);
    }
    if (!ready) {
        dialog->Unload();
        dialog->deleteLater();
        return;
    }
    // This window waits, disabled, until the dialog is no longer shown.
    setEnabled(false);
    const QPointer<DPartAR> guarded(dialog);
    connect(
        dialog, &DPartAR::hidden, this,
        [this, guarded] {
            if (guarded.isNull() || guarded->isVisible())
                return;
            disconnect(guarded.data(), nullptr, this, nullptr);
            const qint32 saved = guarded->numPartAR;
            if (guarded->IsLoaded())
                guarded->Unload();
            guarded->deleteLater();
            setEnabled(true);
            if (saved > 0) {
                SetData1();
                selectNum(saved);
                MaintainCommand();
            } else {
                Activate();
            }
        },
        Qt::QueuedConnection);
    dialog->Show();
}

bool FPartWindow::ValidControl(QString& message)
{
    const QString text = Text1->text().trimmed();
    const qint32 found = FindCptNotaire(text, 0);
    bool accepted = true;
    if (found <= 0) {
        if (!text.isEmpty()) {
            Text1->clear();
            message = QStringLiteral("Ce compte n'existe pas !");
            accepted = false;
        }
    } else {
        Text1->setText(ParticipationNotaryText(found));
    }
    const qint32 filter = std::max<qint32>(0, found);
    if (filter != notary_) {
        notary_ = filter;
        SetData1();
    }
    return accepted;
}

void FPartWindow::ImprListe()
{
    // The label as the last listing made it, the notary of the filter included.
    const QString title = listing_.label + QStringLiteral(" par ") + ComboTri->currentText();
    PrintParticipationList(kind_, title, Text1->text(), listing_.rows);
    if (!listing_.rows.isEmpty())
        SSDBGrid1->setCurrentCell(0, 0);
}

void FPartWindow::Command1_Click(int index)
{
    const bool receive = kind_ == ParticipationKind::ToReceive;
    if (index == fpartTaxe || (receive && index == fpartModifier)) {
        DoubleClick();
        return;
    }
    if (index == fpartListe) {
        ImprListe();
        return;
    }
    if (receive && index == fpartNouveau) {
        openRecord(0);
        return;
    }
    const ParticipationRow* current = CurrentRow();
    if (current == nullptr)
        return;
    // The row is copied: the list is read again under it.
    const ParticipationRow row = *current;
    if (index == fpartImprimer)
        printNote(row);
    else if (index == fpartCourrier)
        letter(row);
    else if (index == fpartAcceptation && !receive)
        acceptDue(row);
    else if (index == fpartAcceptation)
        acceptReceive(row);
    else if (index == fpartGenerer)
        generateEntry(row);
    else if (index == fpartRegle)
        settleDate(row);
    else if (index == fpartCompte)
        openAccount(row);
    else if (index == fpartSupprimer(kind_))
        deleteRow(row);
}

FPartAR::FPartAR(QWidget* parent) : FPartWindow(QStringLiteral("FPartAR"), ParticipationKind::ToReceive, parent) {}

FPartAP::FPartAP(QWidget* parent) : FPartWindow(QStringLiteral("FPartAP"), ParticipationKind::Due, parent) {}

FPartWindow* OpenFPartAR(QMdiArea* area)
{
    if (FPartAR* open = platform::ui::FindForm<FPartAR>()) {
        open->Show();
        open->raise();
        return open;
    }
    return fpartOpen(area, new FPartAR);
}

FPartWindow* OpenFPartAP(QMdiArea* area)
{
    if (FPartAP* open = platform::ui::FindForm<FPartAP>()) {
        open->Show();
        open->raise();
        return open;
    }
    return fpartOpen(area, new FPartAP);
}

} // namespace kvb
