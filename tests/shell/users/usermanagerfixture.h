// The users' database of UsersTest with the task table, the accountant "JD" logged in, and a
// reading of the journal rows one save wrote.
#pragma once

#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/usersfixture.h"

#include <QStringList>

namespace kvbtest {

class UserManagerTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        db.Execute(QStringLiteral("CREATE TABLE TACHES (NUM COUNTER, LIB TEXT(255), CLO SHORT, RESP TEXT(5), AUTEUR TEXT(5))"));
        AllowZeroLength(db);
        kvb::CurrentUser().REF = QStringLiteral("JD");
    }

    // LIB of the journal rows in INDICE order, each "TYPE|USER|USERDEST|INDICE|LIB".
    QStringList journal()
    {
        QStringList lines;
        platform::db::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM USERHISTO ORDER BY NUM"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(platform::CStr(rs.Value(QStringLiteral("TYPE"))), platform::CStr(rs.Value(QStringLiteral("USER"))),
                              platform::CStr(rs.Value(QStringLiteral("USERDEST"))),
                              platform::CStr(rs.Value(QStringLiteral("INDICE"))), platform::CStr(rs.Value(QStringLiteral("LIB"))));
        return lines;
    }

    QString storedPassword(const QString& ref)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT PWD FROM USERLIST WHERE REF=?"),
                                                      platform::db::dbOpenSnapshot, {platform::Variant(ref)});
        return rs.Eof() ? QString() : platform::CStr(rs.Value(QStringLiteral("PWD")));
    }
};

} // namespace kvbtest
