// A year of the full schema with a client account, its entry lines, fee notes and fee rows, the data
// folder in the test's tree for templates and letter texts, and the note the side tabs look at.
#pragma once

#include "fees/note/feenote.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "core/workstation/posts/lockfile.h"
#include "tests/core/workstationfixture.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvbtest {

class FeeSideTest : public TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, QStringLiteral("0"));
        // The note number's checks take the fee locks.
        kvb::InstallWorkstationServices(&services);
        kvb::SetOccLockFilePath(db.Name() + QStringLiteral(".OCC"));
        kvb::OpenOccLockFile();
    }
    void TearDown() override
    {
        kvb::CloseOccLockFile();
        kvb::SetOccLockFilePath(QString());
        kvb::InstallWorkstationServices(nullptr);
        platform::ProgramFolders::setData(QString());
        TariffSchemaTest::TearDown();
    }

    // A client account; its NUM.
    int Account(const char* classe, const char* ncpt, const char* lib, double debit = 0, double credit = 0)
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, REF, JFC_NOM, JFC_VILLE, DEBIT, CREDIT) VALUES (?, ?, ?, 'R1', "
                   "' DUPONT ', 'PARIS', ?, ?)",
                   {QString::fromLatin1(classe), QString::fromLatin1(ncpt), QString::fromUtf8(lib), debit, credit});
        return LastNum("CPT");
    }

    // An entry line of the account; its NUM.
    int Entry(int account, int noecr, double mt, const char* label, int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NUMCPT, NOECR, [DATE], MT, LIBELLE, AVANCE, NUMJRL, PIECE) VALUES (?, ?, ?, ?, ?, ?, 1, 'P1')",
                   {account, noecr, platform::CDate(QStringLiteral("10/03/2024")), mt, QString::fromUtf8(label), avance});
        return LastNum("ECR");
    }

    // A fee note of the client; its NUM.
    int Note(int account, const char* number, const char* object = "Vente", int settled = 0)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, [DATE], OBJET, TOTAL, TERMINE, REF) VALUES (?, ?, ?, ?, 120, ?, 'AB')",
                   {account, QString::fromLatin1(number), platform::CDate(QStringLiteral("01/03/2024")),
                    QString::fromUtf8(object), settled});
        return LastNum("TAXE");
    }

    // A row of the note: an open line (no invoice) or an invoiced increment.
    void FeeRow(int note, const char* invoice, const char* account, double mt, int pasReport = 0)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, CPT, LIB, MT, PASREPORT) VALUES (?, ?, ?, 'L', ?, ?)",
                   {note, QString::fromLatin1(invoice), QString::fromLatin1(account), mt, pasReport});
    }

    int LastNum(const char* table)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM %1").arg(QLatin1String(table)));
        return platform::CLng(rs.Value(u"LAST"));
    }

    // A text file of the data folder (a path of the system), in CR LF lines.
    void WriteDataFile(const QString& path, const QList<QByteArray>& lines)
    {
        const QString native = platform::MapPath(path);
        QDir().mkpath(QFileInfo(native).absolutePath());
        QFile f(native);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& line : lines)
            f.write(line + "\r\n");
    }

    kvb::FeeNote note;
    FakeWorkstationServices services;
};

} // namespace kvbtest
