#include "accounts/tasks/tasklistprint.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "tests/tasks/taskdbfixture.h"

#include <gtest/gtest.h>

namespace {

using TaskListPrint = kvbtest::TaskDbTest;

TEST(TaskListPrintTexts, TitleAndSubtitle)
{
    EXPECT_EQ(kvb::TaskListPrintTitle("Par 'Date'", false), "LISTE DES TÂCHES PAR 'DATE'");
    EXPECT_EQ(kvb::TaskListPrintTitle("Par 'Echéance'", true), "SELECTION DE TÂCHES PAR 'ECHÉANCE'");
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"A faire", "", "", "", "A faire"},
        {"A faire", "AB", "", "DUP", "A faire - Auteur : AB - Client : DUP"},
        {"", "", "CD", "", "Destinataire : CD"},
        {"Cloturées", "A*", "CD", "  ", "Cloturées - Auteur : A* - Destinataire : CD"},
    };
    for (const auto& [selection, author, recipient, client, subtitle] : cases)
        EXPECT_EQ(kvb::TaskListPrintSubtitle(QString::fromUtf8(selection), author, recipient, client), QString::fromUtf8(subtitle));
}

TEST_F(TaskListPrint, NotesTakeTheirStarsAsLineBreaks)
{
    kvb::SetPrintJobMeasureFont("Arial", 8, false, false, false, false);
    const std::tuple<const char*, const char*, int> cases[] = {
        {"SIGNATURE*VENDREDI*", "SIGNATURE\r\nVENDREDI", 2},
        {"UNE LIGNE*", "UNE LIGNE", 1},
        {"UNE LIGNE\r\n", "UNE LIGNE", 1},
        {"*", "", 0},
    };
    for (const auto& [notes, printed, lines] : cases) {
        int counted = -1;
        EXPECT_EQ(kvb::TaskListPrintNotes(notes, counted), printed) << notes;
        EXPECT_EQ(counted, lines) << notes;
    }
}

TEST_F(TaskListPrint, SixtyTwoLinesAPage)
{
    QList<kvb::TaskPrintRow> rows;
    for (int i = 0; i < 30; ++i) {
        const qint32 num = addTask({.lib = "TACHE"});
        db.Execute("UPDATE TACHES SET NOTES='COURTE' WHERE NUM=?", {num});
        rows.append({num, i == 3});
    }
    kvb::OpenPrintJob("Tâches");
    // Three lines a task (its line, its notes, the rule): 21 on the first page.
    EXPECT_EQ(kvb::WriteTaskListPages(rows, "LISTE DES TÂCHES PAR 'DATE'", "A faire", false, today), 2);
    EXPECT_EQ(kvb::WriteTaskListPages(rows, "SELECTION DE TÂCHES PAR 'DATE'", "A faire", true, today), 1);
    rows[3].ticked = false;
    EXPECT_EQ(kvb::WriteTaskListPages(rows, "SELECTION DE TÂCHES PAR 'DATE'", "A faire", true, today), 0)
        << "nothing ticked: no page";
    kvb::ClosePrintJob();
}

} // namespace
