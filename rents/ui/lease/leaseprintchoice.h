// "Imprimer" of the lease windows' list view: the question dialog's five prints, each naming the
// list it prints (0 the record sheets), with "Baux soumis à TVA seulement".
#pragma once

#include <span>

namespace kvb {

struct LeasePrintOption {
    const char* option;  // "Option1(15)"...
    const char* caption;
    int list;
};

struct LeasePrintChoice {
    int list = -1; // -1 when nothing is to print
    bool taxedOnly = false;
};

LeasePrintChoice AskLeasePrint(std::span<const LeasePrintOption> options);

} // namespace kvb
