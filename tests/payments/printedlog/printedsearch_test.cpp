// The search of the print log: criteria and tolerances, kind and state, the start date, the repair
// of entry numbers, an entry line printed several times, and the printed list.
#include "payments/printedlog/printedsearch.h"
#include "payments/printedlog/printedsearchprint.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/storedlinesstart.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/job/format/printjobwrap.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

namespace {

class PrintedSearchTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
        dupont = addAccount(QStringLiteral("4110"), QStringLiteral("123"), QStringLiteral("DUPONT Jean"));
        fees = addAccount(QString(), QStringLiteral("626"), QStringLiteral("FRAIS"));
        const qint32 bank = addAccount(QString(), QStringLiteral("51210000"), QStringLiteral("BANQUE"), 2);
        db.Execute("UPDATE CPT SET JL='12', IMPRLC=1 WHERE NUM=?", {bank});
        const qint32 other = addAccount(QString(), QStringLiteral("51220000"), QStringLiteral("BANQUE BIS"), 2);
        db.Execute("UPDATE CPT SET JL='14', IMPRLC=0 WHERE NUM=?", {other});
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // An entry line; answers its NUM.
    qint32 line(int noecr, const QDate& date, qint32 account, const QString& label = QStringLiteral("PROVISION"))
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV) VALUES (?, ?, 0, ?, 12, 10, ?, 0)",
                   {noecr, date, account, label});
        return value("SELECT MAX(NUM) FROM ECR").toInt();
    }

    // A log row; answers its NUM.
    qint32 logged(qint32 ecr, const QString& piece, double total, const QString& adr1, int etat = 1, int journal = 12,
                  const QDate& date = QDate(2026, 3, 16), int noecr = -1)
    {
        db.Execute("INSERT INTO LCRI (ETAT, NUMECR, [DATE], PIECE, TOTAL, NUMJL, ADR1, NOECR) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {etat, ecr, date, piece, total, journal, adr1,
                    noecr >= 0 ? noecr : value("SELECT NOECR FROM ECR WHERE NUM=" + QString::number(ecr)).toInt()});
        return value("SELECT MAX(NUM) FROM LCRI").toInt();
    }

    QString value(const QString& sql)
    {
        platform::db::Recordset rs = db.OpenRecordset(sql);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }

    static QString pieces(const kvb::PrintedResult& result)
    {
        QStringList found;
        for (const kvb::PrintedRow& row : result.rows)
            found << row.piece + (row.firstOfLine ? QString() : QStringLiteral("-")) + (row.confirmed ? QString() : QStringLiteral("!"));
        return found.join(u',');
    }

    qint32 dupont = 0;
    qint32 fees = 0;
};

