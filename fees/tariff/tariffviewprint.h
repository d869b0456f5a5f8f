// The list print of the tariff window: its variables, formality tariffs, formality lines or
// articles, one row a line (an article's label wrapped on as many lines as it needs), 60 lines a
// page under the report header.
#pragma once

#include "fees/tariff/articlerows.h"
#include "fees/tariff/tariffvariableedit.h"

#include <QString>
#include <vector>

namespace kvb {

// The title of a view's print; articleCaption is the caption of the article view's option.
QString TariffViewPrintTitle(TariffView view, const QString& articleCaption);

// Each writes its pages into a job opened with that title, then closes it; the caller hands the
// job to the output chosen.
void PrintTariffVariables(const QString& title, const std::vector<TariffVariableRow>& rows);
void PrintFormalityLines(const QString& title, const std::vector<FormalityLine>& lines);
void PrintTariffArticles(const QString& title, const std::vector<ArticleRow>& rows, int millesime);

} // namespace kvb
