#include "rents/engine/normalperiod.h"

#include "core/amounts/amounts.h"
#include "core/settings/uppercaseentry.h"
#include "rents/engine/callamounts.h"
#include "rents/settings/rentsettings.h"

#include <cmath>

namespace kvb {

namespace {

QString normalperiodLabel(QString label)
{
    return UCaseTextIfPref(label);
}

double normalperiodTotal(const NormalPeriod& a)
{
    return RoundMtFormat(a.rent + a.tax + a.crl + a.charges, 0);
}

} // namespace

double CalculLoyerLots(const LeaseRecord& lease, NormalPeriod& amounts, bool previousRent)
{
    const std::optional<FirstLot> lot = ReadFirstLot(lease.num);
    if (!lot)
        return normalperiodTotal(amounts);
    const RentSettings& s = RentParams();
    amounts.rent = RoundMtFormat(previousRent ? lease.loyerAnt : lease.loyer, s.roundRent);
    amounts.rentLabel = normalperiodLabel(s.RentLabel(lease.iLibLoyer));
    amounts.tax = TaxOnAmount(lease, amounts.rent, GetTauxTVADate(QString()));
    amounts.taxLabel = amounts.tax >= 0.01 ? s.TaxLabel(lease.typeDb) : QString();
    amounts.crl = CrlOnAmount(lease, amounts.rent, lot->dtAcheve);
    amounts.crlLabel = amounts.crl >= 0.01 ? s.crlLabel : QString();
    amounts.charges = RoundMtFormat(lease.ch, s.roundCharges);
    amounts.chargesLabel = amounts.charges >= 0.01 ? ChargesLabel() : QString();
    return normalperiodTotal(amounts);
}

ComplementPreview BuildLibAppel(const LeaseRecord& lease, const QString& completion, const QDate& start, const QDate& end)
{
    ComplementPreview preview;
    const ComplementSpan span = ComplementOfPeriod(lease, start, end, false);
    if (span.ratio <= 0)
        return preview;
    const RentSettings& s = RentParams();
    const QString tail = QStringLiteral(" - ") + span.periodText;
    preview.complement = ComplementAmount(lease, span.ratio);
    preview.complementLabel = normalperiodLabel(QStringLiteral("CPL. ") + s.RentLabel(lease.iLibLoyer) + tail);
    const double tax = TaxOnAmount(lease, preview.complement, GetTauxTVADate(QString()));
    if (std::abs(tax) >= 0.01) {
        preview.tax = tax;
        preview.taxLabel = QStringLiteral("CPL. ") + s.TaxLabel(lease.typeDb) + tail;
    }
    const double crl = CrlOnAmount(lease, preview.complement, completion);
    if (std::abs(crl) >= 0.01) {
        preview.crl = crl;
        preview.crlLabel = QStringLiteral("CPL. ") + s.crlLabel + tail;
    }
    return preview;
}

} // namespace kvb