TEST_F(PrintedSearchTest, CriteriaToleranceKindAndStateNarrowTheRows)
{
    const qint32 a = line(10, QDate(2026, 3, 10), dupont);
    const qint32 b = line(11, QDate(2026, 3, 14), fees);
    const qint32 c = line(12, QDate(2026, 3, 20), dupont);
    logged(a, QStringLiteral("R0000001"), 100, QStringLiteral("M. DUPONT Jean"));
    logged(b, QStringLiteral("R0000002"), 150, QStringLiteral("SARL O'BRIEN"));
    logged(c, QStringLiteral("R0000003"), 90, QStringLiteral("M. DUPONT Jean"), 0);
    logged(a, QStringLiteral("L0000004"), 100, QStringLiteral("M. DUPONT Jean"), 1, 12);
    logged(b, QStringLiteral("L0000005"), 100, QStringLiteral("M. DUPONT Jean"), 1, 14);
    logged(c, QStringLiteral("R0000006"), 100, QStringLiteral("AVANT"), 1, 12, QDate(2025, 12, 31)); // before the start
    const qint32 gone = line(13, QDate(2026, 3, 20), dupont);
    logged(gone, QStringLiteral("R0000007"), 100, QStringLiteral("DISPARU"));
    db.Execute("DELETE FROM ECR WHERE NUM=?", {gone});

    const auto criteria = [](auto change) {
        kvb::PrintedCriteria c;
        change(c);
        return c;
    };
    const struct {
        kvb::PrintedCriteria criteria;
        QString found;
        QStringList lines;
    } cases[] = {
        {criteria([](auto&) {}), QStringLiteral("R0000001,R0000002,R0000003!"), {}},
        {criteria([](auto& c) { c.state = 1; }), QStringLiteral("R0000001,R0000002"), {}},
        {criteria([](auto& c) { c.state = 2; }), QStringLiteral("R0000003!"), {}},
        {criteria([](auto& c) { c.byAddress = true, c.address = QStringLiteral("o'brien "); }), QStringLiteral("R0000002"),
         {QStringLiteral("ADRESSÉ À : o'brien ")}},
        {criteria([](auto& c) { c.byAddress = true, c.address = QStringLiteral("  "); }), QStringLiteral("R0000001,R0000002,R0000003!"), {}},
        {criteria([&](auto& c) { c.account = dupont, c.accountText = QStringLiteral("4110-123"); }), QStringLiteral("R0000001,R0000003!"),
         {QStringLiteral("COMPTE : 4110-123")}},
        {criteria([](auto& c) { c.byAmount = true, c.amount = QStringLiteral("95,00"), c.amountTolerance = QStringLiteral("-5,00"); }),
         QStringLiteral("R0000001,R0000003!"), {QStringLiteral("MONTANT : 95,00  -  ECART TOLÉRÉ : -5,00")}},
        {criteria([](auto& c) { c.byAmount = true, c.amount = QStringLiteral("150"); }), QStringLiteral("R0000002"),
         {QStringLiteral("MONTANT : 150  -  ECART TOLÉRÉ : ")}},
        {criteria([](auto& c) { c.byDate = true, c.date = QStringLiteral("12/03/2026"), c.days = QStringLiteral("2"); }),
         QStringLiteral("R0000001,R0000002"), {QStringLiteral("DU 10.03.2026 AU 14.03.2026")}},
        {criteria([](auto& c) { c.byDate = true, c.date = QString(); }), QStringLiteral("R0000001,R0000002,R0000003!"), {}},
        {criteria([](auto& c) { c.kind = 12; }), QStringLiteral("L0000004-"), {}},
        {criteria([](auto& c) { c.kind = 12, c.state = 1; }), QStringLiteral("L0000004"), {}},
    };
    for (const auto& c : cases) {
        const kvb::PrintedResult result = kvb::SearchPrintedLog(c.criteria, QStringLiteral("01/01/2026"));
        EXPECT_EQ(pieces(result), c.found) << c.found.toStdString();
        EXPECT_EQ(result.criteria, c.lines) << c.found.toStdString();
    }
    const kvb::PrintedResult all = kvb::SearchPrintedLog({}, QStringLiteral("01/01/2026"));
    EXPECT_EQ(all.rows[0].account, QStringLiteral("4110-000123 DUPONT Jean"));
    EXPECT_EQ(all.rows[1].account, QStringLiteral("00000626 FRAIS"));
    EXPECT_EQ(kvb::PrintedResultCaption(3), QStringLiteral("3 pièce(s) trouvée(s)"));
    EXPECT_EQ(kvb::PrintedResultCaption(0), QStringLiteral("Aucune pièce trouvée"));
}

