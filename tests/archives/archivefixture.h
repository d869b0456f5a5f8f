// The open year "data/KVB.MDB" and year copies "data/ANT/KVB<DD-MM-YYYY>.mdb" made by the test, each
// with its dates, its accounts and its posted lines; the archive is "data/ANT/ARCH_KVB.MDB".
#pragma once

#include "archives/store/archivedb.h"
#include "core/records/year/archivenames.h"
#include "tests/schema/ledgerfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace kvbtest {

class ArchiveTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SetPref(db, 2, "31/12/2021");
        SetPref(db, 58, "01/01/2021");
    }

    void TearDown() override
    {
        kvb::CloseArchDb();
        for (platform::db::Database& archive : opened_) {
            if (archive.IsOpen())
                archive.Close();
        }
        for (platform::db::Database& year : years_) {
            if (year.IsOpen())
                year.Close();
        }
        LedgerTest::TearDown();
    }

    // The open year's parameters go through the parameter store, which the program reads.
    void SetPref(platform::db::Database target, int num, const QString& value)
    {
        if (target == db) {
            kvb::WritePref(static_cast<kvb::Pref>(num), value);
            return;
        }
        target.Execute("UPDATE PREF SET PREF=? WHERE NUM=?", {value, num});
        if (target.RecordsAffected() == 0)
            target.Execute("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)", {num, value});
    }

    // A year copy closed on the 31st of December of year, closed by this program unless told.
    platform::db::Database AddYear(int year, bool closedHere = true, const QString& switchOver = QString())
    {
        const QString name = QStringLiteral("data/ANT/KVB31-12-%1.mdb").arg(year);
        platform::db::Database copy = NewSchemaDb(name);
        SetPref(copy, 2, QStringLiteral("31/12/%1").arg(year));
        SetPref(copy, 58, QStringLiteral("01/01/%1").arg(year));
        SetPref(copy, 62, closedHere ? "1" : "0");
        SetPref(copy, 156, switchOver);
        years_.push_back(copy);
        return copy;
    }

    static int AddYearAccount(platform::db::Database year, int num, const QString& ncpt, const QString& classe,
                              const QString& lib)
    {
        year.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT, REF) VALUES (?, ?, ?, 0, ?, 0, 0, '')",
                     {num, ncpt, classe, lib});
        return num;
    }

    static void AddYearLine(platform::db::Database year, int noecr, const QDate& date, int numcpt, double mt,
                            const QString& libelle = QStringLiteral("LIGNE"), int numjrl = 1)
    {
        year.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE, AVANCE, PIECE, CENTRALISE) "
                     "VALUES (?, ?, ?, ?, ?, ?, 0, '', False)",
                     {noecr, date, numjrl, numcpt, mt, libelle});
    }

    // Closes the year copies so the archive work opens them itself.
    void CloseYears()
    {
        for (platform::db::Database& year : years_) {
            if (year.IsOpen())
                year.Close();
        }
    }

    // Closes the year copies and makes the archive from them, its closing message answered.
    void GenerateArchive()
    {
        CloseYears();
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La génération de l'archive est terminée !");
        OpenArchive().Close();
    }

    platform::db::Database OpenArchive()
    {
        platform::db::Database archive = kvb::OpenArchDb();
        if (!archive.isNothing())
            opened_.push_back(archive);
        return archive;
    }

    std::vector<platform::db::Database> years_;
    std::vector<platform::db::Database> opened_;
};

} // namespace kvbtest
