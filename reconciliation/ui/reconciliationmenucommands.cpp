/*
 * Ties two rows of the "MenuEtat" menu to the functions that open their windows; the handlers
 * ignore the integer they are passed, and registering them opens nothing.
 */
#include "reconciliation/ui/reconciliationmenucommands.h"

#include "reconciliation/ui/freleveimp.h"
#include "reconciliation/ui/fptimp.h"

namespace kvb::reconciliation {

namespace {

constexpr int reconciliationmenuArchive = 33;       // of the prints menu
constexpr int reconciliationmenuEdiStatements = 35; // of the prints menu

} // namespace

void RegisterMenuCommands(MenuCommands& commands)
{
    commands.Add(QStringLiteral("MenuEtat"), reconciliationmenuArchive, [](int) { OpenFPtImp(); });
    commands.Add(QStringLiteral("MenuEtat"), reconciliationmenuEdiStatements, [](int) { OpenFReleveImp(); });
}

} // namespace kvb::reconciliation
