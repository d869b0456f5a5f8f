#include "transfers/ui/requests/dvrtdemrefus.h"

#include "core/amounts/amounts.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/edilogarchive.h"
#include "core/files/operations/filetext.h"
#include "core/files/progress/progresswindow.h"
#include "core/files/folders/folderarchives.h"
#include "core/mail/openurl.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

constexpr int refusalMotifWidth = 2830;

} // namespace

DVrtDemRefus::DVrtDemRefus()
    : Window(QStringLiteral("DVrtDemRefus"))
    , SSDBGrid1(new QTableWidget(0, 3, this))
{
    auto* layout = new QVBoxLayout(this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    layout->addWidget(SSDBGrid1);
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Command1_Click(0); });
    auto* buttons = new QHBoxLayout;
    for (const auto& [index, caption] : {std::pair{0, "Afficher la demande..."}, {2, "Imprimer la liste"}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    layout->addLayout(buttons);
}

void DVrtDemRefus::OnLoad()
{
    ApplyFormLook(*this);
    SetCaption(QStringLiteral("Demandes de virement supprimées"));
    ArchiveEdiLog();
    resize(platform::ui::TwipsToPixelsX(11200), height());
    PontrelSSDBGrid1();
    rows_ = ReadRefusedRequests();
    SSDBGrid1->setRowCount(int(rows_.size()));
    for (int row = 0; row < int(rows_.size()); ++row) {
        const RefusedRequestRow& refusal = rows_.at(row);
        SSDBGrid1->setItem(row, 0, new QTableWidgetItem(refusal.fileName));
        auto* date = new QTableWidgetItem(refusal.date.isNull() ? QString() : refusal.date.toString(QStringLiteral("dd/MM/yyyy")));
        date->setTextAlignment(Qt::AlignCenter);
        SSDBGrid1->setItem(row, 1, date);
        SSDBGrid1->setItem(row, 2, new QTableWidgetItem(refusal.motif));
    }
    if (!rows_.isEmpty())
        SSDBGrid1->selectRow(0);
}

void DVrtDemRefus::PontrelSSDBGrid1()
{
    SSDBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nom du fichier"), QStringLiteral("Date"), QStringLiteral("Motif")});
    const int widths[] = {4000, 975, refusalMotifWidth + 2200};
    for (int column = 0; column < 3; ++column)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, platform::ui::TwipsToPixelsX(widths[column]));
}

void DVrtDemRefus::Command1_Click(int index)
{
    if (index == 0)
        showRequest();
    else if (index == 2)
        ImprListe();
}

void DVrtDemRefus::showRequest()
{
    const int row = SSDBGrid1->currentRow();
    if (row < 0 || row >= rows_.size())
        return;
    setFocus();
    const QString name = rows_.at(row).fileName;
    const QString logged = GetDataFolder() + QStringLiteral("EDI-LOG\\ERR\\") + name;
    const QString copy = EdiExchangeFolder() + name;
    ZipAndMoveFile(logged, copy);
    if (ExistsFile(copy)) {
        OpenUrl(0, copy);
        return;
    }
    platform::ui::MsgBox(logged + QStringLiteral(" est introuvable !"), platform::ui::vbCritical, Settings().ProgramTitle);
    setFocus();
}

void DVrtDemRefus::ImprListe()
{
    if (rows_.isEmpty())
        return;
    const QString title = Caption().toUpper();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    Hide();
    bool made = false;
    {
        const platform::ui::Hourglass busy;
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress != nullptr) {
            progress->ShowCancellable(title);
            progress->SetText(QStringLiteral("Préparation des données..."));
        }
        made = PrintRefusedRequests(title, rows_, [progress](double share) {
            if (progress == nullptr)
                return false;
            progress->SetText(QStringLiteral("Préparation des données... ") + FormatNum(share, QStringLiteral("##0.00 %")));
            DoEventsGuarded();
            return progress->StopRequested();
        });
        if (progress != nullptr)
            progress->Unload();
    }
    if (made)
        DispatchPrintJob(answer);
    SSDBGrid1->selectRow(0);
    Show();
}

void OpenDVrtDemRefus()
{
    DVrtDemRefus& window = platform::ui::DefaultForm<DVrtDemRefus>();
    window.Show();
    window.raise();
}

} // namespace kvb
