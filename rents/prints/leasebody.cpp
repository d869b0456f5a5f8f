#include "rents/prints/leasebody.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "rents/collection/receipt/tenantitems.h"
#include "rents/data/lotutilities.h"
#include "rents/engine/callamounts.h"
#include "rents/engine/calldates.h"
#include "rents/prints/rentprintrows.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

namespace {

using platform::db::Recordset;

// A field of a record that may be missing: empty then.
QString leasebodyText(const Recordset& rs, const char* field)
{
    return rs.Eof() ? QString() : RowText(rs, field);
}

double leasebodyNumber(const Recordset& rs, const char* field)
{
    return rs.Eof() ? 0 : RowNumber(rs, field);
}

QString leasebodyAmount(const platform::Variant& value)
{
    return FormatNum(value, AmountFormat());
}

QString leasebodyCode(int value, std::initializer_list<const char*> texts, const char* other)
{
    if (value >= 0 && value < int(texts.size()))
        return QString::fromUtf8(texts.begin()[value]);
    return QString::fromUtf8(other);
}

// The tax rate of the lease: a VAT lease without its own rate takes, on the sheet, the rate of its
// current call and, in the collections table, the rate of the day.
QString leasebodyTaxRate(const Recordset& lease, qint32 num, bool sheet)
{
    const int typeDb = int(RowNumber(lease, "TYPEDB"));
    const QString db = leasebodyAmount(lease.Value(u"DB"));
    if (typeDb == 1) {
        if (ParseMt(db) != 0)
            return db + QStringLiteral(" %");
        const QString day = sheet ? GetDateAppelPeriode(num, ValueDate(GetWorkDate())) : QString();
        return FormatNum(GetTauxTVADate(day), QStringLiteral("##0.00")) + QStringLiteral(" %");
    }
    if (typeDb == 0)
        return leasebodyAmount(RentParams().dutyRate) + QStringLiteral(" %");
    return db + QStringLiteral(" %");
}

// Draws the blocks at the sheet's places, moved by the layout.
class LeaseBodyPainter {
public:
    explicit LeaseBodyPainter(const LeaseBodyLayout& layout) : layout_(layout) {}

    void text(qint32 left, qint32 right, int row, const QString& value, qint32 align) const
    {
        RentPrintText(left + layout_.dx, right + layout_.dx, row + rowShift(row), value, align);
    }

    // A label in bold then its value in regular, on one row.
    void pair(int row, qint32 labelLeft, qint32 labelRight, const QString& label, qint32 valueRight, const QString& value,
              qint32 align = PrintJobAlign::Left) const
    {
        RentPrintFont(true);
        text(labelLeft, labelRight, row, label, PrintJobAlign::Left);
        RentPrintFont(false);
        text(labelRight, valueRight, row, value, align);
    }

    void party(qint32 x0, const QString& label, qint32 account) const
    {
        Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
        const bool found = !rs.Eof();
        const auto field = [&](const char* name) { return found ? RowText(rs, name) : QString(); };
        pair(0, x0, x0 + 80, label, x0 + 330, found ? rents::TenantAccountLabel(field("CLASSE"), field("NCPT"), field("LIB")) : QString());
        RentPrintFont(true);
        text(x0, x0 + 80, 1, QStringLiteral("Adresse : "), PrintJobAlign::Left);
        RentPrintFont(false);
        const qint32 left = x0 + 80 + layout_.dx;
        PrintJobText({left, RentPrintRowTop(1), left + 250, RentPrintRowTop(3)}, field("JFC_NOM") + u'\r', PrintJobAlign::Left);
        const auto optional = [&](int row, const QString& caption, const char* name) {
            if (!caption.isEmpty()) {
                RentPrintFont(true);
                text(x0, x0 + 80, row, caption, PrintJobAlign::Left);
                RentPrintFont(false);
            }
            if (!field(name).trimmed().isEmpty())
                text(x0 + 80, x0 + 330, row, field(name), PrintJobAlign::Left);
        };
        if (layout_.sheet) {
            // On the sheet an optional line keeps its place when blank.
            text(x0 + 80, x0 + 330, 3, field("JFC_ADRESSE"), PrintJobAlign::Left);
            optional(4, QString(), "JFC_COMPADR1");
            optional(5, QString(), "JFC_COMPADR2");
            text(x0 + 80, x0 + 330, 6, field("JFC_CODPOST") + u' ' + field("JFC_VILLE"), PrintJobAlign::Left);
            optional(7, QString(), "JFC_PAYS");
            optional(8, QStringLiteral("Téléphone1 : "), "JFC_TELEPH1");
            optional(9, QStringLiteral("Téléphone2 : "), "JFC_TELEPH2");
            optional(10, QStringLiteral("T.Portable : "), "JFC_TELEPHPORTABLE");
            optional(11, QStringLiteral("Télécopie : "), "JFC_FAX1");
            optional(12, QStringLiteral("Courriel : "), "JFC_EMAIL");
        } else {
            int row = 2;
            for (const char* name : {"JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"})
                if (!field(name).trimmed().isEmpty())
                    text(x0 + 80, x0 + 330, ++row, field(name), PrintJobAlign::Left);
            text(x0 + 80, x0 + 330, row + 1, field("JFC_CODPOST") + u' ' + field("JFC_VILLE"), PrintJobAlign::Left);
        }
        rs.Close();
    }

