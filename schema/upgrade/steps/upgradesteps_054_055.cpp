// Upgrade steps 54 and 55: the farm-lease tables and their invoicing months.
#include "schema/upgrade/upgradesteps.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "platform/vb/conversions.h"
#include "schema/upgrade/upgradeerrors.h"
#include "schema/upgrade/upgradestepkit.h"
#include "schema/upgrade/upgradestructure.h"

#include <QList>
#include <utility>

namespace kvb {

namespace {

void upgradesteps054FarmParameters()
{
    WritePrefs({{105, PrefText(69)}, {106, u"3"_qs}, {107, u"3"_qs}, {108, u"3"_qs}, {109, QString()},
                {110, PrefText(84)}, {111, u"0"_qs}, {112, QString()}, {113, u"0"_qs}, {114, u"0"_qs},
                {115, u"0"_qs}});
    for (qint32 num = 116; num <= 120; ++num)
        WritePrefs({{num, u"0.8"_qs}});
    for (qint32 num = 121; num <= 132; ++num)
        WritePrefs({{num, u"01"_qs}});
    WritePrefs({{74, u"2.50"_qs}, {75, u"2.50"_qs}});
}

// MFACT becomes the month list MOISFACT before it goes; FACTIMPOT takes parameter 113.
void upgradesteps054InvoicingMonths()
{
    QList<std::pair<qint32, QString>> months;
    RunIgnored(QStringLiteral("Lecture de BAILFERM.MFACT"), [&months] {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM, MFACT FROM BAILFERM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            months.append({platform::CLng(rs.Value(u"NUM")), FormatNum(NumberOrZero(rs.Value(u"MFACT")), u"00"_qs)});
    });
    ApplySchemaStep(MainDb(), 55);
    const double invoiceTax = platform::Val(PrefText(113));
    for (const auto& [num, month] : months) {
        RunIgnored(QStringLiteral("UPDATE BAILFERM SET MOISFACT"), [&, num = num, month = month] {
            MainDb().Execute(QStringLiteral("UPDATE BAILFERM SET MOISFACT=?, FACTIMPOT=? WHERE NUM=?"),
                             {month, invoiceTax, num});
        });
    }
}

} // namespace

void AddUpgradeSteps054To055(UpgradeStepTable& steps)
{
    AddSchemaThenTransactedStep(steps, 54, upgradesteps054FarmParameters);
    steps.Add(55, [] {
        upgradesteps054InvoicingMonths();
        RunStepInTransaction(55, [] { WritePrefs({{113, u"0"_qs}}); });
    });
}

} // namespace kvb
