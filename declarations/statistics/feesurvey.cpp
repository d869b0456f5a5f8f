/*
 * Prints the fee statement on two pages, then the control list if the scope asks for one.
 * PrintEnqueteTaxation settles scope, period and print job, then hands over to a FeeSurveyRun,
 * which must read its figures before it runs. The tables draw from those figures and share one
 * line counter, each starting where the one before left it; the rows of tables C, D and E also go
 * to the exchange object as they are drawn. A stop asked in the progress window makes the
 * remaining steps return early, and the job is then not dispatched.
 */
#include "declarations/statistics/feesurvey.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "declarations/statistics/etatstatheader.h"
#include "declarations/statistics/feesurveyfiles.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <memory>

namespace kvb {

namespace {

const QString feesurveyTitle = QStringLiteral("Statistique des émoluments");
// The pattern has no decimal places, so the tables show whole units, unlike the control list,
// which uses AmountFormat().
const QString feesurveyAmount = QStringLiteral("##,###,###,###");
const QString feesurveyPercent = QStringLiteral("###");

// Table B: the label, the account roots summed, those taken away, and whether the sign is
// reversed and a share of T706 printed.
struct FeeSurveyIncomeRow {
    const char* label;
    QStringList roots;
    QStringList without;
    bool reversed;
    bool share;
};

// Rows 3 and 4 split row 2 again, so the last row reads root 706 itself instead of adding up the
// rows above. With 7062 at 900, 7062019 at -60 and 7062089 at -40, row 3 gives 900 + 100 = 1000,
// row 4 gives 100 once reversed, and row 2 stays at 900.
const FeeSurveyIncomeRow feesurveyTableB[] = {
    {"Emoluments fixes actes & formalités (nets des écrêtements de formalités)", {"7061"}, {}, false, true},
    {"Emoluments proportionnels nets des écrêtements dont :", {"7062"}, {}, false, true},
    {"Emoluments proportionnels (cpte 7062 sauf 7062019 et 7062089)", {"7062"}, {"7062019", "7062089"}, false, false},
    {"Ecrêtements émoluments proportionnels de ventes et divers (7062019+2089) (-)", {"7062019", "7062089"}, {}, true, false},
    {"Honoraires", {"7064"}, {}, false, true},
    {"Emoluments acquis des confrères", {"7068"}, {}, false, false},
    {"Emoluments acquis aux confrères ou honoraires rétrocédés (-)", {"7069"}, {}, true, false},
    {"Total émoluments et honoraires nets des écrêtements", {"706"}, {}, false, true},
};

// One line of table D: root picks the income printed, key is the name the amount is handed to the
// exchange object under. Rows with an empty key are printed and handed on like the others.
struct FeeSurveyFeeRow {
    const char* label;
    const char* root;
    const char* key;
};

const FeeSurveyFeeRow feesurveyTableD[] = {
    {"Total honoraires de négociation", "706405", "NEGOCSECTEURLIBERALISE"},
    {"Honoraires de transaction", "706406", ""},
    {"Contrats de louage d’ouvrage et d’industrie", "706407", ""},
    {"Ventes par adjudication volontaire de meubles", "706408", ""},
    {"Ventes fonds commerce", "706421", "VENTESFONDSCOMMERCE"},
    {"Baux commerciaux", "706422", ""},
    {"Droit spécifique des sociétés (conseil, statuts, etc.)", "706423", ""},
    {"Droit de recettes - gérance", "706430", "DROITRECETTES"},
    {"Expertises", "706440", "EXPERTISES"},
    {"Consultation et analyse patrimoniale", "706451", ""},
    {"Conseils aux associations et collectivités – Contrats d’associations", "706460", "CONSEILASSOCETCOLLECTIVITES"},
    {"Autres conseils juridiques et fiscaux que ci-dessus", "706470", "AUTRESCONSEILSJURIDETFISCAUX"},
};

// Titles and totals are decoded as Latin-1 and the group names as UTF-8, so an accent may be added
// to the groups only. The table index, 0 to 2, picks both the title and the total label.
const char* const feesurveySalesTitles[] = {"Tableau E1 : ANCIEN", "Tableau E2 : NEUF", "Tableau E3 : TOTAL NEUF ET ANCIEN"};
const char* const feesurveySalesGroups[] = {"Négociées notariat", "Négo. prof. autre que notaires", "Sans intermédiaire",
                                            "Total ligne"};
const char* const feesurveySalesTotals[] = {"   IMMO.ANCIEN", "   IMMO.NEUF", "   NEUF+ANCIEN"};

// The number of strings returned fixes the height of the row, one 17-unit line for each, so adding
// a string pushes down all that follows on the page. Only table 1 has the longer labels; tables 0
// and 2 share the short ones.
QStringList feesurveySalesLabel(int table, int row)
{
    const bool neuf = table == 1;
    switch (row) {
    case 0:
        return neuf ? QStringList{"Maisons", "   individuelles", "   + VEFA Maisons", "   indiv."}
                    : QStringList{"Maisons", "   individuelles"};
    case 1:
        return neuf ? QStringList{"Appartements", "   + VEFA Appart."} : QStringList{"Appartements"};
    case 2:
        return neuf ? QStringList{"Locaux indus.", "   Prof. ccial", "   + VEFA locaux", "   prof. etc."}
                    : QStringList{"Locaux indus.", "   Prof. ccial"};
    case 3:
        return {QStringLiteral("Agricole (bâti"), QStringLiteral("   + non bâti)")};
    case 4:
        return {QStringLiteral("Terrain à bâtir")};
    case 5:
        return {QStringLiteral("Non ventilé")};
    default:
        return {QStringLiteral("Total"), QString::fromLatin1(feesurveySalesTotals[table])};
    }
}

QString feesurveyFormat(double value, const QString& format)
{
    return platform::Format(value, format);
}

// The run: its page and line counters, its progress steps and its interruption.
class FeeSurveyRun {
public:
    // steps_ is only the divisor of the percentage shown, larger when the control list is to be
    // drawn; it limits no loop. If rows are added to a table, it has to be raised by as many steps
    // or the display runs past 100 %.
    FeeSurveyRun(platform::db::Database db, const FeeSurveyPeriod& period, int quarters, int scope, const QString& exchangeFile,
                 const QString& surveyPath)
        : db_(db), period_(period), quarters_(quarters), scope_(scope), exchange_(exchangeFile),
          steps_(scope > 0 ? 72 : 58)
    {
        // Without a path no survey file object exists, which is why each later use tests the
        // pointer.
        if (!surveyPath.isEmpty())
            surveyFile_ = std::make_unique<FeeSurveyFile>(surveyPath, db, period);
    }

