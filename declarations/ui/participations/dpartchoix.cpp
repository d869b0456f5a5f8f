#include "declarations/ui/participations/dpartchoix.h"

#include "core/ui/forms/windows/formlook.h"
#include "entry/grid/participationchooser.h"
#include "platform/ui/controls/columnfit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

DPartChoix::DPartChoix(QWidget* parent) : platform::ui::Window(QStringLiteral("DPartChoix"), parent)
{
    auto* layout = new QVBoxLayout(this);
    SSDBGrid1 = new QTableWidget(this);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    const QStringList headings = {QStringLiteral("Numéro"), QStringLiteral("Date"), QStringLiteral("*"), QStringLiteral("Compte"),
                                  QStringLiteral("Réf."), QStringLiteral("Objet"), QStringLiteral("Total"), QStringLiteral("Accept."),
                                  QStringLiteral("Prévu le"), QStringLiteral("Réglé le")};
    SSDBGrid1->setColumnCount(int(headings.size()));
    SSDBGrid1->setHorizontalHeaderLabels(headings);
    const int widths[] = {60, 53, 12, 93, 58, 222, 69, 53, 53, 53}; // twips / 15
    for (int c = 0; c < int(headings.size()); ++c)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, c, widths[c]);
    SSDBGrid1->installEventFilter(this);
    layout->addWidget(SSDBGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    Command1.Add(1, ok);
    Command1.Add(0, cancel);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Annuler(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Ok(); });
    resize(780, 300);
}

void DPartChoix::OnLoad()
{
    ApplyFormLook(*this);
}

bool DPartChoix::init(qint32 account, const QString& kind)
{
    kind_ = kind;
    SSDBGrid1->setEnabled(false);
    list_ = ChoosableParticipations(account, kind);
    if (list_.rows.isEmpty())
        return false;
    SetCaption(list_.caption);
    SSDBGrid1->setRowCount(int(list_.rows.size()));
    for (int r = 0; r < int(list_.rows.size()); ++r) {
        const std::array<QString, 10> cells = ParticipationRowCells(list_.rows.at(r));
        for (int c = 0; c < 10; ++c) {
            auto* item = new QTableWidgetItem(cells[std::size_t(c)]);
            item->setTextAlignment(c == 6 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                          : (c >= 3 && c <= 5) ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            SSDBGrid1->setItem(r, c, item);
        }
    }
    SSDBGrid1->setCurrentCell(0, 0);
    SSDBGrid1->setEnabled(true);
    return true;
}

void DPartChoix::Ok()
{
    const int r = SSDBGrid1->currentRow();
    if (r < 0 || r >= int(list_.rows.size()))
        return;
    retVal = list_.rows.at(r).num;
    const ParticipationLineText line = ParticipationLine(kind_, list_, r);
    sMT = line.amount;
    sLib = line.label;
    Hide();
}

void DPartChoix::Annuler()
{
    retVal = 0;
    sMT.clear();
    sLib.clear();
    Hide();
}

void DPartChoix::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Closing the dialog while it is shown is a cancel.
    if (mode != platform::ui::UnloadMode::Code && isVisible()) {
        cancel = true;
        Annuler();
    }
}

bool DPartChoix::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSDBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SSDBGrid1->rowCount() > 0) {
            Ok();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Annuler();
            return true;
        }
    }
    return platform::ui::Window::eventFilter(watched, event);
}

ParticipationChoice ChooseParticipation(qint32 account, const QString& kind)
{
    DPartChoix dialog;
    dialog.Load();
    ParticipationChoice choice;
    if (dialog.init(account, kind)) {
        dialog.Show(platform::ui::ShowMode::Modal);
        choice = {dialog.retVal, dialog.sMT, dialog.sLib};
    }
    dialog.Unload();
    return choice;
}

} // namespace kvb
