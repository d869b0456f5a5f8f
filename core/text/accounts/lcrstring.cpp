/*
 * Converts between the TAB-separated payment string or the two-line branch box and their structs.
 * ParseLcrString takes fields strictly from front to back through LcrFieldReader, so a field that
 * is not kept must still be read, or the later ones shift. WriteLcrString lists the fields in the
 * same order, adding the urgent flag and wished date that parsing discards. SplitBranchBox and
 * JoinBranchBox are independent of the string functions.
 */
#include "core/text/accounts/lcrstring.h"

#include "core/amounts/exercicedate.h"
#include "platform/vb/variant/conversions.h"

#include <QRegularExpression>
#include <QStringList>

namespace kvb {

namespace {

// Hands out the fields of the string from the front; past the end every field is "".
class LcrFieldReader {
public:
    explicit LcrFieldReader(const QString& text) : rest_(text) {}

    QString next()
    {
        const qsizetype tab = rest_.indexOf(u'\t');
        // Without a TAB the whole rest is the field; the rest then becomes empty, so an absent
        // field and an empty one look alike.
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
    // A missing field, or text that does not start with a number, gives 0.
    details.settlementCode = int(platform::Val(fields.next()));
    details.postcode = fields.next();
    details.town = fields.next();
    fields.next(); // urgent transfer
    fields.next(); // effective date

    // The test reads what the caller left in the member, so it must come before the assignment;
    // "--" leaves field 18 unread for the next wanted member.
    if (details.paymentTypeCode != lcrNotWanted) {
        // A date there is no payment type code (strings of older releases): the code stays empty
        // and the next field is still the label.
        const QString code = fields.next();
        QString asDate = code; // the date test completes the text it is given
        details.paymentTypeCode = IsDateInExercice(asDate) ? QString() : code;
    }
    // With type code and label both "--" on entry, the nature code receives field 18 and the
    // nature label field 19.
    for (QString* output : {&details.paymentTypeLabel, &details.paymentNatureCode, &details.paymentNatureLabel,
                            &details.orderingParty, &details.ultimateBeneficiary}) {
        if (*output != lcrNotWanted)
            *output = fields.next();
    }
    details.format = 1;
}

QString WriteLcrString(const PaymentDetails& details, const QString& urgent, const QString& wishedDate)
{
    const QStringList fields{details.accountType,
                             details.bank,
                             details.branch,
                             details.account,
                             details.key,
                             details.bankName,
                             details.agency,
                             details.beneficiary,
                             QString::number(details.format),
                             details.iban,
                             details.bic,
                             details.country,
                             QString::number(details.settlementCode),
                             details.postcode,
                             details.town,
                             urgent,
                             wishedDate,
                             details.paymentTypeCode,
                             details.paymentTypeLabel,
                             details.paymentNatureCode,
                             details.paymentNatureLabel,
                             details.orderingParty,
                             details.ultimateBeneficiary};
    // join puts 22 TABs between the 23 fields; the added one closes the last.
    return fields.join(u'\t') + u'\t';
}

BranchBox SplitBranchBox(const QString& box)
{
    const qsizetype cut = box.indexOf(QLatin1String("\r\n"));
    BranchBox branch{box.left(cut < 0 ? box.size() : cut), QString(), QString()};
    // A box of one line is all agency.
    if (cut < 0)
        return branch;
    const QString second = box.mid(cut + 2).section(QLatin1String("\r\n"), 0, 0);
    static const QRegularExpression postcode(QStringLiteral("^[0-9]{5}"));
    // "75001 PARIS" gives 75001 and PARIS; a blank before the digits makes the whole line the
    // town.
    if (postcode.match(second).hasMatch()) {
        branch.postcode = second.left(5);
        branch.town = second.mid(5).trimmed();
    } else {
        branch.town = second;
    }
    return branch;
}

QString JoinBranchBox(const BranchBox& branch)
{
    // The trim removes the joining blank when postcode or town is empty: PARIS alone gives
    // "PARIS", not " PARIS".
    return branch.agency + QStringLiteral("\r\n") + (branch.postcode + u' ' + branch.town).trimmed();
}

} // namespace kvb
