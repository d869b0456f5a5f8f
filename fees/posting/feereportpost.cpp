#include "fees/posting/feereportpost.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/imports/importposting.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

// The journal of the lines: journal 70 and its account.
struct FeereportpostJournal {
    qint32 num = 0;
    QString ncpt;
};

FeereportpostJournal feereportpostJournal()
{
    FeereportpostJournal journal;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE JL='70'"), platform::db::dbOpenSnapshot);
    if (!rs.Eof()) {
        journal.num = static_cast<qint32>(platform::Val(platform::Format(rs.Value(u"NUM"))));
        journal.ncpt = platform::Format(rs.Value(u"NCPT")).left(6);
    }
    rs.Close();
    return journal;
}

PostingGrid feereportpostGrid(const std::vector<FeeReportRow>& rows)
{
    const QHash<qint32, FeeRowAccount> accounts = FeeRowAccounts(rows);
    const FeereportpostJournal journal = feereportpostJournal();
    const QString format = AmountFormat();
    PostingGrid grid;
    grid.lines.reserve(rows.size());
    for (const FeeReportRow& row : rows) {
        const auto account = accounts.constFind(row.cptNum);
        if (account == accounts.constEnd())
            continue; // gone since the rows were made: no entry number used
        PostingLine& line = grid.lines.emplace_back();
        line.colJl = QStringLiteral("70");
        line.numJl = journal.num;
        line.sCptJl = journal.ncpt;
        line.validated.fill(true);
        line.colCpt = account->code;
        line.numCpt = row.cptNum;
        line.colPiece = FeeReportVoucher(row.piece);
        line.colLib = row.label;
        line.colMt = FormatNum(row.mt, format);
        line.iRelance = account->relance; // the reminder level stays as it is
        if (account->classe == u"4112" || account->classe == u"4114") {
            line.numLf = row.numLf;
            if (row.numLf > 0)
                line.colLf = QStringLiteral("FB");
        }
    }
    return grid;
}

} // namespace

FeeReportPosting PostFeeReportRows(const FeeReportRun& run, const std::vector<FeeReportRow>& rows, bool detailed,
                                   qint32 reportNumber)
{
    FeeReportPosting posting;
    PostingGrid grid = feereportpostGrid(rows);
    const bool simplified = ReadPref(Pref::TypeJourneeEnCours) == u"1";
    SaveEcrOptions options;
    options.askDayType = false;
    options.alongside = [&] {
        if (!detailed) {
            MainDb().Execute(QStringLiteral("UPDATE LIGNES_TAXE SET NOREPORT=? WHERE NUMFAC<>'' AND PASREPORT=0 AND NUM>? "
                                            "AND NUM<=?"),
                             {reportNumber, run.mark, run.bound}, platform::db::dbFailOnError);
            WritePref(Pref(28), QString::number(reportNumber));
        }
        WritePref(Pref::DernierNumLignesTaxeReporte, QString::number(run.bound));
        if (simplified)
            WritePref(Pref::TypeJourneeEnCours, QStringLiteral("0"));
    };
    const ImportPostingResult result = PostImportedGrid(grid, [](PostingGrid& lines) {
        qint32 number = GetLastNoEcrRenum(QString());
        for (PostingLine& line : lines.lines)
            line.noEcr = ++number; // every row is an entry of its own
    }, options);
    posting.posted = result.posted;
    posting.message = result.message;
    posting.dayMadeNormal = result.posted && simplified;
    return posting;
}

} // namespace kvb
