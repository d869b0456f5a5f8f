#include "landregistry/invoices/invoicedetail.h"

#include "landregistry/invoices/invoicelist.h"
#include "landregistry/invoices/invoicexml.h"

namespace kvb {

namespace {

struct InvoiceAmountLabel {
    const char* element;
    const char* label;
    const char* before2013; // the wage label before 2013, nullptr when it does not change
};

const InvoiceAmountLabel invoicedetailFormality[] = {
    {"montant-hors-plus-value-et-TFCTC", "Montant hors PVI et TFCTC", nullptr},
    {"montant-plus-value", "Montant plus value", nullptr},
    {"montant-TFCTC", "Montant TFCTC", nullptr},
    {"montant-penalites-taxes", "Montant penalites taxes", nullptr},
    {"montant-penalites-plus-value", "Montant penalites plus value", nullptr},
    {"montant-penalites-TFCTC", "Montant penalites TFCTC", nullptr},
    {"montant-salaires", "Montant CSI", "Montant salaires"},
    {"montant-frais-formalite", "Montant frais formalite", nullptr},
};

const InvoiceAmountLabel invoicedetailExtension[] = {
    {"montant-salaires", "Montant CSI", "Montant salaires"},
    {"majoration-salaires", "Majoration CSI", "Majoration salaires"},
    {"montant-frais-prorogation", "Montant frais prorogation", nullptr},
};

QString invoicedetailShortDate(const QString& text)
{
    const QDate date = InvoiceDate(text);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

template <size_t N>
void invoicedetailAmounts(InvoiceDetailRow& row, const QString& block, const InvoiceAmountLabel (&table)[N], bool csi)
{
    for (const InvoiceAmountLabel& entry : table) {
        const QString amount = RecupereInfoXml(QString::fromLatin1(entry.element), block).trimmed();
        if (amount.isEmpty() || amount == QLatin1String("0.00"))
            continue;
        row.labels += QString::fromUtf8(!csi && entry.before2013 ? entry.before2013 : entry.label);
        row.amounts += amount;
    }
}

} // namespace

std::vector<InvoiceDetailRow> ReadInvoiceDetail(const QString& text, const QDate& labelDate)
{
    const bool csi = InvoiceAfter2013(labelDate.isValid() ? labelDate : QDate(2013, 1, 1));
    std::vector<InvoiceDetailRow> rows;
    for (const bool extension : {false, true}) {
        qsizetype position = 1;
        for (;;) {
            const QString block = extension ? RecupereProrogation(text, position) : RecupereFormalite(text, position);
            if (block.isEmpty())
                break;
            InvoiceDetailRow row;
            row.extension = extension;
            row.piece = RecupereInfoXml(QStringLiteral("libelle-piece"), block);
            row.deedDate = invoicedetailShortDate(RecupereInfoXml(QStringLiteral("date-redaction-acte"), block));
            row.liquidationDate = invoicedetailShortDate(RecupereInfoXml(QStringLiteral("date-liquidation"), block));
            row.filing = InvoiceReference(QStringLiteral("ref-depot"), block);
            if (extension) {
                row.reference = RecupereInfoXml(QStringLiteral("annee"), block) + u' '
                    + RecupereInfoXml(QStringLiteral("code"), block) + u' '
                    + RecupereInfoXml(QStringLiteral("sequence"), block);
                invoicedetailAmounts(row, block, invoicedetailExtension, csi);
            } else {
                row.reference = row.filing;
                row.bundle = InvoiceReference(QStringLiteral("ref-enliassement"), block);
                invoicedetailAmounts(row, block, invoicedetailFormality, csi);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

QStringList InvoiceDetailCells(const InvoiceDetailRow& row)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString piece = row.piece;
    if (!row.extension) {
        piece += lineBreak;
        if (!row.deedDate.isEmpty())
            piece += QStringLiteral(" du ") + row.deedDate;
    }
    QString labels;
    QString amounts;
    for (qsizetype i = 0; i < row.labels.size(); ++i) {
        labels += row.labels[i] + lineBreak;
        amounts += InvoiceAmountCell(row.amounts[i], QStringLiteral("### ### ###.00")) + lineBreak;
    }
    return {piece, row.reference, row.liquidationDate, labels, amounts};
}

} // namespace kvb
