#include "declarations/participations/participationacceptance.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString participationacceptanceText(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value).trimmed();
}

// Val of a typed value: the leading number, 0 without one.
double participationacceptanceVal(const QString& text)
{
    return platform::Val(text);
}

// A number compares by its value; any other text compares above every number, an empty one not.
bool participationacceptanceAboveZero(const QString& text)
{
    if (text.isEmpty())
        return false;
    bool number = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&number);
    return number ? value > 0 : true;
}

} // namespace

std::optional<ParticipationAcceptance> ReadParticipationAcceptance(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM PARTAR WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    ParticipationAcceptance read;
    const auto field = [&rs](const QString& name) { return participationacceptanceText(rs.Value(name)); };
    read.account = qint32(participationacceptanceVal(field(QStringLiteral("NUMCPT"))));
    read.ref = field(QStringLiteral("REF"));
    const platform::Variant date = rs.Value(QStringLiteral("DATE"));
    read.date = date.isDate() ? platform::DateOfSerial(date.number()).toString(QStringLiteral("dd/MM/yyyy")) : field(QStringLiteral("DATE"));
    read.affaire = field(QStringLiteral("AFFAIRE"));
    read.decree = int(participationacceptanceVal(field(QStringLiteral("IDECRET"))));
    read.vatKind = int(participationacceptanceVal(field(QStringLiteral("ITYPETAUX"))));
    const bool tariff = participationacceptanceVal(field(QStringLiteral("ITARIF"))) != 0;
    for (int n = 1; n <= 7; ++n) {
        const QString suffix = QString::number(n);
        FeeParticipationShare& share = read.shares[std::size_t(n - 1)];
        share.label = field(QStringLiteral("LIBHON") + suffix);
        const QString base = field(QStringLiteral("ASS") + suffix);
        const QString series = field(QStringLiteral("SERIE") + suffix);
        const QString coefficient = field(QStringLiteral("COEFF") + suffix);
        const QString percentage = field(QStringLiteral("PRC") + suffix);
        const QString emolument = field(QStringLiteral("EMOL") + suffix);
        if (!tariff) {
            share.base = base;
            share.series = series;
            share.coefficient = coefficient;
            share.percentage = percentage;
            continue;
        }
        if (series != u"A. 444-175" && participationacceptanceVal(coefficient) <= 0 && !participationacceptanceAboveZero(emolument))
            continue;
        share.base = participationacceptanceVal(base) == 0 ? emolument : base;
        share.series = series;
        const double amount = EvalTaxeFormula(emolument, nullptr, read.date);
        share.percentage = FormatNum(amount, AmountFormat()) + QStringLiteral(" * ") + percentage;
    }
    rs.Close();
    return read;
}

} // namespace kvb