    // Must come before run(), since the tables take their figures from these members and would
    // otherwise show zeros. Within it, t706_ needs income_ and the succession total needs lines_,
    // so those two are read first.
    void read(const QString& deedCount, const QString& successionCount)
    {
        deeds_ = ParseMt(deedCount);
        successions_ = ParseMt(successionCount);
        income_ = ReadFeeSurveyIncome(period_, db_);
        lines_ = ReadFeeSurveyLines(period_, db_);
        denominators_ = ReadFeeSurveyDenominators(period_, db_);
        t706_ = FeeSurveyIncomeOf(income_, QStringLiteral("706"));
        // Lines whose tab5 is 8 make up the numerator of the average per succession in table A;
        // negative amounts reduce it.
        for (const FeeSurveyLine& line : lines_)
            successionEmoluments_ += line.tab5 == 8 ? line.amount : 0;
    }

    // Another year's database (the quarterly parcel's) reads "Interrompre" on the button.
    void showProgress(bool otherDatabase)
    {
        // The pointer may be null. The run then goes on without a display, and step() has nothing
        // to ask for a stop.
        progress_ = InstalledProgressWindow();
        if (progress_) {
            progress_->ShowCancellable(feesurveyTitle);
            if (otherDatabase)
                progress_->SetStopCaption(QStringLiteral("Interrompre"));
            progress_->SetText(QStringLiteral("Préparation des données..."));
        }
    }

