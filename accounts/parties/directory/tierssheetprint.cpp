#include "accounts/parties/directory/tierssheetprint.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportlines.h"

#include <QStringList>

namespace kvb {

namespace {

constexpr int tierssheetRemarkWidth = 200;
constexpr int tierssheetRemarkLines = 7;

void tierssheetText(int line, int left, int right, const QString& text)
{
    PrintJobText({left, ReportLineTop(line), right, ReportLineTop(line) + ReportLineHeight}, text, PrintJobAlign::Left);
}

// A bold label, then its value from 3 units after the label's end.
void tierssheetPair(int line, int left, int labelRight, const QString& label, int valueRight, const QString& value)
{
    ReportLineFont(true);
    tierssheetText(line, left, labelRight, label);
    ReportLineFont(false);
    tierssheetText(line, labelRight + 3, valueRight, value);
}

void tierssheetSeparator(int line)
{
    const int middle = ReportLineTop(line) + ReportLineHeight / 2;
    PrintJobLine(15, middle, 730, middle);
}

QString tierssheetCategory(double numCat)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CATTIERS WHERE NUM=?"), 0, {numCat});
    const QString name = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return name;
}

// The remarks wrapped to their column in the regular font, cut to the lines the sheet has room for.
QString tierssheetRemarks(const QString& remarks)
{
    ReportLineFont(false);
    QString wrapped;
    WrapPrintText(remarks, wrapped, tierssheetRemarkWidth, false);
    return wrapped.split(QStringLiteral("\r\n")).mid(0, tierssheetRemarkLines).join(QStringLiteral("\r\n"));
}

} // namespace

void ImprFicheTiers(qint32 num, int topLine, qint16 page)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), 0, {num});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    const auto field = [&rs](const char* name) { return RowText(rs, name); };
    if (topLine == TiersSheetFirstTop)
        PrintReportHeader(QStringLiteral("Annuaire des TIERS"), QString(), page, true, 0);
    const int l = topLine;
    tierssheetPair(l, 15, 95, QStringLiteral("Code : "), 448, field("REF"));
    tierssheetPair(l + 1, 15, 95, QStringLiteral("Catégorie : "), 298, tierssheetCategory(RowNumber(rs, "NUMCAT")));
    tierssheetPair(l + 1, 398, 448, QStringLiteral("DAS2 : "), 801,
                   RowNumber(rs, "D2") == 1 ? QStringLiteral("Oui") : QStringLiteral("Non"));
    tierssheetSeparator(l + 2);
    tierssheetPair(l + 3, 15, 95, QStringLiteral("Nom : "), 448, field("ADR1"));
    tierssheetPair(l + 4, 15, 95, QStringLiteral("Adresse : "), 448, field("ADR2"));
    tierssheetText(l + 5, 98, 448, field("ADR3"));
    tierssheetPair(l + 6, 15, 95, QStringLiteral("Localité : "), 448, field("CP") + QStringLiteral("  ") + field("LOC"));
    tierssheetPair(l + 8, 15, 95, QStringLiteral("Téléphone : "), 448, field("TEL"));
    tierssheetPair(l + 9, 15, 95, QStringLiteral("Télécopie : "), 448, field("FAX"));
    tierssheetPair(l + 10, 15, 95, QStringLiteral("Email : "), 548, field("EMAIL"));
    tierssheetSeparator(l + 11);
    tierssheetPair(l + 12, 15, 95, QStringLiteral("SIRET : "), 448, field("SIRET"));
    tierssheetSeparator(l + 13);
    tierssheetPair(l + 14, 15, 95, QStringLiteral("Ordre : "), 448, field("ORD1"));
    tierssheetText(l + 15, 98, 448, field("ORD2"));
    tierssheetSeparator(l + 16);
    tierssheetPair(l + 17, 15, 105, QStringLiteral("Code banque : "), 158, field("BQ_CDBQ"));
    tierssheetPair(l + 17, 188, 278, QStringLiteral("Code guichet : "), 331, field("BQ_CDGUI"));
    ReportLineFont(true);
    tierssheetText(l + 17, 451, 531, QStringLiteral("Remarques : "));
    const QString remarks = tierssheetRemarks(field("DIVERS"));
    const int remarkTop = ReportLineTop(l + 17);
    PrintJobText({534, remarkTop, 734, remarkTop + ReportLineHeight * tierssheetRemarkLines}, remarks, PrintJobAlign::Left);
    tierssheetPair(l + 18, 15, 135, QStringLiteral("Numéro de compte : "), 208, field("BQ_CPT"));
    tierssheetPair(l + 18, 238, 288, QStringLiteral("Clé :"), 341, field("BQ_CLE"));
    tierssheetPair(l + 19, 15, 75, QStringLiteral("Banque : "), 278, field("BQ_BANQUE"));
    tierssheetPair(l + 20, 15, 75, QStringLiteral("Agence : "), 278, field("BQ_AGENCE"));
    tierssheetPair(l + 21, 15, 95, QStringLiteral("CP - Localité : "), 298,
                   (field("BQ_CP") + u' ' + field("BQ_LOC")).trimmed());
    tierssheetPair(l + 22, 15, 95, QStringLiteral("Bénéficiaire : "), 298, field("BQ_BENEF").trimmed());
    rs.Close();
    PrintJobFrame({10, 82 + ReportLineHeight * l, 735, 432 + ReportLineHeight * l});
}

void PrintTiersSheets(const QList<qint32>& nums)
{
    int topLine = TiersSheetFirstTop;
    qint16 page = 1;
    for (const qint32 num : nums) {
        if (topLine == TiersSheetFirstTop)
            NewPrintPage();
        ImprFicheTiers(num, topLine, page);
        if (topLine != TiersSheetFirstTop) {
            EndPrintPage();
            topLine = TiersSheetFirstTop;
            ++page;
        } else {
            topLine = TiersSheetSecondTop;
        }
    }
    if (topLine != TiersSheetFirstTop)
        EndPrintPage();
}

} // namespace kvb
