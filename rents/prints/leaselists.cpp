#include "rents/prints/leaselists.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/data/lotutilities.h"
#include "rents/engine/callamounts.h"
#include "rents/prints/rentprintrows.h"

#include <QHash>

namespace kvb {

namespace {

using platform::db::Recordset;

// The columns of a list: the lot type only on the plain rent lists, the last column on the due
// items, the deposits and the farm lists.
struct LeaseListLayout {
    bool rent = true;
    int list = 1;
    bool tenantFirst = true;
    bool lotType = false;
    QString lastHeading;
    bool lastColumn = false;
};

LeaseListLayout leaselistLayout(int kind, int list)
{
    LeaseListLayout layout;
    layout.rent = kind == 1;
    layout.list = list;
    layout.tenantFirst = layout.rent ? (list == 1 || list == 3 || list == 4) : list == 1;
    layout.lotType = layout.rent && (list == 1 || list == 2);
    layout.lastColumn = !layout.rent || list == 3 || list == 4;
    if (layout.rent && list == 3)
        layout.lastHeading = QStringLiteral("ECHEANCE");
    else if (layout.rent && list == 4)
        layout.lastHeading = QStringLiteral("DEPOT G.");
    return layout;
}

// An account as the lists show it: CLASSE-NCPT LIB, the number as stored, and its balance.
struct LeaseListParty {
    QString text;
    double balance = 0;
};

// The accounts of every lease of the table, read once.
QHash<qint32, LeaseListParty> leaselistParties(const QString& table)
{
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB, CREDIT, DEBIT FROM CPT WHERE NUM IN (SELECT NUMLOC FROM %1) OR "
                       "NUM IN (SELECT NUMPROP FROM %1)")
            .arg(table),
        platform::db::dbOpenSnapshot);
    QHash<qint32, LeaseListParty> parties;
    for (; !rs.Eof(); rs.MoveNext()) {
        parties.insert(qint32(RowNumber(rs, "NUM")),
                       {RowText(rs, "CLASSE") + u'-' + RowText(rs, "NCPT") + u' ' + RowText(rs, "LIB"),
                        ParseMt(FormatNum(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"), AmountFormat()))});
    }
    rs.Close();
    return parties;
}

// The type of each rent lease's first lot, read once.
QHash<qint32, QString> leaselistLotTypes()
{
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL_LOT.NUMBAIL AS LEASE, LOT.TYPE AS TYPE FROM BAIL_LOT INNER JOIN LOT ON LOT.NUM=BAIL_LOT.NUMLOT "
                       "ORDER BY BAIL_LOT.NUMBAIL"),
        platform::db::dbOpenSnapshot);
    QHash<qint32, QString> types;
    QHash<qint32, QString> labels;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lease = qint32(RowNumber(rs, "LEASE"));
        if (types.contains(lease))
            continue;
        const qint32 type = qint32(RowNumber(rs, "TYPE"));
        if (!labels.contains(type))
            labels.insert(type, GetLibTypeImm(type));
        types.insert(lease, labels.value(type));
    }
    rs.Close();
    return types;
}

class LeaseListPrinter {
public:
    LeaseListPrinter(const LeaseListQuery& query, const LeaseListLayout& layout, const LeaseListFilter& filter)
        : query_(query), layout_(layout), filter_(filter)
    {
        parties_ = leaselistParties(layout.rent ? QStringLiteral("BAIL") : QStringLiteral("BAILFERM"));
        if (layout.lotType)
            lotTypes_ = leaselistLotTypes();
        const qint32 dates = layout.lotType ? 607 : 514;
        entry_ = {dates, dates + 60};
        departure_ = {dates + 63, dates + 123};
        last_ = {640, 730};
    }

    // False when stopped.
    bool run(Recordset& rs)
    {
        int count = 0;
        for (; !rs.Eof(); rs.MoveNext())
            count += filter_.Shown(rs) ? 1 : 0;
        if (count > 0)
            rs.MoveFirst();
        ProgressWindow* progress = ShowRentPrintProgress(query_.title);
        int done = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!filter_.Shown(rs))
                continue;
            if (!RentPrintProgressGoesOn(progress, done, count))
                return false;
            printRow(rs);
            ++done;
        }
        if (row_ > 0)
            EndPrintPage();
        return true;
    }