    // Pages are opened and closed here whatever happens in between, so a stop in the middle of a
    // table still leaves balanced pages in the job. After a stop on page one, page two still gets
    // its header and its title. The survey file and the progress window are closed on both
    // outcomes.
    bool run()
    {
        NewPrintPage();
        pageOne();
        EndPrintPage();
        NewPrintPage();
        pageTwo();
        EndPrintPage();
        if (scope_ > 0)
            controlList();
        if (surveyFile_)
            surveyFile_->close();
        if (progress_)
            progress_->Unload();
        return !stopped_;
    }

private:
    static qint32 y(int line, int height) { return 10 + line * height; }
    qint32 top() const { return y(line_, 17); }

    // One progress step; false once the user asked to stop.
    bool step()
    {
        // A stop is final: later calls neither count nor ask the window again, so every remaining
        // loop ends at its first step.
        if (stopped_)
            return false;
        ++done_;
        if (progress_) {
            // The pattern carries its own percent sign, so it is given the bare ratio: 29 steps of
            // 58 show as 50.00 %. share() multiplies by 100 itself because its pattern has none.
            progress_->SetText(QStringLiteral("Préparation des données...") +
                               feesurveyFormat(double(done_) / steps_, QStringLiteral("###.00 %")) + QStringLiteral(" - Page") +
                               QString::number(page_));
            // Lets pending window events through first, so that a click on the stop button is
            // known when the next line asks for it.
            DoEventsGuarded();
            stopped_ = progress_->StopRequested();
        }
        return !stopped_;
    }

    void font(bool bold, bool underline = false, bool italic = false)
    {
        PrintJobFont(QStringLiteral("Times New Roman"), 9, bold, underline, italic);
    }

    void text(qint32 left, qint32 right, const QString& value, qint32 align)
    {
        PrintJobText({left, top(), right, top() + 17}, value, align);
    }

    void framed(qint32 left, qint32 right, const QString& value, qint32 align)
    {
        PrintJobFrame({left, top(), right, top() + 17});
        text(left, right, value, align);
    }

    // The two trailing spaces keep the right-aligned figure off the frame.
    void value(qint32 left, qint32 right, const QString& value) { framed(left, right, value + QStringLiteral("  "), PrintJobAlign::Right); }

    // amount ÷ denominator × 100, empty when the denominator is 0.
    static QString share(double amount, double denominator)
    {
        // 250 out of 1000 gives 25; the test keeps an office without income in the period from
        // dividing by zero.
        return denominator != 0 ? feesurveyFormat(amount / denominator * 100, feesurveyPercent) : QString();
    }

    void pageOne()
    {
        const QString from = period_.from.toString(QStringLiteral("dd/MM/yyyy"));
        const QString to = period_.to.toString(QStringLiteral("dd/MM/yyyy"));
        line_ = PrintEtatStatHeader(page_, from, to) + 1;
        tableA();
        line_ += 2;
        tableB();
        line_ += 3;
        tableC();
        line_ += 3;
        tableD();
    }

