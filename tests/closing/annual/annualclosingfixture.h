// A small office's year at 31/12/2025 for the annual closing: clients, fee lines, letter-cheque
// rows on both sides of the closing date, and the closing's host recorded.
#pragma once

#include "archives/store/archivedb.h"
#include "closing/annual/annualclosing.h"
#include "core/settings/knownfolders.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace kvbtest {

// SetUp wires host to this object's own fields: the callbacks capture this, so a test steers the
// closing through othersRunning and reads back what it asked for in timer and quits.
class AnnualClosingTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        db.Execute("DELETE FROM INDIV");
        db.Execute("DELETE FROM CPT WHERE CLASSE='4112'");
        kvb::WritePref(kvb::Pref::DateComptable, "31/12/2025");
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2025");
        kvb::WritePref(kvb::Pref(6), "41");
        host.otherPostsRunning = [this] { return othersRunning; };
        host.setTimer1Enabled = [this](bool enabled) { timer.append(enabled); };
        host.quit = [this] { ++quits; };
        // After this callback db must be the newly opened connection and also the installed main
        // database; otherwise the test's own queries and the kvb functions would work on different
        // connections.
        host.reopenDatabase = [this](const QString& path) {
            db = platform::db::Database::Open(path);
            kvb::InstallMainDb(db);
        };
        // A first closing makes the account archive.
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La génération de l'archive est terminée !");
        // Entry 1 leaves client with 250 to carry against the fee account, while client2's 40 and
        // -40 cancel, so the year holds both an open and a settled client.
        post(1, client, 250, QDate(2025, 11, 14));
        post(1, fees, -250, QDate(2025, 11, 14));
        post(2, client2, 40, QDate(2025, 5, 2));
        post(3, client2, -40, QDate(2025, 6, 2));
        db.Execute("INSERT INTO LCRI ([DATE], PIECE) VALUES (?, 'R0000001')", {QDate(2025, 12, 30)});
        db.Execute("INSERT INTO LCRI ([DATE], PIECE) VALUES (?, 'R0000002')", {QDate(2026, 1, 2)});
    }

    void TearDown() override
    {
        // The database the compaction reopened.
        if (db.IsOpen()) {
            // Undoes InstallMainDb before the connection is closed, so the installed main database
            // does not outlive it.
            kvb::ForgetMainDb();
            db.Close();
        }
        PostingDbTest::TearDown();
    }

    QStringList archiveRows() const
    {
        // Opened and closed within the call, so that reading the rows leaves no archive connection
        // behind.
        platform::db::Database archive = kvb::OpenArchDb();
        const QStringList rows = TablesRows(archive, {"CPT", "ECR"});
        archive.Close();
        return rows;
    }

    void post(int noecr, qint32 numCpt, double mt, const QDate& day)
    {
        // The values bind in column order, day before mt, the reverse of the parameters. A
        // positive mt is a credit and a negative one a debit.
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, CENTRALISE) "
                   "VALUES (?, 0, ?, 70, ?, 'LIGNE', ?, FALSE)",
                   {noecr, numCpt, day, mt});
    }
    QString marker() const { return kvb::GetDataFolder() + "CLOAN.TXT"; }
    // Worked out at each call because db.Name() follows whatever database the host last reopened.
    QString copyPath() const { return kvb::ClosingCopyPath(db.Name(), "31/12/2025"); }

    kvb::AnnualClosingHost host;
    bool othersRunning = false;
    QList<bool> timer;
    int quits = 0;
};

} // namespace kvbtest
