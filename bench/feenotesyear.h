// The fee benches' year: 20,000 fee notes of 2024 over 2,000 clients (one in twenty named DUPONT).
// Every note but the opened one has five invoiced proportional-emolument lines (7062, bases 20,000 to
// 220,000, one note in ten with a zero base first), a 70611 and a 70612 line: about 100,000
// proportional lines; every other note has three open lines of its own. Opened is the note the fee
// window opens: 99 open lines and, over 30 invoices, an increment of each line (2,970 rows), as a
// note invoiced thirty times stores them.
#pragma once

#include "bench/benchaccounts.h"
#include "bench/rawsqlite.h"

#include <QDate>
#include <QStringList>

namespace kvbbench {

constexpr int kFeeNotes = 20000;
constexpr int kFeeClients = 2000;
constexpr int kFeeNoteLines = 99;
constexpr int kFeeNoteInvoices = 30;
constexpr int kFeeYearProportional = 5; // lines a note

struct FeeNotesYear {
    QString path;
    int opened = 0; // TAXE.NUM of the note with lines
};

// The proportional lines, written in one raw transaction: a hundred thousand rows through the
// recordset layer would make the set-up longer than the benches.
inline void AddProportionalLines(const QString& path, int skipped)
{
    sqlite3* raw = OpenRaw(path);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* line = PrepareRaw(raw, "INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, MT) "
                                         "SELECT NUM, 'F00001', '2024-03-01', ?1, '', ?2, '', ?3, '', ?4 FROM TAXE WHERE NUM <> ?5");
    sqlite3_bind_int(line, 5, skipped);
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
}

// The statistics per notary's spread of the year: each note's reference names one of twenty
// notaries and one of ten clerks ("N07/C3"), its template is one of fifty ("T00" to "T49").
constexpr int kStatNotaries = 20;
constexpr int kStatTemplates = 50;

inline void SpreadStatPersons(const QString& path)
{
    sqlite3* raw = OpenRaw(path);
    sqlite3_exec(raw,
                 "UPDATE TAXE SET REF=printf('N%02d/C%d', NUM % 20, NUM % 10), CANEVAS=printf('T%02d', NUM % 50)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

// Parameter 179 naming the twenty notaries.
inline QString StatNotaryCodes()
{
    QStringList codes;
    for (int i = 0; i < kStatNotaries; ++i)
        codes << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
    return codes.join(u'/');
}

inline const FeeNotesYear& FeeNotesBenchYear()
{
    static FeeNotesYear made;
    if (!made.path.isEmpty())
        return made;
    made.path = MakeBenchYear(QStringLiteral("31/12/2024"), [](platform::db::Database& year) {
        const std::vector<int> clients = AddClientAccounts(year, kFeeClients, [](int i) {
            return QStringLiteral("%1 %2").arg(i % 20 == 0 ? "DUPONT" : "MARTIN").arg(i);
        });
        platform::db::Recordset taxe = year.OpenRecordset("TAXE", platform::db::dbOpenTable);
        for (int i = 0; i < kFeeNotes; ++i) {
            taxe.AddNew();
            taxe.SetValue("NUMKVB", clients[size_t(i) % clients.size()]);
            taxe.SetValue("NTAXE", QStringLiteral("24/%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            taxe.SetValue("DATE", QDate(2024, 1, 1).addDays(i % 360));
            taxe.SetValue("OBJET", QStringLiteral("Vente"));
            taxe.SetValue("REF", QStringLiteral("R%1").arg(i % 300));
            taxe.SetValue("CANEVAS", i % 2 ? QStringLiteral("VENTE") : QStringLiteral("DONATION"));
            taxe.SetValue("DECRET", 2);
            taxe.SetValue("TERMINE", i % 3 == 0 ? 1 : 0);
            taxe.SetValue("INOT2", i % 7 == 0 ? 1 : 0);
            taxe.SetValue("TOTAL", 100.0 + i % 50);
            taxe.Update();
        }
        taxe.Close();
        // Every other note has a few lines of its own, so that the opened note's rows sit among others.
        platform::db::Recordset lines = year.OpenRecordset("LIGNES_TAXE", platform::db::dbOpenTable);
        const auto addLine = [&lines](int note, const QString& invoice, int id, double amount) {
            lines.AddNew();
            lines.SetValue("NUMJTX", note);
            lines.SetValue("NUMFAC", invoice);
            lines.SetValue("DATEKVB", QDate(2024, 6, 1));
            lines.SetValue("CPT", QStringLiteral("7064%1").arg(id % 100, 4, 10, QLatin1Char('0')));
            lines.SetValue("LIB", QStringLiteral("Ligne %1").arg(id));
            lines.SetValue("QTBASE", QStringLiteral("1"));
            lines.SetValue("PRIX", QStringLiteral("10"));
            lines.SetValue("MT", amount);
            lines.SetValue("UNIQUE_ID", id);
            lines.SetValue("PASREPORT", 0);
            lines.Update();
        };
        for (int note = 1; note <= kFeeNotes; note += 2)
            for (int id = 1; id <= 3; ++id)
                addLine(note, QStringLiteral(""), id, 0);
        const int opened = kFeeNotes / 2;
        for (int id = 1; id <= kFeeNoteLines; ++id)
            addLine(opened, QStringLiteral(""), id, 0);
        for (int invoice = 1; invoice <= kFeeNoteInvoices; ++invoice)
            for (int id = 1; id <= kFeeNoteLines; ++id)
                addLine(opened, QStringLiteral("F%1").arg(invoice, 5, 10, QLatin1Char('0')), id, 10);
        lines.Close();
    });
    made.opened = kFeeNotes / 2;
    AddProportionalLines(made.path, made.opened);
    return made;
}

} // namespace kvbbench
