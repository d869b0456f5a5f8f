#include "closing/monthend/monthendrun.h"

#include "accounts/records/classtable.h"
#include "core/records/prefs/prefs.h"
#include "declarations/statistics/feesurveycallers.h"
#include "declarations/vat/registrationstats.h"
#include "declarations/vat/vatreturnaid.h"
#include "fees/print/lists/stampstatistics.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reports/annex/annexprint.h"
#include "reports/chargestats/statprint.h"

namespace kvb {

namespace {

class MonthEndRun {
public:
    MonthEndRun(const MonthEndChoices& choices, const MonthEndReports& reports, FeeSurveyOptions survey)
        : choices_(choices), reports_(reports), survey_(std::move(survey)),
          lastDay_(MonthEndLastDay(choices.month,
                                   QDate::fromString(ReadPref(Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"))
                                       .year()))
    {
    }

    bool document(int index)
    {
        const int month = choices_.month + 1;
        const QString label = MonthEndDocumentLabel(index);
        switch (index) {
        case monthenddoc::GeneralLedger:
            AddPrintJobSection(label);
            return reports_.ledger(month, choices_.onePerPage);
        case monthenddoc::GeneralBalance:
            AddPrintJobSection(label);
            return reports_.balance(1, month);
        case monthenddoc::ClassBalances:
            for (int i = 1; i <= ClassCount(); ++i) {
                AddPrintJobSection(QStringLiteral("Balance des comptes ") + ClassAt(i).Code().left(4));
                if (!reports_.balance(i + 1, month))
                    return false;
            }
            return true;
        case monthenddoc::IncomeStatement:
        case monthenddoc::BalanceSheet:
        case monthenddoc::Annex: {
            static const char* const codes[] = {"RESULTAT", "6677", "8899"};
            AddPrintJobSection(label);
            return CalcAnnexe(QString::fromLatin1(codes[index - monthenddoc::IncomeStatement]), lastDay_, QString(), 0);
        }
        case monthenddoc::ChargesProducts: {
            AddPrintJobSection(label);
            bool exportFlag = false;
            return PrintStatChargesProduits(false, exportFlag);
        }
        case monthenddoc::StampStatistics:
            // The registration statistics on states follow the stamps' in the same section.
            AddPrintJobSection(label);
            return PrintStatTimbres(month, false) && declarations::PrintStatEnregistrement(month, false);
        case monthenddoc::VatAid:
            AddPrintJobSection(label);
            return declarations::PrintDeclTVAAide(month, false);
        case monthenddoc::FeeSurvey:
            AddPrintJobSection(label);
            return RunFeeSurveyInBatch(survey_);
        default:
            // The conjuncture form is shown by the dialog after the output; the dashboard's box
            // prints nothing.
            return true;
        }
    }

private:
    const MonthEndChoices& choices_;
    const MonthEndReports& reports_;
    FeeSurveyOptions survey_;
    QString lastDay_;
};

} // namespace

bool RunMonthEndPrints(const MonthEndChoices& choices, const QString& caption, const MonthEndReports& reports)
{
    // The survey's options come before the print dialog; refused, nothing is printed.
    FeeSurveyOptions survey;
    if (choices.documents[size_t(monthenddoc::FeeSurvey)]) {
        const std::optional<FeeSurveyOptions> asked = AskFeeSurveyOptions(FeeSurveyQuarterOfMonth(choices.month + 1));
        if (!asked)
            return false;
        survey = *asked;
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(caption, answer))
        return false;
    OpenPrintJob(caption);
    MonthEndRun run(choices, reports, survey);
    bool ok = true;
    for (int index = 0; index < MonthEndDocumentCount && ok; ++index) {
        if (choices.documents[size_t(index)])
            ok = run.document(index);
    }
    ClosePrintJob();
    if (ok)
        DispatchPrintJob(answer);
    return ok;
}

} // namespace kvb
