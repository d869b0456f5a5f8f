#include "demo/democollection.h"

#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "rents/collection/allocation/autoventile.h"
#include "rents/collection/posting/collectionposting.h"
#include "rents/collection/receipt/receiptfields.h"
#include "rents/collection/receipt/tenantitems.h"
#include "rents/remittance/ownerremittance.h"
#include "rents/remittance/ownerremittanceload.h"

namespace kvb {

namespace {

qint32 democollectionMarker(qint32 owner)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUMECRVERSE FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {owner});
    const qint32 marker = rs.Eof() || rs.Value(0).isNull() ? 0 : platform::CLng(rs.Value(0));
    rs.Close();
    return marker;
}

} // namespace

bool DemoCashier::Collect(qint32 tenant, const DemoPayment& payment, const QDate& day)
{
    rents::AllocationGrid grid;
    grid.farm = payment.farm;
    const rents::TenantItems items = rents::SetLoc(grid, tenant);
    double due = 0;
    for (const rents::AllocationLine& line : grid.lines)
        if (!line.IsAccount())
            due += rents::CellAmount(line.appel) - rents::CellAmount(line.dejaRecu);
    due = rents::RoundAmount(due);
    if (due < 0.01)
        return false;
    const QString amount = rents::AmountCell(due);
    rents::AutoVentile(grid, amount, {day.year(), false});
    rents::CollectionReceipt receipt;
    receipt.tenant = items.tenant;
    receipt.tenantText = items.tenantLabel;
    receipt.amountText = amount;
    receipt.voucher = rents::CheckReceiptNumber(QStringLiteral("R*"), receipts_).text;
    const rents::PaymentMode mode = payment.chequeDelay > 0 ? rents::PaymentMode::Cheque : rents::PaymentMode::BankTransfer;
    receipt.mode = int(mode);
    receipt.journal = rents::PaymentJournals(payment.farm)[std::size_t(mode)];
    receipt.chequeDate = day.toString(QStringLiteral("dd/MM/yyyy"));
    if (payment.chequeDelay > 0) {
        receipt.chequeNo = rents::ChequeNumberText(QString::number(day.toJulianDay() % 10000000), true);
        receipt.bank = QStringLiteral("CREDIT AGRICOLE");
        receipt.delayText = QString::number(payment.chequeDelay);
        receipt.delayVisible = true;
    }
    for (int line = 0; line < 5; ++line) {
        receipt.address[std::size_t(line)] = items.address.value(line);
        receipt.comments[std::size_t(line)] = items.comments.value(line);
    }
    receipt.leaseKeys = items.leaseKeys;
    receipt.leaseNumbers = items.leaseNumbers;
    const QString fault = rents::CollectionAmountFault(grid, receipt);
    if (!fault.isEmpty())
        platform::Raise(3146, items.tenantLabel + QStringLiteral(" : ") + fault);
    rents::CollectionPosted posted;
    if (!rents::PostCollectionReceipt(grid, receipt, posted))
        platform::Raise(3260, QStringLiteral("La saisie est verrouillée par un autre poste."));
    receipts_ = posted.lastReceipt;
    return true;
}

bool DemoCashier::Remit(qint32 owner)
{
    const OwnerRemittanceLoad load = LoadOwnerRemittance(owner, democollectionMarker(owner), false);
    if (load.toRemit < 0.01 || load.proposal.lines.empty())
        return false;
    OwnerRemittance remittance = load.proposal;
    remittance.mode = remittancemode::Cheque;
    remittance.journal = RemittanceJournals(load.farm).at(remittancemode::Cheque);
    remittance.piece = QStringLiteral("L%1").arg(cheques_ + 1, 7, 10, QLatin1Char('0'));
    const OwnerRemittanceResult result = PostOwnerRemittance(remittance, false);
    if (!result.refusal.isEmpty())
        platform::Raise(3146, load.proposal.ownerLabel + QStringLiteral(" : ") + result.refusal);
    if (result.linesWritten > 0)
        ++cheques_;
    return result.linesWritten > 0;
}

} // namespace kvb
