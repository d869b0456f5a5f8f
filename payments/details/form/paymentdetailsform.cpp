#include "payments/details/form/paymentdetailsform.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/lcrstring.h"
#include "core/text/strings/textitems.h"
#include "core/text/accounts/ventiltext.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

using namespace dlcr2field;

const QString formTwoBlanks = QStringLiteral("  ");

QString formTrimmedField(const platform::db::Recordset& rs, const char* name)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(name))).trimmed();
}

// A country written "FRANCE [FR]" shows its code.
void formFillTransfer(const PaymentDetailsRequest& request, PaymentDetailsForm& form)
{
    PaymentDetails details;
    ParseLcrString(request.transferDetails, details);
    form.ibanForm = Settings().EdiVersion >= QLatin1String("8.5");
    FillBankBoxes(details, form);
    form.text[UltimateDebtor] = details.orderingParty;
    form.text[UltimateCreditor] = details.ultimateBeneficiary;
    form.text[EffectiveDate] = GetNthItem(request.transferDetails, QStringLiteral("\t"), 17);
    form.urgent = GetNthItem(request.transferDetails, QStringLiteral("\t"), 16) == QLatin1String("1");
    form.cre = details.settlementCode;
    if (!details.paymentTypeCode.isEmpty() || !details.paymentTypeLabel.isEmpty())
        form.paymentType = details.paymentTypeCode + formTwoBlanks + details.paymentTypeLabel;
    if (!details.paymentNatureCode.isEmpty() || !details.paymentNatureLabel.isEmpty())
        form.paymentNature = details.paymentNatureCode + formTwoBlanks + details.paymentNatureLabel;
    form.das2[1] = request.das2 != 0;
    form.das2Party = request.das2Party;
}

// "code  label" of a list item, cut at its two blanks.
void formSplitListItem(const QString& item, QString& code, QString& label)
{
    const qsizetype cut = item.indexOf(formTwoBlanks);
    code = cut < 0 ? item : item.left(cut);
    label = cut < 0 ? QString() : item.mid(cut + 2);
}

QString formTransferString(const PaymentDetailsForm& form)
{
    PaymentDetails details;
    details.accountType = form.text[AccountType];
    details.bank = form.text[BankCode];
    details.branch = form.text[BranchCode];
    details.account = form.text[AccountNumber];
    details.key = form.text[RibKey];
    details.bankName = form.text[BankName];
    const BranchBox branch = SplitBranchBox(form.text[Branch]);
    details.agency = branch.agency;
    details.postcode = branch.postcode;
    details.town = branch.town;
    details.beneficiary = form.text[Beneficiary];
    details.format = form.ibanForm ? 1 : 0;
    details.iban = form.text[Iban];
    details.bic = form.text[Bic];
    details.country = form.text[Country];
    details.settlementCode = form.cre;
    formSplitListItem(form.paymentType, details.paymentTypeCode, details.paymentTypeLabel);
    formSplitListItem(form.paymentNature, details.paymentNatureCode, details.paymentNatureLabel);
    details.orderingParty = form.text[UltimateDebtor];
    details.ultimateBeneficiary = form.text[UltimateCreditor];
    return WriteLcrString(details, form.urgent ? QStringLiteral("1") : QStringLiteral("0"), form.text[EffectiveDate]);
}

void formFillAddress(const PaymentDetailsRequest& request, PaymentDetailsForm& form)
{
    const std::array<QString, 5> address = request.address[0].isEmpty() ? AccountAddress(request.account) : request.address;
    for (int i = 0; i < 5; ++i)
        form.text[size_t(Adr1 + i)] = address[size_t(i)];
    form.das2[0] = request.das2 != 0;
    form.das2Party = request.das2Party;
}

} // namespace

QString CountryCode(const QString& country)
{
    return country.endsWith(u']') && country.size() >= 3 ? country.mid(country.size() - 3, 2) : country;
}