    void tableA()
    {
        font(false, false, true);
        text(10, 300, QStringLiteral("Tableau A"), PrintJobAlign::Left);
        font(false);
        ++line_;
        // Puts the value's frame right against the label's, so the two read as one box: 10 to 240
        // for the label, then 240 to 290 for the value.
        const auto pair = [this](qint32 left, qint32 labelWidth, qint32 valueWidth, const QString& label, const QString& shown) {
            framed(left, left + labelWidth, label, PrintJobAlign::Left);
            value(left + labelWidth, left + labelWidth + valueWidth, shown);
        };
        pair(10, 230, 50, QStringLiteral("   Actes répertoire (ss décl. ssion)"), feesurveyFormat(deeds_, QStringLiteral("## ###")));
        // Income of 120000 over 400 deeds shows 300. The cell stays empty when no count was given,
        // as does the succession average below.
        pair(470, 150, 100, QStringLiteral("   E & H moyen par acte"),
             deeds_ != 0 ? feesurveyFormat(t706_ / deeds_, QStringLiteral("## ### ###")) : QString());
        ++line_;
        pair(10, 230, 50, QStringLiteral("   Déclaration de succession"), feesurveyFormat(successions_, QStringLiteral("## ###")));
        pair(470, 150, 100, QStringLiteral("   E de décl. suc. moyen"),
             successions_ != 0 ? feesurveyFormat(successionEmoluments_ / successions_, QStringLiteral("## ### ###")) : QString());
    }

    void tableB()
    {
        font(false, false, true);
        text(10, 300, QStringLiteral("Tableau B"), PrintJobAlign::Left);
        font(false);
        text(440, 540, QStringLiteral("Montants"), PrintJobAlign::Centre);
        text(540, 640, QStringLiteral("% T706"), PrintJobAlign::Centre);
        // Counts from 1, as the test on rows 3 and 4 below expects.
        int row = 0;
        for (const FeeSurveyIncomeRow& income : feesurveyTableB) {
            ++row;
            // Asked before the line moves on, so a stop leaves no empty row behind.
            if (!step())
                return;
            ++line_;
            double amount = 0;
            for (const QString& root : income.roots)
                amount += FeeSurveyIncomeOf(income_, root);
            for (const QString& root : income.without)
                amount -= FeeSurveyIncomeOf(income_, root);
            // The reversal comes after both loops and so applies to the net sum, not to the first
            // roots alone.
            if (income.reversed)
                amount = -amount;
            const QString label = QString::fromUtf8(income.label);
            // These two detail rows are known by position only and are set to the right under row
            // 2. Inserting a row higher up in feesurveyTableB means changing these numbers.
            if (row == 3 || row == 4)
                framed(10, 440, label + QStringLiteral("   "), PrintJobAlign::Right);
            else
                framed(10, 440, QStringLiteral("   ") + label, PrintJobAlign::Left);
            value(440, 540, feesurveyFormat(amount, feesurveyAmount));
            if (income.share)
                value(540, 640, share(amount, t706_));
        }
    }

    void tableC()
    {
        font(true);
        text(10, 310, QStringLiteral("Ventilation des proportionnels"), PrintJobAlign::Left);
        ++line_;
        font(false, false, true);
        text(10, 310, QStringLiteral("Tableau C"), PrintJobAlign::Left);
        font(false);
        framed(560, 710, QStringLiteral("En pourcentage"), PrintJobAlign::Centre);
        ++line_;
        const struct {
            qint32 left, right;
            const char* heading;
        } headings[] = {{310, 410, "Capitaux (C)"}, {410, 510, "Emoluments (E)"}, {510, 560, "Tax"},
                        {560, 610, "E/C"},          {610, 660, "E/tE"},           {660, 710, "Tax/tTax"}};
        for (const auto& heading : headings)
            framed(heading.left, heading.right, QString::fromLatin1(heading.heading), PrintJobAlign::Centre);
        // All the cells are worked out in one pass before drawing; the loop below only picks from
        // them.
        const std::array<FeeSurveyCell, 15> rows = FeeSurveyTableC(lines_);
        for (const FeeSurveyCategory& category : FeeSurveyCategories()) {
            if (!step())
                return;
            // category.row counts from 1 and must stay within 1 to 15, the size of the array.
            const FeeSurveyCell& cell = rows[size_t(category.row - 1)];
            // A category without a label takes no line on the page, yet its cell still goes to the
            // exchange object below.
            if (!category.label.isEmpty()) {
                ++line_;
                framed(10, 310, category.label + QStringLiteral("   "), PrintJobAlign::Left);
                value(310, 410, feesurveyFormat(cell.capital, feesurveyAmount));
                value(410, 510, feesurveyFormat(cell.emoluments, feesurveyAmount));
                value(510, 560, feesurveyFormat(cell.taxations, QStringLiteral("#####")));
                // Three different bases follow one another: the row's own capital, then the
                // emoluments of the whole, then the number of lines. Emoluments of 1200 on a
                // capital of 40000 give 3 in the first column.
                value(560, 610, share(cell.emoluments, cell.capital));
                value(610, 660, share(cell.emoluments, denominators_.emoluments));
                // Row 15 prints a plain 100 instead of a computed share, as long as there are
                // lines to count; with none, share() leaves it empty as on the other rows.
                value(660, 710, category.row == 15 && denominators_.lines != 0 ? QStringLiteral("100")
                                                                             : share(cell.taxations, denominators_.lines));
            }
            exchange_.tableC(category, cell);
        }
    }

