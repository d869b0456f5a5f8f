/*
 * Leads to the fee survey from the menu or from a batch, both asking for the options through the
 * same dialog. The menu prints a job of its own, while the batch asks first and later prints into
 * a job already open.
 */
#include "declarations/statistics/feesurveycallers.h"

#include "core/dialogs/askvalue.h"
#include "core/settings/programini.h"
#include "declarations/statistics/feesurvey.h"
#include "fees/statistics/csnstatistics.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

void RunFeeSurveyFromMenu()
{
    int quarter = 0;
    QString deeds;
    QString successions;
    int scope = feesurveyscope::NoList;
    bool exportFlag = true;
    if (!AskStatCsnOptions(quarter, deeds, successions, scope, exportFlag))
        return;
    // The export replaces the printed survey rather than adding to it.
    if (exportFlag) {
        QString statFile;
        ExportStatTaxes(quarter, statFile);
        return;
    }
    if (platform::Val(ReadProgramParam(QStringLiteral("ENQUETECSN"), QStringLiteral("0"))) != 0)
        scope = feesurveyscope::SurveyFile;
    PrintEnqueteTaxation(quarter, deeds, successions, scope, true);
}

int FeeSurveyQuarterOfMonth(int month)
{
    // Whole division gives the quarter last completed: May gives 1, June 2, December 4. January
    // and February would give 0 and are raised to 1.
    return month / 3 == 0 ? 1 : month / 3;
}

std::optional<FeeSurveyOptions> AskFeeSurveyOptions(int quarter)
{
    FeeSurveyOptions options;
    options.quarter = quarter;
    options.scope = feesurveyscope::NoList;
    bool exportFlag = false;
    if (!AskStatCsnOptions(options.quarter, options.deeds, options.successions, options.scope, exportFlag))
        return std::nullopt;
    return options;
}

bool RunFeeSurveyInBatch(const FeeSurveyOptions& options)
{
    // A copy, because the survey writes quarter and scope back.
    FeeSurveyOptions survey = options;
    return PrintEnqueteTaxation(survey.quarter, survey.deeds, survey.successions, survey.scope, false);
}

} // namespace kvb
