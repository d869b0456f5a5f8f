// The transfer requests that wait, as files left by the deed-drafting software or the payroll
// software, when the entry window opens: the question that offers to open them.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// VerifEdiDem: for a CDCNet-EDI subscriber in a year where entries may be posted, the requests
// waiting are announced (title: the entry window's caption) and opened on Yes. Nothing is asked
// when there is nothing to open them with.
void VerifEdiDem(const QString& caption, const std::function<void()>& openRequests);

// VerifEdiDemSalaire: the payroll requests first; none, or No, goes on with VerifEdiDem.
void VerifEdiDemSalaire(const QString& caption, const std::function<void()>& openRequests);

} // namespace kvb