    void tableD()
    {
        font(true);
        text(10, 310, QStringLiteral("Ventilation des honoraires"), PrintJobAlign::Left);
        ++line_;
        font(false, false, true);
        text(10, 310, QStringLiteral("Tableau D"), PrintJobAlign::Left);
        font(false);
        text(310, 410, QStringLiteral("Montants"), PrintJobAlign::Centre);
        text(410, 470, QStringLiteral("% T706"), PrintJobAlign::Centre);
        // A stop leaves the rest of the rows out of the page and of the exchange alike.
        for (const FeeSurveyFeeRow& fee : feesurveyTableD) {
            if (!step())
                return;
            ++line_;
            const double amount = FeeSurveyIncomeOf(income_, QString::fromLatin1(fee.root));
            framed(10, 310, QString::fromUtf8(fee.label), PrintJobAlign::Left);
            value(310, 410, feesurveyFormat(amount, feesurveyAmount));
            value(410, 470, share(amount, t706_));
            // Passes the unrounded amount, not the text printed.
            exchange_.tableD(QString::fromLatin1(fee.key), amount);
        }
    }

    void pageTwo()
    {
        const QString from = period_.from.toString(QStringLiteral("dd/MM/yyyy"));
        const QString to = period_.to.toString(QStringLiteral("dd/MM/yyyy"));
        // page_ is already 1 from the first page, so this header prints 2/2, and line_ starts
        // again from the top.
        line_ = PrintEtatStatHeader(page_, from, to);
        font(true);
        text(10, 310, QStringLiteral("Les ventes immobilières"), PrintJobAlign::Left);
        ++line_;
        // Skips working out the sales tables when the run was stopped on page one.
        if (stopped_)
            return;
        const auto tables = FeeSurveySales(lines_);
        for (int table = 0; table < 3 && !stopped_; ++table)
            salesTable(table, tables[size_t(table)]);
    }