void FillBankBoxes(const PaymentDetails& details, PaymentDetailsForm& form)
{
    form.text[AccountType] = details.accountType;
    form.text[BankCode] = details.bank;
    form.text[BranchCode] = details.branch;
    form.text[AccountNumber] = details.account;
    form.text[RibKey] = details.key;
    form.text[BankName] = details.bankName;
    form.text[Branch] = JoinBranchBox({details.agency, details.postcode, details.town});
    form.text[Beneficiary] = details.beneficiary;
    form.text[Iban] = details.iban;
    form.text[Bic] = details.bic;
    form.text[Country] = CountryCode(details.country);
}

QString PaymentFieldTag(int index)
{
    static const char* const rowTags[5] = {"NC", "DT", "ETABTIRE", "PAYABLE", "MTC"};
    if (index >= 0 && index <= 4)
        return QStringLiteral("ADR%1").arg(index + 1);
    if (index >= 5 && index <= 19)
        return QString::fromLatin1(rowTags[(index - 5) % 5]);
    if (index >= 25 && index <= 32)
        return index % 2 == 1 ? QStringLiteral("LIB") : QStringLiteral("MTV");
    switch (index) {
    case ReceiptComment:
    case LetterComment: return QStringLiteral("REM1");
    case Count: return QStringLiteral("NBR");
    case Ord1: return QStringLiteral("ORD1");
    case Ord2: return QStringLiteral("ORD2");
    case PartLabel: return QStringLiteral("LIBPART");
    case PartAmount: return QStringLiteral("MTVTOT");
    case BankCode: return QStringLiteral("CDBQ");
    case BranchCode: return QStringLiteral("CDGUI");
    case AccountNumber: return QStringLiteral("CPT");
    case RibKey: return QStringLiteral("CLE");
    case BankName: return QStringLiteral("BANQUE");
    case Branch: return QStringLiteral("AGENCE");
    case Beneficiary: return QStringLiteral("NOM");
    case EffectiveDate: return QStringLiteral("DTEFFET");
    case Civility: return QStringLiteral("CIVILITE");
    case Iban: return QStringLiteral("BQ_IBAN");
    case Bic: return QStringLiteral("BQ_BIC");
    case Country: return QStringLiteral("PAYSBENEF");
    case AccountType: return QStringLiteral("TYPEIBAN");
    default: return QString();
    }
}

const std::array<QString, 4>& PaymentModes()
{
    static const std::array<QString, 4> modes{QStringLiteral("ESPECES"), QStringLiteral("CHEQUE"),
                                              QStringLiteral("VIREMENT"), QStringLiteral("CARTE BANCAIRE")};
    return modes;
}

std::array<QString, 5> AccountAddress(qint32 numCpt)
{
    std::array<QString, 5> address;
    if (numCpt <= 0 || !MainDbOpen())
        return address;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE FROM CPT WHERE NUM=?"),
        platform::db::dbOpenSnapshot, {numCpt});
    if (!rs.Eof()) {
        address = {formTrimmedField(rs, "JFC_NOM"), formTrimmedField(rs, "JFC_ADRESSE"), formTrimmedField(rs, "JFC_COMPADR1"),
                   formTrimmedField(rs, "JFC_COMPADR2"),
                   (formTrimmedField(rs, "JFC_CODPOST") + u' ' + formTrimmedField(rs, "JFC_VILLE")).trimmed()};
    }
    rs.Close();
    return address;
}

