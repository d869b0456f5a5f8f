/*
 * Checks the fields of a received VAT invoice and turns them into posting lines of journal 00.
 * Init loads the rounding account and the VAT account pairs, and FindJournal00 loads the journal;
 * Lines reads both from the object, so they have to run first. Amounts are signed, positive for a
 * credit and negative for a debit, and pass through the amounts format before they are summed, so
 * the balance is checked on the figures the lines carry.
 */
#include "entry/autoentries/vatinvoice.h"

#include "accounts/labels/labelheads.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/format/format.h"

#include <cmath>
#include <iterator>

namespace kvb {

namespace {

constexpr int vatinvoiceAccountLength = 8;

// Reads the first row the query gives for its one parameter. When there is none the result keeps
// num 0, which stands for not found.
VatInvoiceAccount vatinvoiceFind(const QString& sql, const QString& value)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {value});
    VatInvoiceAccount found;
    if (!rs.Eof())
        found = {qint32(RowNumber(rs, "NUM")), RowText(rs, "NCPT")};
    rs.Close();
    return found;
}

VatInvoiceAccount vatinvoiceAccount(const QString& ncpt)
{
    return vatinvoiceFind(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE NCPT=?"), ncpt);
}

// A parameter ending in "X" names the account of the even months with "0" in its place and the
// one of the odd months with "1"; a value too long keeps its first seven characters and gets the "X".
QString vatinvoicePairMessage(Pref pref, std::array<VatInvoiceAccount, 2>& pair)
{
    QString value = ReadPref(pref);
    // An account number has at most eight characters here, so a longer value such as 445660000
    // becomes 4456600X and then names 44566000 and 44566001.
    if (value.size() > vatinvoiceAccountLength)
        value = value.left(vatinvoiceAccountLength - 1) + QLatin1Char('X');
    const bool byMonth = value.endsWith(QLatin1Char('X'));
    for (int index : {0, 1}) {
        const QString ncpt = byMonth ? value.left(vatinvoiceAccountLength - 1) + QString::number(index) : value;
        pair[size_t(index)] = vatinvoiceAccount(ncpt);
        if (pair[size_t(index)].num == 0)
            return QStringLiteral("Le compte '") + ncpt + QStringLiteral(" - TVA' n'existe pas !");
    }
    return {};
}

QString vatinvoiceAmount(double amount)
{
    return FormatNum(amount, AmountFormat()).trimmed();
}

double vatinvoiceRound(double amount)
{
    return ParseMt(vatinvoiceAmount(amount));
}

} // namespace

VatInvoiceOpening VatInvoice::Init()
{
    // Looks up 66880000. A missing account is no refusal here: num stays 0, and Lines refuses only
    // an invoice that needs a rounding line.
    rounding_ = vatinvoiceAccount(QStringLiteral("6688").leftJustified(vatinvoiceAccountLength, QLatin1Char('0')));
    if (QString message = vatinvoicePairMessage(Pref::CompteTvaDeductible, deductible_); !message.isEmpty())
        return {message, false};
    // The office journal is only tested for being filled, with 0 counted as empty; its value is
    // not kept.
    const QString office = ReadPref(Pref::JlCompteOffice).trimmed();
    if (office.isEmpty() || office == QLatin1String("0"))
        return {QStringLiteral("Veuillez compléter le numéro du journal 'CDC Office' dans les 'Paramètres généraux' !"), true};
    if (QString message = vatinvoicePairMessage(Pref::CompteTvaCollectee, collected_); !message.isEmpty())
        return {message, false};
    if (QString message = vatinvoicePairMessage(Pref::CompteTvaSurImmo, fixedAssets_); !message.isEmpty())
        return {message, false};
    return {};
}

