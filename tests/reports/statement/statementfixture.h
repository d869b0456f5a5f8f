// An accounting-year database with a general bank account, a client account and a journal, the
// print engine on a fresh working folder, and the statement printed into a job that the test opens
// (so that no print dialog is asked) and read back as the texts it writes.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/outputwindows.h"
#include "print/layout/reportheaderentryno.h"
#include "reports/statement/cptstatement.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/qstringprint.h"

#include <QRegularExpression>

namespace kvbtest {

// The print dialog answered "Annuler", each title it was asked with kept.
class CancellingPrintWindows : public kvb::OutputWindows {
public:
    QStringList asked;
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        asked.append(title);
        kvb::PrintDialogReply reply;
        reply.code = QStringLiteral("2");
        return reply;
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override {}
    void SendMail(bool, int, int) override {}
};

class StatementTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("31/12/2021"));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE DUPONT"));
        kvb::WritePref(kvb::Pref::DesactiverMasquerAnnulation, QStringLiteral("1"));
        bank = addAccount(QString(), QStringLiteral("51200000"), QStringLiteral("BANQUE"));
        client = addAccount(QStringLiteral("4110"), QStringLiteral("000123"), QStringLiteral("DURAND PIERRE"));
        journal = addAccount(QString(), QStringLiteral("JL01"), QStringLiteral("JOURNAL GENERAL"), 2);
        db.Execute("UPDATE CPT SET JL='01' WHERE NUM=?", {journal});
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // A line of journal 01; its key.
    qint32 post(qint32 noecr, const QString& date, qint32 account, double mt, const QString& label,
                const QString& piece = QStringLiteral("P1"), int avance = 0, const QString& codelf = {})
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, LIBELLE, PIECE, NUMJRL, AVANCE, CODELF, DEV) "
                   "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, 0)",
                   {noecr, platform::CDate(platform::Variant(date)), account, mt, label, piece, avance, codelf});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM ECR");
        const qint32 key = platform::CLng(rs.Value("LAST"));
        rs.Close();
        return key;
    }

    // DEBIT and CREDIT of every account from its posted lines, and of the journal from all of them
    // (its debit is its lines' credits).
    void settle()
    {
        for (const qint32 account : {bank, client}) {
            db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=0 WHERE NUM=?", {account});
            platform::db::Recordset rs = db.OpenRecordset(
                "SELECT MT FROM ECR WHERE NUMCPT=? AND (AVANCE=0 OR AVANCE=NULL)", 4, {account});
            double debit = 0;
            double credit = 0;
            for (; !rs.Eof(); rs.MoveNext()) {
                const double mt = platform::CDbl(rs.Value("MT"));
                (mt < 0 ? debit : credit) += std::abs(mt);
            }
            rs.Close();
            db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {debit, credit, account});
        }
        platform::db::Recordset lines =
            db.OpenRecordset("SELECT MT FROM ECR WHERE NUMJRL=1 AND (AVANCE=0 OR AVANCE=NULL)", 4);
        double debit = 0;
        double credit = 0;
        for (; !lines.Eof(); lines.MoveNext()) {
            const double mt = platform::CDbl(lines.Value("MT"));
            (mt > 0 ? debit : credit) += std::abs(mt);
        }
        lines.Close();
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {debit, credit, journal});
    }

    // The statement appended to a job of the test's own; the texts written, in order.
    QStringList print(qint32 account, const QString& selection = {}, const QString& from = {},
                      const QString& to = {}, bool statementMode = false, int grouping = 0)
    {
        settle();
        kvb::OpenPrintJob(QStringLiteral("Essai"));
        kvb::ClosePrintJob();
        kvb::PrintCptStatement(account, 0, selection, false, from, to, false, statementMode, grouping, false);
        kvb::ClosePrintJob();
        return texts();
    }

    QStringList played() const
    {
        RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    // The texts of the job, each as "x,y|text".
    QStringList texts() const
    {
        static const QRegularExpression shape(QStringLiteral("^text (\\d+),(\\d+),\\d+,\\d+ \\[(.*)\\] \\d+$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        QStringList found;
        for (const QString& call : played()) {
            const QRegularExpressionMatch match = shape.match(call);
            if (match.hasMatch())
                found.append(match.captured(3));
        }
        return found;
    }

    static int indexOf(const QStringList& texts, const QString& text)
    {
        return int(texts.indexOf(text));
    }

    qint32 bank = 0;
    qint32 client = 0;
    qint32 journal = 0;
};

} // namespace kvbtest
