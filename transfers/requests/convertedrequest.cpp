#include "transfers/requests/convertedrequest.h"

#include "accounts/labels/labelcodes.h"
#include "core/amounts/amounts.h"
#include "core/bank/details/iban.h"
#include "core/bank/details/payeebankdetails.h"
#include "core/ini/inikeys.h"
#include "core/settings/amountsettings.h"
#include "platform/os/ini/inistorage.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

struct RequestKeys {
    QString file;
    QString section;

    QString operator()(const char* key, const QString& defaultValue = QString()) const
    {
        return ReadIniKey(section, QString::fromLatin1(key), defaultValue, file).trimmed();
    }
};

// The first amount of the request that is not one: the request's own or a beneficiary's, whatever
// count the request declares.
QString requestAmountFault(const QString& path, const platform::IniDocument& document)
{
    for (const QString& section : document.sections()) {
        if (section.compare(QLatin1String("DEMANDE_VIREMENT"), Qt::CaseInsensitive) != 0
            && !section.startsWith(QLatin1String("DESTINATAIRE"), Qt::CaseInsensitive))
            continue;
        const std::optional<QString> text = document.value(section, QStringLiteral("MONTANT"));
        if (text && !ReadImportAmount(*text, RequestAmountFormat()))
            return RefusedAmountText(path, document.lineOf(section, QStringLiteral("MONTANT")), *text);
    }
    return {};
}

} // namespace

ImportAmountFormat RequestAmountFormat()
{
    return ImportAmountFormat{u' ', QStringLiteral(",.")};
}

QString RequestAmountText(const QString& text)
{
    const std::optional<double> amount = text.trimmed().isEmpty() ? 0.0 : ReadImportAmount(text, RequestAmountFormat());
    return amount ? FormatNum(*amount, AmountFormat()) : QString();
}

ConvertedRequest ReadConvertedRequest(const QString& path)
{
    // One reading of the file for all its keys: the request list reads thousands of them.
    const platform::IniDocument document = platform::LoadIniDocument(platform::MapPath(path), platform::TextEncoding::Windows1252);
    const auto key = [&document](const char* section, const char* name, const QString& defaultValue = QString()) {
        // As the system's reading of a key: 254 characters at most, then trimmed.
        return document.value(QLatin1String(section), QLatin1String(name)).value_or(defaultValue).left(254).trimmed();
    };
    ConvertedRequest request;
    request.beneficiaries = int(platform::Val(key("DEMANDE_VIREMENT", "NDESTINATAIRE", QStringLiteral("1"))));
    request.responsable = key("DEMANDE_VIREMENT", "RESPONSABLE");
    request.date = key("DEMANDE_VIREMENT", "DATE");
    request.cdSages = key("DEMANDE_VIREMENT", "CD_SAGES");
    request.caseName = key("DEMANDE_VIREMENT", "NOM_AFFAIRE");
    request.label = key("DEMANDE_VIREMENT", "LIBELLE");
    request.amount = key("DEMANDE_VIREMENT", "MONTANT");
    request.accountNumber = key("DEMANDE_VIREMENT", "NUMERO_COMPTE");
    request.memo = key("DEMANDE_VIREMENT", "MEMO");
    request.transaction = key("DESTINATAIRE1", "TYPE_TRANSACTION");
    request.structure = key("DESTINATAIRE1", "STRUCTURE_DESTINATAIRE");
    request.identifier = key("DESTINATAIRE1", "IDENTIFIANT_DESTINATAIRE");
    request.amountFault = requestAmountFault(path, document);
    return request;
}

QString ConvertedRequestPath(const QString& folder, const QString& requestName)
{
    return folder + requestName.toUpper().replace(QStringLiteral(".XML"), QStringLiteral(".TXT"));
}

QString ListedClientAccount(const QString& accountNumber)
{
    const QString value = accountNumber.trimmed();
    if (value.size() == 8 && !value.contains(QLatin1Char('-')))
        return value;
    const qsizetype dash = value.indexOf(QLatin1Char('-'));
    const double number = platform::Val(dash < 0 ? value : value.mid(dash + 1));
    if (number <= 0 || number > 999999)
        return QString();
    return QStringLiteral("4110-") + QStringLiteral("%1").arg(qint64(number), 6, 10, QLatin1Char('0'));
}

bool IsSalaryTransaction(const QString& transaction)
{
    return transaction.trimmed().toUpper() == QLatin1String("SALAIRES");
}

RequestBeneficiary ReadBeneficiaryRow(const QString& path, int i, const QString& ediVersion)
{
    const RequestKeys keys{path, QStringLiteral("DESTINATAIRE") + QString::number(i)};
    const bool ibanMode = PayeeIbanMode(ediVersion);
    const PayeeBankDetails payee = PayeeForParty(path, i, ibanMode);
    RequestBeneficiary row;
    row.name = payee.holder;
    row.amount = RequestAmountText(keys("MONTANT"));
    row.country = payee.country;
    row.rank = i - 1;
    if (ibanMode) {
        row.iban = payee.iban;
        row.bic = payee.bic;
        row.bban = payee.bban;
        row.shown = row.iban + QStringLiteral(" - ") + row.bic + (row.bic.isEmpty() ? QStringLiteral("???") : QString());
        return row;
    }
    row.bban = payee.bank + payee.branch + payee.account + payee.key;
    row.iban = CalcIban(payee.country.isEmpty() ? QStringLiteral("FR") : payee.country, row.bban);
    row.shown = QStringList{payee.bank, payee.branch, payee.account, payee.key}.join(QLatin1Char(' '));
    return row;
}

std::vector<RequestBeneficiary> ReadBeneficiaryRows(const QString& path, int count, const QString& ediVersion)
{
    std::vector<RequestBeneficiary> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(ReadBeneficiaryRow(path, i, ediVersion));
    return rows;
}

QString ProposedLabelCode(const QString& requestName, const QString& label, bool olderRequest)
{
    if (!requestName.contains(QLatin1String("_PUB_")))
        return QStringLiteral("HY");
    for (const char* word : {"PVI ", "PV ", "VALUE ", "PLUS"}) {
        if (label.contains(QLatin1String(word)))
            return QStringLiteral("IP");
    }
    return olderRequest ? QStringLiteral("DM") : QStringLiteral("HY");
}

QStringList RequestLabelCodeItems()
{
    QStringList items{QStringLiteral("<néant>")};
    for (const QString& entry : LabelCodeEntries()) {
        const QString code = entry.section(QLatin1Char('/'), 0, 0);
        if (code == QLatin1String("D2") || code == QLatin1String("DC") || code == QLatin1String("DH")
            || code == QLatin1String("OM"))
            continue;
        items << code + QStringLiteral(" - ") + entry.section(QLatin1Char('='), 1);
    }
    return items;
}

QString LabelCodeOfItem(const QString& item)
{
    return item.startsWith(QLatin1Char('<')) ? QString() : item.section(QLatin1Char(' '), 0, 0);
}

QString RequestTransactionText(const QString& transaction, const QString& structure, const QString& identifier)
{
    QString text = (transaction + QLatin1Char('/') + structure).trimmed();
    if (text == QLatin1String("/"))
        text.clear();
    const QString id = identifier.trimmed();
    if (!id.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + id;
    return text;
}

} // namespace kvb