QString VatInvoice::FindJournal00()
{
    // Lines writes this num as the journal of every line, so the lookup must have succeeded before
    // it is called.
    journal00_ = vatinvoiceFind(QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE JL=?"), QStringLiteral("00"));
    return journal00_.num == 0 ? QStringLiteral("Le journal 00 n'existe pas !") : QString();
}

// A refusal carries only its message, so the caller has to test it before using the other members.
VatInvoiceAccountField VatInvoice::CheckAccount(qint32 num, bool general, int profile)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NCPT, CLASSE, [TYPE], LIB, DEBIT, CREDIT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (rs.Eof())
        return {QStringLiteral("Ce compte n'existe pas ou ne doit plus être utilisé !")};
    const QString ncpt = RowText(rs, "NCPT");
    const QString classe = RowText(rs, "CLASSE").trimmed();
    const int type = int(RowNumber(rs, "TYPE"));
    VatInvoiceAccountField field{{}, ncpt, RowText(rs, "LIB"), RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT")};
    rs.Close();
    if (classe == QLatin1String("4119"))
        return {QStringLiteral("La classe 4119 n'est pas autorisée dans ce module  !")};
    const QChar first = (ncpt.isEmpty() ? QChar() : ncpt.at(0));
    if (general) {
        // A general account has no class, a TYPE of 0 and a number starting with 2, 6 or 7. An
        // empty number gives a null character and is refused too.
        if (!classe.isEmpty() || type != 0 || !QStringLiteral("267").contains(first))
            return {QStringLiteral("Saisir le numéro d'un compte général !")};
        if (profile == 5)
            return {QStringLiteral("Vos droits d'accès n'autorisent pas la saisie sur les comptes de classe 2, 6 et 7 !")};
        return field;
    }
    if (!classe.isEmpty()) {
        // An auxiliary account of class 401 with number 12 is shown as 401-000012.
        field.shown = classe + QLatin1Char('-') + ncpt.rightJustified(6, QLatin1Char('0'));
        return field;
    }
    if (first != QLatin1Char('4') || type != 0)
        return {QStringLiteral("Saisir le nom d'un fournisseur !")};
    return field;
}

std::optional<QString> VatInvoice::ValidRate(const QString& typed)
{
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool readable = true;
    // An empty field counts as 0, and a comma is read as a point: 5,5 gives 5.5. Text that is not
    // a number, or a rate outside 0 to 100, gives nullopt.
    const double rate = text.isEmpty() ? 0 : text.toDouble(&readable);
    if (!readable || rate < 0 || rate > 100)
        return std::nullopt;
    return FormatNum(rate, QStringLiteral("#0.00"));
}

double VatInvoice::Ttc(double ht, double rate)
{
    return vatinvoiceRound(ht + ht * rate / 100);
}

VatInvoiceAccount VatInvoice::VatAccount(const QString& generalText, const QString& accountingDate) const
{
    // Characters 4 and 5 of DD/MM/YYYY are the month: 03 gives index 1, 12 gives index 0. A date
    // without a readable month counts as even.
    const size_t parity = size_t(accountingDate.mid(3, 2).toInt() % 2);
    const QChar kind = (generalText.trimmed().isEmpty() ? QChar() : generalText.trimmed().at(0));
    if (kind == QLatin1Char('2'))
        return fixedAssets_[parity];
    if (kind == QLatin1Char('7'))
        return collected_[parity];
    return deductible_[parity];
}

std::vector<VatInvoiceScheduled> VatInvoice::ScheduledInvoices(qint32 supplierNum)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, [DATE], DTECH, MT, LIB FROM FACTECH WHERE NUMCPT=? AND MT>0 ORDER BY NUM"),
        platform::db::dbOpenSnapshot, {supplierNum});
    std::vector<VatInvoiceScheduled> invoices;
    const QString date = QStringLiteral("DD/MM/YYYY");
    for (; !rs.Eof(); rs.MoveNext())
        invoices.push_back({qint32(RowNumber(rs, "NUM")),
                            platform::Format(rs.Value(u"DATE"), date) + QStringLiteral(" - ")
                                + platform::Format(rs.Value(u"DTECH"), date) + QStringLiteral(" - ")
                                + FormatNum(rs.Value(u"MT"), AmountFormat()) + QStringLiteral(" - ") + RowText(rs, "LIB")});
    rs.Close();
    return invoices;
}

QString VatInvoice::BankDetailsText(const std::array<QString, 10>& bank)
{
    // Empty fields keep their place, so the text holds nine tabs between fields and each field can
    // be found by position.
    return QStringList(bank.begin(), bank.end()).join(QLatin1Char('\t'));
}