    void salesTable(int table, const FeeSurveySalesTable& cells)
    {
        font(true, false, true);
        text(10, 310, QString::fromLatin1(feesurveySalesTitles[table]), PrintJobAlign::Left);
        ++line_;
        font(true);
        // Four groups of 156 from 110 onwards end at 734. Each is cut below into 68 + 58 + 30 =
        // 156, so a change to one width must be made up in another and in the cells of the loop
        // further down.
        for (int group = 0; group < 4; ++group)
            framed(110 + group * 156, 266 + group * 156, QString::fromUtf8(feesurveySalesGroups[group]), PrintJobAlign::Centre);
        ++line_;
        font(false);
        for (int group = 0; group < 4; ++group) {
            const qint32 left = 110 + group * 156;
            framed(left, left + 68, QStringLiteral("Capital"), PrintJobAlign::Centre);
            framed(left + 68, left + 126, QStringLiteral("Emol."), PrintJobAlign::Centre);
            framed(left + 126, left + 156, QStringLiteral("Tax."), PrintJobAlign::Centre);
        }
        ++line_;
        for (int row = 0; row < 7; ++row) {
            if (!step())
                return;
            const QStringList label = feesurveySalesLabel(table, row);
            const qint32 rowTop = top();
            const qint32 rowBottom = rowTop + 17 * qint32(label.size());
            // framed() is one line high, while a row here is as tall as its label: "Maisons" in
            // table 1 has four strings and so takes 68 units. Top and bottom are captured before
            // line_ moves, which keeps all thirteen cells of the row level.
            const auto cell = [rowTop, rowBottom](qint32 left, qint32 right, const QString& shown, qint32 align) {
                PrintJobFrame({left, rowTop, right, rowBottom});
                PrintJobText({left, rowTop, right, rowBottom}, shown, align);
            };
            font(true);
            cell(10, 110, label.join(QStringLiteral("\r\n")) + QStringLiteral("   "), PrintJobAlign::Left);
            font(false);
            for (int group = 0; group < 4; ++group) {
                const FeeSurveyCell& values = cells[size_t(row)][size_t(group)];
                const qint32 left = 110 + group * 156;
                const QString format = QStringLiteral("###########");
                cell(left, left + 68, feesurveyFormat(values.capital, format) + u' ', PrintJobAlign::Right);
                cell(left + 68, left + 126, feesurveyFormat(values.emoluments, format) + u' ', PrintJobAlign::Right);
                cell(left + 126, left + 156, feesurveyFormat(values.taxations, format) + u' ', PrintJobAlign::Right);
                // Table, row and group are passed counting from 0, unlike the rows of table C.
                exchange_.sales(table, row, group, values);
            }
            // Moves down by the label's height, once the whole row is drawn.
            line_ += int(label.size());
        }
        ++line_;
    }

    // The control list: its own pages in Arial 8, 14 units a line.
    qint32 listTop() const { return y(line_, 14); }

    void listText(qint32 left, qint32 right, const QString& shown, qint32 align)
    {
        PrintJobText({left, listTop(), right, listTop() + 14}, shown, align);
    }

    void listFont(bool bold, bool underline = false)
    {
        PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
    }

    // Makes room for one more line of the list, starting a page when needed.
    void listRoom()
    {
        if (line_ > 62) {
            EndPrintPage();
            line_ = 0;
        }
        // Any other value means that a page is open with room left.
        if (line_ != 0)
            return;
        // Counted apart from page_, so the list's own pages are numbered from 1.
        ++listPage_;
        NewPrintPage();
        QString subtitle = QStringLiteral("Période du : ") + period_.from.toString(QStringLiteral("dd.MM.yyyy")) +
                           QStringLiteral(" au ") + period_.to.toString(QStringLiteral("dd.MM.yyyy"));
        if (IsSwitchedToEuro())
            subtitle += QStringLiteral(" en EUR");
        PrintReportHeader(feesurveyTitle, subtitle, qint16(listPage_), true, 0);
        line_ = 5;
        listFont(true);
        const struct {
            qint32 left, right;
            const char* heading;
            qint32 align;
        } headings[] = {{10, 210, "CLIENT", PrintJobAlign::Left},       {213, 263, "N°Taxe", PrintJobAlign::Left},
                        {266, 296, "Tarif", PrintJobAlign::Left},       {299, 384, "Base", PrintJobAlign::Centre},
                        {387, 472, "Emoluments", PrintJobAlign::Centre}, {475, 505, "Tax.", PrintJobAlign::Centre},
                        {518, 598, "Canevas", PrintJobAlign::Left},     {601, 661, "Compte", PrintJobAlign::Left},
                        {664, 724, "Date", PrintJobAlign::Centre}};
        for (const auto& heading : headings)
            listText(heading.left, heading.right, QString::fromUtf8(heading.heading), heading.align);
        const qint32 bottom = listTop() + 14;
        PrintJobLine(10, bottom + 2, 724, bottom + 2);
        PrintJobLine(10, bottom + 4, 724, bottom + 4);
        listFont(false);
        line_ += 2;
    }

