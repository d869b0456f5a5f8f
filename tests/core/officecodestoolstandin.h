// A stand-in for the maker's tool component: installed for one test, it records the queries and
// gives the answer the test set (or throws, as a failing component would). The component set the
// query makes sure of is shipped in the data folder, so that it copies without a word.
#pragma once

#include "core/edi/component/componentsets.h"
#include "core/edi/component/officecodestool.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace kvbtest {

struct OfficeCodesToolScript {
    QString csn;
    QString error;
    bool fails = false;
    QList<QStringList> calls; // crpcen, dateFrom, dateTo of each query
    int alive = 0;            // components not yet released
};

class OfficeCodesToolStandIn : public kvb::OfficeCodesTool {
public:
    explicit OfficeCodesToolStandIn(OfficeCodesToolScript& script) : script_(script) { ++script_.alive; }
    ~OfficeCodesToolStandIn() override { --script_.alive; }

    QString GetOfficeCodesCSN(const QString& crpcen, const QString& dateFrom, const QString& dateTo,
                              QString& firstCode, QString& csn) override
    {
        script_.calls.push_back({crpcen, dateFrom, dateTo});
        if (script_.fails)
            throw std::runtime_error("component failure");
        firstCode = QStringLiteral("X1");
        csn = script_.csn;
        return script_.error;
    }

private:
    OfficeCodesToolScript& script_;
};

class ScopedOfficeCodesTool {
public:
    ScopedOfficeCodesTool()
    {
        kvb::InstallOfficeCodesTool([this] { return std::make_unique<OfficeCodesToolStandIn>(script); });
    }
    ~ScopedOfficeCodesTool() { kvb::InstallOfficeCodesTool({}); }
    ScopedOfficeCodesTool(const ScopedOfficeCodesTool&) = delete;
    ScopedOfficeCodesTool& operator=(const ScopedOfficeCodesTool&) = delete;

    OfficeCodesToolScript script;
};

// Puts the tool component's set in the data folder of the test's tree.
inline void ShipOfficeCodesToolFiles()
{
    const kvb::ComponentSet set = kvb::GetComponentSet(1);
    for (const QString& file : set.files) {
        const QString native = platform::MapPath(kvb::GetDataFolder() + set.sourceFolder + file);
        QDir().mkpath(QFileInfo(native).path());
        QFile out(native);
        if (out.open(QIODevice::WriteOnly))
            out.write("component");
    }
}

} // namespace kvbtest
