/*
 * Compares the general accounts of CPT with the prefixes from AnxPcnPrefixes and tells the user
 * which ones fall outside. FindChartCheckAnomalies collects them with a flag for movements,
 * ChartCheckAnomalyText chooses the wording from that flag, and RunChartCheck shows one box per
 * account, or a closing message when the list is empty.
 */
#include "declarations/csn/chartcheck.h"

#include "accounts/saving/generalnumbers.h"
#include "core/records/recordset/fieldcolumns.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double chartcheckAmount(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

} // namespace

std::vector<ChartCheckAnomaly> FindChartCheckAnomalies(bool incomeStatement, platform::db::Database database)
{
    // The class is the first character of the number, compared as text: "401" belongs to the
    // balance sheet, "606" to the income statement, and an account in 8 to neither.
    const QString sql = incomeStatement
                            ? QStringLiteral("SELECT * FROM CPT WHERE CLASSE='' AND TYPE<>2 AND LEFT(NCPT,1)>='6' AND LEFT(NCPT,1)<='7' ORDER BY NCPT")
                            : QStringLiteral("SELECT * FROM CPT WHERE CLASSE='' AND TYPE<>2 AND LEFT(NCPT,1)<='5' ORDER BY NCPT");
    // Fetched once before the loop, so each account is tested against the same prefixes.
    const std::optional<QStringList> prefixes = AnxPcnPrefixes();
    std::vector<ChartCheckAnomaly> anomalies;
    platform::db::Recordset rs = database.OpenRecordset(sql, platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString ncpt = ValueText(rs.Value(u"NCPT"));
        if (IsCptInPcnPrefixes(ncpt, prefixes))
            continue;
        const double debit = chartcheckAmount(rs.Value(u"DEBIT"));
        const double credit = chartcheckAmount(rs.Value(u"CREDIT"));
        const platform::Variant lib = rs.Value(u"LIB");
        // The flag looks at the two totals, not at the balance: debit 100 and credit 100 give a
        // balance of 0 but still count as moved.
        anomalies.push_back({{ncpt, lib.isNull() ? QString() : platform::CStr(lib), credit - debit}, debit != 0 || credit != 0});
    }
    rs.Close();
    return anomalies;
}

QString ChartCheckAnomalyText(const ChartCheckAnomaly& anomaly)
{
    // An account without movements has nothing to transfer, so its message only asks for the
    // deletion and shows no balance.
    if (anomaly.moved)
        return AnnexAccountAnomalyText(anomaly.account);
    return QStringLiteral("Le compte '") + anomaly.account.ncpt + QStringLiteral(" - ") + anomaly.account.lib
           + QStringLiteral("' n'est pas prévu au plan comptable A.D.S.N.\r\nVeillez à supprimer ce compte en fin d'année.");
}

void RunChartCheck(bool incomeStatement, platform::db::Database database)
{
    const std::vector<ChartCheckAnomaly> anomalies = FindChartCheckAnomalies(incomeStatement, database);
    for (const ChartCheckAnomaly& anomaly : anomalies)
        platform::ui::MsgBox(ChartCheckAnomalyText(anomaly), platform::ui::vbInformation, QStringLiteral("Mauvais numéro de compte !"));
    if (anomalies.empty())
        platform::ui::MsgBox(QStringLiteral("La vérification n'a pas fait apparaître de compte mal numéroté."), platform::ui::vbInformation,
                             QStringLiteral("Vérification terminée"));
}

} // namespace kvb
