// The check of a cell typed in the template and project editor (ValidText1) and the value then
// stored in the cell, column by column, under the document's tariff.
#pragma once

#include "fees/lineaccounts/feelineaccount.h"
#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

#include <functional>

namespace kvb {

// The searches and dialogs some checks run, installed by the window (tests give their own).
struct CanevasEditServices {
    FeeAccountSearch findCpt; // the account search behind VerifCptTaxe
    // The tariff-article search on the text: the chosen NUMTAXENOT, 0 when nothing was found.
    std::function<qint32(const QString& text, int category, int millesime)> findArticle;
    // The statistics-code dialog on the row (columns 11 to 13): the text it answers.
    std::function<QString(CanevasDocument& doc, int row, const QString& text)> askStatCode;
};

struct CanevasCellCheck {
    bool accepted = false;
    QString text;    // the edit box's text afterwards
    QString message; // the refusal to show, "" for a silent one
    bool articleChanged = false;
};

// The text typed in the cell (row, col) checked; may rewrite other cells of the row (the article
// number, the coefficient, the statistics codes). Every column refuses ";".
CanevasCellCheck ValidText1(CanevasDocument& doc, int row, CanCol col, const QString& typed, const CanevasEditServices& services);

// The value an accepted text is stored as in the cell.
QString NormaliseCell(const CanevasDocument& doc, int row, CanCol col, const QString& text);

// On a 7062 line of a project of the 2016 or 2020 tariff whose article's amount is not typed, a
// value reading as zero stored in the tariff or the price gives the price back the article's tariff
// text at the project's date; the value to store in the edited cell is returned.
QString RefillArticlePrice(CanevasDocument& doc, int row, CanCol col, const QString& stored);

// Whether a refusal is shown: always in a template, in a project on its calculations tab only.
bool ShowsRefusal(const CanevasDocument& doc, bool calculationsTab, const QString& message);

} // namespace kvb
