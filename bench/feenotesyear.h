// The fee benches' year: 20,000 fee notes of 2024 over 2,000 clients (one in twenty named DUPONT),
// every note with five invoiced proportional-emolument lines (7062, bases 20,000 to 220,000, one
// note in ten with a zero base first), a 70611 and a 70612 line: 100,000 proportional lines.
#pragma once

#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"

#include <QDate>

namespace kvbbench {

constexpr int kFeeYearNotes = 20000;
constexpr int kFeeYearClients = 2000;
constexpr int kFeeYearProportional = 5; // lines a note

inline const QString& FeeNotesYearPath()
{
    static const QString path = MakeBenchYear(QStringLiteral("31/12/2024"), [](platform::db::Database& year) {
        const std::vector<int> clients = AddClientAccounts(year, kFeeYearClients, [](int i) {
            return QStringLiteral("%1 %2").arg(i % 20 == 0 ? "DUPONT" : "MARTIN").arg(i);
        });
        platform::db::Recordset taxe = year.OpenRecordset("TAXE", platform::db::dbOpenTable);
        for (int i = 0; i < kFeeYearNotes; ++i) {
            taxe.AddNew();
            taxe.SetValue("NUMKVB", clients[size_t(i) % clients.size()]);
            taxe.SetValue("NTAXE", QStringLiteral("24/%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            taxe.SetValue("DATE", QDate(2024, 1, 1).addDays(i % 360));
            taxe.SetValue("OBJET", QStringLiteral("Vente"));
            taxe.SetValue("REF", QStringLiteral("R%1").arg(i % 300));
            taxe.SetValue("CANEVAS", i % 2 ? QStringLiteral("VENTE") : QStringLiteral("DONATION"));
            taxe.SetValue("TERMINE", i % 3 == 0 ? 1 : 0);
            taxe.SetValue("INOT2", i % 7 == 0 ? 1 : 0);
            taxe.SetValue("TOTAL", 100.0 + i % 50);
            taxe.Update();
        }
        taxe.Close();
    });
    static const bool lines = [] {
        sqlite3* raw = OpenRaw(path);
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* line = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, MT) "
                           "SELECT NUM, 'F00001', '2024-03-01', ?, '', ?, '', ?, '', ? FROM TAXE",
                           -1, &line, nullptr);
        for (int l = 0; l < kFeeYearProportional; ++l) {
            const QByteArray base = l == 0 ? QByteArray("0") : QByteArray::number(20000 + 50000 * l);
            const QByteArray stat = QByteArray::number(40 + l);
            sqlite3_bind_text(line, 1, "70620000", -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 2, base.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, stat.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 4, 100.0 * (l + 1));
            StepRaw(raw, line);
        }
        for (const char* account : {"70611000", "70612000"}) {
            sqlite3_bind_text(line, 1, account, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 2, "", -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 3, "", -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 4, 60);
            StepRaw(raw, line);
        }
        sqlite3_finalize(line);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return true;
    }();
    (void)lines;
    return path;
}

} // namespace kvbbench
