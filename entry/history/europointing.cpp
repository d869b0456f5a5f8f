/*
 * Keeps a franc text and a euro text in step through one rate, with the texts themselves as the
 * stored amounts. Ticking rows or validating a box parses a text, computes, and writes it back in
 * display format, so the values handed over are the rounded ones on show.
 */
#include "entry/history/europointing.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <cmath>

namespace kvb {

EuroPointing::EuroPointing(double rate)
    : Text1{QStringLiteral("0,00"), QStringLiteral("0,00")},
      rate_(rate)
{
}

QString EuroPointing::format(double amount) const
{
    return FormatNum(amount, AmountFormat()).trimmed();
}

double EuroPointing::roundToFormat(double amount) const
{
    return ParseMt(format(amount));
}

void EuroPointing::Pointe(bool ticked, double montant)
{
    // A ticked debit of -150,00 raises the franc box by 150,00. The euro text is recomputed, so an
    // earlier correction is lost.
    const double francs = ParseMt(Text1[0]);
    Text1[0] = format(ticked ? francs - montant : francs + montant);
    Text1[1] = format(ParseMt(Text1[0]) / rate_);
}

EuroPointing::Check EuroPointing::ValidText1(int index)
{
    QString text = Text1[index].trimmed();
    if (text.endsWith(u'-') || text.endsWith(u'_')) {
        text.chop(1);
        text.append(u'-');
    }
    const double value = ParseMt(text);
    // Text that merely parses to zero is refused, and the box keeps what was typed.
    if ((value == 0 && text != QLatin1String("0") && text != QLatin1String("0,00"))
        || std::fabs(value) > MaxMtAllowed(1))
        return Check::Refused;
    Text1[index] = format(value);
    if (index == 0) {
        Text1[1] = format(value / rate_);
        return Check::Accepted;
    }
    const double francs = ParseMt(Text1[0]);
    const double back = roundToFormat(value * rate_);
    // With 100,00 francs at 6,55957, 15,25 euros give back 100,03 and pass; 15,26 give 100,10 and
    // are TooFar. The difference is rounded again so that binary noise cannot push an exact 0,03
    // over the limit.
    if (roundToFormat(std::fabs(francs - back)) > 0.03) {
        Text1[1] = format(francs / rate_);
        return Check::TooFar;
    }
    return Check::Accepted;
}

EuroHandover EuroPointing::SetMTEuro() const
{
    EuroHandover handed;
    handed.euros = ParseMt(Text1[1]);
    const double back = roundToFormat(handed.euros * rate_);
    handed.francs = ParseMt(Text1[0]);
    handed.rounding = roundToFormat(back - handed.francs);
    return handed;
}

QString EuroPointing::TooFarMessage()
{
    return QStringLiteral("La différence entre le montant en francs et le montant en euros converti en francs ne peut "
                          "dépasser 3 centimes !");
}

} // namespace kvb
