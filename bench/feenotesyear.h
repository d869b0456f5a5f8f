// A year of 20,000 fee notes over 2,000 clients (one in twenty named DUPONT), shared by the fee
// benches; opened is the note that holds lines: 99 open lines and, over 30 invoices, an increment
// of each line (2,970 rows), as a note invoiced thirty times stores them.
#pragma once

#include "bench/benchaccounts.h"

#include <QDate>

namespace kvbbench {

constexpr int kFeeNotes = 20000;
constexpr int kFeeClients = 2000;
constexpr int kFeeNoteLines = 99;
constexpr int kFeeNoteInvoices = 30;

struct FeeNotesYear {
    QString path;
    int opened = 0; // TAXE.NUM of the note with lines
};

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
            taxe.SetValue("CANEVAS", QStringLiteral("TAXE"));
            taxe.SetValue("DECRET", 2);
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
    return made;
}

} // namespace kvbbench
