#include "fees/print/templates/projectestimate.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "fees/print/dialogprintrun.h"
#include "fees/print/templates/projectestimateparts.h"
#include "fees/print/note/registryname.h"
#include "fees/templateedit/compute/canevascompute.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/letterhead.h"

#include <cmath>

namespace kvb {

namespace {

const QString projectestimateCrLf = QStringLiteral("\r\n");
constexpr int projectestimateLastLine = 55; // a row that would start on this line goes to the next page
constexpr int projectestimateFirstLine = 19;

qint32 projectestimateTop(int line)
{
    return 96 + 15 * line;
}

double projectestimatePref(int num)
{
    return platform::Val(ReadPref(Pref(num)));
}

QString projectestimateRubricTitle(const ProjectEstimateData& data, int rubric)
{
    switch (rubric) {
    case 1:
        return QStringLiteral("VERSE AU TRESOR");
    case 2:
        return QStringLiteral("DEBOURS");
    case 3:
        return QStringLiteral("EMOLUMENTS et/ou DEB. FORF.");
    case 4:
        if (data.basDePage == 1)
            return QStringLiteral("HONORAIRES");
        if (data.articleXiii && data.articleIv)
            return QStringLiteral("ARTICLE XIII ET IV");
        return data.articleXiii ? QStringLiteral("ARTICLE XIII") : QStringLiteral("ARTICLE IV");
    default:
        return QStringLiteral("T.V.A.");
    }
}

// A tariff shown beside a price, unless it stands for no tariff.
bool projectestimateShownTariff(const QString& tariff)
{
    return !tariff.isEmpty() && tariff != u"TI/XX" && tariff != u"XX";
}

class ProjectEstimate {
public:
    explicit ProjectEstimate(CanevasDocument& doc) : doc_(doc), data_(doc) {}

    bool Draw(bool chart)
    {
        const bool allLines = projectestimatePref(314) == 0;
        for (int rubric = 1; rubric <= 5; ++rubric) {
            bool titled = false;
            for (int row = 1; row <= doc_.grid.RowCount(); ++row) {
                if (doc_.grid.Rubric(row) != rubric || (!allLines && doc_.grid.Cell(row, CanCol::Col7).trimmed().isEmpty()))
                    continue;
                if (page_ == 0) {
                    pageHeader();
                } else if (line_ >= projectestimateLastLine) {
                    closeTable();
                    EndPrintPage();
                    pageHeader();
                }
                if (!titled) {
                    sectionTitle(rubric);
                    titled = true;
                }
                printRow(row);
            }
        }
        if (page_ == 0)
            return false;
        closeTable();
        legalMention();
        totals();
        notes();
        EndPrintPage();
        if (chart)
            DrawProjectChartPage(data_);
        DrawProjectFeeAgreement(data_);
        return true;
    }

private:
    qint32 bottom() const { return projectestimateTop(line_) + 5; }

    void pageHeader()
    {
        NewPrintPage();
        PrintJobLetterhead();
        ++page_;
        DrawProjectClientAddress(data_, 385, 155, 735, 335);
        ProjectEstimateFont(9, true);
        PrintJobText({15, 294, 415, 309}, data_.title, PrintJobAlign::Left);
        ProjectEstimateFont(9, false);
        const QString date = data_.Value("DATE").trimmed();
        PrintJobText({415, 294, 575, 309},
                     QStringLiteral("Date de l'acte : ")
                         + (platform::IsDate(date) ? platform::Format(platform::CDate(date), QStringLiteral("DD.MM.YYYY")) : QString()),
                     PrintJobAlign::Left);
        PrintJobText({575, 294, 695, 309}, QStringLiteral("Référence : ") + data_.Value("REF"), PrintJobAlign::Left);
        PrintJobText({15, 311, 415, 326}, QStringLiteral("Objet : ") + data_.Value("OBJET"), PrintJobAlign::Left);
        if (registryCharged())
            PrintJobText({435, 311, 1035, 326}, QStringLiteral("Hypothèques : ") + MortgageRegistryName(data_.Value("HYPO")),
                         PrintJobAlign::Left);
        PrintJobText({15, 328, 615, 343}, QStringLiteral("Descriptif : ") + data_.Value("DESC"), PrintJobAlign::Left);
        PrintJobFrame({12, 291, 735, 351});
        ProjectEstimateFont(9, true);
        PrintJobText({12, 274, 735, 289},
                     (data_.IsNot2() ? QStringLiteral("PROJET DE PARTICIPATION DU ") : QStringLiteral("PROJET DE TAXE DU "))
                         + ProjectEstimateToday(),
                     PrintJobAlign::Left);
        PrintJobText({635, 274, 735, 289}, QStringLiteral("Page ") + QString::number(page_), PrintJobAlign::Right);
        ProjectEstimateFont(9, false);
        line_ = projectestimateFirstLine;
    }