TEST_F(PrintedSearchTest, ALinePrintedThreeTimesShowsItsNumberOnceAndTheRepairFillsNumbers)
{
    const qint32 a = line(10, QDate(2026, 3, 10), dupont);
    logged(a, QStringLiteral("R0000001"), 100, QString(), 0);
    logged(a, QStringLiteral("R0000002"), 100, QString(), 0);
    logged(a, QStringLiteral("R0000003"), 100, QString(), 1);
    const qint32 unnumbered = logged(a, QStringLiteral("R0000004"), 100, QString(), 1, 12, QDate(2026, 3, 16), 0);
    EXPECT_EQ(pieces(kvb::SearchPrintedLog({}, QStringLiteral("01/01/2026"))), QStringLiteral("R0000001!,R0000002-!,R0000003-,R0000004-"))
        << "rows follow their entry line's number, not the one they logged";
    kvb::RepairLcriEntryNumbers();
    EXPECT_EQ(value("SELECT NOECR FROM LCRI WHERE NUM=" + QString::number(unnumbered)), QStringLiteral("10"));
    kvb::PrintedCriteria confirmed;
    confirmed.state = 1;
    EXPECT_EQ(pieces(kvb::SearchPrintedLog(confirmed, QStringLiteral("01/01/2026"))), QStringLiteral("R0000003,R0000004"));
}

TEST_F(PrintedSearchTest, TheStartIsTheLaterOfTheReopeningAndTheStoredLinesDates)
{
    EXPECT_EQ(kvb::StoredLinesStartText(), QStringLiteral("01/01/2026"));
    kvb::WritePref(kvb::Pref(218), QStringLiteral("15/02/2026"));
    EXPECT_EQ(kvb::StoredLinesStartText(), QStringLiteral("15/02/2026"));
    kvb::WritePref(kvb::Pref(218), QStringLiteral("15/02/2025"));
    EXPECT_EQ(kvb::StoredLinesStartText(), QStringLiteral("01/01/2026"));
}

TEST_F(PrintedSearchTest, TheListPrintsTheCriteriaWrapsLabelsAndMarksCancelledPrints)
{
    const QString label = QStringLiteral("PROVISION SUR FRAIS DE LA VENTE DE LA MAISON DE LA RUE DES LILAS A PARIS ONZIEME, "
                                         "AVEC SES DEPENDANCES ET LE JARDIN");
    kvb::SetPrintJobMeasureFont(QStringLiteral("Arial"), 8, false, false, false, false);
    QString wrapped;
    const qint32 rows = kvb::WrapPrintText(label, wrapped, 275, false);
    ASSERT_GT(rows, 1);
    const qint32 a = line(10, QDate(2026, 3, 10), dupont, label);
    const qint32 b = line(11, QDate(2026, 3, 11), fees);
    logged(a, QStringLiteral("R0000001"), 100, QStringLiteral("M. DUPONT"), 0);
    logged(b, QStringLiteral("R0000002"), 50, QStringLiteral("M. MARTIN"));
    kvb::PrintedCriteria criteria;
    criteria.byAddress = true;
    criteria.address = QStringLiteral("M.");
    const kvb::PrintedResult result = kvb::SearchPrintedLog(criteria, QStringLiteral("01/01/2026"));
    ASSERT_TRUE(kvb::PrintPrintedLog(result, QStringLiteral("REÇUS EDITÉS"), QStringLiteral("2 PIÈCE(S) TROUVÉE(S)")));
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    const QStringList& calls = sink.calls;
    // The criterion on row 0, the headings on row 2, the first row on row 4, its label from row 5.
    EXPECT_TRUE(calls.contains(QStringLiteral("text 10,96,410,110 [ADRESSÉ À : M.] 0")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 319,124,624,138 [ADRESSÉ A / LIBELLÉ] 0")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 627,152,732,166 [ANNULÉ / 100,00] 2")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 108,152,258,166 [4110-123 DUPONT Jean] 0")));
    EXPECT_TRUE(calls.contains(QStringLiteral("text 319,166,624,%1 [%2] 0").arg(166 + 14 * rows).arg(wrapped)));
    const qint32 next = 96 + 14 * (4 + 1 + rows);
    EXPECT_TRUE(calls.contains(QStringLiteral("text 627,%1,732,%2 [50,00] 2").arg(next).arg(next + 14)));
    EXPECT_FALSE(kvb::PrintPrintedLog({}, QStringLiteral("REÇUS"), QString())) << "an empty result prints nothing";
}

} // namespace
