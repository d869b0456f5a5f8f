// The account windows' tick box that mirrors, for the shown account, the tick of its row in the
// account list: a click ticks or unticks the row there, and the box follows the list whenever an
// account is shown.
#include "accounts/accountlist/accountlistflags.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/account/fcpt.h"

#include <QHBoxLayout>

namespace kvb {

void FCpt::buildCheckSel(QHBoxLayout* toolbar)
{
    CheckSel = new QCheckBox(this);
    CheckSel->setObjectName(QStringLiteral("CheckSel"));
    CheckSel->setEnabled(false);
    CheckSel->setVisible(false);
    toolbar->addWidget(CheckSel);
    connect(CheckSel, &QCheckBox::clicked, this, [this] { CheckSel_Click(); });
}

namespace {

qint32 checkselShownAccount(const platform::db::Recordset& cpt)
{
    if (cpt.isNothing() || cpt.Eof() || cpt.Bof())
        return 0;
    return qint32(RowNumber(cpt, "NUM"));
}

} // namespace

void FCpt::CheckSel_Click()
{
    const AccountListEntryPoints& list = AccountListWindow();
    const qint32 num = checkselShownAccount(cptRs);
    if (!ListeOuverte() || !CheckSel->isEnabled() || !list.Pointe || num == 0)
        return;
    list.Pointe(false, num);
}

void FCpt::FollowListTick()
{
    const AccountListEntryPoints& list = AccountListWindow();
    const qint32 num = checkselShownAccount(cptRs);
    if (!ListeOuverte() || !CheckSel->isEnabled() || !list.IsSelected || num == 0)
        return;
    CheckSel->setEnabled(false);
    CheckSel->setChecked(list.IsSelected(num));
    CheckSel->setEnabled(true);
}

} // namespace kvb
