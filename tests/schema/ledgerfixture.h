// A version-378 accounting-year database with the few accounts and entry lines a test writes
// itself, and the reads that check them.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

#include <QDate>

namespace kvbtest {

class LedgerTest : public SchemaDbTest {
protected:
    // Answers the new account's NUM.
    int AddAccount(const QString& ncpt, const QString& classe = QString(), int type = 0, const QString& jl = QString(),
                   const QString& lib = QStringLiteral("COMPTE"))
    {
        db.Execute("INSERT INTO CPT (NCPT, CLASSE, TYPE, JL, LIB, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?, 0, 0)",
                   {ncpt, classe, type, jl, lib});
        return LastNum("CPT");
    }

    // Answers the new line's NUM.
    int AddLine(int noecr, const QDate& date, int numjrl, int numcpt, double mt,
                const QString& libelle = QStringLiteral("LIBELLE"), int avance = 0, const QString& piece = QString())
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE, AVANCE, PIECE, CENTRALISE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, False)",
                   {noecr, date, numjrl, numcpt, mt, libelle, avance, piece});
        return LastNum("ECR");
    }

    int LastNum(const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS N FROM " + table, platform::db::dbOpenSnapshot);
        return platform::CLng(rs.Value(u"N"));
    }

    // One field of the first row a query gives; Empty when it gives none.
    static platform::Variant ReadIn(platform::db::Database from, const QString& sql, const QString& field,
                                    const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = from.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
        return rs.Eof() ? platform::Variant() : rs.Value(field);
    }

    platform::Variant Read(const QString& sql, const QString& field, const QList<platform::Variant>& parameters = {})
    {
        return ReadIn(db, sql, field, parameters);
    }

    double CptField(int num, const QString& field)
    {
        return platform::CDbl(Read("SELECT * FROM CPT WHERE NUM=?", field, {num}));
    }

    double EcrField(int num, const QString& field)
    {
        return platform::CDbl(Read("SELECT * FROM ECR WHERE NUM=?", field, {num}));
    }

    static int CountIn(platform::db::Database from, const QString& table, const QString& where = QString(),
                       const QList<platform::Variant>& parameters = {})
    {
        return platform::CLng(ReadIn(from, "SELECT COUNT(*) AS N FROM " + table
                                               + (where.isEmpty() ? QString() : " WHERE " + where),
                                     "N", parameters));
    }

    int Count(const QString& table, const QString& where = QString(), const QList<platform::Variant>& parameters = {})
    {
        return CountIn(db, table, where, parameters);
    }
};

} // namespace kvbtest
