/*
 * Writes one entry, under a single number and date, that clears the general accounts through
 * 58000000 and 47199999. ApurementGerance copies the balances of TYPE 0 and TYPE 2 accounts into
 * memory, then adds lines through PmEntry, which updates CPT at once. The order matters: the
 * journal lines change 58000000, whose new balance is then read back and cleared, and 47199999
 * takes the counterpart of what was moved in journal 0. Centralisation comes last, as the lines
 * are written uncentralised.
 */
#include "closing/annual/propertymanagemententry.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "closing/annual/closingyear.h"
#include "core/files/progress/scopedprogress.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/workstation.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/accountmoves/generalaccountmove.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

const QString pmTransit = QStringLiteral("47199999");
const QString pmFundsTransfer = QStringLiteral("58000000");

// Credit less debit, so a credit balance is positive; read from CPT afresh at each call.
double pmBalance(qint32 num)
{
    return RoundMtFormat(MainDbNumber(QStringLiteral("SELECT CREDIT FROM CPT WHERE NUM=?"), {num})
                             - MainDbNumber(QStringLiteral("SELECT DEBIT FROM CPT WHERE NUM=?"), {num}),
                         0);
}

class PmEntry {
public:
    PmEntry(qint32 noecr, const QDate& day) : noecr_(noecr), day_(day) {}

    // One line of the entry, its account's totals updated at once.
    void Add(qint32 numCpt, qint32 numJrl, double mt)
    {
        MainDb().Execute(QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, [DATE], PIECE, LIBELLE, CENTRALISE, NUMCPT, NUMJRL, MT) "
                                        "VALUES (?, 0, ?, '', 'CLOTURE/REOUVERTURE D''EXERCICE', FALSE, ?, ?, ?)"),
                         {noecr_, day_, numCpt, numJrl, mt}, dbFailOnError);
        // The total is read, increased by the absolute amount and written back. pmBalance relies
        // on this update when it reads 58000000 after the journal lines.
        MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=? WHERE NUM=?") : QStringLiteral("UPDATE CPT SET CREDIT=? WHERE NUM=?"),
                         {RoundMtFormat(pmSide(numCpt, mt < 0) + std::fabs(mt), 0), numCpt}, dbFailOnError);
    }

private:
    static double pmSide(qint32 num, bool debit)
    {
        return MainDbNumber(debit ? QStringLiteral("SELECT DEBIT FROM CPT WHERE NUM=?") : QStringLiteral("SELECT CREDIT FROM CPT WHERE NUM=?"),
                            {num});
    }

    qint32 noecr_;
    QDate day_;
};

} // namespace

void ApurementGerance(ScopedProgress& progress)
{
    // Nothing is written outside the rent edition, on a workstation without a RentProgFolder or on
    // the demo database.
    if (!Settings().RentEdition || Workstation().RentProgFolder.isEmpty() || IsDemoDatabase())
        return;
    PmEntry entry(GetLastNoEcr(false, QString(), true) + 1,
                  QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy")));
    // The funds-transfer account exists by now: the closing made it before this entry.
    const qint32 transfers = GetOrCreateCptGen(pmFundsTransfer, QStringLiteral("VIREMENTS DE FONDS"));
    const qint32 transit = GetOrCreateCptGen(pmTransit, QStringLiteral("CLOTURE D'EXERCICE"));
    struct Row {
        qint32 num;
        int type;
        QString jl;
        double balance;
    };
    std::vector<Row> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, TYPE, JL, CREDIT, DEBIT FROM CPT WHERE CLASSE='' AND (TYPE=0 OR TYPE=2) ORDER BY NUM"),
        dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        rows.push_back({qint32(RowNumber(rs, "NUM")), int(RowNumber(rs, "TYPE")), RowText(rs, "JL").trimmed(),
                        RoundMtFormat(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"), 0)});
    }
    rs.Close();
    progress.Show(AnnualClosingCaption());
    double moved = 0;
    qint64 done = 0;
    for (const Row& row : rows) {
        progress.SetShare(QStringLiteral("Apurement GERANCE - "), done++, qint64(rows.size()), QStringLiteral("###.00 %"));
        // 58000000 is left for after the loop because its balance changes during it, and 47199999
        // because it receives the counterpart. Journal 00 is also passed over.
        if (row.balance == 0 || row.num == transfers || row.num == transit || (row.type == 2 && row.jl == QLatin1String("00")))
            continue;
        if (row.type == 2) {
            // Cheques recorded for the journal are added to its balance: -1000 with 200 of cheques
            // gives a line of -800 on 58000000 in that journal. The line is not counted in moved,
            // since its effect is picked up in the balance of 58000000 below.
            const double inHand = RoundMtFormat(MainDbNumber(QStringLiteral("SELECT SUM(MT) FROM CHEQUE WHERE JL=?"), {row.jl}), 0);
            entry.Add(transfers, qint32(platform::Val(row.jl)), RoundMtFormat(row.balance + inHand, 0));
        } else {
            entry.Add(row.num, 0, -row.balance);
            moved += -row.balance;
        }
    }
    if (const double left = pmBalance(transfers); left != 0) {
        entry.Add(transfers, 0, -left);
        moved += -left;
    }
    moved = RoundMtFormat(moved, 0);
    // Makes the journal 0 lines sum to zero: accounts at 500 and -200 give lines of -500 and 200,
    // moved is -300 and 47199999 receives 300.
    if (moved != 0)
        entry.Add(transit, 0, -moved);
    Centraliser();
    progress.Show(AnnualClosingCaption());
}

} // namespace kvb
