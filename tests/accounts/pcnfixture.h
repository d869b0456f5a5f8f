// A reference database "KvbRem.MDB" holding the notarial chart PCN with the rows a test gives,
// installed as the program's reference database for the test.
#pragma once

#include "core/places/sidedatabases.h"
#include "tests/core/programtreefixture.h"

#include <utility>
#include <vector>

namespace kvbtest {

class PcnTest : public ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        kvb::SetReferenceDb(reference);
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        ProgramTreeTest::TearDown();
    }

    void createChart(const std::vector<std::pair<QString, QString>>& entries)
    {
        reference.Execute(QStringLiteral("CREATE TABLE PCN (NCPT TEXT(10), LIB TEXT(60))"));
        reference.Execute(QStringLiteral("CREATE INDEX NCPT ON PCN(NCPT)"));
        for (const auto& [ncpt, lib] : entries)
            reference.Execute(QStringLiteral("INSERT INTO PCN (NCPT, LIB) VALUES (?, ?)"), {ncpt, lib});
    }

    platform::db::Database reference;
};

} // namespace kvbtest