    // A certificate: on the sheet "NON" when not asked (2), its date, or "?"; in the table its state.
    QString proof(const Recordset& lease, const char* kind, const char* date) const
    {
        const int state = int(RowNumber(lease, kind));
        if (!layout_.sheet)
            return leasebodyCode(state, {"A fournir", "Fourni", "Non"}, "");
        if (state == 2)
            return QStringLiteral("NON");
        const QDate day = RowDate(lease, date);
        return day.isValid() ? RentPrintDate(day) : QStringLiteral("?");
    }

    void lotAndTerms(const Recordset& lease, const Recordset& lot) const
    {
        pair(15, 10, 90, QStringLiteral("No LOT : "), 170, leasebodyText(lot, "NOLOT"));
        pair(16, 10, 90, QStringLiteral("Type : "), 170, GetLibTypeImm(qint32(leasebodyNumber(lot, "TYPE"))));
        pair(17, 10, 90, QStringLiteral("Entrée : "), 170, leasebodyText(lot, "ENTREE"));
        pair(18, 10, 90, QStringLiteral("Batiment : "), 170, leasebodyText(lot, "BATIMENT"));
        pair(19, 10, 90, QStringLiteral("Niveau : "), 170, leasebodyText(lot, "NIVEAU"));
        pair(20, 10, 90, QStringLiteral("Porte : "), 170, leasebodyText(lot, "PORTE"));

        pair(15, 310, 390, QStringLiteral("Date du bail : "), 445, RentPrintDate(RowDate(lease, "DTBAIL")), PrintJobAlign::Right);
        pair(16, 310, 390, QStringLiteral("Date entrée : "), 445, RentPrintDate(RowDate(lease, "DTENTREE")), PrintJobAlign::Right);
        text(310, 470, 17,
                      leasebodyCode(int(RowNumber(lease, "AVISDECALE")), {"Première échéance proratisée", "Périodicité décalée"},
                                     "Deuxième échéance proratisée"),
                      PrintJobAlign::Left);
        pair(18, 310, 390, QStringLiteral("Date sortie : "), 445, RentPrintDate(RowDate(lease, "DTFIN")), PrintJobAlign::Right);
        pair(19, 310, 410, layout_.sheet ? QStringLiteral("Dépot de garantie : ") : QStringLiteral("Dépôt de garantie : "), 465,
                       leasebodyAmount(GetCautionBail(RowText(lease, "CAUTION"))), PrintJobAlign::Right);

        pair(15, 510, 590, QStringLiteral("Périodicité : "), 650,
                       leasebodyCode(int(RowNumber(lease, "PERIODICITE")), {"Mensuelle", "Trimestrielle", "Annuelle", "Semestrielle"}, ""));
        pair(16, 510, 610, QStringLiteral("Exigible le : "), 665, RowText(lease, "EXIGIBLE"));
        pair(17, 510, 590, QStringLiteral("Terme : "), 650, leasebodyCode(int(RowNumber(lease, "TERME")), {"Echu", "Avance"}, ""));
        // The sheet gives the certificates' dates, the collections table their state in words.
        const qint32 proofRight = layout_.sheet ? 620 : 610;
        pair(18, 510, proofRight, QStringLiteral("Justif. Assu. :"), proofRight + 70, proof(lease, "JUSTIFASSU", "DJUST1"));
        pair(19, 510, proofRight, QStringLiteral("Justif. Entretien :"), proofRight + 70, proof(lease, "JUSTIFENTRETIEN", "DJUST2"));
    }

