// The yearly statements 2561-TER the office hands to each beneficiary of the TD-RCM return: per
// beneficiary its covering letter, then a page of the form with the declarant's and the
// beneficiary's boxes, the list of the income-return boxes with the relevant one in bold, and the
// table of the beneficiary's levies of the year under it.
#pragma once

#include "declarations/ifu/teledeclaration/tdrcmfile.h"

#include <QString>

namespace kvb {

class ProgressWindow;

inline constexpr const char* kIfuCoveringLetter = "81 - Accompagnement 2561-TER";

// An address is in France when its ZJ text (postcode) sorts before "98".
bool IfuAddressInFrance(const QString& zjText);

// The upper address line: ZI in France; abroad the ZJ text, a blank, "* " for a resident living
// abroad, and the name of the country of that INSEE code.
QString IfuStatementUpperAddress(const QString& zi, const QString& zj, bool residentMark, const QString& country);

// ZG without a leading "0000", trimmed.
QString IfuStatementZg(const QString& text);

// The client account of a levy row: NCPT, or CLASSE-NCPT.
QString IfuStatementClient(const QString& classe, const QString& ncpt);

// The entry label, with the upper-case dispensation note when the beneficiary's text holds
// "IFU_DISPENSEPL=1".
QString IfuStatementLabel(const QString& label, const QString& intervText);

// A total rounded to the euro in the amount format, followed by ".00".
QString IfuStatementTotal(double amount);

// Prints the letters and pages of a TD-RCM grid (declarant row, R1 and R2 per beneficiary, totals
// row) into the open job; answers the pages started. Stops after the current beneficiary when
// the progress window is asked to stop.
int PrintIfuBeneficiaryStatements(const QString& year, const QList<TdFileRow>& rows, ProgressWindow* progress);

} // namespace kvb
