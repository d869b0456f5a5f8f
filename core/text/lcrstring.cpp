/*
 * Fills a PaymentDetails from a TAB-separated string, taking the fields strictly from front to
 * back. The position lives in LcrFieldReader alone, so a next() whose result is dropped still
 * moves on and must stay.
 */
#include "core/text/lcrstring.h"

#include "core/amounts/exercicedate.h"
#include "platform/vb/conversions.h"

namespace kvb {

namespace {

// Hands out the fields of the string from the front; past the end every field is "".
class LcrFieldReader {
public:
    explicit LcrFieldReader(const QString& text) : rest_(text) {}

    QString next()
    {
        const qsizetype tab = rest_.indexOf(u'\t');
        // The last field may have no TAB after it and then takes the whole rest.
        QString field = rest_.left(tab < 0 ? rest_.size() : tab);
        rest_ = tab < 0 ? QString() : rest_.mid(tab + 1);
        return field;
    }

private:
    QString rest_;
};

const QString lcrNotWanted = QStringLiteral("--");

} // namespace

void ParseLcrString(const QString& text, PaymentDetails& details)
{
    LcrFieldReader fields(text);
    for (QString* output : {&details.accountType, &details.bank, &details.branch, &details.account, &details.key,
                            &details.bankName, &details.agency, &details.beneficiary})
        *output = fields.next();
    fields.next(); // the format, always answered as IBAN
    details.iban = fields.next();
    details.bic = fields.next();
    details.country = fields.next();
    details.settlementCode = int(platform::Val(fields.next()));
    details.postcode = fields.next();
    details.town = fields.next();
    fields.next(); // urgent transfer
    fields.next(); // effective date

    if (details.paymentTypeCode != lcrNotWanted) {
        QString code = fields.next();
        // A date here pushes the code one field further, so the label and what follows it also
        // come one field later.
        if (IsDateInExercice(code))
            code = fields.next();
        details.paymentTypeCode = code;
    }
    for (QString* output : {&details.paymentTypeLabel, &details.paymentNatureCode, &details.paymentNatureLabel,
                            &details.orderingParty, &details.ultimateBeneficiary}) {
        // A member holding "--" takes no field: the one due goes to the next wanted member.
        if (*output != lcrNotWanted)
            *output = fields.next();
    }
    details.format = 1;
}

} // namespace kvb
