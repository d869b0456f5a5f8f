#include "rents/settings/rentsettings.h"

#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/prefs.h"
#include "core/records/tariffarticles.h"
#include "platform/vb/conversions.h"
#include "rents/data/rentdates.h"

#include <QRegularExpression>

namespace kvb {

namespace {

RentSettings& rentsettingsCurrent()
{
    static RentSettings settings;
    return settings;
}

double rentsettingsNumber(int num)
{
    return ParseMt(ReadPref(Pref(num)));
}

int rentsettingsCode(int num)
{
    return int(rentsettingsNumber(num));
}

QStringList rentsettingsLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList kept;
    for (const QString& line : text.split(lineBreak)) {
        if (!line.trimmed().isEmpty())
            kept << line;
    }
    return kept;
}

} // namespace

QString RentSettings::RentLabel(int index) const
{
    return index >= 0 && index < rentLabels.size() ? rentLabels.at(index) : QString();
}

QString RentSettings::TaxLabel(int typeDb) const
{
    if (typeDb == 0)
        return dutyLabel;
    return typeDb == 1 ? QStringLiteral("TVA") : QStringLiteral("Taxes");
}

const RentSettings& RentParams()
{
    return rentsettingsCurrent();
}

void SetRentParams(const RentSettings& settings)
{
    rentsettingsCurrent() = settings;
}

void LoadParamLoyers()
{
    RentSettings s;
    s.leadDays = rentsettingsCode(78);
    s.rentLabels = rentsettingsLines(ReadPref(Pref(187)));
    s.dutyLabel = ReadPref(Pref(102));
    s.crlLabel = ReadPref(Pref(103));
    s.dutyRate = rentsettingsNumber(74);
    s.crlRate = rentsettingsNumber(75);
    s.dutyMinimum = rentsettingsNumber(76);
    s.crlMinimum = rentsettingsNumber(101);
    s.roundRent = rentsettingsCode(79);
    s.roundTax = rentsettingsCode(80);
    s.roundCrl = rentsettingsCode(81);
    s.roundCharges = rentsettingsCode(82);
    s.prorataMethod = rentsettingsCode(83);
    s.rentFirst = rentsettingsCode(77) == 1;
    s.feeAll = ReadPref(Pref(338));
    s.feeRent = ReadPref(Pref(70));
    s.feeTax = ReadPref(Pref(71));
    s.feeCrl = ReadPref(Pref(72));
    s.feeCharges = ReadPref(Pref(73));
    s.feeLandTax = ReadPref(Pref(182));
    s.feeWaste = ReadPref(Pref(183));
    const platform::Variant workDate = GetWorkDate();
    if (platform::IsDate(workDate)) {
        const QString day = RentDateText(RentDateOf(workDate));
        s.workYear = RentDateOf(workDate).year();
        s.vatRate = RoundMtFormat(100 * ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), day)), 0);
    }
    rentsettingsCurrent() = s;
}

} // namespace kvb
