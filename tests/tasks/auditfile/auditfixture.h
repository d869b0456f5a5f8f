// The accounting year of the audit documents: closed day 31/03/2026 in a year reopened on
// 01/01/2026, a bank journal 05 on 512000, the office's folders, the print engine on the tree's
// working folder, year copies "data/ANT/KVB31-12-<year>.mdb" offered by the program's year list,
// and writers of archived print jobs (reconciliation prints, closing editions).
#pragma once

#include "core/files/operations/dirpath.h"
#include "core/files/folders/folderarchives.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/programyears.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officefolders.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "reconciliation/archive/reconciliationarchive.h"
#include "tasks/auditfile/documents/auditdocuments.h"
#include "tests/print/printjobfixture.h"
#include "tests/tasks/taskdbfixture.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace kvbtest {

class AuditTest : public TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("temp/KVB")));
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/04/2026"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DUPONT"));
        kvb::InitOfficeFolders();
        kvb::InstallProgramYears([this] { return years; });
        closingFolder = QDir::toNativeSeparators(path(QStringLiteral("data/Inspections/ARRETE DU 20260331"))) + u'/';
        QDir().mkpath(closingFolder);
    }

    void TearDown() override
    {
        kvb::InstallProgramYears(nullptr);
        for (platform::db::Database& year : yearDbs) {
            if (year.IsOpen())
                year.Close();
        }
        StopPrintEngine();
        TaskDbTest::TearDown();
    }

    qint32 addJournal(const QString& jl, const QString& ncpt, const QString& lib, double debit = 0, double credit = 0)
    {
        const qint32 num = addAccount(QString(), ncpt, lib, 2);
        db.Execute("UPDATE CPT SET JL=?, DEBIT=?, CREDIT=? WHERE NUM=?", {jl, debit, credit, num});
        return num;
    }

    static void setPref(platform::db::Database target, int num, const QString& value)
    {
        target.Execute("UPDATE PREF SET PREF=? WHERE NUM=?", {value, num});
        if (target.RecordsAffected() == 0)
            target.Execute("INSERT INTO PREF (NUM, PREF) VALUES (?, ?)", {num, value});
    }

    // A year copy of the office, offered in the year list from start to its accounting date.
    platform::db::Database addYear(const QString& start, const QString& end, const QString& name = QString())
    {
        const QString file = name.isEmpty() ? QStringLiteral("data/ANT/KVB%1.mdb").arg(QString(end).replace(u'/', u'-')) : name;
        platform::db::Database year = NewSchemaDb(file);
        setPref(year, 1, QStringLiteral("ETUDE DUPONT"));
        setPref(year, 2, end);
        setPref(year, 4, QStringLiteral("417"));
        setPref(year, 58, start);
        years.append({QStringLiteral("ANT"), path(file), QStringLiteral("ETUDE DUPONT du ") + start + QStringLiteral(" au ") + end});
        yearDbs.push_back(year);
        return year;
    }

    // A job of one page per item of pages, each drawn by its routine, filed in the archives
    // under archivePath.
    void archiveJob(const QString& archivePath, const QList<std::function<void()>>& pages)
    {
        kvb::OpenPrintJob(QStringLiteral("Archivé"));
        for (const std::function<void()>& page : pages) {
            kvb::NewPrintPage();
            page();
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
        kvb::MakeDirPath(archivePath.left(std::max(archivePath.lastIndexOf(u'\\'), archivePath.lastIndexOf(u'/')) + 1));
        kvb::ZipToFolderArchive(kvb::PrintJobEngine().JobPath, archivePath, true);
        QFile::remove(kvb::PrintJobEngine().JobPath);
    }

    static std::function<void()> textPage(const QString& text)
    {
        return [text] { kvb::PrintJobText({10, 10, 400, 24}, text, 0); };
    }

    // A reconciliation print whose table of pointed entries holds the rows (seven cells each),
    // under its column titles.
    static std::function<void()> pointedPage(const QList<QStringList>& rows)
    {
        return [rows] {
            static const qint32 lefts[7] = {10, 68, 126, 219, 264, 467, 560};
            kvb::PrintJobText({10, 60, 400, 74}, QStringLiteral("ECRITURES POINTEES"), 0);
            int top = 80;
            const QStringList titles{"PIECE", "DATE", "TOTAL", "ECRIT.", "COMPTE", "MONTANT", "LIBELLE"};
            for (const QStringList& row : QList<QStringList>{titles} + rows) {
                for (int i = 0; i < 7; ++i)
                    kvb::PrintJobText({lefts[i], top, lefts[i] + 40, top + 14}, row.value(i), 0);
                top += 14;
            }
        };
    }

    void addStatement(qint64 num, const QString& jl, const QDate& date, const QDate& statement, int noecr = 12)
    {
        db.Execute("INSERT INTO RBQIMP (NUM, JL, NOECR, [DATE], DTRELEVE, SLD, SLDBQ) VALUES (?, ?, ?, ?, ?, 0, 0)",
                   {qint32(num), jl, noecr, date, statement});
    }

    // The texts of the job at the job path, as the recording sink writes them.
    QStringList jobTexts()
    {
        RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        for (const QString& call : sink.calls) {
            if (call.startsWith(QLatin1String("text ")))
                texts << call.section(u'[', 1).section(u']', 0, 0);
        }
        return texts;
    }

    int jobPages() { return kvb::ReadPrintJobFileHeader(kvb::PrintJobEngine().JobPath).PageCount; }

    QList<kvb::ArchYearEntry> years;
    std::vector<platform::db::Database> yearDbs;
    QString closingFolder;
};

} // namespace kvbtest
