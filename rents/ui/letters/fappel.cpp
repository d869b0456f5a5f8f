/*
 * Fills a grid with the leases whose rent call still waits for a letter, and lets the user add or
 * remove a lease by writing to the database rather than to the grid. init settles the mode, the
 * date bounds and the sort, then reload runs the query and rebuilds the rows; Ajouter, Enlever and
 * SortBy change a field or the order and go back through reload. The letter methods also read the
 * mode and bounds, so init has to run before the window is used. BAIL.DTLETTRE links these steps:
 * a lease is listed only while it is null, and a date takes it out.
 */
#include "rents/ui/letters/fappel.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"
#include "rents/engine/callpayments.h"
#include "rents/records/buildings.h"
#include "rents/settings/rentsettings.h"
#include "rents/ui/common/rentlaunchers.h"
#include "rents/ui/lease/fbail.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <cmath>

namespace kvb {

namespace {

// Index of the "Total" column, which init hides for receipts and reload aligns to the right.
constexpr int fappelTotal = 5;
// The list's sort kept among the list preferences: "0" by number, "1" by tenant.
constexpr int fappelSortPref = 217;

// The position of a caption is its index in Command1, and both the click handlers and
// maintainButtons rely on it.
const char* const fappelButtons[] = {"Générer toutes les lettres...", "Générer la lettre pour le locataire sélectionné...", "Ajouter",
                                     "Enlever"};

QDate fappelWorkDate()
{
    return ValueDate(GetWorkDate());
}

// A lease with something due and no letter yet gets one when its tenant always does, when an
// exceptional notice was asked for, or when what it owes beyond the tenant's balance is positive
// and not the plain amount of a period.
bool fappelNeedsLetter(const platform::db::Recordset& rs, const DueBeyondBalance& due)
{
    // Either flag is enough by itself, so such a lease is listed even when the tenant's balance
    // covers the call.
    if (RowNumber(rs, "LOC_APPEL") == 1 || RowNumber(rs, "AVISEXCEP") == 1)
        return true;
    // Half a cent of tolerance absorbs floating-point noise. With TOTNORMAL at 650.00, owing
    // 650.00 gives no letter, owing 700.00 gives one, and owing -20.00 gives none.
    const double owed = due.Of(qint32(RowNumber(rs, "NUMLOC")), RowNumber(rs, "TOTECH"), RowNumber(rs, "CREDIT"), RowNumber(rs, "DEBIT"));
    return owed > 0 && std::fabs(owed - RowNumber(rs, "TOTNORMAL")) >= 0.005;
}

} // namespace

FAppel::FAppel() : Window(QStringLiteral("FAppel")), SSDBGrid1(new QTableWidget(this))
{
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setColumnCount(7);
    SSDBGrid1->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Locataire"), QStringLiteral("Echéance"),
                                          QStringLiteral("Appel"), QString(), QStringLiteral("Total"), QString()});
    // Widths in twips; 0 marks a hidden column. Column 4 holds the Oui/Non of LOC_APPEL and column
    // 6 the tenant's number.
    const int widths[] = {600, 5050, 1000, 1000, 0, 1000, 0};
    for (int col = 0; col < 7; ++col) {
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, platform::ui::TwipsToPixelsX(widths[col]));
        SSDBGrid1->setColumnHidden(col, widths[col] == 0);
    }
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    connect(SSDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { SortBy(col); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { OpenFicheBail(RowLease(row)); });
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(fappelButtons[i]), this);
        Command1.Add(i, button);
        buttons->addWidget(button);
    }
    connect(&Command1[0], &QPushButton::clicked, this, [this] { LettresTous(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { LettreSelection(); });
    connect(&Command1[2], &QPushButton::clicked, this, [this] { Ajouter(); });
    connect(&Command1[3], &QPushButton::clicked, this, [this] { Enlever(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSDBGrid1, 1);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(10000), platform::ui::TwipsToPixelsY(6000));
}

void FAppel::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, SSDBGrid1);
    CentreFormBelowMenus(*this);
}

