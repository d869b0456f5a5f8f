// What must be settled before the professional-activity declaration is made (EDI transfers to
// validate, fees to carry): the shell, which knows those checks, installs them here, and the
// declaration's menu entry asks before opening anything.
#pragma once

#include <QString>

#include <functional>

namespace kvb {

// gate(itemCaption): false when the declaration must wait (the gate has said why).
void InstallActivityDeclarationGate(std::function<bool(const QString&)> gate);

// True when no gate is installed or the installed one lets the declaration go on.
bool ActivityDeclarationAllowed(const QString& itemCaption);

} // namespace kvb
