// "Imprimer" of the history window in consultation: the account's statement through the installed
// statement print, the chosen lines only when more than one is selected; a client account asks
// its layout first.
#include "accounts/ui/prints/statementlayout.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "entry/ui/history/dmatch.h"
#include "print/job/hooks/cptstatementhook.h"

#include <QItemSelectionModel>
#include <QScopeGuard>

namespace kvb {

namespace {

// Tells by the first digits of the code whether the layout is asked: 4110 and 4011 ask, 4012 does
// not. An empty code, as when the account is not found, does not either.
bool dmatchprintAsksLayout(const QString& code)
{
    return code.startsWith(QLatin1String("41")) || code.startsWith(QLatin1String("4011"))
           || code.startsWith(QLatin1String("46"));
}

} // namespace

void DMatch::Command1_Click()
{
    if (!InstalledCptStatementPrinter())
        return;
    QString selection;
    const QModelIndexList rows = SSDBGrid2->selectionModel()->selectedRows();
    // Entry numbers 12 and 15 give "/12/15/", each number enclosed by slashes. With one row or
    // none selected the text stays empty.
    if (rows.size() > 1) {
        selection = QStringLiteral("/");
        for (const QModelIndex& row : rows)
            selection += QString::number(model_.View().lines[std::size_t(row.row())].num) + u'/';
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE,NCPT FROM CPT WHERE NUM=?"), 0, {num_});
    const QString code = rs.Eof() ? QString() : GetCptCode(rs);
    rs.Close();
    bool statementMode = false;
    if (dmatchprintAsksLayout(code)) {
        const StatementLayout layout = AskStatementLayout();
        // Cancelling leaves before the button is disabled, so there is nothing to restore.
        if (layout == StatementLayout::Cancelled)
            return;
        statementMode = layout == StatementLayout::Statement;
    }
    Command1->setEnabled(false);
    // Enables the button again however the function is left, even by an exception.
    const auto enable = qScopeGuard([this] { Command1->setEnabled(true); });
    // isHidden looks at the control's own state. A box not offered for this account counts as
    // unticked even if KVB.INI had it ticked, and the grouping is then 0.
    const bool withArchive = !CheckArchive->isHidden() && CheckArchive->isChecked();
    const double grouping = ComboGroup->isHidden() ? 0 : ComboGroup->currentIndex();
    InstalledCptStatementPrinter()(num_, -1, selection, false, QString(), QString(), withArchive, statementMode, grouping,
                                   false);
}

} // namespace kvb
