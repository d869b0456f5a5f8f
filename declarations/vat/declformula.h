// The computed boxes of the paper forms: a formula read left to right, without precedence or
// brackets ("7*8+1" is (7 × 8) + 1), its operands found by the form's own rule.
#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace kvb::declarations {

// The value of the formula (without its "="): each operand, upper-cased, is valued by the
// rule, then added, subtracted, multiplied or divided in turn; a division by 0 gives 0.
double EvalDeclFormula(const QString& formula, const std::function<double(const QString&)>& operandValue);

// A text box of a form: its tag and its text, by its index in the window's box array.
struct DeclTextBox {
    QString tag;
    QString text;
};
using DeclTextBoxes = QMap<int, DeclTextBox>;

// The VAT return's computed boxes, boxes 0 to 43 swept twice: an operand above 0 is the box
// of that code, any other an amount; codes 26 and 29 never go below 0; results in whole units
// shown "##,###,###,###" (0 leaves the box empty).
void ComputeVatBoxes(DeclTextBoxes& boxes);

// Form 2646's computed boxes, boxes 0 to 21 swept once: "T91" is the box of code 91, "TIM"
// the stamp duty given; the two counts (boxes 7 and 10) show the plain number, the others
// whole units in the amount format.
void ComputeTimBoxes(DeclTextBoxes& boxes, double stampDuty);

} // namespace kvb::declarations
