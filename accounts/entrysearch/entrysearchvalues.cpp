#include "accounts/entrysearch/entrysearchvalues.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/amounts/amounts.h"
#include "core/bank/details/iban.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool NormaliseEntrySearchValue(const QString& tag, QString& text, int pieceWidth)
{
    if (tag == entrysearchtag::Racine) {
        if (text.isEmpty())
            return true;
        const qint64 value = qint64(platform::Val(text));
        text = value == 0 ? QString() : QStringLiteral("%1").arg(value, int(text.size()), 10, QLatin1Char('0'));
        return value != 0;
    }
    if (tag == entrysearchtag::Piece) {
        if (text.size() >= 2 && QStringLiteral("LRVBEP").contains(text.at(0).toUpper()))
            text = text.at(0).toUpper()
                   + QStringLiteral("%1").arg(qint64(platform::Val(text.mid(1))), pieceWidth - 1, 10, QLatin1Char('0'));
        return true;
    }
    if (tag == entrysearchtag::Date) {
        if (!text.isEmpty() && !CompleteDateCompta(text))
            text.clear();
        return true;
    }
    if (tag == entrysearchtag::Mt || tag == entrysearchtag::Tol1) {
        if (!text.isEmpty())
            text = FormatNum(ParseMt(text), AmountFormat());
        return true;
    }
    if (tag == entrysearchtag::BenefIban)
        text = FormatIban(text);
    return true;
}

} // namespace kvb
