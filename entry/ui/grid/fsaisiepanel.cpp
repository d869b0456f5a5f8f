// The panel's reminder list and tasks indicator of the entry window, and the reload of the
// current line's payee block once its account record was saved.
#include "entry/ui/grid/fsaisie.h"

#include "accounts/layout/classlayout.h"
#include "entry/ui/grid/entrypopupmenus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>

namespace kvb {

void FSaisie::buildPanelExtras(QGridLayout* panel)
{
    ComboRel = new QComboBox(this);
    ComboRel->setObjectName(QStringLiteral("ComboRel"));
    ComboRel->addItems(ReminderLevels());
    // The grid keeps the focus: choosing a level does not leave the cell being typed.
    ComboRel->setFocusPolicy(Qt::NoFocus);
    ComboRel->setVisible(false);
    connect(ComboRel, &QComboBox::activated, this, [this](int index) { model_.SetReminderLevel(qint16(index)); });
    panel->addWidget(ComboRel, 0, 1, Qt::AlignRight);

    ImageTaches = new QLabel(this);
    ImageTaches->setObjectName(QStringLiteral("ImageTaches"));
    ImageTaches->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    for (int index = 0; index < 2; ++index) {
        lTaches[index] = new QLabel(this);
        lTaches[index]->setObjectName(QStringLiteral("lTaches%1").arg(index));
    }
    lTaches[0]->setVisible(false);
    auto* tasks = new QHBoxLayout;
    tasks->setSpacing(4);
    tasks->addWidget(ImageTaches);
    tasks->addWidget(lTaches[1]);
    tasks->addWidget(lTaches[0]);
    tasks->addStretch();
    panel->addLayout(tasks, 3, 3);
    // The panel's labels open what they show: the journal, the account's history, its record, its
    // oppositions, its tasks.
    const auto lineAccount = [this] { return model_.Line(model_.CurrentLine()).numCpt; };
    const auto accountTarget = [lineAccount](entry::PopupTarget& target) {
        target.numCpt = lineAccount();
        return target.numCpt != 0;
    };
    entry::OpenConsultOnDoubleClick(*LSldJl, 1, [this](entry::PopupTarget& target) {
        target.numJl = model_.Line(model_.CurrentLine()).colJl.trimmed();
        return !target.numJl.isEmpty();
    });
    for (QLabel* balance : {LSldCpt, lblSoldeAV})
        entry::OpenConsultOnDoubleClick(*balance, 2, accountTarget);
    entry::OpenConsultOnDoubleClick(*lCpt, 3, accountTarget);
    entry::OpenConsultOnDoubleClick(*lOpp, 4, accountTarget);
    entry::OpenTasksOnDoubleClick(*ImageTaches, lineAccount);
    entry::OpenTasksOnDoubleClick(*lTaches[1], lineAccount);
}

void FSaisie::syncPanelExtras()
{
    const EntryPanel& panel = model_.Panel();
    ComboRel->setVisible(panel.reminderShown && !panel.account.isEmpty());
    const int level = model_.Line(model_.CurrentLine()).iRelance;
    if (level >= 0 && level < ComboRel->count())
        ComboRel->setCurrentIndex(level);

    lTaches[0]->setText(panel.tasks);
    const int open = panel.tasks.section(u'/', 0, 0).toInt();
    lTaches[1]->setText(open > 1 ? QStringLiteral("Tâches (") + QString(panel.tasks).remove(QStringLiteral("/0")) + u')'
                                 : QStringLiteral("Tâche (") + QString(panel.tasks).remove(QStringLiteral("/0")) + u')');
    lTaches[1]->setVisible(open > 0);
    ImageTaches->setVisible(open > 0);
}

void FSaisie::RefreshAdresse()
{
    model_.RefreshAdresse();
    Sync();
}

} // namespace kvb