    // Leaves line_ on the row just printed. The caller moves on itself, which lets controlList()
    // draw the rule above the totals from the same position.
    void listSums(qint32 labelLeft, qint32 labelRight, const QString& label, const FeeSurveyCell& sums)
    {
        listRoom();
        listText(labelLeft, labelRight, label, PrintJobAlign::Left);
        listText(299, 384, FormatNum(sums.capital, AmountFormat()), PrintJobAlign::Right);
        listText(387, 472, FormatNum(sums.emoluments, AmountFormat()), PrintJobAlign::Right);
        listText(475, 505, QString::number(qint64(sums.taxations)), PrintJobAlign::Right);
    }

    void listLine(const FeeSurveyLine& line)
    {
        listRoom();
        listText(10, 210, line.clientName, PrintJobAlign::Left);
        listText(213, 263, line.noteNumber, PrintJobAlign::Left);
        listText(266, 296, QString::number(line.tab5), PrintJobAlign::Left);
        listText(299, 384, FormatNum(line.base, AmountFormat()), PrintJobAlign::Right);
        listText(387, 472, FormatNum(line.amount, AmountFormat()), PrintJobAlign::Right);
        // Prints 1 for an amount above zero and -1 for the others.
        listText(475, 505, line.amount > 0 ? QStringLiteral("1") : QStringLiteral("-1"), PrintJobAlign::Right);
        listText(518, 598, line.canevas, PrintJobAlign::Left);
        listText(601, 661, line.account, PrintJobAlign::Left);
        // A line without a valid date gets an empty cell.
        listText(664, 724, line.date.isValid() ? line.date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                 PrintJobAlign::Left);
        ++line_;
    }

    // Walks through all the lines once for each listed category, so the entries come out grouped
    // while keeping the order of lines_ within a group. A category without lines prints nothing,
    // though it still uses a progress step.
    void controlList()
    {
        // Drops the position left by page two; 0 makes the first listRoom() open the list's first
        // page.
        line_ = 0;
        // With the last quarter only, the lines of the quarters before are summed, not listed.
        const QDate lastQuarterStart = period_.from.addMonths(3 * (quarters_ - 1));
        // For three quarters from 1 January, the last one starts six months later, on 1 July. With
        // a single quarter there is nothing earlier to sum.
        const bool cumulative = scope_ == feesurveyscope::LastQuarter && quarters_ > 1;
        const auto& categories = FeeSurveyCategories();
        for (const int row : FeeSurveyListedRows()) {
            if (!step())
                break;
            const FeeSurveyCategory& category = categories[size_t(row - 1)];
            FeeSurveyCell sums;
            bool any = false;
            bool cumulPrinted = false;
            for (const FeeSurveyLine& line : lines_) {
                if (FeeSurveyRowOf(line.tab5) != row)
                    continue;
                if (!any) {
                    // Room is made before the font is chosen, because opening a page ends by
                    // setting the plain font.
                    listRoom();
                    listFont(true, true);
                    listText(10, 310, category.label, PrintJobAlign::Left);
                    listFont(false);
                    ++line_;
                    any = true;
                }
                // An undated line cannot be placed in a quarter, so it is listed rather than
                // hidden in the sum.
                const bool listed = scope_ == feesurveyscope::WholePeriod || !line.date.isValid() ||
                                    line.date >= lastQuarterStart;
                if (listed) {
                    // At the first listed line, sums holds just the lines before it, so this has
                    // to run before the line is added below. It relies on the earlier quarters
                    // coming first in lines_. With 100 and 50 from before and 30 listed, the
                    // carried row shows 150 and the total 180.
                    if (cumulative && !cumulPrinted) {
                        listSums(10, 210, QStringLiteral("CUMUL TRIMESTRE(S) PRECEDENT(S)"), sums);
                        ++line_;
                        cumulPrinted = true;
                    }
                    listLine(line);
                    // Only listed lines reach the survey file. Its mode forces the whole period,
                    // so no line of a listed category is held back.
                    if (surveyFile_)
                        surveyFile_->add(line, category);
                }
                // Adds unlisted lines too, so the total covers the whole period whatever the
                // scope.
                sums.add(line.base, line.amount);
            }
            if (!any)
                continue;
            // Reached when all of the category's lines fall before the last quarter: the carried
            // row then equals the total.
            if (cumulative && !cumulPrinted) {
                listSums(10, 210, QStringLiteral("CUMUL TRIMESTRE(S) PRECEDENT(S)"), sums);
                ++line_;
            }
            listFont(true);
            listSums(249, 299, QStringLiteral("TOTAUX"), sums);
            PrintJobLine(299, listTop(), 505, listTop());
            listFont(false);
            line_ += 2;
        }
        // Still 0 when no category had lines or the run was stopped before the first one; no page
        // is open then, and none must be ended.
        if (line_ > 0)
            EndPrintPage();
    }

