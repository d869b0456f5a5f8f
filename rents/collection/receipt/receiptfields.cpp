#include "rents/collection/receipt/receiptfields.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QRegularExpression>

namespace kvb::rents {

namespace {

constexpr int receiptfieldsAccountLength = 8;

// The last 7 digits of a positive number, zero-padded.
QString receiptfieldsSevenDigits(qint64 number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).right(7);
}

// The whole number a text holds when it is only digits (blanks around allowed), else -1.
qint64 receiptfieldsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return -1;
    bool ok = false;
    const qint64 number = trimmed.right(18).toLongLong(&ok);
    return ok ? number : -1;
}

} // namespace

QStringList PaymentModeEntries()
{
    return {QStringLiteral("ESPECES"),       QStringLiteral("CHEQUE"),          QStringLiteral("VIREMENT BANCAIRE"),
            QStringLiteral("CARTE BANCAIRE"), QStringLiteral("VIREMENT CLIENT"), QStringLiteral("SOLDER L'EXCEDENT")};
}

bool IsClientMode(int mode)
{
    return mode == int(PaymentMode::ClientTransfer) || mode == int(PaymentMode::ExcessUse);
}

PaymentFields PaymentModeFields(int mode)
{
    PaymentFields fields;
    switch (PaymentMode(mode)) {
    case PaymentMode::Cheque:
        fields.chequeDetails = true;
        fields.date = true;
        break;
    case PaymentMode::BankTransfer:
        fields.date = true;
        break;
    case PaymentMode::ClientTransfer:
        fields.receiptNumber = false;
        fields.client = true;
        break;
    case PaymentMode::ExcessUse:
        fields.amount = false;
        fields.journal = false;
        fields.receiptNumber = false;
        break;
    default:
        break;
    }
    return fields;
}

std::array<QString, 6> PaymentJournals(bool farm)
{
    const QString clientJournal = QStringLiteral("41");
    return {QStringLiteral("01"),
            ReadPref(Pref::JlChequesEnPortefeuille).trimmed(),
            ReadPref(farm ? Pref(110) : Pref(84)).trimmed(),
            ReadPref(Pref::JournalCartesBancaires).trimmed(),
            clientJournal,
            clientJournal};
}

int PaymentModeOfJournal(const std::array<QString, 6>& journals, const QString& journal, int current)
{
    const QString code = journal.trimmed();
    for (PaymentMode mode : {PaymentMode::Cheque, PaymentMode::Cash, PaymentMode::BankTransfer, PaymentMode::BankCard})
        if (!code.isEmpty() && journals[std::size_t(mode)].trimmed() == code)
            return int(mode);
    return current;
}

QString VatAccountNumber(const QString& vatAccount, const QString& accountingDate, const QString& vatPeriodicity)
{
    QString number = vatAccount.trimmed();
    if (number.size() < receiptfieldsAccountLength)
        number = number.leftJustified(receiptfieldsAccountLength - 1, QLatin1Char('0'));
    const int month = accountingDate.mid(3, 2).toInt();
    const bool odd = month % 2 == 1 && vatPeriodicity.trimmed() != QLatin1String("2");
    return (number + (odd ? QLatin1Char('1') : QLatin1Char('0'))).left(receiptfieldsAccountLength);
}

FieldCheck CheckReceiptNumber(const QString& text, qint32 lastReceipt)
{
    QString typed = text.trimmed().toUpper();
    if (typed == QLatin1String("*") || typed == QLatin1String("R*"))
        typed = QLatin1Char('R') + receiptfieldsSevenDigits(qint64(lastReceipt) + 1);
    if (typed == QLatin1String("R"))
        return {true, typed, {}};
    const qint64 number = typed.startsWith(QLatin1Char('R')) ? receiptfieldsDigits(typed.mid(1)) : -1;
    if (number > 0)
        return {true, QLatin1Char('R') + receiptfieldsSevenDigits(number), {}};
    return {false, text.trimmed(), QStringLiteral("Le numéro de reçu doit commencer par 'R' !")};
}

QString ChequeNumberText(const QString& text, bool enabled)
{
    const qint64 number = receiptfieldsDigits(QString(text).remove(QLatin1Char('\'')));
    return enabled && number > 0 ? receiptfieldsSevenDigits(number) : QString();
}

QString ChequeDateText(const QString& text)
{
    const std::optional<double> serial = platform::ParseDateText(text.trimmed());
    if (!serial)
        return {};
    return platform::DateOfSerial(*serial).toString(QStringLiteral("dd/MM/yyyy"));
}

bool DelayAccepted(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    const qint64 days = receiptfieldsDigits(trimmed);
    return days >= 0 && QString::number(days) == trimmed && days <= 20;
}

QString CheckReceiptJournal(const QString& code)
{
    const QString jl = code.trimmed();
    if (jl.isEmpty())
        return QStringLiteral("Le journal est obligatoire !");
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM,JL,NCPT FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {jl});
    const bool found = !rs.Eof();
    const QString ncpt = found ? RowText(rs, "NCPT").trimmed() : QString();
    rs.Close();
    if (!found)
        return QStringLiteral("Ce journal n'existe pas !");
    if (ncpt.startsWith(QLatin1String("51")) || (!ncpt.startsWith(QLatin1Char('5')) && jl != QLatin1String("41")))
        return QStringLiteral("Incompatibilité de compte");
    return {};
}

QString CheckClientAccount(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE,NCPT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const bool found = num > 0 && !rs.Eof();
    const QString classe = found ? RowText(rs, "CLASSE").trimmed() : QString();
    const QString ncpt = found ? RowText(rs, "NCPT").trimmed() : QString();
    rs.Close();
    if (!found)
        return QStringLiteral("Ce compte n'existe pas !");
    const bool otherAuxiliary = !classe.isEmpty() && classe != cptclass::RentTenants() && classe != cptclass::FarmTenants();
    if (otherAuxiliary || (classe.isEmpty() && ncpt == QLatin1String("41417000")))
        return {};
    return QStringLiteral("Le client ne peut pas être un autre locataire, ni un compte général !");
}

QString ClientAccountText(qint32 num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE,NCPT,LIB FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {num});
    QString text;
    if (num > 0 && !rs.Eof()) {
        const QString classe = RowText(rs, "CLASSE").trimmed();
        const QString ncpt = RowText(rs, "NCPT").trimmed();
        text = (classe.isEmpty() ? ncpt.left(receiptfieldsAccountLength) : classe + QLatin1Char('-') + SixDigitNumber(ncpt))
            + QLatin1Char(' ') + RowText(rs, "LIB").trimmed();
    }
    rs.Close();
    return text;
}

} // namespace kvb::rents