    // The registry chosen in the header is named when one of its registration lines costs something.
    bool registryCharged() const
    {
        if (projectestimatePref(215) != 1)
            return false;
        for (int row = 1; row <= doc_.grid.RowCount(); ++row) {
            const QString account = doc_.grid.Cell(row, CanCol::Compte).trimmed();
            if (account.startsWith(u"4422") && account.endsWith(u'Y') && ParseMt(doc_.grid.Cell(row, CanCol::Col7)) != 0)
                return true;
        }
        return false;
    }

    void sectionTitle(int rubric)
    {
        if (rubric >= 2)
            ++line_;
        const qint32 top = projectestimateTop(line_);
        ProjectEstimateFont(9, true);
        PrintJobText({15, top, 275, top + 15}, projectestimateRubricTitle(data_, rubric), PrintJobAlign::Left);
        PrintJobText({637, top, 732, top + 15}, FormatNum(data_.rubricSums[std::size_t(rubric)], AmountFormatBlankZero()),
                     PrintJobAlign::Right);
        ProjectEstimateFont(9, false);
        ++line_;
    }

    void printRow(int row)
    {
        const qint32 top = projectestimateTop(line_);
        QString label;
        // An empty label still takes its line.
        const int lines = std::max<int>(1, WrapEstimateText(doc_.grid.Cell(row, CanCol::Nature), label, 250, false));
        PrintJobText({20, top, 275, top + 16 * lines}, label, PrintJobAlign::Left);
        priceCell(row, {283, top, 463, top + 15});
        const QString quantity = doc_.grid.Cell(row, CanCol::Qte).trimmed();
        PrintJobText({466, top, 551, top + 15},
                     quantity.startsWith(u"TOT") ? FormatNum(EvalProjectFormula(doc_, row, quantity), AmountFormatBlankZero())
                                                 : doc_.grid.Cell(row, CanCol::Qte),
                     PrintJobAlign::Right);
        PrintJobText({554, top, 639, top + 15}, FormatNum(ParseMt(doc_.grid.Cell(row, CanCol::Col7)), AmountFormatBlankZero()),
                     PrintJobAlign::Right);
        line_ += lines;
    }

    void priceCell(int row, const PrintJobRect& cell)
    {
        const QString account = doc_.grid.Cell(row, CanCol::Compte).trimmed();
        const QString tariff = doc_.grid.Cell(row, CanCol::Tarif).trimmed();
        const QString series = doc_.grid.Cell(row, CanCol::Serie).trimmed();
        const QString price = doc_.grid.Cell(row, CanCol::Prix).trimmed();
        if (data_.millesime != 0 && CanAccountStarts(account, {"7062", "7061", "7068", "7069"})) {
            PrintJobText(cell, tariff, PrintJobAlign::Left);
            PrintJobText(cell, price, PrintJobAlign::Right);
            return;
        }
        if (!series.isEmpty()) {
            QString text = QStringLiteral("Série ") + series;
            if (!price.isEmpty())
                text += QStringLiteral(", Coeff. ") + price;
            if (!tariff.isEmpty()) {
                const QString shown = tariff.startsWith(u"TI/") ? tariff : QStringLiteral("TI/") + tariff;
                if (shown != u"TI/XX")
                    text = shown + QStringLiteral("  - ") + text;
            }
            PrintJobText(cell, text, PrintJobAlign::Left);
            return;
        }
        if (projectestimateShownTariff(tariff))
            PrintJobText(cell, tariff, PrintJobAlign::Left);
        PrintJobText(cell, priceText(row, price), PrintJobAlign::Right);
    }

