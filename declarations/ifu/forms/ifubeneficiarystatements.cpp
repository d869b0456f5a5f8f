#include "declarations/ifu/forms/ifubeneficiarystatements.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/intervletterprinter.h"
#include "core/files/progress/progresswindow.h"
#include "core/places/payscodes.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "declarations/ifu/forms/ifuformframe.h"
#include "declarations/ifu/forms/ifuforms.h"
#include "declarations/ifu/history/ifuhistory.h"
#include "declarations/teletd/ifutdlayout.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <array>

namespace kvb {

namespace {

enum class StatementRecord { Declarant, Beneficiary, Amounts };
enum class StatementBoxKind { Text, ZeElseZc, CuElseAc, Zg, UpperAddress, LowerAddress, Wrapped, UnlessDoubleZero, ResidentAmount, AbroadAmount };

struct StatementBox {
    const char* code;
    StatementRecord record;
    qint32 left, top, right, bottom;
    qint16 size = 8;
    StatementBoxKind kind = StatementBoxKind::Text;
};

using SR = StatementRecord;
using SK = StatementBoxKind;

const StatementBox statementBoxes[] = {
    {"ZM", SR::Declarant, 195, 176, 415, 189},       {"ZN", SR::Declarant, 195, 206, 415, 219},
    {"ZO", SR::Declarant, 195, 221, 415, 234},       {"ZQ", SR::Declarant, 195, 236, 415, 249},
    {"ZR", SR::Declarant, 195, 249, 415, 262},       {"ZS", SR::Declarant, 195, 264, 415, 277},
    {"ZT", SR::Declarant, 195, 281, 415, 294},       {"ZE", SR::Beneficiary, 425, 176, 725, 189, 8, SK::ZeElseZc},
    {"ZD", SR::Beneficiary, 425, 191, 725, 204},     {"ZF", SR::Beneficiary, 425, 206, 725, 219},
    {"ZG", SR::Beneficiary, 425, 221, 725, 234, 8, SK::Zg},
    {"", SR::Beneficiary, 425, 236, 725, 249, 8, SK::UpperAddress},
    {"", SR::Beneficiary, 425, 248, 725, 261, 8, SK::LowerAddress},
    {"CU", SR::Beneficiary, 590, 314, 669, 326, 7, SK::CuElseAc},
    {"AE", SR::Beneficiary, 590, 327, 720, 353, 7, SK::Wrapped},
    {"AF", SR::Beneficiary, 590, 359, 669, 374, 8, SK::UnlessDoubleZero},
    {"CT", SR::Beneficiary, 590, 384, 720, 397, 7},  {"AG", SR::Beneficiary, 250, 328, 415, 341},
    {"AI", SR::Beneficiary, 250, 341, 415, 354},     {"2CK", SR::Amounts, 250, 408, 391, 421, 8, SK::ResidentAmount},
    {"2EE", SR::Amounts, 590, 466, 669, 479, 8, SK::AbroadAmount},
};

const char* const incomeReturnBoxes[] = {
    "'2AB' - Crédit d’impôt sur valeurs étrangères (hors PEA et/ou PEA-PME)",
    "'2CK' - Autres crédits d’impôt restituables",
    "'2CK' - Prélèvement forfaitaire non libératoire déja versé",
    "'8VL' - Crédit d’impôt sur titres non cotés étrangers détenus dans un PEA et/ou un PEA - PME",
    "'2CA' - Frais et charges",
    "'2DH' - Ass.-vie – Produits avec abattement et soumis à PFL",
    "'2UU' - Ass.-vie - Produits desversements effectués à/c du 27/09/17 avec abattement",
    "'2EE' - Autres produits soumis à prélèvement libératoire",
};

// The columns of the levy table: header, left, right, alignment of the cells.
struct StatementColumn {
    const char* header;
    qint32 left, right, align;
};

constexpr qint32 kCentre = PrintJobAlign::Centre;
constexpr qint32 kRight = PrintJobAlign::Right;
constexpr qint32 kLeft = PrintJobAlign::Left;
const std::array<StatementColumn, 8> statementColumns{{
    {"DATE", 40, 100, kCentre},
    {"CLIENT", 103, 163, kLeft},
    {"LIBELLE DE L'OPERATION", 166, 364, kLeft},
    {"MONTANT", 367, 437, kRight},
    {"PART", 440, 490, kCentre},
    {"MT SOUMIS", 493, 573, kRight},
    {"TAUX", 576, 626, kRight},
    {"", 629, 719, kRight},
}};
constexpr std::array<qint32, 9> statementRules{37, 100, 163, 367, 440, 493, 576, 629, 722};
constexpr qint32 kRowHeight = 13;
constexpr qint32 kLabelWidth = 183;

struct StatementPage {
    const TdRecord& declarant;
    const TdRecord& beneficiary;
    const TdRecord& amounts;
    QString iniFile;
    bool inFrance = false;
    bool resident = false;
};

QString statementBoxText(const StatementPage& page, StatementRecord record, const QString& code)
{
    if (record == SR::Declarant)
        return BuildIfuRubricText(page.declarant, QStringLiteral("2561T-DECLARANT"), code, page.iniFile);
    return BuildIfuRubricText(record == SR::Beneficiary ? page.beneficiary : page.amounts, QStringLiteral("2561T-BENEF"), code, page.iniFile);
}

QString statementAmount(double amount)
{
    return FormatNum(amount, QStringLiteral("#########0"));
}

void statementPrintBox(const StatementPage& page, const StatementBox& box)
{
    const auto text = [&page, &box](const char* code) { return statementBoxText(page, box.record, QLatin1String(code)); };
    QString shown;
    qint32 flags = PrintJobAlign::Left;
    switch (box.kind) {
    case SK::ZeElseZc:
        shown = text("ZE");
        if (shown.isEmpty())
            shown = text("ZC");
        break;
    case SK::CuElseAc:
        shown = text("ZE").isEmpty() ? text("AC") : text("CU");
        break;
    case SK::Zg:
        shown = IfuStatementZg(text("ZG"));
        break;
    case SK::UpperAddress: {
        const QString zj = text("ZJ");
        const bool mark = GetIfuTdRubric(page.beneficiary, QStringLiteral("R137")).contains(u'*');
        shown = IfuStatementUpperAddress(text("ZI"), zj, mark, page.inFrance ? QString() : GetPaysFromInsee(zj));
        break;
    }
    case SK::LowerAddress:
        shown = page.inFrance ? text("ZJ") : text("ZI");
        break;
    case SK::Wrapped:
        shown = text("AE") + u'\r';
        flags = PrintJobAlign::WordWrap + 4; // the form's flags: wrapped, centred vertically when on one line
        break;
    case SK::UnlessDoubleZero:
        shown = text("AF");
        if (shown == QLatin1String("00"))
            return;
        break;
    case SK::ResidentAmount:
    case SK::AbroadAmount: {
        const bool holds = (box.kind == SK::ResidentAmount) == page.resident;
        shown = statementAmount(holds ? ParseMt(text(box.code)) : 0);
        break;
    }
    case SK::Text:
        shown = text(box.code);
        break;
    }
    PrintJobFont(QStringLiteral("Courier New"), box.size, true, false, false);
    PrintJobText({box.left, box.top, box.right, box.bottom}, shown, flags);
}

void statementCell(const StatementColumn& column, qint32 top, qint32 bottom, const QString& text, bool bold, qint32 extraFlags = 0)
{
    PrintJobFont(QStringLiteral("Arial"), 7, bold, false, false);
    PrintJobText({column.left, top, column.right, bottom}, text, column.align + extraFlags);
}

// The table of the beneficiary's levies of the year under the relevant line; answers where the
// next line of the list starts.
qint32 statementLevyTable(const StatementPage& page, const QString& year, qint32 numInterv, qint32 lineTop)
{
    const qint32 b = lineTop + 32;
    const bool resident = page.resident;
    for (std::size_t c = 0; c < statementColumns.size(); ++c) {
        StatementColumn header = statementColumns[c];
        header.align = c == 1 || c == 2 ? kLeft : kCentre;
        const QString caption = c == 7 ? (resident ? QStringLiteral("CREDIT D'IMPOT") : QStringLiteral("PREL. LIB."))
                                       : QLatin1String(header.header);
        statementCell(header, b - 17, b, caption, (c == 5 && !resident) || (c == 7 && resident));
    }
    const int y = year.toInt();
    const IfuPeriod period{false, QDate(y, 1, 1), QDate(y, 12, 31), year};
    const QString amountFormat = AmountFormat();
    int linesPrinted = 0;
    bool anyRow = false;
    double baseTotal = 0;
    double levyTotal = 0;
    for (const IfuLevyLine& levy : LoadIfuLevyLines(period, numInterv)) {
        if (levy.contrepasse != 0)
            continue;
        anyRow = true;
        const qint32 top = b + kRowHeight * linesPrinted;
        PrintJobFont(QStringLiteral("Arial"), 7, false, false, false);
        QString wrapped;
        const int lines = std::max<int>(1, WrapPrintText(IfuStatementLabel(levy.ecrLibelle, levy.intervTxt), wrapped, kLabelWidth, false));
        const qint32 bottom = top + kRowHeight;
        statementCell(statementColumns[0], top, bottom, levy.ecrDate.toString(QStringLiteral("dd.MM.yyyy")), false);
        statementCell(statementColumns[1], top, bottom, IfuStatementClient(levy.cptClasse, levy.cptNcpt), false);
        statementCell(statementColumns[2], top, top + kRowHeight * lines, wrapped, false, PrintJobAlign::WordWrap);
        statementCell(statementColumns[3], top, bottom, FormatNum(levy.ecrMt, amountFormat), false);
        statementCell(statementColumns[4], top, bottom, levy.partTxt, false);
        statementCell(statementColumns[5], top, bottom, FormatNum(levy.assiette, amountFormat), !resident);
        statementCell(statementColumns[6], top, bottom, FormatNum(levy.taux1, amountFormat) + QStringLiteral(" %"), false);
        statementCell(statementColumns[7], top, bottom, FormatNum(levy.prel1, amountFormat), resident);
        baseTotal += levy.assiette;
        levyTotal += levy.prel1;
        linesPrinted += lines;
    }
    const qint32 s = b + kRowHeight * (anyRow ? linesPrinted : -1) + 5;
    for (const qint32 x : statementRules)
        PrintJobLine(x, b - 16, x, x == 367 || x == 440 ? s - 2 : s + 14);
    for (const qint32 at : {b - 3, s - 3, s + 14})
        PrintJobLine(37, at, 722, at);
    if (!anyRow)
        return s + 27;
    statementCell(statementColumns[5], s, s + kRowHeight, IfuStatementTotal(baseTotal), !resident);
    statementCell(statementColumns[7], s, s + kRowHeight, IfuStatementTotal(levyTotal), resident);
    PrintJobFont(QStringLiteral("Arial"), 7, false, false, false);
    PrintJobText({193, s, 493, s + kRowHeight}, QStringLiteral("TOTAUX ARRONDIS A L'EURO LE PLUS PROCHE "), kRight);
    return s + 26;
}

void statementBoxList(const StatementPage& page, const QString& year, qint32 numInterv)
{
    const QString relevant = page.resident ? QStringLiteral("'2CK' - Prélèvement") : QStringLiteral("2EE");
    const QString none = QStringLiteral(" :                 néant").toUpper();
    qint32 y = 606;
    for (const char* box : incomeReturnBoxes) {
        const QString text = QString::fromUtf8(box);
        const bool bold = text.contains(relevant);
        PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
        PrintJobText({42, y, 542, y + 15}, QStringLiteral("Case ") + text, kLeft);
        if (!bold) {
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, true);
            PrintJobText({545, y, 645, y + 15}, none, kCentre);
        }
        PrintJobFrame({37, y - 3, 722, y + 15});
        y = bold ? statementLevyTable(page, year, numInterv, y) : y + 20;
    }
}

} // namespace