void FAppel::init(bool receipts)
{
    receipts_ = receipts;
    lettered_.clear();
    order_ = QStringLiteral("CPT.LIB");
    // With a work date of 01/03 and leadDays at 10, the limit is 11/03: due notices are listed for
    // calls dated up to that day.
    const QDate limit = fappelWorkDate().addDays(RentParams().leadDays);
    from_ = limit;
    to_ = limit;
    if (receipts) {
        QuestionDialog& dialog = LoadDQuestDiv();
        dialog.init(5, false);
        dialog.SetCaption(QStringLiteral("Limite chronologique"));
        dialog.SetText(QStringLiteral("Text1(10)"), limit.toString(QStringLiteral("dd/MM/yyyy")));
        dialog.ShowModal();
        // Any other answer leaves both bounds at the limit, so the receipts are then those of
        // calls dated exactly that day. The texts have to be read before the dialog is unloaded.
        if (dialog.retVal == 1) {
            const QDate from = ValueDate(dialog.Text(QStringLiteral("Text1(12)")));
            const QDate to = ValueDate(dialog.Text(QStringLiteral("Text1(10)")));
            // Each bound falls back by itself: a blank or unreadable start date does not discard a
            // valid end date.
            from_ = from.isValid() ? from : limit;
            to_ = to.isValid() ? to : limit;
        }
        UnloadDQuestDiv();
    }
    SSDBGrid1->setColumnHidden(fappelTotal, receipts);
    reload(0);
}

// Rereads the whole list from the database. select is the lease NUM to land on; 0, or a lease no
// longer listed, leads to the first row.
void FAppel::reload(qint32 select)
{
    QString sql = QStringLiteral("SELECT BAIL.NUM AS LEASENUM, NOBAIL, NUMLOC, DTAPPEL, TOTECH, TOTNORMAL, AVISEXCEP, CPT.CLASSE AS CLASSE, "
                                 "CPT.NCPT AS NCPT, CPT.LIB AS LIB, CPT.LOC_APPEL AS LOC_APPEL, CPT.CREDIT AS CREDIT, CPT.DEBIT AS DEBIT "
                                 "FROM BAIL, CPT WHERE BAIL.NUMLOC=CPT.NUM AND ");
    // The values must follow the order of the question marks. Only receipts have a lower bound;
    // due notices also take older calls still without a letter.
    QList<platform::Variant> parameters;
    if (receipts_) {
        sql += QStringLiteral("DTAPPEL>=? AND DTAPPEL<=?");
        parameters = {from_, to_};
    } else {
        sql += QStringLiteral("DTAPPEL<=?");
        parameters = {to_};
    }
    // A column name cannot be passed as a parameter, so order_ is joined to the text; it must stay
    // one of the fixed names set by init and SortBy.
    sql += QStringLiteral(" AND TOTECH>0 AND DTLETTRE IS NULL ORDER BY ") + order_;
    SSDBGrid1->setRowCount(0);
    const int leadDays = RentParams().leadDays;
    // Built once for the whole list and consulted for each lease that has neither flag set.
    const DueBeyondBalance due(MainDb());
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    int selected = 0;
    // row advances only for a lease that is kept, while MoveNext also runs after a skipped one, so
    // the grid has no gaps.
    for (int row = 0; !rs.Eof(); rs.MoveNext()) {
        if (!fappelNeedsLetter(rs, due))
            continue;
        // "Echéance" is the call's date and "Appel" the day leadDays before it: 11/03 with 10 days
        // shows 01/03. Without a valid date both cells stay blank.
        const QDate called = RowDate(rs, "DTAPPEL");
        const QString cells[] = {RowText(rs, "NOBAIL"),
                                 RentAccountText(RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB")),
                                 called.isValid() ? called.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                 called.isValid() ? called.addDays(-leadDays).toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                 RowNumber(rs, "LOC_APPEL") == 1 ? QStringLiteral("Oui") : QStringLiteral("Non"),
                                 FormatNum(RowNumber(rs, "TOTECH"), AmountFormat()),
                                 QString::number(qint64(RowNumber(rs, "NUMLOC")))};
        SSDBGrid1->insertRow(row);
        for (int col = 0; col < 7; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col == fappelTotal ? Qt::AlignRight | Qt::AlignVCenter
                                   : col == 1     ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignCenter);
            SSDBGrid1->setItem(row, col, item);
        }
        const qint32 lease = qint32(RowNumber(rs, "LEASENUM"));
        // The visible number is NOBAIL, while the updates and letters need BAIL.NUM, so the latter
        // travels with the first cell for RowLease to read.
        SSDBGrid1->item(row, 0)->setData(Qt::UserRole, lease);
        if (lease == select)
            selected = row;
        ++row;
    }
    rs.Close();
    const int count = SSDBGrid1->rowCount();
    const QString title = receipts_ ? QStringLiteral("Quittance de loyer") : QStringLiteral("Avis d'échéance");
    SetCaption(count == 0 ? title
                          : (receipts_ ? QStringLiteral("Quittances de loyer -") : QStringLiteral("Avis d'échéance -")) + u' '
                                + QString::number(count) + QStringLiteral(" locataire(s)"));
    if (count > 0) {
        // Enlever, SortBy and LettreSelection work from the current row, so it is set along with
        // the highlighted one.
        SSDBGrid1->setCurrentCell(selected, 0);
        SSDBGrid1->selectRow(selected);
    }
    maintainButtons();
}

