// An office whose books run from 2012 (a closed-year copy in ANT\) into 2013 (the open year), with
// the tables the RADAR statistics read and write, the dashboard values of each month kept in
// VALENR, and the helper RurUda.exe of the data folder played by our stand-in.
#pragma once

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/os/ini/inifile.h"
#include "tests/core/maindbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDate>
#include <QFile>

namespace kvbtest {

class RadarOfficeTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        addRadarTables(db);
        db.Execute("CREATE TABLE RADAR (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, FILEDATE DATETIME, "
                   "FILE TEXT(255), TXT MEMO)");
        db.Execute("CREATE TABLE CLOJ (NUM COUNTER, [DATE] DATETIME, NOECR LONG)");
        AllowZeroLength(db);
        PutPref(db, kvb::Pref(17), QStringLiteral("012345"));
        PutPref(db, kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2013"));
        PutPref(db, kvb::Pref::DateComptable, QStringLiteral("15/03/2013"));
        closing(QDate(2012, 6, 15));
        closing(QDate(2013, 2, 10));

        year2012 = CreateAccountingDb(QStringLiteral("data/ANT/KVB31-12-2012.MDB"));
        addRadarTables(year2012);
        PutPref(year2012, kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2012"));
        PutPref(year2012, kvb::Pref::DateComptable, QStringLiteral("31/12/2012"));
        // The walk opens the copy itself.
        year2012.Close();
        makeFile(QStringLiteral("data/Anx/RurUda.exe"));
    }

    static void addRadarTables(platform::db::Database target)
    {
        target.Execute("CREATE TABLE VALENR (NUM COUNTER, [DATE] DATETIME, VAR TEXT(20), VAL DOUBLE)");
        target.Execute("CREATE TABLE LIGNES_TAXE (NUM COUNTER, DATEKVB DATETIME, CPT TEXT(8), MT DOUBLE)");
    }

    // The helper RurUda.exe played by our stand-in, the export folder "export/" of the tree.
    void installHelper()
    {
        QFile::remove(path(QStringLiteral("data/Anx/RurUda.exe")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVBTEST_FAKE_EDI), path(QStringLiteral("data/Anx/RurUda.exe"))));
        makeFile(QStringLiteral("data/Anx/RurUda.pdb"), "symbols");
        QDir().mkpath(path(QStringLiteral("export")));
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("RADAR_DIR"), exportFolder(),
                                            kvb::ProgramIniPath());
    }

    QString exportFolder() const { return path(QStringLiteral("export")) + u'/'; }

    static QString radarName(const char* month)
    {
        return QStringLiteral("012345_") + QString::fromLatin1(month) + QStringLiteral("_Données-radar.txt");
    }

    // A stored month, dated at its end.
    void storeRadar(const char* month, const QString& text)
    {
        db.Execute("INSERT INTO RADAR (FILEDATE, FILE, TXT) VALUES (?, ?, ?)",
                   {QDate::fromString(QString::fromLatin1(month), QStringLiteral("yyyyMM")).addMonths(1).addDays(-1),
                    radarName(month), text});
    }

    bool exported(const char* month) const
    {
        return QFile::exists(path(QStringLiteral("export/012345_") + QString::fromLatin1(month) + QStringLiteral("_Données-radar.xml")));
    }

    platform::db::Database openYear2012()
    {
        return platform::db::Database::Open(path(QStringLiteral("data/ANT/KVB31-12-2012.MDB")));
    }

    void closing(const QDate& day) { db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {day}); }

    // The three values RADAR reads, kept at the month's end.
    static void keepMonth(platform::db::Database target, const QDate& monthEnd, double produits, double charges, double result)
    {
        for (const auto& [code, value] : {std::pair{"N291", produits}, std::pair{"N296", charges}, std::pair{"N301", result}})
            target.Execute("INSERT INTO VALENR ([DATE], VAR, VAL) VALUES (?, ?, ?)", {monthEnd, QString::fromLatin1(code), value});
    }

    static void feeLine(platform::db::Database target, const QDate& day, const QString& account, double mt)
    {
        target.Execute("INSERT INTO LIGNES_TAXE (DATEKVB, CPT, MT) VALUES (?, ?, ?)", {day, account, mt});
    }

    static QDate monthEnd(int year, int month) { return QDate(year, month, 1).addMonths(1).addDays(-1); }

    QString radarFile(const QString& month) const
    {
        return path(QStringLiteral("data/Radar/012345_") + month + QStringLiteral("_Données-radar.txt"));
    }

    QByteArray fileBytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    QString storedText(const QString& month)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT TXT FROM RADAR WHERE FILE=?", 4,
                                                      {QStringLiteral("012345_") + month + QStringLiteral("_Données-radar.txt")});
        const QString text = rs.Eof() ? QStringLiteral("<absent>") : platform::CStr(rs.Value("TXT"));
        rs.Close();
        return text;
    }

    platform::db::Database year2012;
};

} // namespace kvbtest
