// The posting office of the entry tests with the print engine on the tree's working folder, the
// print dialog answered "PDF" by a double that keeps the titles, the office's closing folder,
// and writers of posted entries that keep the accounts' totals as posting does.
#pragma once

#include "closing/daily/editioncloturej.h"
#include "core/settings/officefolders.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/outputwindows.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QDir>
#include <QRegularExpression>

namespace kvbtest {

class PdfOutputWindows : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return {answer, QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override { ++saved; }
    void SendMail(bool, int, int) override {}
    QStringList titles;
    QString answer = QStringLiteral("4");
    int saved = 0;
};

// One text of a played job.
struct JobText {
    int page = 0;
    int x1 = 0, top = 0;
    QString text;
};

class ClosingTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&windows);
        kvb::InstallReportLastEntryNo(kvb::GetLastNoEcrRenum);
        kvb::InitOfficeFolders();
        kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, QStringLiteral("0"));
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvb::ClosingPrintTitle().clear();
        StopPrintEngine();
        PostingDbTest::TearDown();
    }

    struct Part {
        qint32 account;
        double mt;
        const char* label;
    };

    // A posted entry in a journal: its lines, the accounts' totals (an auxiliary line on its
    // collective too) and the counterpart on the journal's account.
    void post(int noecr, const QDate& date, const QString& jl, std::initializer_list<Part> parts, int avance = 0)
    {
        const qint32 journal = qint32(number("SELECT NUM FROM CPT WHERE TYPE=2 AND JL=?", {jl}));
        for (const Part& part : parts) {
            db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, PIECE, LIBELLE) VALUES (?, ?, ?, ?, ?, ?, 'P', ?)",
                       {noecr, date, avance, part.account, part.mt, jl.toInt(), QString::fromUtf8(part.label)});
            if (avance != 0)
                continue;
            move(part.account, part.mt);
            const QString classe = value("SELECT CLASSE FROM CPT WHERE NUM=?", {part.account}).text();
            if (!classe.isEmpty())
                move(qint32(number("SELECT NUM FROM CPT WHERE TYPE=1 AND NCPT=?", {classe + "0000"})), part.mt);
            move(journal, -part.mt);
        }
    }

    void move(qint32 account, double mt)
    {
        if (mt < 0)
            db.Execute("UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?", {-mt, account});
        else
            db.Execute("UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?", {mt, account});
    }

    // The texts of a closed job file, page by page.
    static QList<JobText> texts(const QString& job)
    {
        RecordingSink sink;
        kvb::PlayPrintJob(job, sink);
        static const QRegularExpression text(QStringLiteral("^text (-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+) \\[(.*)\\] -?\\d+$"),
                                             QRegularExpression::DotMatchesEverythingOption);
        QList<JobText> found;
        int page = 0;
        for (const QString& call : sink.calls) {
            if (call.startsWith(QStringLiteral("page ")))
                ++page;
            const QRegularExpressionMatch m = text.match(call);
            if (m.hasMatch())
                found.append({page, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(5)});
        }
        return found;
    }

    // The pages whose texts hold the subtitle.
    static QList<int> pagesWith(const QList<JobText>& all, const QString& subtitle)
    {
        QList<int> pages;
        for (const JobText& t : all) {
            if (t.text == subtitle && !pages.contains(t.page))
                pages.append(t.page);
        }
        return pages;
    }

    static QList<JobText> onPage(const QList<JobText>& all, int page)
    {
        QList<JobText> found;
        for (const JobText& t : all) {
            if (t.page == page)
                found.append(t);
        }
        return found;
    }

    // The first text of a page equal to text, or an empty one.
    static JobText find(const QList<JobText>& page, const QString& text)
    {
        for (const JobText& t : page) {
            if (t.text == text)
                return t;
        }
        return {};
    }

    static int count(const QList<JobText>& page, const QString& text)
    {
        int n = 0;
        for (const JobText& t : page)
            n += t.text == text ? 1 : 0;
        return n;
    }

    // Line n of the standard layout.
    static int lineTop(int n) { return 110 + 14 * n; }

    PdfOutputWindows windows;
};

} // namespace kvbtest
