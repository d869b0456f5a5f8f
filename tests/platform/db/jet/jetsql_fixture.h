// An in-memory SQLite database with Jet's collation and functions, tables declared by plain
// CREATE TABLE in the storage conventions (texts COLLATE JET, dates as ISO texts, Booleans
// -1/0), and helpers that run Jet texts through the translator and read the rows back as
// "value|value" lines (Null written "Null").
#pragma once

#include "platform/db/jet/jetsql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform::db::jetsqltest {

class JetSqlDatabase {
public:
    JetSqlDatabase()
    {
        sqlite3_open(":memory:", &db_);
        RegisterJetFunctions(db_);
    }
    ~JetSqlDatabase() { sqlite3_close(db_); }
    JetSqlDatabase(const JetSqlDatabase&) = delete;
    JetSqlDatabase& operator=(const JetSqlDatabase&) = delete;

    // Plain SQLite, for the fixture's own tables and rows.
    void exec(const char* sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << message;
            sqlite3_free(message);
        }
    }

    // The rows of an SQLite text, values bound to ?1, ?2 … in order.
    QStringList rows(const QString& sql, const QVariantList& values = {})
    {
        QStringList result;
        sqlite3_stmt* statement = prepare(sql, values);
        if (!statement)
            return result;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row << cell(statement, i);
            result << row.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            ADD_FAILURE() << qPrintable(sql) << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return result;
    }

    // A Jet SELECT (or action query) translated and run.
    QStringList jet(const QString& jetText, const QVariantList& values = {})
    {
        return rows(TranslateJetSql(jetText).sql, values);
    }

    // The one value of a Jet expression, evaluated as "SELECT <expression>".
    QString eval(const QString& jetExpression)
    {
        const QStringList result = jet(QStringLiteral("SELECT ") + jetExpression + QStringLiteral(" AS R"));
        return result.value(0);
    }

    // The message SQLite fails a translated text with ("" when it runs).
    QString failure(const QString& jetText)
    {
        sqlite3_stmt* statement = prepare(TranslateJetSql(jetText).sql, {});
        if (!statement)
            return QString::fromUtf8(sqlite3_errmsg(db_));
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    }

    // True when SQLite reads a text, whatever the tables it names: what the translator writes
    // must never be a syntax error.
    bool readable(const QString& sql)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        const bool prepared = sqlite3_prepare_v2(db_, utf8.constData(), -1, &statement, nullptr) == SQLITE_OK;
        sqlite3_finalize(statement);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        return prepared || message.startsWith(QLatin1String("no such table"))
            || message.startsWith(QLatin1String("no such column"));
    }

private:
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& values)
    {
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << qPrintable(sql) << ": " << sqlite3_errmsg(db_);
            return nullptr;
        }
        for (int i = 0; i < values.size(); ++i) {
            if (values[i].typeId() == QMetaType::Int) {
                sqlite3_bind_int(statement, i + 1, values[i].toInt());
            } else {
                const QByteArray text = values[i].toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), -1, SQLITE_TRANSIENT);
            }
        }
        return statement;
    }

    static QString cell(sqlite3_stmt* statement, int column)
    {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return QStringLiteral("Null");
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_column_double(statement, column), 'g', 15);
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
    }

    sqlite3* db_ = nullptr;
};

// Accounts and entries as the system keeps them, with names whose case and accents differ.
inline void CreateAccountsAndEntries(JetSqlDatabase& db)
{
    db.exec("CREATE TABLE CPT (NUM INTEGER PRIMARY KEY, NCPT TEXT COLLATE JET, LIB TEXT COLLATE JET,"
            " CLASSE TEXT COLLATE JET, TYPE INTEGER, DEBIT REAL, CREDIT REAL, DATEMODIF TEXT, ACTIF INTEGER);"
            "INSERT INTO CPT VALUES (1, '41100000', 'Éric Dupont', '4112', 1, 100, 0, '2020-01-31', -1);"
            "INSERT INTO CPT VALUES (2, '41100001', 'eric martin', '4112', 1, 0, 50.5, NULL, 0);"
            "INSERT INTO CPT VALUES (3, '51200000', 'Fabien Durand', '', 2, 10, 10, '2020-03-01 10:30:00', -1);"
            "INSERT INTO CPT VALUES (4, '40111000', 'Élodie Lefèvre', '', 0, 0, 0, NULL, 0);"
            "CREATE TABLE ECR (NUM INTEGER PRIMARY KEY, NUMCPT INTEGER, DATE TEXT, MT REAL,"
            " LIBELLE TEXT COLLATE JET, AVANCE INTEGER, PIECE TEXT COLLATE JET);"
            "INSERT INTO ECR VALUES (1, 1, '2020-01-15', 100, 'REPORT N° 1', 0, 'F1');"
            "INSERT INTO ECR VALUES (2, 1, '2020-02-01', -40, 'Règlement dupont', NULL, 'R');"
            "INSERT INTO ECR VALUES (3, 2, '2020-02-01', 25.5, 'tva *collectée', 9, 'F2');"
            "INSERT INTO ECR VALUES (4, 3, '2020-03-10', 12, NULL, 0, NULL);");
}

} // namespace platform::db::jetsqltest