    void buildingAndRent(const Recordset& lease, const Recordset& building, qint32 num) const
    {
        pair(23, 10, 90, QStringLiteral("No IMM. : "), 170, leasebodyText(building, "NOIMM"));
        pair(24, 10, 90, QStringLiteral("Adresse : "), 340, (leasebodyText(building, "NO") + u' ' + leasebodyText(building, "ADR")).trimmed());
        text(90, 340, 25, leasebodyText(building, "NOM"), PrintJobAlign::Left);
        text(90, 340, 26, (leasebodyText(building, "CP") + u' ' + leasebodyText(building, "LOC")).trimmed(), PrintJobAlign::Left);

        const int typeDb = int(RowNumber(lease, "TYPEDB"));
        pair(23, 310, 390, QStringLiteral("Loyer : "), 470, leasebodyAmount(lease.Value(u"LOYER")), PrintJobAlign::Right);
        pair(24, 310, 390, leasebodyCode(typeDb, {"Droit de bail:", "TVA:", "Sans taxe:"}, "Sans taxe:"), 470,
                       leasebodyTaxRate(lease, num, layout_.sheet), PrintJobAlign::Right);
        pair(25, 310, 390, QStringLiteral("Prov. charges :"), 470, leasebodyAmount(lease.Value(u"CH")), PrintJobAlign::Right);
        pair(26, 310, 390, QStringLiteral("Part loc. CRL :"), 470, leasebodyAmount(lease.Value(u"TALOC")) + QStringLiteral(" %"),
                       PrintJobAlign::Right);

        pair(23, 510, 610, QStringLiteral("Dern. revision :"), 690, RentPrintDate(RowDate(lease, "DTINDEX")), PrintJobAlign::Right);
        pair(24, 510, 610,
                       QStringLiteral("Indice ") + leasebodyCode(int(RowNumber(lease, "TYPEINDICE")), {"normal", "moyen"}, "") + QStringLiteral(" :"),
                       690, RowText(lease, "INDICE"), PrintJobAlign::Right);
        pair(25, 510, 610, QStringLiteral("Ancien loyer :"), 690, leasebodyAmount(lease.Value(u"LOYERANT")), PrintJobAlign::Right);
        pair(26, 510, 610, QStringLiteral("Loyer indexable :"), 690,
                       RowNumber(lease, "NONINDEXABLE") == 0 ? QStringLiteral("Oui") : QStringLiteral("Non"), PrintJobAlign::Right);
        pair(27, 510, 630, QStringLiteral("Augment. de reval. :"), 690, leasebodyAmount(lease.Value(u"AUGMENTATION")),
                       PrintJobAlign::Right);
        pair(28, 510, 630, QStringLiteral("Fin revalorisation :"), 690, RentPrintDate(RowDate(lease, "DTFINAUGMENTATION")),
                       PrintJobAlign::Right);
        const double index = RowNumber(lease, "PRCINDEX");
        pair(29, 510, 660, QStringLiteral("Pourcentage d'indexation :"), 690,
                       index != 0 ? leasebodyAmount(index) : QString(), PrintJobAlign::Right);
    }

private:
    // The party rows stay; the lot block and the building block move up together.
    int rowShift(int row) const { return row >= 15 ? layout_.rowShift : 0; }

    LeaseBodyLayout layout_;
};

} // namespace

void DrawLeaseBody(const Recordset& lease, const Recordset& lot, const Recordset& building, qint32 num, const LeaseBodyLayout& layout)
{
    const LeaseBodyPainter painter(layout);
    painter.party(10, QStringLiteral("Locataire : "), qint32(RowNumber(lease, "NUMLOC")));
    painter.party(390, QStringLiteral("Propriétaire : "), qint32(RowNumber(lease, "NUMPROP")));
    painter.lotAndTerms(lease, lot);
    painter.buildingAndRent(lease, building, num);
}

} // namespace kvb
