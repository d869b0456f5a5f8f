// Buildings, lots and leases of 2026 for the building list and window: in LYON building 00001 with
// lot 00001 (two leases) and lot 00002 (a lease ended in 2024), building 00003 with a lot without
// lease; in PARIS building 00002 with lot 00003 (a lease without end) and building 00004 without
// lot. The print engine works in the tree's folder and its print dialog answers "PDF".
#pragma once

#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/print/printjobfixture.h"
#include "tests/rents/rentsdbfixture.h"

namespace kvbtest {

// The print dialog answered "PDF", or cancelled.
class RentPrintOutput : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return cancel ? kvb::PrintDialogReply{QStringLiteral("2")} : kvb::PrintDialogReply{QStringLiteral("4"), QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override { ++pdfs; }
    void SendMail(bool, int, int) override {}
    QStringList titles;
    bool cancel = false;
    int pdfs = 0;
};

// The texts of the job printed last, with a "page n" line before each page when asked.
inline QStringList PrintedJobTexts(bool withPages)
{
    RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    QStringList texts;
    for (const QString& call : sink.calls) {
        if (withPages && call.startsWith(QLatin1String("page ")))
            texts.append(call);
        const qsizetype open = call.indexOf(u'[');
        if (call.startsWith(QLatin1String("text ")) && open >= 0)
            texts.append(call.mid(open + 1, call.lastIndexOf(u']') - open - 1));
    }
    return texts;
}

class BuildingListTest : public RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        tenant = addAccount("4111", "000002", "MARTIN PAUL");
        lyon = building("00001", "RUE DES LILAS", "69001", "LYON");
        paris = building("00002", "AVENUE FOCH", "75001", "PARIS");
        emptyLyon = building("00003", "RUE NEUVE", "69002", "LYON");
        building("00004", "RUE SANS LOT", "75002", "PARIS");
        lotTwice = addLot(lyon, "00001", 0, platform::Variant::Null());
        lotEnded = addLot(lyon, "00002", 0, platform::Variant::Null());
        lotParis = addLot(paris, "00003", 0, platform::Variant::Null());
        addLot(emptyLyon, "00004", 0, platform::Variant::Null());
        db.Execute("UPDATE LOT SET ENTREE='A', NINVAR='INV1' WHERE NUM=?", {lotTwice});
        lease(lotTwice, "00010", tenant, QDate(2025, 1, 1), QDate(2027, 12, 31));
        lease(lotTwice, "00011", 0, QDate(2026, 3, 1), QDate());
        lease(lotEnded, "00012", tenant, QDate(2020, 1, 1), QDate(2024, 6, 30));
        lease(lotParis, "00013", tenant, QDate(2026, 1, 1), QDate());
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        RentsDbTest::TearDown();
    }

    qint32 building(const QString& no, const QString& adr, const QString& cp, const QString& loc)
    {
        db.Execute("INSERT INTO IMMEUBLE (NOIMM, ADR, NO, CP, LOC, NOM) VALUES (?, ?, '12', ?, ?, ' RESIDENCE ')", {no, adr, cp, loc});
        return lastNum("IMMEUBLE");
    }

    void lease(qint32 lot, const QString& no, qint32 loc, const QDate& entry, const QDate& end)
    {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMPROP, NUMLOC, DTENTREE, DTFIN) VALUES (?, ?, ?, ?, ?)",
                   {no, owner, loc, entry, end.isValid() ? platform::Variant(end) : platform::Variant::Null()});
        db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {lastNum("BAIL"), lot});
    }

    // The texts of the job printed last, one "page n" line before each page.
    QStringList jobTexts() { return PrintedJobTexts(true); }

    RentPrintOutput output;
    qint32 tenant = 0, lyon = 0, paris = 0, emptyLyon = 0, lotTwice = 0, lotEnded = 0, lotParis = 0;
};

} // namespace kvbtest
