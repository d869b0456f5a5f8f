#include "reports/dashboard/coveragesimulation.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/books/tdbversion.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"

#include <algorithm>

namespace kvb {

namespace {

constexpr int coverageCash = 109;
constexpr int coverageFundsHeld = 129;
constexpr int coverageAvailable = 149;

double coverageShown(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// The general account of the journal coded code, "" when none.
QString coverageJournalAccount(const QString& code)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT FROM CPT WHERE CLASSE='' AND JL=?"),
                                                        platform::db::dbOpenSnapshot, {code});
    const QString account = rs.Eof() ? QString() : platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    rs.Close();
    return account;
}

double* coverageRow(CoverageFigures& figures, const QString& account)
{
    switch (CoverageRowOf(account)) {
    case 'A':
        return &figures.aAfter;
    case 'D':
        return &figures.dAfter;
    default:
        return nullptr;
    }
}

} // namespace

char CoverageRowOf(const QString& account)
{
    if (account.startsWith(QLatin1String("51")))
        return 'D';
    if (account.startsWith(u'5') && !account.startsWith(QLatin1String("508")))
        return 'A';
    return 0;
}

void MoveCoverage(CoverageFigures& figures, const QString& sourceAccount, const QString& destinationAccount, double amount)
{
    if (double* row = coverageRow(figures, sourceAccount))
        *row -= amount;
    if (double* row = coverageRow(figures, destinationAccount))
        *row += amount;
}

void CoverageMaximum(CoverageFigures& figures)
{
    figures.maximum = coverageShown(figures.b * 8 / 100);
    figures.toTransferNow = std::max(0.0, coverageShown(figures.aNow - figures.b - figures.maximum));
    figures.toTransferAfter = std::max(0.0, coverageShown(figures.aAfter - figures.b - figures.maximum));
}

CoverageFigures SimulateCoverage(const QString& sourceJournal, const QString& destinationJournal, double amount)
{
    CoverageFigures figures;
    const QString date = ReadPref(Pref::DateComptable);
    AnnexRun().QuietMode = true;
    const bool computed =
        CalcAnnexe(GetTdbVersion(date) > 1 ? QStringLiteral("TDB_2011") : QStringLiteral("TDB"), date, QString(), 0);
    AnnexRun().QuietMode = false;
    if (computed) {
        const auto& values = LayoutValues().AnnexValues;
        figures.aNow = values[coverageCash];
        figures.b = values[coverageFundsHeld];
        figures.dNow = values[coverageAvailable];
    }
    figures.aAfter = figures.aNow;
    figures.dAfter = figures.dNow;
    MoveCoverage(figures, coverageJournalAccount(sourceJournal), coverageJournalAccount(destinationJournal), amount);
    CoverageMaximum(figures);
    return figures;
}

} // namespace kvb
