// The monthly 2777 declaration aid: the compulsory-levy and social-levy bases of the month, in
// whole units, printed on one page, then the month's payment kind recorded (100 by transfer, 101
// by an exceptional cheque) in IFU_VRT.VRTCHQ and in IFU_DATA.TXT.
#pragma once

#include "declarations/ifu/history/ifuhistory.h"

#include <QString>

namespace kvb {

struct Ifu2777Bases {
    double compulsory = 0, social = 0;
};

// From the beneficiary rows and their lines as the grids write them: a beneficiary counts in the
// compulsory base when its compulsory figure is not zero, unless its last line in a non-resident
// rate group (a country, a rate other than standardRate) leaves that group's levy not zero; in the
// social base when its five social components add up to a non-zero figure. Bases in whole units.
Ifu2777Bases Compute2777Bases(const IfuHistory& history, double standardRate);

// "Déclaration mensuelle 2777", or from vintage 2018 "Aide à la télédéclaration mensuelle 2777".
QString Ifu2777Title();

// The year of the layout the month needs: its own before 2018, 2018 after.
int Ifu2777RequiredYear(const QString& month);

// The page in a new job, closed for the caller to dispatch.
void Print2777Aid(const QString& title, const QString& month, const Ifu2777Bases& bases);

// 100, or 101 with the exceptional cheque, into the month's IFU_VRT row and IFU_DATA.TXT; nothing
// when the month has no row.
void Record2777Payment(const QString& month, bool cheque);

// Command1: with at least one beneficiary, after the vintage check and the print dialog, prints the
// aid and records the payment kind. False when nothing was printed.
bool Run2777Aid(const IfuHistory& history, const QString& month, bool cheque);

} // namespace kvb
