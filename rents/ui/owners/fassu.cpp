/*
 * Lists the leases of the insurance run and posts them on request. init and the activation handler
 * both replace rows_, then call fill to redraw the grid from it; posting hands the same rows_ on,
 * with the technical flag kept from init. Grid row n stands for rows_[n], so any change to rows_
 * needs a fill after it, or a double-click would open the wrong lease.
 */
#include "rents/ui/owners/fassu.h"

#include "core/ui/forms/controls/mousewheel.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/users/accessrights.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "rents/ui/lease/fbail.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString fassuCaption = QStringLiteral("Calcul des assurances");

} // namespace

FAssu::FAssu() : Window(QStringLiteral("FAssu")), TDBGrid1(new QTableWidget(this))
{
    SetCaption(fassuCaption);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    const QStringList headings = {QStringLiteral("No"),   QStringLiteral("Propriétaire"), QStringLiteral("Base 1"),
                                  QStringLiteral("Taux"), QStringLiteral("Base 2"),       QStringLiteral("Taux"),
                                  QStringLiteral("PASS-GRL"), QStringLiteral("Taux")};
    // Widths in twips, one for each heading in the same order; the loop below is bounded by the
    // headings, so the two lists must keep the same length.
    const int widths[] = {600, 3550, 1000, 500, 1000, 500, 1000, 500};
    TDBGrid1->setColumnCount(int(headings.size()));
    TDBGrid1->setHorizontalHeaderLabels(headings);
    for (int col = 0; col < headings.size(); ++col)
        platform::ui::SetColumnWidthToFit(*TDBGrid1, col, platform::ui::TwipsToPixelsX(widths[col]));
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->verticalHeader()->hide();
    // A row's lease opens in the lease window.
    connect(TDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < rows_.size())
            OpenFicheBail(rows_.at(row).lease);
    });

    auto* post = new QPushButton(QStringLiteral("Comptabiliser..."), this);
    post->setObjectName(QStringLiteral("Command1_0"));
    Command1.Add(0, post);
    connect(post, &QPushButton::clicked, this, [this] { Command1_Click(0); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(post);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TDBGrid1);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(10000), platform::ui::TwipsToPixelsY(6000));
}

void FAssu::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, TDBGrid1);
    CentreFormBelowMenus(*this);
}

void FAssu::Unloaded()
{
    // The wheel hook set in OnLoad is taken off before the base class finishes unloading.
    UnhookWheel(*this);
    Window::Unloaded();
}

int FAssu::init(bool silent, bool technical)
{
    // Kept for Command1_Click, so that the posting runs in the same mode as the listing.
    technical_ = technical;
    const int count = InsuranceRunInit(silent, technical, &rows_);
    fill();
    if (count > 0)
        TDBGrid1->selectRow(0);
    SetCaption(fassuCaption);
    return count;
}

void FAssu::fill()
{
    TDBGrid1->setUpdatesEnabled(false);
    TDBGrid1->setRowCount(int(rows_.size()));
    // setItem hands the new item to the table, which deletes the one it replaces, so repeated
    // fills do not pile up items.
    const auto cell = [this](int row, int col, const QString& text, bool right) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(right ? Qt::AlignRight | Qt::AlignVCenter : (col == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter));
        TDBGrid1->setItem(row, col, item);
    };
    for (int row = 0; row < rows_.size(); ++row) {
        const InsuranceRunRow& r = rows_.at(row);
        cell(row, 0, r.noBail, false);
        cell(row, 1, r.ownerText, false);
        // Each cover takes a base and rate pair of columns from column 2 on: kind 0 fills 2 and 3,
        // kind 1 fills 4 and 5, kind 2 fills 6 and 7.
        for (int kind = 0; kind < 3; ++kind) {
            // A zero rate means the cover does not apply, and blanks the base as well, even when
            // the base holds an amount.
            const bool covered = r.rates[kind] != 0;
            cell(row, 2 + 2 * kind, covered ? FormatNum(r.bases[kind], AmountFormat()) : QString(), true);
            cell(row, 3 + 2 * kind, covered ? FormatNum(r.rates[kind], QStringLiteral("##0.00")) : QString(), true);
        }
    }
    TDBGrid1->setUpdatesEnabled(true);
}

// Qt sends ActivationChange on losing activation too, hence the isActiveWindow test; the IsLoaded
// test leaves the rows to init until the window is loaded.
void FAssu::changeEvent(QEvent* event)
{
    // Activating the window reads the month's rows again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && IsLoaded()) {
        rows_ = InsuranceRunRows();
        fill();
    }
    Window::changeEvent(event);
}

void FAssu::Command1_Click(int index)
{
    if (index != 0 || !VerifDroitAcces(accessfn::SaisieEcritures))
        return;
    const QString question = QStringLiteral("Voulez-vous vraiment comptabiliser les écritures d'assurance en date du ")
                             + ReadPref(Pref::DateComptable) + QStringLiteral(" ?");
    // "No" is the default button, so pressing Enter by reflex posts nothing.
    if (platform::ui::MsgBox(question, platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                             QStringLiteral("Comptabiliser"))
        != platform::ui::vbYes)
        return;
    // There may be no progress window installed: each use of the pointer tests it, and the posting
    // runs the same without one.
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->Show(Caption());
    try {
        PostInsuranceRun(rows_, technical_, [progress](const QString& text) {
            if (progress != nullptr)
                progress->SetText(text);
        });
    } catch (...) {
        // The progress window must go before the error travels on, or it would stay on screen. The
        // rethrow also skips the final Unload, so this window remains open with its rows.
        if (progress != nullptr)
            progress->Unload();
        throw;
    }
    if (progress != nullptr)
        progress->Unload();
    Unload();
}

} // namespace kvb
