// The maker's tool component, which answers an office's codes from its CRPCEN number. It lies
// outside this program: a platform that carries it installs a maker of it here; without one, every
// query answers nothing.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kvb {

class OfficeCodesTool {
public:
    virtual ~OfficeCodesTool() = default;

    // Fills firstCode (a code the program does not use) and csn (the office's CSN number) for the
    // office crpcen on the accounting dates dateFrom and dateTo. Answers the error text, empty on
    // success.
    virtual QString GetOfficeCodesCSN(const QString& crpcen, const QString& dateFrom, const QString& dateTo,
                                      QString& firstCode, QString& csn) = 0;
};

// Makes a new component for one query; it is released after it.
using OfficeCodesToolMaker = std::function<std::unique_ptr<OfficeCodesTool>()>;

// No component ships with this program: tests alone install a stand-in (an empty maker removes it).
void InstallOfficeCodesTool(OfficeCodesToolMaker maker);

// A new component, or none when no maker is installed.
std::unique_ptr<OfficeCodesTool> CreateOfficeCodesTool();

} // namespace kvb
