// The transfers' documents read back from their print jobs: an office with the print engine on a
// fresh working folder, archived and pending transfers written with their stored notice text, and
// the pages of a job as the texts they draw.
#pragma once

#include "print/job/format/printjobplayer.h"
#include "print/job/format/printjobrecord.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/print/printjobfixture.h"
#include "tests/transfers/transfersdbfixture.h"

#include <QFile>

namespace kvbtest {

// One text drawn on a page, with the top of its rectangle.
struct DrawnText {
    QString text;
    qint32 top = 0;
};

struct JobPage {
    QList<DrawnText> texts;
    bool duplicata = false; // the copy job's mark: its own fonts before the page's records
    bool has(const QString& text) const
    {
        for (const DrawnText& t : texts)
            if (t.text == text)
                return true;
        return false;
    }
    bool contains(const QString& part) const
    {
        for (const DrawnText& t : texts)
            if (t.text.contains(part))
                return true;
        return false;
    }
    qint32 topOf(const QString& text) const
    {
        for (const DrawnText& t : texts)
            if (t.text == text)
                return t.top;
        return -1;
    }
};

inline QList<JobPage> ReadJobPages(const QString& path)
{
    QList<JobPage> pages;
    const kvb::PrintJobHeader header = kvb::ReadPrintJobFileHeader(path);
    for (int p = 1; p <= header.PageCount; ++p) {
        JobPage page;
        const QList<kvb::PrintJobRecord> records = kvb::ReadPrintJobPage(path, p);
        for (int i = 0; i < records.size(); ++i) {
            const kvb::PrintJobRecord& r = records[i];
            if (r.Kind == kvb::PrintJobKind::Text)
                page.texts.append({r.text(), r.Top});
            if (i < 10 && r.Kind == kvb::PrintJobKind::Font && r.text() == QLatin1String("Courier New"))
                page.duplicata = true;
        }
        pages.append(page);
    }
    return pages;
}

inline QList<JobPage> ReadJobBytes(const QString& folder, const QByteArray& job)
{
    if (job.isEmpty())
        return {};
    const QString file = folder + QStringLiteral("/read.job");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    out.write(job);
    out.close();
    return ReadJobPages(file);
}

// A stored notice text of an executed transfer to one beneficiary.
inline QString NoticeText(const QString& extra = QString())
{
    return QStringLiteral("[VIREMENT]\r\nUNIQUEID=42\r\nTXTLIB=SOLDE VENTE DUPONT\r\nDTEFFET=20/03/2026 00:00:00\r\n"
                          "[AO]\r\nREFEDI=REF-CDC-77\r\nDTEDI=16/03/2026\r\nDTTC=17/03/2026\r\n"
                          "[MSG]\r\nLIBMSG=Virement execute\r\nCPLMSG=par la CDC|code interne\r\n"
                          "[ORIGINE]\r\nCBQ=40031\r\nCGU=00001\r\nCPT=0000123456A\r\nCLERIB=12\r\nTITULAIRE=OFFICE NOTARIAL\r\n"
                          "[DEST]\r\nCBQ=30002\r\nCGU=00550\r\nCPT=0000157841Z\r\nCLERIB=25\r\nMNTDEST=100,00\r\nTITULAIRE=DUPONT JEAN\r\n") +
           extra;
}

class NoticeJobTest : public TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1207); });
        db.Execute("UPDATE CPT SET JFC_NOM='M. DUPONT', JFC_ADRESSE='1 RUE DES LILAS', JFC_COMPADR1='', JFC_COMPADR2='', "
                   "JFC_CODPOST='', JFC_VILLE='' WHERE NUM=?",
                   {client});
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        TransfersDbTest::TearDown();
    }

    // An archived transfer of `beneficiaries` rows (several: a list transfer), answered in state
    // etat; answers its first row's NUM.
    qint32 archived(int etat, int beneficiaries = 1, const QString& aotxt = NoticeText(), qint32 noEdi = 7)
    {
        qint32 first = 0;
        for (int i = 1; i <= beneficiaries; ++i) {
            db.Execute("INSERT INTO VRTVALID (NOECR, NOEDI, NUMCPT, NUMJL, MT, TOT, ETAT, PIECE, INDICE, MULTI, BENEF, AOTXT, LISTEVALID, "
                       "[DATE], DTCREA, CDBQ, CDGUI, COMPTE, CLE, FORMAT, LIB, PREPARATEUR, RESPONSABLE, ISUPPOSEOK, NOMAO) "
                       "VALUES (?, ?, ?, 12, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '30002', '00550', '0000157841Z', '25', 0, "
                       "'SOLDE VENTE DUPONT', 'XYZ', 'XYZ', 0, ?)",
                       {qint32(1200 + noEdi), noEdi, client, 100.0 * i, 100.0 * beneficiaries * (beneficiaries + 1) / 2, etat,
                        QStringLiteral("E%1").arg(noEdi, 7, 10, QLatin1Char('0')), i, beneficiaries > 1 ? 1 : 0,
                        QStringLiteral("BENEFICIAIRE %1").arg(i), aotxt, QStringLiteral("C12345 MARTIN\tC67890 DURAND"),
                        QDate(2026, 3, 16), QDateTime(QDate(2026, 3, 12), QTime(9, 30, 5)),
                        QStringLiteral("Teleactes_VIR_20260312_ABC123_DDV.XML")});
            if (i == 1)
                first = qint32(number("SELECT MAX(NUM) FROM VRTVALID"));
        }
        return first;
    }

    QList<JobPage> jobPages() const { return ReadJobPages(kvb::PrintJobEngine().JobPath); }
};

} // namespace kvbtest
