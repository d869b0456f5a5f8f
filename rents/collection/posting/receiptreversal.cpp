#include "rents/collection/posting/receiptreversal.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/settings/uppercaseentry.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/postings/rentfields.h"

#include <cmath>
#include <vector>

namespace kvb::rents {

namespace {

struct ReversedLine {
    double mt = 0;      // in the books' currency
    qint32 numLf = 0;
    QString label;
    bool otherCurrency = false; // DEV 1 after the switch-over
    QString journal;
};

QString receiptreversalAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

QString receiptreversalCaps(const QString& text)
{
    return UpperCaseEntry() ? text.toUpper() : text;
}

bool receiptreversalHasCall(const AllocationGrid& grid, qint32 numLf)
{
    for (const AllocationLine& line : grid.lines)
        if (qint32(platform::Val(line.numLf)) == numLf)
            return true;
    return false;
}

// What the receipt had paid in full comes back as a line of the item (rents only).
void receiptreversalPaidItem(AllocationGrid& grid, const ReversedLine& line, double rate)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT QUITTANCES.NUMAPPELS AS CALL, QUITTANCES.NUMBAIL AS LEASE, QUITTANCES.CODE AS CODE, QUITTANCES.LIB AS LIB, "
                       "QUITTANCES.MT AS MT FROM QUITTANCES WHERE NUMAPPELS=?"),
        platform::db::dbOpenSnapshot, {line.numLf});
    if (rs.Eof()) {
        rs.Close();
        if (line.numLf == 0 && !receiptreversalHasCall(grid, 0) && line.label != QLatin1String("ECART DE CONVERSION") && line.mt != 0) {
            AllocationLine account = ExcessAccountLine(grid);
            account.ceRecu = receiptreversalAmount(0);
            grid.lines.push_back(account);
        }
        return;
    }
    const qint32 lease = qint32(RentFieldNumber(rs, QStringLiteral("LEASE")));
    AllocationLine item;
    item.code = RentFieldText(rs, QStringLiteral("CODE"));
    item.lib = RentFieldText(rs, QStringLiteral("LIB"));
    const double called = RentFieldNumber(rs, QStringLiteral("MT")) * rate;
    item.appel = std::abs(called) >= 0.01 ? receiptreversalAmount(called) : QString();
    item.dejaRecu = receiptreversalAmount(line.mt * rate);
    item.origine = QStringLiteral("1");
    item.numLf = QString::number(line.numLf);
    item.leaseKey = QString::number(lease);
    rs.Close();
    platform::db::Recordset bail =
        MainDb().OpenRecordset(QStringLiteral("SELECT NOBAIL FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {lease});
    item.bail = bail.Eof() ? QStringLiteral("00000") : RentFieldText(bail, QStringLiteral("NOBAIL"));
    bail.Close();
    if (!receiptreversalHasCall(grid, line.numLf))
        grid.lines.push_back(item);
}

} // namespace

ReceiptChoice ParseReceiptChoice(const QString& entryText)
{
    ReceiptChoice choice;
    choice.voucher = entryText.left(8);
    choice.entry = qint32(platform::Val(entryText.right(6)));
    const QString numbered = choice.voucher.left(1) + QString::number(qint64(platform::Val(choice.voucher.mid(1)))).rightJustified(7, u'0');
    if (numbered != choice.voucher)
        choice.voucher = QStringLiteral("R");
    return choice;
}

ReceiptReversal LoadReceiptReversal(AllocationGrid& grid, qint32 tenant, const ReceiptChoice& choice)
{
    const bool switched = IsSwitchedToEuro();
    const double switchRate = Settings().CounterValueRate;
    std::vector<ReversedLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MT, DEV, NUMLF, LIBELLE, NUMJRL FROM ECR WHERE NUMCPT=? AND PIECE=? AND NOECR=? ORDER BY NOECR, NUM"),
        platform::db::dbOpenSnapshot, {tenant, choice.voucher, choice.entry});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({RentFieldNumber(rs, QStringLiteral("MT")), qint32(RentFieldNumber(rs, QStringLiteral("NUMLF"))),
                         RentFieldText(rs, QStringLiteral("LIBELLE")), switched && RentFieldNumber(rs, QStringLiteral("DEV")) == 1,
                         QString::number(qint32(RentFieldNumber(rs, QStringLiteral("NUMJRL")))).rightJustified(2, u'0')});
    rs.Close();

    ReceiptReversal reversal;
    double total = 0;
    bool prefixed = false, otherCurrency = false;
    for (const ReversedLine& line : lines) {
        const double rate = line.otherCurrency ? switchRate : 1;
        if (!grid.farm)
            receiptreversalPaidItem(grid, line, rate);
        const QString head = GetPrefixeMtLib(line.label);
        if (!head.isEmpty()) {
            if (!prefixed)
                total = 0;
            prefixed = true;
            total += ParseMt(head.mid(1).chopped(1));
        } else if (!prefixed) {
            total += line.mt;
            otherCurrency = otherCurrency || line.otherCurrency;
        }
        reversal.journal = line.journal;
    }
    reversal.amountText = receiptreversalAmount(-RoundMtFormat(total, 0));
    if (prefixed || otherCurrency)
        reversal.amountText += u' ' + Settings().OtherCurrencyLetter;
    for (const ReversedLine& line : lines) {
        const double rate = line.otherCurrency ? switchRate : 1;
        for (AllocationLine& row : grid.lines) {
            if (qint32(platform::Val(row.numLf)) != line.numLf)
                continue;
            row.ceRecu = receiptreversalAmount(-line.mt * rate);
            row.lib = receiptreversalCaps(QStringLiteral("Annul. ") + LFEnlevePrefixe(row.lib));
        }
    }
    return reversal;
}

} // namespace kvb::rents
