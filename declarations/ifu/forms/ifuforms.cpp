#include "declarations/ifu/forms/ifuforms.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/users/currentuser.h"
#include "declarations/ifu/forms/ifuformframe.h"
#include "declarations/teletd/ifutdlayout.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <cmath>
#include <iterator>

namespace kvb {

namespace {

// Which record a box reads: the declarant, the beneficiary (R1 or B), its amounts (R2), the totals.
enum class FormRecord { Declarant, Beneficiary, Amounts, Totals, None };
enum class FormBoxKind { Text, Comb, Mail, Cross, CrossCentred, Amount, UserFirst, UserSecond, Country };

struct FormBox {
    const char* code;
    int section; // 0 the declarant's section, 1 the beneficiary's
    FormRecord record;
    qint32 left, top, right, bottom;
    FormBoxKind kind = FormBoxKind::Text;
    qint16 size = 8;
    qint32 left2 = 0, right2 = 0; // the second rectangle of a cross or an e-mail
};

using R = FormRecord;
using K = FormBoxKind;

const FormBox formQuaterBoxes[] = {
    {"YM", 0, R::Declarant, 220, 255, 445, 268}, {"YN", 0, R::Declarant, 220, 280, 445, 293},
    {"YO", 0, R::Declarant, 220, 305, 280, 317}, {"YOBIS", 0, R::Declarant, 380, 305, 440, 317},
    {"YP", 0, R::Declarant, 220, 330, 445, 342}, {"YQ", 0, R::Declarant, 220, 355, 445, 367},
    {"YR", 0, R::Declarant, 220, 380, 445, 392}, {"YU", 0, R::Declarant, 220, 405, 445, 417},
    {"YS", 0, R::Declarant, 220, 430, 445, 442}, {"YT", 0, R::Declarant, 220, 455, 445, 467},
    {"ID", 1, R::Beneficiary, 636, 280, 729, 292}, {"IE", 1, R::Beneficiary, 636, 305, 729, 317},
    {"IF", 1, R::Beneficiary, 636, 330, 729, 342}, {"IG", 1, R::Beneficiary, 636, 355, 729, 367},
    {"IH", 1, R::Beneficiary, 636, 380, 729, 392}, {"", 0, R::None, 220, 480, 445, 492, K::UserSecond},
    {"", 0, R::None, 550, 480, 700, 492, K::UserFirst}, {"YZ", 0, R::Totals, 96, 505, 106, 520, K::Comb},
    {"YY", 0, R::Totals, 413, 505, 553, 517, K::Mail, 7, 580, 716}, {"YC", 1, R::Beneficiary, 202, 553, 432, 565},
    {"YD", 1, R::Beneficiary, 202, 578, 432, 590}, {"YE", 1, R::Beneficiary, 202, 603, 432, 615},
    {"YF", 1, R::Beneficiary, 202, 628, 432, 640}, {"YG", 1, R::Beneficiary, 202, 653, 272, 665},
    {"YGBIS", 1, R::Beneficiary, 382, 653, 432, 665}, {"YH", 1, R::Beneficiary, 202, 678, 432, 690},
    {"YI", 1, R::Beneficiary, 202, 703, 432, 715}, {"YJ", 1, R::Beneficiary, 202, 728, 432, 740},
    {"YA", 1, R::Beneficiary, 202, 753, 432, 765}, {"YB", 1, R::Beneficiary, 202, 778, 432, 790},
    {"II", 1, R::Beneficiary, 605, 553, 697, 566}, {"IJ", 1, R::Beneficiary, 605, 578, 697, 591},
    {"IK", 1, R::Beneficiary, 605, 603, 697, 616}, {"IL", 1, R::Beneficiary, 605, 628, 697, 641, K::Text, 7},
    {"IM", 1, R::Beneficiary, 605, 653, 697, 665}, {"IN", 1, R::Beneficiary, 635, 678, 659, 690, K::CrossCentred, 8, 695, 719},
    {"IO", 1, R::Beneficiary, 605, 703, 696, 715, K::Text, 7}, {"IP", 1, R::Beneficiary, 605, 728, 696, 740, K::Text, 7},
    {"IQ", 1, R::Beneficiary, 265, 828, 356, 840, K::Amount}, {"IR", 1, R::Beneficiary, 605, 828, 696, 840, K::Amount},
};

const FormBox form2561Boxes[] = {
    {"ZM", 0, R::Declarant, 225, 167, 715, 182}, {"ZN", 0, R::Declarant, 225, 185, 715, 200},
    {"ZO", 0, R::Declarant, 225, 203, 295, 218}, {"ZOBIS", 0, R::Declarant, 375, 203, 425, 218},
    {"AB", 0, R::Beneficiary, 615, 203, 715, 218}, {"ZP", 0, R::Declarant, 225, 221, 425, 236},
    {"AQ", 1, R::Beneficiary, 615, 221, 715, 236}, {"ZQ", 0, R::Declarant, 225, 239, 425, 254},
    {"BO", 1, R::Beneficiary, 615, 239, 715, 254}, {"ZR", 0, R::Declarant, 225, 257, 425, 272},
    {"AG", 1, R::Beneficiary, 615, 257, 715, 272}, {"CR", 0, R::Declarant, 225, 275, 425, 290},
    {"AI", 1, R::Beneficiary, 615, 275, 715, 290}, {"ZS", 0, R::Declarant, 225, 293, 425, 308},
    {"AH", 1, R::Beneficiary, 615, 293, 715, 308}, {"ZT", 0, R::Declarant, 225, 311, 425, 326},
    {"BR", 1, R::Beneficiary, 615, 311, 715, 326}, {"", 0, R::None, 225, 332, 425, 347, K::UserSecond},
    {"", 0, R::None, 525, 332, 715, 347, K::UserFirst}, {"ZZ", 0, R::Totals, 95, 350, 105, 365, K::Comb},
    {"ZY", 0, R::Totals, 415, 350, 555, 365, K::Mail, 7, 585, 715}, {"ZC", 1, R::Beneficiary, 225, 384, 425, 399},
    {"AC", 1, R::Beneficiary, 615, 384, 715, 399}, {"ZD", 1, R::Beneficiary, 225, 402, 425, 417},
    {"CU", 1, R::Beneficiary, 615, 402, 715, 417}, {"ZE", 1, R::Beneficiary, 225, 420, 425, 435},
    {"AE", 1, R::Beneficiary, 615, 420, 715, 450, K::Text, 7}, {"ZF", 1, R::Beneficiary, 225, 438, 425, 453},
    {"ZG", 1, R::Beneficiary, 225, 456, 295, 471}, {"ZGBIS", 1, R::Beneficiary, 375, 456, 425, 471},
    {"AF", 1, R::Beneficiary, 615, 456, 715, 471}, {"ZH", 1, R::Beneficiary, 225, 474, 425, 489},
    {"AO", 1, R::Beneficiary, 640, 474, 655, 489, K::Cross, 8, 695, 710}, {"ZI", 1, R::Beneficiary, 225, 492, 425, 507},
    {"CT", 1, R::Beneficiary, 615, 492, 715, 522, K::Text, 7}, {"ZJ", 1, R::Beneficiary, 225, 510, 425, 525, K::Country},
};

const FormBox form2561Resident[] = {
    {"AR", 1, R::Amounts, 577, 550, 718, 563, K::Amount},
    {"BU", 1, R::Amounts, 255, 914, 346, 928, K::Amount},
    {"AD", 1, R::Amounts, 577, 951, 718, 964, K::Amount},
};

const FormBox form2561NonResident[] = {
    {"BN", 1, R::Amounts, 253, 814, 344, 826, K::Amount},
    {"BP", 1, R::Amounts, 253, 833, 344, 845, K::Amount},
};

struct FormPage {
    const TdRecord* declarant;
    const TdRecord* beneficiary;
    const TdRecord* amounts;
    const TdRecord* totals;
    QString iniFile;
    QStringList sections;
};

const TdRecord* formRecord(const FormPage& page, FormRecord which)
{
    switch (which) {
    case R::Declarant:
        return page.declarant;
    case R::Beneficiary:
        return page.beneficiary;
    case R::Amounts:
        return page.amounts;
    case R::Totals:
        return page.totals;
    default:
        return nullptr;
    }
}

QString formBoxText(const FormPage& page, const FormBox& box)
{
    const TdRecord* record = formRecord(page, box.record);
    return record ? BuildIfuRubricText(*record, page.sections.at(box.section), QLatin1String(box.code), page.iniFile) : QString();
}

void formFont(qint16 size, const QString& name = QStringLiteral("Courier New"))
{
    PrintJobFont(name, size, true, false, false);
}

void formPrintBox(const FormPage& page, const FormBox& box)
{
    const PrintJobRect rect{box.left, box.top, box.right, box.bottom};
    const QString displayName = CurrentUser().DisplayName;
    const int space = int(displayName.indexOf(QChar(0xA0)));
    formFont(box.size);
    switch (box.kind) {
    case K::UserFirst:
        PrintJobText(rect, space < 0 ? QString() : displayName.left(space).trimmed(), PrintJobAlign::Left);
        return;
    case K::UserSecond:
        PrintJobText(rect, (space < 0 ? displayName : displayName.mid(space + 1)).trimmed(), PrintJobAlign::Left);
        return;
    default:
        break;
    }
    const QString text = formBoxText(page, box);
    switch (box.kind) {
    case K::Comb:
        for (int k = 0; k < text.size(); ++k) {
            const qint32 left = box.left + 24 * k;
            PrintJobText({left, box.top, left + 10, box.bottom}, text.mid(k, 1), PrintJobAlign::Left);
        }
        break;
    case K::Mail: {
        const QStringList halves = IfuFormMailSplit(text);
        if (halves.size() == 2) {
            PrintJobText(rect, halves.at(0), PrintJobAlign::Right);
            PrintJobText({box.left2, box.top, box.right2, box.bottom}, halves.at(1), PrintJobAlign::Left);
        }
        break;
    }
    case K::Cross:
    case K::CrossCentred:
        formFont(8, QStringLiteral("Arial"));
        if (text == QLatin1String("1") || text == QLatin1String("2"))
            PrintJobText(text == QLatin1String("1") ? rect : PrintJobRect{box.left2, box.top, box.right2, box.bottom}, QStringLiteral("X"),
                         box.kind == K::CrossCentred ? PrintJobAlign::Centre : PrintJobAlign::Left);
        break;
    case K::Amount: {
        const double amount = ParseMt(text);
        PrintJobText(rect, QString::number(amount, 'f', amount == std::floor(amount) ? 0 : 2).replace(QLatin1Char('.'), QLatin1Char(',')),
                     PrintJobAlign::Left);
        break;
    }
    case K::Country:
        PrintJobText(rect, GetIfuTdRubric(*page.beneficiary, QStringLiteral("R137")).contains(QLatin1Char('*')) ? text + QStringLiteral(" *") : text,
                     PrintJobAlign::Left);
        break;
    default:
        PrintJobText(rect, text, PrintJobAlign::Left);
    }
}

} // namespace

int IfuFormCount(const QString& kind, int rows)
{
    const int details = std::max(rows - 2, 0);
    return kind == QLatin1String("TD-DE") ? details : details / 2;
}

bool IfuFormTooManyBeneficiaries(int storedCount)
{
    return storedCount >= 100;
}

QString IfuFormTooManyMessage(int storedCount, const QString& fileCaption)
{
    return QStringLiteral("Au delà de 100 bénéficiaires (votre déclaration en compte ") + QString::number(storedCount)
           + QStringLiteral("), les services des impôts demandent une télédéclaration à la place de déclarations 'papier'. Procédez en "
                            "utilisant le bouton '")
           + fileCaption + QStringLiteral("'.\r\n\r\nVoulez-vous imprimer malgré tout ?");
}

QStringList IfuFormMailSplit(const QString& text)
{
    const int at = int(text.indexOf(QLatin1Char('@')));
    if (at < 0)
        return {};
    return {text.left(at), text.mid(at + 1)};
}

bool IfuFormResident(const QString& r137, const QString& zjText)
{
    return r137.contains(QLatin1Char('*')) || zjText.left(2) < QLatin1String("98");
}

int PrintIfuFormPages(const IfuFormRun& run, const QList<TdFileRow>& rows, ProgressWindow* progress)
{
    const bool directive = run.kind == QLatin1String("TD-DE");
    const int forms = IfuFormCount(run.kind, int(rows.size()));
    if (forms < 1)
        return 0;
    IfuTdLineReader reader(run.kind, run.year);
    const auto parse = [&reader](const TdFileRow& row) { return reader.Parse(row.line, row.numInterv, row.numCpt); };
    const TdRecord declarant = parse(rows.first());
    const TdRecord totals = parse(rows.last());
    const QString iniFile = IfuTdLayoutFile(run.kind);
    const QStringList sections = directive ? QStringList{"2561Q-DECLARANT", "2561Q-BENEFICIAIRE"} : QStringList{"2561-DECLARANT", "2561-BENEF"};
    int pages = 0;
    for (int i = 1; i <= forms; ++i) {
        if (progress && progress->StopRequested())
            break;
        if (progress)
            progress->SetText(QStringLiteral("Impression en cours - ") + FormatNum(double(i) / forms, QStringLiteral("##0.00 %")));
        const int first = directive ? i : 2 * i - 1;
        const TdRecord beneficiary = parse(rows.at(first));
        const TdRecord amounts = directive ? TdRecord() : parse(rows.at(first + 1));
        NewPrintPage();
        ++pages;
        PrintIfuFormPicture(directive ? QStringLiteral("2561Q.GIF") : QStringLiteral("2561.GIF"));
        if (run.vintage >= 2017)
            PrintReportHeader(run.title, QStringLiteral("Exercice ") + run.year, qint16(pages), true, 0);
        PrintIfuFormAnomalyLine(0, QStringLiteral("CADRE 'DECLARANT' : "), rows.first().control);
        PrintIfuFormAnomalyLine(10, QStringLiteral("CADRE 'BENEFICIAIRE' : "), rows.at(first).control);
        if (!directive)
            PrintIfuFormAnomalyLine(20, QStringLiteral("CADRE 'MONTANTS' : "), rows.at(first + 1).control);
        const FormPage page{&declarant, &beneficiary, &amounts, &totals, iniFile, sections};
        if (directive) {
            for (const FormBox& box : formQuaterBoxes)
                formPrintBox(page, box);
        } else {
            for (const FormBox& box : form2561Boxes)
                formPrintBox(page, box);
            const FormBox zj = form2561Boxes[std::size(form2561Boxes) - 1];
            if (IfuFormResident(GetIfuTdRubric(beneficiary, QStringLiteral("R137")), formBoxText(page, zj))) {
                for (const FormBox& box : form2561Resident)
                    formPrintBox(page, box);
            } else {
                for (const FormBox& box : form2561NonResident)
                    formPrintBox(page, box);
            }
        }
        EndPrintPage();
    }
    return pages;
}

} // namespace kvb