bool IfuAddressInFrance(const QString& zjText)
{
    return zjText.left(2) < QLatin1String("98");
}

QString IfuStatementUpperAddress(const QString& zi, const QString& zj, bool residentMark, const QString& country)
{
    if (IfuAddressInFrance(zj))
        return zi;
    return zj + u' ' + (residentMark ? QStringLiteral("* ") : QString()) + country;
}

QString IfuStatementZg(const QString& text)
{
    return (text.startsWith(QLatin1String("0000")) ? text.mid(4) : text).trimmed();
}

QString IfuStatementClient(const QString& classe, const QString& ncpt)
{
    return AccountCode(classe, ncpt);
}

QString IfuStatementLabel(const QString& label, const QString& intervText)
{
    if (!intervText.contains(QLatin1String("IFU_DISPENSEPL=1")))
        return label;
    return label + QStringLiteral(" - Dispensé PL (art. 242 quater)").toUpper();
}

QString IfuStatementTotal(double amount)
{
    return FormatNum(amount, QString(AmountFormat()).remove(QStringLiteral(".00"))) + QStringLiteral(".00");
}

int PrintIfuBeneficiaryStatements(const QString& year, const QList<TdFileRow>& rows, ProgressWindow* progress)
{
    const QString kind = QStringLiteral("TD-RCM");
    const int forms = IfuFormCount(kind, int(rows.size()));
    if (forms < 1)
        return 0;
    IfuTdLineReader reader(kind, year);
    const auto parse = [&reader](const TdFileRow& row) { return reader.Parse(row.line, row.numInterv, row.numCpt); };
    const TdRecord declarant = parse(rows.first());
    const QString iniFile = IfuTdLayoutFile(kind);
    int pages = 0;
    for (int i = 1; i <= forms; ++i) {
        if (progress && progress->StopRequested())
            break;
        if (progress)
            progress->SetText(QStringLiteral("Impression en cours - ") + FormatNum(double(i) / forms, QStringLiteral("##0.00 %")));
        const TdFileRow& first = rows.at(2 * i - 1);
        const TdFileRow& second = rows.at(2 * i);
        PrintIntervLetter({QLatin1String(kIfuCoveringLetter), first.numInterv, QStringLiteral("IFU=") + year});
        NewPrintPage();
        ++pages;
        PrintIfuFormPicture(QStringLiteral("2561T.GIF"));
        PrintReportHeader(QStringLiteral("Déclaration 2561 TER"), QStringLiteral("Exercice ") + year, 1, true, 0);
        const TdRecord beneficiary = parse(first);
        const TdRecord amounts = parse(second);
        PrintIfuFormAnomalyLine(0, QStringLiteral("CADRE 'DECLARANT' : "), rows.first().control);
        PrintIfuFormAnomalyLine(10, QStringLiteral("CADRE 'BENEFICIAIRE' : "), first.control);
        PrintIfuFormAnomalyLine(20, QStringLiteral("CADRE 'MONTANTS' : "), second.control);
        StatementPage page{declarant, beneficiary, amounts, iniFile};
        const QString zj = statementBoxText(page, SR::Beneficiary, QStringLiteral("ZJ"));
        page.inFrance = IfuAddressInFrance(zj);
        page.resident = IfuFormResident(GetIfuTdRubric(beneficiary, QStringLiteral("R137")), zj);
        for (const StatementBox& box : statementBoxes)
            statementPrintBox(page, box);
        statementBoxList(page, year, first.numInterv);
        EndPrintPage();
    }
    return pages;
}

} // namespace kvb