    QString priceText(int row, const QString& price) const
    {
        if (!doc_.grid.Cell(row, CanCol::Qte).trimmed().startsWith(u"TOT")) {
            if (price.contains(u'/') || price.contains(u'%') || price.contains(u'*') || price.contains(QStringLiteral("UV")))
                return price;
            const double value = EvalProjectFormula(doc_, row, price);
            return FormatNum(value, value == std::floor(value) ? AmountFormatBlankZero() : QStringLiteral("###,###,##0.00###;;\\"));
        }
        if (price != u"TVA")
            return FormatNum(EvalProjectFormula(doc_, row, price) * 100, AmountFormatBlankZero()) + QStringLiteral(" %");
        const QString rate = FormatNum(EvalProjectFormula(doc_, row, GetVarTVAType(doc_)) * 100, AmountFormatBlankZero());
        return rate.isEmpty() ? QStringLiteral("0,00 %") : rate + QStringLiteral(" %");
    }

    void closeTable()
    {
        const qint32 b = bottom();
        PrintJobFrame({12, 351, 280, b});
        PrintJobFrame({280, 351, 466, b});
        PrintJobFrame({466, 351, 554, b});
        PrintJobFrame({554, 351, 642, b});
        PrintJobFrame({642, 351, 735, b});
        ProjectEstimateFont(9, true);
        const QString priceHeading =
            data_.millesime != 0 ? QStringLiteral("Tarif (") + GetLibDecretSuivantMillesime(data_.millesime, true) + u')'
                                 : QStringLiteral("Prix unitaire ou Série et coeff.");
        const struct {
            PrintJobRect rect;
            QString text;
        } headings[] = {{{280, 351, 466, 371}, priceHeading},
                        {{466, 351, 554, 371}, QStringLiteral("Qté ou Base")},
                        {{554, 351, 642, 371}, QStringLiteral("Montant")},
                        {{642, 351, 735, 371}, QStringLiteral("Total en ") + Settings().BookCurrency}};
        for (const auto& heading : headings) {
            PrintJobFrame(heading.rect);
            PrintJobText(heading.rect, heading.text, PrintJobAlign::Centre);
        }
        ProjectEstimateFont(9, false);
    }

    void legalMention()
    {
        int first = 140;
        int onOff = 211;
        if (data_.basDePage == 1) {
            first = data_.millesime == 1 ? 413 : 439;
            onOff = data_.millesime == 1 ? 416 : 442;
        }
        const auto mention = [](int from) {
            QString text;
            for (int num = from; num < from + 3; ++num)
                text += ReadPref(Pref(num)) + QStringLiteral("\n\r");
            return text;
        };
        bool anyText = false;
        for (int num = first; num < first + 3; ++num)
            anyText = anyText || !ReadPref(Pref(num)).trimmed().isEmpty();
        const bool legal = projectestimatePref(onOff) == 0 && anyText;
        if (legal && data_.IsNot2())
            return;
        ProjectEstimateFont(8, legal);
        PrintJobText({15, bottom() + 80, 735, bottom() + 155}, mention(legal ? first : 19), PrintJobAlign::Centre);
    }

