// An office in March 2026 for the audit export: its codes and name, the CSN form's formulas
// reading FICCSN lines (so that a closed year's cells are what its lines say), closing databases
// made with chosen FICCSN lines, the daily closings, the data and work folders of the tree and
// the stand-in EDI component.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/os/paths/programfolders.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "tests/core/fakeedifixture.h"
#include "tests/entry/postingdbfixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <initializer_list>
#include <utility>

namespace kvbtest {

class AuditExportTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        platform::ProgramFolders::setData(path(QStringLiteral("data")));
        platform::ProgramFolders::setWork(path(QStringLiteral("work")));
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("12345"));
        kvb::WritePref(kvb::Pref::NumeroCsn, QStringLiteral("1234"));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE DUPONT"));
        InstallFakeEdi(path(QString()));
        QDir().mkpath(path(QStringLiteral("data/Anx")));
        QFile formulas(path(QStringLiteral("data/Anx/CSN.ANX")));
        ASSERT_TRUE(formulas.open(QIODevice::WriteOnly));
        // Each cell the export reads is the form's line of the same number: cell 402 is line L402.
        QByteArray text;
        for (int cell : {300, 309, 328, 329, 332, 335, 338, 341, 345, 346, 357, 363, 364, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409})
            text += "N" + QByteArray::number(cell) + "=L" + QByteArray::number(cell) + "\r\n";
        formulas.write(text);
    }

    void TearDown() override
    {
        kvb::LayoutValues().AnnexValues.fill(0);
        platform::ProgramFolders::setWork(QString());
        platform::ProgramFolders::setData(QString());
        PostingDbTest::TearDown();
    }

    // The closing database of a year with these FICCSN lines (code, text); closed again.
    platform::db::Database closedYear(int year, std::initializer_list<std::pair<const char*, const char*>> lines)
    {
        platform::db::Database closed = NewSchemaDb(QStringLiteral("data/ANT/Kvb31-12-%1.mdb").arg(year));
        for (const auto& [code, text] : lines)
            closed.Execute("INSERT INTO FICCSN (LCODE, TEXTE) VALUES (?, ?)", {QString::fromLatin1(code), QString::fromUtf8(text)});
        return closed;
    }

    void closing(const QDate& day) { db.Execute("INSERT INTO CLOJ ([DATE]) VALUES (?)", {day}); }

    QString workFile(const QString& name) const { return path(QStringLiteral("work/") + name); }
    QString archFile(const QString& name) const { return path(QStringLiteral("data/ARCH/") + name); }

    const QDateTime now{QDate(2026, 3, 16), QTime(14, 5)};
    const QString stem = QStringLiteral("12345_INSPECTION_202603161405");
};

} // namespace kvbtest