VatInvoiceLines VatInvoice::Lines(qint32 entryNo, const VatInvoiceInput& input, const QString& accountingDate) const
{
    // An amount typed in the other currency left its head in front of the label: c, P and the label after it.
    const QString head = GetPrefixeMtLib(input.object);
    const bool converted = !head.isEmpty();
    const QString letter = head.left(1);
    // The head is one letter, the amount and one closing character: F100/ gives the letter F and
    // the amount 100. The label is what follows it.
    const double typed = converted ? ParseMt(head.mid(1).chopped(1)) : 0;
    const QString label = input.object.mid(head.size());

    const double total = vatinvoiceRound(Ttc(input.ht1, input.rate1) + Ttc(input.ht2, input.rate2));
    const QString journal = QStringLiteral("00");
    VatInvoiceLines result;
    double sum = 0;
    // The sum takes the formatted amount read back, not the raw one. The label is cut to 80
    // characters after its head is added, so the head survives.
    auto add = [&](const VatInvoiceAccount& account, const QString& text, const QString& lineLabel, double amount) {
        PostingLine line;
        line.colJl = journal;
        line.numJl = journal00_.num;
        line.numCpt = account.num;
        line.colCpt = text;
        line.noEcr = entryNo;
        line.colLib = lineLabel.left(80);
        line.colMt = vatinvoiceAmount(amount);
        sum = vatinvoiceRound(sum + ParseMt(line.colMt));
        result.lines.push_back(line);
    };
    auto headed = [&](double amount) { return converted ? letter + vatinvoiceAmount(amount) + QLatin1Char('/') : QString(); };

    // The head says the first amount in the other currency; the second, already in the books'
    // currency, is owed to the supplier as well.
    const double convertedTtc = vatinvoiceRound(typed + typed * input.rate1 / 100);
    // In the books' currency, 100 at 20 percent gives the supplier 120, the general account -100
    // and the VAT account -20, which sum to 0.
    add(input.supplier, input.supplier.ncpt, headed(convertedTtc) + label,
        converted ? vatinvoiceRound(OtherCurrencyToBooks(convertedTtc) + Ttc(input.ht2, input.rate2)) : total);
    const VatInvoiceAccount vat = VatAccount(input.general.ncpt, accountingDate);
    const struct {
        double ht, rate;
    } parts[] = {{input.ht1, input.rate1}, {input.ht2, input.rate2}};
    for (size_t i = 0; i < std::size(parts); ++i) {
        const auto& part = parts[i];
        if (i > 0 && part.ht == 0)
            continue;
        add(input.general, input.general.ncpt, headed(-typed) + label, -part.ht);
        add(vat, vat.ncpt,
            headed(-typed * part.rate / 100) + QStringLiteral("TVA") + FormatNum(part.rate, QStringLiteral("##0.00"))
                + QStringLiteral(" * ") + vatinvoiceAmount(-part.ht) + QStringLiteral(" / ") + label,
            -part.ht * part.rate / 100);
    }
    // Converting and rounding can leave a difference: lines of 18.30, -15.24 and -3.05 sum to
    // 0.01, and the rounding line takes -0.01 to bring the entry back to zero.
    if (std::fabs(sum) >= 0.01) {
        // The rounding line would have no account to go on.
        if (rounding_.num == 0)
            return {{}, QStringLiteral("Le compte 66880000 n'existe pas !")};
        add(rounding_, QStringLiteral("668800"),
            QStringLiteral("ARRONDI CONVERSION ECR No") + QLatin1Char(' ') + QString::number(entryNo), -sum);
    }

    // The supplier line is the one added first. The reference is taken after the last add, because
    // growing the vector could leave an earlier one dangling.
    PostingLine& supplier = result.lines.front();
    // Only an invoice in the books' currency can open a schedule. A due date wins over a credited
    // invoice, and its first five characters, DD/MM, go into the piece.
    if (!converted && !input.dueDate.trimmed().isEmpty()) {
        supplier.colPiece = QStringLiteral("EF ") + input.dueDate.left(5);
        supplier.sMode = input.kind;
        for (size_t i = 0; i < input.address.size(); ++i)
            supplier.sAdr[i] = input.address[i].left(i == 0 ? 60 : 40);
        supplier.sOrd1 = input.order[0].left(60);
        supplier.sOrd2 = input.order[1].left(60);
        supplier.sChqDate[1] = input.dueDate;
        supplier.sBQ = BankDetailsText(input.bank);
        supplier.lAutoKind = autokind::NewSchedule;
    } else if (!converted && input.creditedInvoice > 0) {
        supplier.colPiece = QStringLiteral("EF(AV)");
        supplier.lAutoKind = autokind::ScheduleSettled;
        supplier.lAutoLink = input.creditedInvoice;
    }
    // Every line of the entry gets the supplier line's piece, while the schedule fields stay on
    // the supplier line alone.
    for (PostingLine& line : result.lines)
        line.colPiece = supplier.colPiece;
    return result;
}

} // namespace kvb
