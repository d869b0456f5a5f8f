// The registry of upgrade steps: one routine per schema version, run by the upgrade chain when
// the database's recorded version is below it. The production table is assembled from one
// function per block of versions (upgradesteps.h); tests build tables of their own.
#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <map>

namespace kvb {

// The versions of the chain in the order it runs them: 2 to 378, without 167, 168, 268 to 271
// and 274, for which no step exists.
const QList<qint32>& UpgradeChainVersions();
bool IsUpgradeChainVersion(qint32 version);

class UpgradeStepTable {
public:
    // UpgradeDbV<N>: works on the open accounting-year database and ends by recording its
    // version (RecordDbVersion). A failure it does not ignore leaves it as a platform::Error.
    using Routine = std::function<void()>;

    // Raises std::logic_error for a version outside the chain or already in the table: the
    // table is assembled by the program itself, so either is a fault to see at once.
    void Add(qint32 version, Routine routine);
    // A step whose whole work is what the schema data says it brought (ApplySchemaStep on the
    // open database, errors ignored), then the record of its version.
    void AddSchemaStep(qint32 version);

    // nullptr when no step of that version is in the table.
    const Routine* Find(qint32 version) const;
    bool Contains(qint32 version) const { return Find(version) != nullptr; }
    qsizetype Count() const { return qsizetype(steps_.size()); }

private:
    std::map<qint32, Routine> steps_;
};

} // namespace kvb
