// The yearly paper forms 2561 (TD-RCM) and 2561-QUATER (TD-DE), one page per beneficiary printed
// from the records of the built teledeclaration file: the form picture of "ANX\IFU\", the anomaly
// lines at the top, and every box filled from its template in the layout file.
#pragma once

#include "declarations/ifu/teledeclaration/tdrcmfile.h"

#include <QStringList>

namespace kvb {

class ProgressWindow;

// The forms a grid of rows gives: TD-DE rows - 2, TD-RCM (rows - 2) / 2.
int IfuFormCount(const QString& kind, int rows);

// The paper forms are refused by the tax offices from 100 beneficiaries on (before the 2017 form).
bool IfuFormTooManyBeneficiaries(int storedCount);
QString IfuFormTooManyMessage(int storedCount, const QString& fileCaption);

// An e-mail box: the text before "@" and after it; empty when the text holds no "@".
QStringList IfuFormMailSplit(const QString& text);

// The 2561 amounts of a resident: R137 marked "*", or a ZJ text beginning before "98".
bool IfuFormResident(const QString& r137, const QString& zjText);

struct IfuFormRun {
    QString kind;
    QString year;
    QString title;
    int vintage = 0; // of the 2561 form
};

// Prints one page per form into the open print job; answers the pages started. Stops after the
// current page when the progress window is asked to stop.
int PrintIfuFormPages(const IfuFormRun& run, const QList<TdFileRow>& rows, ProgressWindow* progress);

} // namespace kvb
