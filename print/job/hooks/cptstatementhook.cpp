/*
 * Holds the one installed statement printer in a function-local static, which starts empty and is
 * ready whenever the first caller reaches it.
 */
#include "print/job/hooks/cptstatementhook.h"

namespace kvb {

namespace {

CptStatementPrinter& cptstatementhookPrinter()
{
    static CptStatementPrinter printer;
    return printer;
}

} // namespace

void InstallCptStatementPrinter(CptStatementPrinter printer)
{
    cptstatementhookPrinter() = std::move(printer);
}

const CptStatementPrinter& InstalledCptStatementPrinter()
{
    return cptstatementhookPrinter();
}

} // namespace kvb
