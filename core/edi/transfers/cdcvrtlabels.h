// The labels by which the entry and notice code recognises the CDC case-transfer lines and the
// case-closing requests in entry labels. The case-transfer ones are written with non-breaking
// spaces (character 160), as the CDC's account system writes them.
#pragma once

#include <QString>

namespace kvb {

struct CdcVrtLabels {
    QString oldToDcn;    // "TRANSFERT ANC. DO VERS DCN"
    QString dcnToNew;    // "TRANSFERT DCN VERS NV. DO"
    QString caseClosing; // "DEMANDE DE CLOTURE D'AFFAIRE", ordinary blanks
};

// InitCdcVrtLabels: the labels, made on the first call.
const CdcVrtLabels& InitCdcVrtLabels();

} // namespace kvb
