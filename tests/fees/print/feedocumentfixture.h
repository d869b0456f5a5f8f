// A year holding one client's fee note, its definition lines and invoiced rows, with the print
// engine started: the statement and invoice print, and the invoice book, read their documents
// back as the texts of the played job.
#pragma once

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>

namespace kvbtest {

class FeeDocumentTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        kvb::WritePref(kvb::Pref::CollectifNotaires, "4150");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::Settings().CounterValueRate = 0;
        client = addAccount(QStringLiteral("4110"), QStringLiteral("000042"), QStringLiteral("DUPONT JEAN"));
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    qint32 addNote(qint32 account, const char* ntaxe, const char* canevas = "", double provision = 0)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, REF, [DATE], OBJET, CANEVAS, PROVISION, DECRET, ITYPETVA) "
                   "VALUES (?, ?, 'R12', #03/15/2024#, 'VENTE DUPONT', ?, ?, 0, 0)",
                   {account, QString::fromLatin1(ntaxe), QString::fromLatin1(canevas), provision});
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TAXE");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }

    // A definition row of the note.
    void defineLine(qint32 note, int uniqueId, const char* account, const char* label, const char* base = "",
                    const char* price = "")
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, CPT, LIB, QTBASE, PRIX, STAT, SERIE, [MIN], UNIQUE_ID) "
                   "VALUES (?, '', ?, ?, ?, ?, '', '', '', ?)",
                   {note, QString::fromLatin1(account), QString::fromUtf8(label), QString::fromLatin1(base),
                    QString::fromLatin1(price), uniqueId});
    }

    // What an invoicing recorded of a line.
    void invoiceLine(qint32 note, int uniqueId, const char* number, const QDate& date, double amount,
                     const char* account = "70610000")
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, MT, UNIQUE_ID) "
                   "VALUES (?, ?, ?, ?, '', '', '', '', '', ?, ?)",
                   {note, QString::fromLatin1(number), date, QString::fromLatin1(account), amount, uniqueId});
    }

    // Every text record of the job, as "left,top,right,bottom [text]", in drawing order.
    QStringList playedTexts()
    {
        RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        QStringList texts;
        static const QRegularExpression text(QStringLiteral("^text (\\S+) \\[(.*)\\] \\d+$"),
                                             QRegularExpression::DotMatchesEverythingOption);
        for (const QString& call : sink.calls) {
            const QRegularExpressionMatch match = text.match(call);
            if (match.hasMatch())
                texts << match.captured(1) + QStringLiteral(" [") + match.captured(2) + u']';
            else if (call.startsWith(QLatin1String("page ")))
                texts << call;
        }
        return texts;
    }

    // Only the texts, without their places.
    static QStringList bare(const QStringList& texts)
    {
        QStringList found;
        for (const QString& t : texts)
            found << (t.contains(u'[') ? t.section(u'[', 1).chopped(1) : t);
        return found;
    }

    qint32 client = 0;
};

} // namespace kvbtest