PaymentDetailsForm FillPaymentForm(const PaymentDetailsRequest& request, PaymentPieceKind kind)
{
    PaymentDetailsForm form;
    switch (kind) {
    case PaymentPieceKind::Receipt:
    case PaymentPieceKind::DepositSlip: {
        formFillAddress(request, form);
        form.text[Count] = request.number.isEmpty() ? QStringLiteral("1") : request.number;
        const qsizetype mode = std::find(PaymentModes().begin(), PaymentModes().end(), request.mode) - PaymentModes().begin();
        form.mode = request.mode.isEmpty() || mode >= 4 ? qBound(0, request.modeIndex, 3) : int(mode);
        for (int r = 0; r < 3; ++r) {
            const PaymentInstrument& instrument = request.instruments[size_t(r)];
            form.text[size_t(RowNumber(r))] = instrument.number;
            form.text[size_t(RowDate(r))] = instrument.date;
            form.text[size_t(RowBank(r))] = instrument.bank;
            form.text[size_t(RowPayable(r))] = instrument.payable;
            form.text[size_t(RowAmount(r))] = instrument.amount;
        }
        form.text[ReceiptComment] = request.comment;
        break;
    }
    case PaymentPieceKind::LetterCheque: {
        formFillAddress(request, form);
        form.text[Civility] = request.civility;
        form.text[Ord1] = request.ord1;
        form.text[Ord2] = request.ord2;
        form.text[LetterComment] = request.comment;
        const VentilLines ventil = ParseVentil(request.ventil);
        for (int k = 0; k < 4; ++k) {
            form.text[size_t(BreakdownLabel(k))] = ventil.labels[size_t(k)];
            form.text[size_t(BreakdownAmount(k))] = ventil.amounts[size_t(k)];
        }
        form.text[PartLabel] = ventil.labels[4];
        form.text[PartAmount] = ventil.amounts[4];
        form.partPayment = !form.text[PartLabel].isEmpty() || !form.text[PartAmount].isEmpty();
        break;
    }
    case PaymentPieceKind::Transfer: formFillTransfer(request, form); break;
    case PaymentPieceKind::None: break;
    }
    return form;
}

double BreakdownTotal(const PaymentDetailsForm& form)
{
    double total = 0;
    for (int k = 0; k < 4; ++k)
        total += ParseMt(form.text[size_t(BreakdownAmount(k))]);
    return total;
}

void WritePaymentForm(const PaymentDetailsForm& form, PaymentPieceKind kind, const QString& rem12345,
                      PaymentDetailsRequest& request)
{
    if (kind == PaymentPieceKind::Transfer) {
        request.transferDetails = formTransferString(form);
        request.das2 = form.das2[1] ? 1 : 0;
        request.das2Party = form.das2Party;
        return;
    }
    for (int i = 0; i < 5; ++i)
        request.address[size_t(i)] = form.text[size_t(Adr1 + i)];
    request.das2 = form.das2[0] ? 1 : 0;
    request.das2Party = form.das2Party;
    if (kind == PaymentPieceKind::LetterCheque) {
        request.civility = form.text[Civility];
        request.ord1 = form.text[Ord1];
        request.ord2 = form.text[Ord2];
        request.comment = form.text[LetterComment];
        request.rem12345 = rem12345;
        VentilLines ventil;
        for (int k = 0; k < 4; ++k) {
            ventil.labels[size_t(k)] = form.text[size_t(BreakdownLabel(k))];
            ventil.amounts[size_t(k)] = form.text[size_t(BreakdownAmount(k))];
        }
        ventil.labels[4] = form.text[PartLabel];
        ventil.amounts[4] = form.text[PartAmount];
        request.ventil = WriteVentil(ventil);
        return;
    }
    request.number = form.text[Count];
    request.mode = PaymentModes()[size_t(qBound(0, form.mode, 3))];
    for (int r = 0; r < 3; ++r) {
        PaymentInstrument& instrument = request.instruments[size_t(r)];
        instrument.number = form.text[size_t(RowNumber(r))];
        instrument.date = form.text[size_t(RowDate(r))];
        instrument.bank = form.text[size_t(RowBank(r))];
        instrument.payable = form.text[size_t(RowPayable(r))];
        instrument.amount = form.text[size_t(RowAmount(r))];
    }
    request.comment = form.text[ReceiptComment];
    request.rem12345 = rem12345;
    request.ord1.clear();
    request.ord2.clear();
    request.ventil.clear();
    request.transferDetails.clear();
}

} // namespace kvb