void FAppel::maintainButtons()
{
    const bool rows = SSDBGrid1->rowCount() > 0;
    Command1[0].setEnabled(rows);
    Command1[1].setEnabled(rows);
    // Adding stays possible on an empty list, where the other three buttons have no row to work
    // on.
    Command1[2].setEnabled(true);
    Command1[3].setEnabled(SSDBGrid1->rowCount() > 0);
}

qint32 FAppel::RowLease(int row) const
{
    // A row that does not exist, -1 included, gives 0, which reload takes as no lease to find
    // again.
    const QTableWidgetItem* item = SSDBGrid1->item(row, 0);
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

void FAppel::Ajouter()
{
    const qint32 lease = FindBailDlg(QString(), false, 1);
    if (lease <= 0)
        return;
    // LOC_APPEL belongs to the tenant's account, so the lease is first traced to its tenant; if
    // the join finds none, nothing is written.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CPT.NUM AS TENANT FROM BAIL, CPT WHERE BAIL.NUMLOC=CPT.NUM AND BAIL.NUM=?"), platform::db::dbOpenSnapshot, {lease});
    const bool found = !rs.Eof();
    const qint32 tenant = found ? qint32(RowNumber(rs, "TENANT")) : 0;
    rs.Close();
    if (!found)
        return;
    // Both writes are needed: LOC_APPEL=1 passes fappelNeedsLetter and the null DTLETTRE passes
    // the query. The flag applies to the tenant, hence to other leases of the same tenant and to
    // later calls. The date bounds and TOTECH>0 still decide whether the lease shows.
    MainDb().Execute(QStringLiteral("UPDATE CPT SET LOC_APPEL=1 WHERE NUM=?"), {tenant});
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTLETTRE=NULL WHERE NUM=?"), {lease});
    reload(lease);
}

void FAppel::Enlever()
{
    const int row = SSDBGrid1->currentRow();
    if (row < 0)
        return;
    // The dialog may return another lease than the current row's, so its answer is checked against
    // the listed rows before the stamp is written.
    const qint32 lease = FindBailDlg(SSDBGrid1->item(row, 0)->text(), false, 1);
    bool listed = false;
    for (int r = 0; r < SSDBGrid1->rowCount(); ++r)
        listed = listed || RowLease(r) == lease;
    if (lease <= 0 || !listed)
        return;
    // The stamp alone hides the lease; LOC_APPEL is left as it was. reload then no longer finds
    // the lease and selects the first row.
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTLETTRE=? WHERE NUM=?"), {fappelWorkDate(), lease});
    reload(lease);
}

void FAppel::SortBy(int col)
{
    if (col != 0 && col != 1)
        return;
    order_ = col == 0 ? QStringLiteral("NOBAIL") : QStringLiteral("CPT.LIB");
    WritePref(Pref(fappelSortPref), col == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    // The lease is read from the current row before reload empties the grid, so the selection
    // follows it to its new place.
    reload(RowLease(SSDBGrid1->currentRow()));
}

} // namespace kvb
