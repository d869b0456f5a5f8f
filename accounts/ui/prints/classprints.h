// The class prints an account window offers in its list view: the chart of accounts, the balance
// and the general ledger of its class; and the account card its card view prints. The reports draw
// them and sit above the account windows: they install their routines here at start-up; without
// them the window's print stays disabled.
#pragma once

#include <QtGlobal>
#include <functional>

namespace kvb {

struct ClassPrintRoutines {
    // PrintBalance from an account window: kind 1 chart of accounts, 2 balance; class index 1 for
    // the general accounts, else the class's position in the class table + 1.
    std::function<void(int kind, int classIndex)> PrintBalance;
    // PrintGrandLivre from an account window, same class index.
    std::function<void(int classIndex)> PrintGrandLivre;
    // PrintFicheCpt: the card of account cptNum (CPT.NUM) into the print job the window opened.
    std::function<void(qint32 cptNum)> PrintFicheCpt;
};

ClassPrintRoutines& ClassPrints();
bool ClassPrintsInstalled();

} // namespace kvb