private:
    struct Span {
        qint32 left, right;
    };

    void startPage()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(query_.title, query_.subtitle, page_, true, 0);
        RentPrintFont(true);
        const QString first = layout_.tenantFirst ? QStringLiteral("LOCATAIRE") : QStringLiteral("PROPRIETAIRE");
        const QString second = layout_.tenantFirst ? QStringLiteral("PROPRIETAIRE") : QStringLiteral("LOCATAIRE");
        RentPrintText(10, 240, 0, first, PrintJobAlign::Left);
        RentPrintText(243, 473, 0, second, PrintJobAlign::Left);
        RentPrintText(476, 511, 0, QStringLiteral("No"), PrintJobAlign::Centre);
        if (layout_.lotType)
            RentPrintText(514, 604, 0, QStringLiteral("IMMEUBLE"), PrintJobAlign::Left);
        RentPrintText(entry_.left, entry_.right, 0, QStringLiteral("ENTREE"), PrintJobAlign::Centre);
        RentPrintText(departure_.left, departure_.right, 0, QStringLiteral("DEPART"), PrintJobAlign::Centre);
        if (!layout_.lastHeading.isEmpty())
            RentPrintText(last_.left, last_.right, 0, layout_.lastHeading, PrintJobAlign::Centre);
        for (const qint32 y : {94, 112, 114})
            PrintJobLine(10, y, 735, y);
        RentPrintFont(false);
        row_ = 2;
    }

    void printRow(const Recordset& rs)
    {
        if (row_ > 60) {
            EndPrintPage();
            row_ = 0;
            lastFirst_.clear();
        }
        if (row_ == 0)
            startPage();
        const qint32 tenant = qint32(RowNumber(rs, "NUMLOC"));
        const qint32 owner = qint32(RowNumber(rs, "NUMPROP"));
        const QString first = party(layout_.tenantFirst ? tenant : owner).text;
        if (first != lastFirst_) {
            RentPrintText(10, 240, row_, first, PrintJobAlign::Left);
            lastFirst_ = first;
        }
        const LeaseListParty second = party(layout_.tenantFirst ? owner : tenant);
        RentPrintText(243, 473, row_, second.text, PrintJobAlign::Left);
        RentPrintText(476, 511, row_, RowText(rs, "NOBAIL"), PrintJobAlign::Left);
        if (layout_.lotType)
            RentPrintText(514, 604, row_, lotTypes_.value(qint32(RowNumber(rs, "BAIL.NUM"))), PrintJobAlign::Left);
        RentPrintText(entry_.left, entry_.right, row_, RentPrintDate(RowDate(rs, layout_.rent ? "DTENTREE" : "DTDEB")),
                      PrintJobAlign::Left);
        RentPrintText(departure_.left, departure_.right, row_, RentPrintDate(RowDate(rs, "DTFIN")), PrintJobAlign::Left);
        if (layout_.rent && layout_.list == 3)
            RentPrintText(last_.left, last_.right, row_, FormatNum(filter_.Owed(rs), AmountFormat()), PrintJobAlign::Right);
        else if (layout_.rent && layout_.list == 4)
            RentPrintText(last_.left, last_.right, row_, DepositText(RowText(rs, "CAUTION"), second.balance), PrintJobAlign::Right);
        else if (!layout_.rent && RowNumber(rs, "NINI") == 0)
            RentPrintText(last_.left, last_.right, row_, QStringLiteral("Sans encaiss./rel."), PrintJobAlign::Left);
        ++row_;
    }

    // An account not found shows the separator alone.
    LeaseListParty party(qint32 num) const { return parties_.value(num, {QStringLiteral("- "), 0}); }

    LeaseListQuery query_;
    LeaseListLayout layout_;
    const LeaseListFilter& filter_;
    QHash<qint32, LeaseListParty> parties_;
    QHash<qint32, QString> lotTypes_;
    Span entry_{}, departure_{}, last_{};
    QString lastFirst_;
    int row_ = 0;
    qint16 page_ = 0;
};

// The deposit list's limit, asked in the question dialog; invalid when cancelled or not a date.
QDate leaselistAskLimit()
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(2, false);
    dialog.SetCaption(QStringLiteral("Remboursement des dépôts de garantie"));
    dialog.SetText(QStringLiteral("Frame1(2)"), QStringLiteral("Date de départ"));
    dialog.SetText(QStringLiteral("Label1(9)"), QStringLiteral("Départ antérieur au "));
    dialog.SetText(QStringLiteral("Text1(11)"),
                   DepositLimitOffered(ValueDate(GetWorkDate())).toString(QStringLiteral("dd/MM/yyyy")));
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    const QString text = dialog.Text(QStringLiteral("Text1(11)")).trimmed();
    UnloadDQuestDiv();
    return confirmed ? QDate::fromString(text, QStringLiteral("dd/MM/yyyy")) : QDate();
}

} // namespace