    void totals()
    {
        const qint32 b = bottom();
        const QString provision = data_.Value("PROV").trimmed();
        const QString currency = Settings().BookCurrency;
        const double total = data_.Total();
        PrintJobFrame({466, b, 735, b + 30});
        ProjectEstimateFont(9, provision.isEmpty());
        PrintJobText({471, b + 2, 735, b + 17}, QStringLiteral("TOTAL PROJET en ") + currency, PrintJobAlign::Left);
        PrintJobText({471, b + 2, 735, b + 17}, FormatNum(total, AmountFormatBlankZero()) + QStringLiteral("  "),
                     PrintJobAlign::Right);
        qint32 band = b + 2;
        if (!provision.isEmpty()) {
            PrintJobFrame({466, b + 32, 735, b + 62});
            PrintJobFrame({468, b + 34, 733, b + 60});
            ProjectEstimateFont(9, true);
            PrintJobText({473, b + 36, 733, b + 51}, QStringLiteral("PROVISION DEMANDEE"), PrintJobAlign::Left);
            PrintJobText({473, b + 36, 733, b + 51}, FormatNum(ParseMt(provision), AmountFormatBlankZero()) + QStringLiteral("  "),
                         PrintJobAlign::Right);
            band = b + 36;
        }
        ProjectEstimateFont(9, false);
        // Without a conversion rate there is nothing to convert.
        if (projectestimatePref(242) == 1 && Settings().CounterValueRate != 0)
            PrintJobText({15, band, 315, band + 15},
                         QStringLiteral("Pour information en ") + Settings().OtherCurrency + QStringLiteral(" : ")
                             + FormatNum(total / Settings().CounterValueRate, AmountFormat()),
                         PrintJobAlign::Left);
    }

    void notes()
    {
        if (data_.Value("CHECK_NOTES").trimmed() != u"1")
            return;
        QString text = data_.Value("NOTES");
        while (text.endsWith(projectestimateCrLf))
            text.chop(2);
        doc_.SetHeaderValue(QStringLiteral("NOTES"), text);
        if (text.trimmed().isEmpty())
            return;
        ProjectEstimateFont(8, false);
        QString wrapped;
        const int lines = WrapEstimateText(text, wrapped, 690, true);
        PrintJobRect box{15, bottom() + 135, 715, bottom() + 135 + 15 * lines + 5};
        if (box.Bottom > 1037) {
            EndPrintPage();
            pageHeader();
            box = {15, 362, 715, 362 + 15 * lines};
        }
        PrintJobLightBox(box);
        ProjectEstimateFont(8, false);
        PrintJobText({box.Left + 5, box.Top + 5, box.Right - 5, box.Bottom}, projectestimateCrLf + text,
                     PrintJobAlign::Left + PrintJobAlign::WordWrap);
    }

    CanevasDocument& doc_;
    ProjectEstimateData data_;
    int page_ = 0;
    int line_ = 0;
};

// The lines computed again, then the article check.
bool projectestimatePrepare(CanevasDocument& doc, const ProjectEstimateRequest& request)
{
    CalculExit(doc);
    return !(request.wantsCorrection && request.wantsCorrection());
}

} // namespace

int QuelBasDePage(const CanevasDocument& doc)
{
    return IsNouveauTarif(int(platform::Val(doc.HeaderValue(QStringLiteral("DECRET")))), doc.HeaderValue(QStringLiteral("DATE")).trimmed())
               ? 1
               : 0;
}

bool DrawProjectEstimate(CanevasDocument& doc, const ProjectEstimateRequest& request)
{
    if (!projectestimatePrepare(doc, request))
        return false;
    return ProjectEstimate(doc).Draw(request.chart);
}

bool PrintProjectEstimate(CanevasDocument& doc, const ProjectEstimateRequest& request)
{
    if (!projectestimatePrepare(doc, request))
        return false;
    return RunDialogPrint(ProjectEstimateData(doc).title, [&] { return ProjectEstimate(doc).Draw(request.chart); });
}

} // namespace kvb
