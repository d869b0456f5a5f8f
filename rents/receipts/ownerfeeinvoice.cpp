#include "rents/receipts/ownerfeeinvoice.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/uppercaseentry.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/managementfees/invoicenumbering.h"
#include "rents/postings/rentlines.h"

#include <cmath>

namespace kvb {

qint32 AddRentFeeNote(qint32 person, const platform::Variant& date, const QString& ref, const QString& object, double total)
{
    MainDb().Execute(QStringLiteral("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], REF, CANEVAS, ITYPEACTE, OBJET, [DESC], TOTAL, REPERTOIRE, TVA, "
                                    "PROVISION, TIMMIN, TIMAUT, TERMINE) VALUES (?, '', ?, ?, 'GESTION', 2, ?, '', ?, 0, '0', 0, 0, 0, 1)"),
                     {person, date, ref, object, total}, platform::db::dbFailOnError);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM TAXE WHERE NUMKVB=?"),
                                                        platform::db::dbOpenSnapshot, {person});
    const qint32 note = platform::CLng(rs.Value(u"LAST"));
    rs.Close();
    return note;
}

void AddRentFeeNoteLines(qint32 note, const platform::Variant& date, const QString& number, int rank, const QString& account,
                         const QString& label, const QString& quantity, const QString& price, double amount)
{
    const QString sql = QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, MT, UNIQUE_ID, PASREPORT) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
    MainDb().Execute(sql, {note, QString(), date, account, label, QString(), QString(), 0.0, rank}, platform::db::dbFailOnError);
    MainDb().Execute(sql, {note, number, date, account, label, quantity, price, amount, rank}, platform::db::dbFailOnError);
}

QString TakeRentInvoiceNumber(double total, bool advance, qint32 note)
{
    const QString number = NextNumFact(total, advance);
    if (!number.endsWith(QLatin1String("AV")))
        MainDb().Execute(QStringLiteral("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES (?, ?)"), {number, note}, platform::db::dbFailOnError);
    return number;
}

OwnerFeeTotals PostOwnerFeeInvoice(EcrLineWriter& lines, const OwnerFeeInvoice& invoice, const std::vector<FeeGroup>& groups,
                                   qint32 entryNo)
{
    const auto write = [&](EcrLine line) {
        line.avance = invoice.advance ? 9 : 0;
        lines.Write(line, !invoice.advance);
    };
    OwnerFeeTotals totals;
    for (const FeeGroup& group : groups)
        totals.netFees += RoundMtFormat(group.base * group.rate.value / 100, 0);
    totals.netFees = RoundMtFormat(totals.netFees, 0);
    totals.vat = RoundMtFormat(totals.netFees * invoice.vatRate, 0);
    const double total = RoundMtFormat(totals.netFees + totals.vat, 0);

    qint32 note = 0;
    int rank = 0;
    for (const FeeGroup& group : groups) {
        const double fee = RoundMtFormat(group.base * group.rate.value / 100, 0);
        if (std::abs(fee) < 0.01)
            continue;
        if (totals.invoice.isEmpty()) {
            note = AddRentFeeNote(invoice.owner, invoice.date, invoice.ownerRef, QStringLiteral("HON. GESTION ") + invoice.tenantName, total);
            totals.invoice = TakeRentInvoiceNumber(total, invoice.advance, note);
        }
        const QString base = FormatNum(group.base, AmountFormat());
        write(RentEcrLine(entryNo, invoice.owner, 70, invoice.date, totals.invoice,
                          (fee > 0 ? QStringLiteral("Honoraires de gestion : ") : QStringLiteral("Annul. Honoraires de gestion : "))
                              + group.rate.text + QStringLiteral("% sur ") + base,
                          -fee, QStringLiteral("HON"), invoice.numLf));
        AddRentFeeNoteLines(note, invoice.date, totals.invoice, ++rank, invoice.feeAccountNumber, QStringLiteral("HONORAIRES DE GESTION"),
                            base, group.rate.text + u'%', fee);
    }
    if (std::abs(totals.netFees) >= 0.01)
        write(RentEcrLine(entryNo, invoice.feeAccount, 70, invoice.date, QString(), QStringLiteral("De ") + invoice.ownerLabel,
                          totals.netFees));
    if (std::abs(totals.vat) >= 0.01) {
        const QString ratePercent = FormatNum(invoice.vatRate * 100, AmountFormat());
        const QString onFees = QStringLiteral(" % SUR ") + FormatNum(totals.netFees, AmountFormat()) + u' ' + Settings().BookCurrency;
        write(RentEcrLine(entryNo, invoice.owner, 70, invoice.date, totals.invoice,
                          (totals.vat > 0 ? QStringLiteral("TVA ") : QStringLiteral("Annul. TVA ")) + ratePercent + onFees
                              + QStringLiteral(" - honoraires"),
                          -totals.vat, QStringLiteral("HON"), invoice.numLf));
        if (note != 0)
            AddRentFeeNoteLines(note, invoice.date, totals.invoice, ++rank, invoice.vatAccountNumber, QStringLiteral("TVA"),
                                QStringLiteral("TOT7"), ratePercent + u'%', totals.vat);
        if (invoice.detailedVatLabel) {
            // Only the rate's part is put in capitals; the whole label is not upper-cased again.
            QString rate = QStringLiteral("TVA ") + ratePercent;
            UCaseTextIfPref(rate);
            EcrLine line = RentEcrLine(entryNo, invoice.vatAccount, 70, invoice.date, QString(), QString(), totals.vat);
            line.libelle = QStringLiteral("De ") + invoice.ownerLabel + QStringLiteral(" - ") + rate + onFees + QStringLiteral(" - Honoraires Gestion");
            write(line);
        } else {
            write(RentEcrLine(entryNo, invoice.vatAccount, 70, invoice.date, QString(),
                              QStringLiteral("De ") + invoice.ownerLabel + QStringLiteral(" - TVA S/Honoraires Gestion"), totals.vat));
        }
    }
    const double crpcen = RoundMtFormat(totals.netFees * invoice.crpRate, 0);
    if (invoice.crpcen6 != 0 && invoice.crpcen4 != 0 && std::abs(crpcen) >= 0.01) {
        const qint32 entry = std::abs(totals.vat) >= 0.01 ? entryNo + 1 : entryNo;
        const QString label = QStringLiteral("CRPCEN ") + FormatNum(invoice.crpRate * 100, AmountFormat())
                              + QStringLiteral(" % sur honoraires ") + invoice.ownerLabel;
        write(RentEcrLine(entry, invoice.crpcen6, 70, invoice.date, QString(), label, -crpcen));
        write(RentEcrLine(entry, invoice.crpcen4, 70, invoice.date, QString(), label, crpcen));
    }
    return totals;
}

} // namespace kvb