    platform::db::Database db_;
    FeeSurveyPeriod period_;
    int quarters_;
    int scope_;
    FeeSurveyExchange exchange_;
    std::unique_ptr<FeeSurveyFile> surveyFile_;
    // Null without an installed window; the run unloads the window but does not delete it.
    ProgressWindow* progress_ = nullptr;
    int steps_;
    int done_ = 0;
    bool stopped_ = false;
    int page_ = 0;
    int listPage_ = 0;
    // Shared by the statement, at 17 units a line, and the control list, at 14; in the list, 0
    // means that no page is open.
    int line_ = 0;
    double deeds_ = 0, successions_ = 0, t706_ = 0, successionEmoluments_ = 0;
    std::vector<std::pair<QString, double>> income_;
    std::vector<FeeSurveyLine> lines_;
    FeeSurveyDenominators denominators_;
};

} // namespace

// Settles the options first, since quarters and scope go back to the caller by reference, and
// reads the figures only once the dialog is accepted. Without standAlone it neither opens, closes
// nor dispatches a job, so the caller must hold one open and decide from the result what to do
// with it.
bool PrintEnqueteTaxation(int& quarters, const QString& deedCount, const QString& successionCount, int& scope,
                          bool standAlone, platform::db::Database database, const QString& exchangeFile)
{
    const platform::db::Database db = database.isNothing() ? MainDb() : database;
    QString surveyPath;
    if (scope == feesurveyscope::SurveyFile) {
        // The mode is turned into an ordinary scope here, so FeeSurveyRun sees only 0 to 2 and its
        // tests for a scope above 0 hold. From now on, a non-empty surveyPath is the only trace of
        // the mode.
        scope = feesurveyscope::WholePeriod;
        quarters = 2;
        surveyPath = FeeSurveyFilePath(db);
        if (!PrepareFeeSurveyFile(surveyPath))
            return false;
    }
    // The last quarter of a single one is the whole period, so both choices give the same list.
    if (scope == feesurveyscope::LastQuarter && quarters == 1)
        scope = feesurveyscope::WholePeriod;
    const FeeSurveyPeriod period = FeeSurveyPeriodOf(ReadPref(Pref::DateComptable, db), quarters);
    // Written before the print dialog is shown, by a temporary object; the run builds its own on
    // the same path for the rows.
    FeeSurveyExchange(exchangeFile).header(period);
    // The survey file was created empty: a cancelled dialog leaves it so.
    PrintDialogAnswer answer;
    if (standAlone && !ShowPrintDialog(feesurveyTitle, answer))
        return false;
    FeeSurveyRun run(db, period, quarters, scope, exchangeFile, surveyPath);
    run.read(deedCount, successionCount);
    if (standAlone)
        OpenPrintJob(feesurveyTitle);
    run.showProgress(!database.isNothing());
    const bool completed = run.run();
    if (standAlone) {
        ClosePrintJob();
        // An interrupted job is closed all the same but not sent to output.
        if (completed)
            DispatchPrintJob(answer);
    }
    return completed;
}

} // namespace kvb
