// A small postcode database for one test: tables INSEE and PAYS made in code with the rows the
// test gives, installed as the program's postcode database and closed afterwards.
#pragma once

#include "core/places/sidedatabases.h"
#include "platform/db/files/database.h"
#include "tests/support/temptree.h"

#include <QStringList>
#include <initializer_list>

namespace kvbtest {

class PostcodeDbTest : public TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        cp = platform::db::Database::Create(path(QStringLiteral("data/CP.MDB")));
        cp.Execute("CREATE TABLE INSEE (CP TEXT(5), COMMUNE TEXT(50), INSEE TEXT(5), BUREAUDISTR TEXT(50))");
        cp.Execute("CREATE TABLE PAYS (PAYS TEXT(50), ISO TEXT(2), INSEE TEXT(5))");
        kvb::SetPostcodeDb(cp);
    }

    void TearDown() override
    {
        kvb::SetPostcodeDb({});
        if (cp.IsOpen())
            cp.Close();
        TempTreeTest::TearDown();
    }

    // Rows of CP, COMMUNE, INSEE, BUREAUDISTR.
    void AddCommunes(std::initializer_list<QStringList> rows)
    {
        for (const QStringList& row : rows)
            cp.Execute("INSERT INTO INSEE (CP, COMMUNE, INSEE, BUREAUDISTR) VALUES (?, ?, ?, ?)",
                       {row[0], row[1], row[2], row[3]});
    }

    // Rows of PAYS, ISO, INSEE.
    void AddCountries(std::initializer_list<QStringList> rows)
    {
        for (const QStringList& row : rows)
            cp.Execute("INSERT INTO PAYS (PAYS, ISO, INSEE) VALUES (?, ?, ?)", {row[0], row[1], row[2]});
    }

    platform::db::Database cp;
};

} // namespace kvbtest