LeaseListFilter::LeaseListFilter(const LeaseListQuery& query)
{
    if (query.owingOnly)
        due_.emplace(MainDb());
}

bool LeaseListFilter::Shown(const Recordset& rs) const
{
    return !due_ || Owed(rs) > 0;
}

double LeaseListFilter::Owed(const Recordset& rs) const
{
    return due_ ? due_->Of(qint32(RowNumber(rs, "NUMLOC")), RowNumber(rs, "TOTECH"), RowNumber(rs, "CREDIT"), RowNumber(rs, "DEBIT"))
                : 0.0;
}

bool LeaseListFilter::AnyShown(Recordset& rs) const
{
    for (; !rs.Eof(); rs.MoveNext())
        if (Shown(rs))
            return true;
    return false;
}

QDate DepositLimitOffered(const QDate& workDate)
{
    return workDate.addMonths(-2).addDays(15);
}

QString DepositText(const QString& caution, double ownerBalance)
{
    return GetCautionBail(caution) <= ownerBalance ? caution + QStringLiteral(" DISPO") : caution;
}

LeaseListQuery LeaseListFor(int kind, int list, bool taxedOnly, const QDate& limit)
{
    LeaseListQuery query{QStringLiteral("Liste des baux"), QString(), QString()};
    const QString from = kind == 1 ? QStringLiteral("SELECT * FROM BAIL,CPT WHERE ") : QStringLiteral("SELECT * FROM BAILFERM,CPT WHERE ");
    if (kind == 1) {
        switch (list) {
        case 1:
            query.subtitle = QStringLiteral("Par locataire");
            query.sql = from + QStringLiteral("NUMLOC=CPT.NUM");
            break;
        case 3:
            query.subtitle = QStringLiteral("Echéances par locataire");
            query.sql = from + QStringLiteral("NUMLOC=CPT.NUM");
            query.owingOnly = true;
            break;
        case 4:
            query.title = QStringLiteral("Liste des dépôts de garantie à rembourser");
            query.sql = from + QStringLiteral("NUMLOC=CPT.NUM AND DGETUDE=0 AND CAUTION<>'' AND DTFIN<=#")
                        + limit.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("# ");
            break;
        default:
            query.subtitle = QStringLiteral("Par propriétaire");
            query.sql = from + QStringLiteral("NUMPROP=CPT.NUM");
        }
    } else {
        static const char* const farm[] = {"", " - Tous", " - Avec encaissement", " - Sans encaissement"};
        static const char* const filter[] = {"", "", " AND NINI<>0", " AND NINI=0"};
        const int index = list >= 1 && list <= 4 ? list - 1 : 1;
        query.subtitle = index == 0 ? QStringLiteral("Par locataire") : QStringLiteral("Par propriétaire") + QString::fromUtf8(farm[index]);
        query.sql = from + (index == 0 ? QStringLiteral("NUMLOC=CPT.NUM ") : QStringLiteral("NUMPROP=CPT.NUM"))
                    + QString::fromUtf8(filter[index]);
    }
    if (taxedOnly) {
        query.sql += kind == 1 ? QStringLiteral(" AND TYPEDB=1") : QStringLiteral(" AND TAXE=1");
        query.subtitle += QStringLiteral(" - Soumis à TVA");
    }
    query.sql += QStringLiteral(" ORDER BY CPT.LIB,NOBAIL");
    return query;
}

bool DrawLeaseList(int kind, int list, const LeaseListQuery& query, const LeaseListFilter& filter)
{
    Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot);
    const bool completed = LeaseListPrinter(query, leaselistLayout(kind, list), filter).run(rs);
    rs.Close();
    return completed;
}

void PrintListeBaux(int kind, int list, bool taxedOnly)
{
    QDate limit;
    if (kind == 1 && list == 4) {
        limit = leaselistAskLimit();
        if (!limit.isValid())
            return;
    }
    const LeaseListQuery query = LeaseListFor(kind, list, taxedOnly, limit);
    const LeaseListFilter filter(query);
    Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot);
    const bool empty = !filter.AnyShown(rs);
    rs.Close();
    if (empty) {
        platform::ui::MsgBox(QStringLiteral("Aucun bail ne correspond à ce(s) critère(s)"), platform::ui::vbInformation, query.title);
        return;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(query.title, answer))
        return;
    OpenPrintJob(query.title);
    const bool completed = DrawLeaseList(kind, list, query, filter);
    ClosePrintJob();
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    if (completed)
        DispatchPrintJob(answer);
}

} // namespace kvb
