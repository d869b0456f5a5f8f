// The amounts of the call and receipt letters: the lines of the current call within their limit,
// the older items, the tenant's credit and the housing benefit, the receipt of the previous
// period with its five-day rule and its overflow line, and the indexation call's period.
#include "core/records/prefs/prefs.h"
#include "rents/letters/templates/rentlettertemplates.h"
#include "tests/rents/letters/rentletterfixture.h"

#include <QCoreApplication>

namespace {

using kvbtest::rtfDepth;

// A monthly lease paid in advance whose current call is that of June 2026.
class CallLetterTest : public kvbtest::RentLetterTest {
protected:
    void SetUp() override
    {
        RentLetterTest::SetUp();
        db.Execute("UPDATE BAIL SET DTAPPEL=?, TERME=1, PERIODICITE=0, DTENTREE=? WHERE NUM=?",
                   {QDate(2026, 6, 1), QDate(2025, 3, 1), lease});
        kvb::WritePref(kvb::Pref(89), QStringLiteral("0"));
        kvb::WritePref(kvb::Pref(90), QStringLiteral("0"));
        writeFile("Modèles loyers\\Appel seul - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}\\par [BAIL-TOT][BAIL-ECH]\\par [APPEL-LIB1] [APPEL-MT1]\\par "
                  "[LIBIMPAYE] [IMPAYE]\\par TOTAL [BAIL-TOTAPPEL]\\par }");
        writeFile("Modèles loyers\\Quittance - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}\\par [QUIT-ECHDEB] [QUIT-ECHFIN]\\par [QUIT-LIB1] [QUIT-MT1]\\par "
                  "TOTAL [BAIL-TOTQUIT]\\par }");
    }

    qint32 item(const QString& code, const QString& lib, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, ?, ?, 1)", {lease, code, lib, mt});
        return lastNum("APPELS");
    }

    void pay(qint32 line, double mt, const QDate& on)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, ?, ?, ?, 0)", {on, tenant, mt, line});
    }

    kvb::RentLetterResult call(int kind, bool receipt = false, const QString& from = QString(), const QString& to = QString())
    {
        kvb::RentLetterRequest request;
        request.lease = lease;
        request.outputPath = output();
        request.kind = kind;
        request.receipt = receipt;
        request.receiptFrom = from;
        request.receiptTo = to;
        return kvb::LettreLoyer(request);
    }

    static bool unset(const char* name) { return !kvb::FusionVar(QString::fromLatin1(name)).has_value(); }
};

TEST_F(CallLetterTest, NineItemsOfTheCallFillEightLines)
{
    for (int i = 1; i <= 9; ++i) {
        item(QStringLiteral("L06"), QStringLiteral("Loyer ligne %1").arg(i), 100 + i);
    }
    const kvb::RentLetterResult result = call(1);
    ASSERT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
    EXPECT_TRUE(result.due);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(var(QStringLiteral("APPEL-LIB%1").arg(i).toLatin1().constData()), QStringLiteral("Loyer ligne %1").arg(i)) << i;
        EXPECT_EQ(var(QStringLiteral("APPEL-MT%1").arg(i).toLatin1().constData()), QStringLiteral("10%1,00").arg(i)) << i;
    }
    EXPECT_TRUE(unset("APPEL-LIB9"));
    EXPECT_EQ(var("LIBIMPAYE"), "SOLDE ANTERIEUR");
    EXPECT_EQ(var("IMPAYE"), "109,00") << "the ninth item goes to the previous balance";
    EXPECT_EQ(var("BAIL-TOTAPPEL"), QStringLiteral("945,00")) << "and stays in the total: 101 + ... + 109";
    EXPECT_EQ(var("BAIL-ECH"), "01/06/2026");
    EXPECT_EQ(var("BAIL-ECHDEB"), "01/06/2026");
    EXPECT_EQ(var("BAIL-ECHFIN"), "30/06/2026");
    EXPECT_EQ(var("BAIL-TOT"), "TOTAL A PAYER POUR LE ");
    const QString text = merged();
    EXPECT_FALSE(text.contains(u'['));
    EXPECT_EQ(rtfDepth(text), 1);
}

TEST_F(CallLetterTest, PaidItemsCreditAndBenefit)
{
    const qint32 rent = item(QStringLiteral("L06"), QStringLiteral("Loyer {juin}"), 500);
    pay(rent, 200, QDate(2026, 6, 2));
    const qint32 older = item(QStringLiteral("C03"), QStringLiteral("Charges mars"), 80);
    pay(older, 30, QDate(2026, 3, 5));
    item(QStringLiteral("L05"), QStringLiteral("Loyer mai"), 450);
    db.Execute("UPDATE CPT SET CREDIT=50 WHERE NUM=?", {tenant});
    db.Execute("UPDATE BAIL SET PARTCAF=100, ILIBCAF=1, EXIGIBLE='5' WHERE NUM=?", {lease});
    ASSERT_TRUE(call(1).due);
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"APPEL-LIB1", "Solde s/Loyer \\'7bjuin\\'7d"},
        {"APPEL-MT1", "300,00"},
        {"APPEL-LIB2", "Loyer mai"}, // the older items, latest first
        {"APPEL-MT2", "450,00"},
        {"APPEL-LIB3", "solde s/Charges mars"},
        {"APPEL-MT3", "50,00"},
        {"APPEL-LIB4", "EXCEDENT SUR LOYER"},
        {"APPEL-MT4", "-50,00"},
        {"APPEL-LIB5", "DEDUCTION DE LA PART M.S.A."},
        {"APPEL-MT5", "-100,00"},
        {"BAIL-TOTAPPEL", "650,00"}, // 300 + 450 + 50 - 50 - 100
        {"BAIL-ECH", "05/06/2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(var(c.name), QString::fromUtf8(c.value)) << c.name;
    EXPECT_TRUE(unset("LIBIMPAYE"));

    db.Execute("UPDATE CPT SET CREDIT=0, PROP_MODE=3 WHERE NUM=?", {tenant});
    db.Execute("UPDATE BAIL SET PARTCAF=0 WHERE NUM=?", {lease});
    writeFile("Modèles loyers\\Appel seul - prelevement - lettre.rtf", "{\\rtf1\\ansi \\pard [BAIL-TOT][BAIL-TOTAPPEL]\\par }");
    ASSERT_TRUE(call(1).due);
    EXPECT_TRUE(merged().contains(QStringLiteral("PRELEVEMENT LE 800,00"))) << "the direct-debit template and total";

    pay(rent, 300, QDate(2026, 6, 3));
    pay(older, 50, QDate(2026, 6, 3));
    db.Execute("DELETE FROM APPELS WHERE CODE='L05'");
    const kvb::RentLetterResult paid = call(1);
    EXPECT_FALSE(paid.due) << "a call paid whole is no letter for the run";
    EXPECT_TRUE(paid.fault.isEmpty());
    EXPECT_EQ(var("BAIL-TOTAPPEL"), "0,00");
}

TEST_F(CallLetterTest, ARunOfLettersReadsTheSameAmounts)
{
    // A credit of 100, of which a cheque of 30 is held until it is cashed.
    db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {tenant});
    db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, PIECE, DEV) VALUES (2, ?, ?, 30, 'R0000002', 0)", {QDate(2026, 6, 2), tenant});
    db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, TOT) VALUES ('R0000002', ?, 30)", {tenant});
    const qint32 rent = item(QStringLiteral("L06"), QStringLiteral("Loyer juin"), 500);
    pay(rent, 120, QDate(2026, 6, 3));
    item(QStringLiteral("C05"), QStringLiteral("Charges mai"), 40);
    const char* names[] = {"APPEL-LIB1", "APPEL-MT1", "APPEL-LIB2", "APPEL-LIB3", "APPEL-MT3", "BAIL-TOTAPPEL"};
    ASSERT_TRUE(call(1).due);
    QStringList alone;
    for (const char* name : names)
        alone << var(name);
    EXPECT_EQ(alone, (QStringList{"Solde s/Loyer juin", "380,00", "Charges mai", "EXCEDENT SUR LOYER", "-70,00", "350,00"}));
    // The second letter of a run and the next ones read every lease's amounts at once.
    const kvb::FusionLetterWrites run;
    for (int letter = 1; letter <= 3; ++letter) {
        ASSERT_TRUE(call(1).due) << letter;
        QStringList inRun;
        for (const char* name : names)
            inRun << var(name);
        EXPECT_EQ(inRun, alone) << letter;
    }
}

TEST_F(CallLetterTest, ReceiptOfTwentyFiveItems)
{
    for (int i = 1; i <= 25; ++i) {
        const qint32 line = 5000 + i;
        db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT, NUMAPPELS) VALUES (?, 'L05', ?, ?, ?)",
                   {lease, QStringLiteral("Loyer ligne %1").arg(i), 10 + i, line});
        pay(line, 10 + i, QDate(2026, 5, 20));
    }
    ASSERT_TRUE(call(1, true, QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026")).fault.isEmpty());
    EXPECT_EQ(var("QUIT-ECHDEB"), "01/05/2026") << "the period before the one given";
    EXPECT_EQ(var("QUIT-ECHFIN"), "31/05/2026");
    EXPECT_EQ(var("QUIT-LIB22"), "Loyer ligne 22");
    EXPECT_EQ(var("QUIT-LIB23"), "Autre(s) op\\'e9ration(s)");
    EXPECT_EQ(var("QUIT-MT23"), QStringLiteral("102,00"));
    EXPECT_TRUE(unset("QUIT-LIB24"));
    EXPECT_EQ(var("BAIL-TOTQUIT"), "575,00"); // 25 x 10 + (1 + ... + 25)
    EXPECT_TRUE(merged().contains(QStringLiteral("Loyer ligne 1 11,00")));

    kvb::WritePref(kvb::Pref(89), QStringLiteral("2"));
    writeFile("Modèles loyers\\Appel et quittance - Lettre.rtf", "{\\rtf1\\ansi \\pard [QUIT-LIB1]\\par }");
    call(1);
    EXPECT_EQ(var("QUIT-LIB8"), "Loyer ligne 8") << "a call with its receipt holds eight lines";
    EXPECT_EQ(var("QUIT-LIB9"), "Autre(s) op\\'e9ration(s)");
}

TEST_F(CallLetterTest, ReceiptPaymentsOfTheLastFiveDays)
{
    const struct {
        const char* what;
        QDate paidOn;
        QDate entry;
        bool listed;
    } cases[] = {
        {"paid within the period", QDate(2026, 5, 10), QDate(2025, 3, 1), true},
        {"paid five days before", QDate(2026, 4, 26), QDate(2025, 3, 1), true},
        {"paid six days before", QDate(2026, 4, 25), QDate(2025, 3, 1), false},
        {"older, but the lease began that month", QDate(2026, 3, 1), QDate(2026, 5, 10), true},
    };
    for (const auto& c : cases) {
        db.Execute("DELETE FROM QUITTANCES");
        db.Execute("DELETE FROM ECR");
        db.Execute("UPDATE BAIL SET DTENTREE=? WHERE NUM=?", {c.entry, lease});
        db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT, NUMAPPELS) VALUES (?, 'L05', 'Loyer mai', 500, 7001)", {lease});
        pay(7001, 500, c.paidOn);
        call(1, true, QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"));
        EXPECT_EQ(var("QUIT-LIB1") == QLatin1String("Loyer mai"), c.listed) << c.what;
        EXPECT_EQ(var("QUIT-ECHDEB"), c.entry.month() == 5 ? "10/05/2026" : "01/05/2026") << c.what;
    }
}

TEST_F(CallLetterTest, SettledMonthsOfTheCallJoinTheReceipt)
{
    const qint32 may = item(QStringLiteral("L05"), QStringLiteral("Loyer mai"), 500);
    pay(may, 500, QDate(2026, 5, 3));
    const qint32 mayCharges = item(QStringLiteral("C05"), QStringLiteral("Charges mai"), 50);
    pay(mayCharges, 50, QDate(2026, 5, 3));
    const qint32 june = item(QStringLiteral("L06"), QStringLiteral("Loyer juin"), 500);
    pay(june, 200, QDate(2026, 6, 3));
    call(1, true, QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"));
    EXPECT_EQ(var("QUIT-LIB1"), "Loyer mai");
    EXPECT_EQ(var("QUIT-LIB2"), "Charges mai");
    EXPECT_TRUE(unset("QUIT-LIB3")) << "June is not settled";
    EXPECT_EQ(var("BAIL-TOTQUIT"), "550,00");
}

// Kind 11: the indexation call of the lease's new rent.
TEST_F(CallLetterTest, IndexationCallPeriod)
{
    writeFile("Modèles loyers\\Appel et indexation - Lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard [BAIL-ECH] [APPEL-LIB1] [APPEL-MT1] [BAIL-TOTAPPEL]\\par }");
    item(QStringLiteral("L06"), QStringLiteral("Loyer juin 2026"), 900);
    db.Execute("UPDATE BAIL SET DTFIN=NULL WHERE NUM=?", {lease});
    const struct {
        const char* what;
        QDate dtIndex;
        const char* ech;
        const char* start;
        const char* end;
        bool fromLots;
    } cases[] = {
        {"within the current period", QDate(2026, 6, 15), "01/07/2026", "01/07/2026", "31/07/2026", true},
        {"before it", QDate(2026, 3, 1), "01/04/2026", "01/04/2026", "30/04/2026", true},
        {"months after it: the walk", QDate(2026, 9, 1), "01/09/2026", "01/09/2026", "30/09/2026", true},
        {"on its first day", QDate(2026, 6, 1), "01/06/2026", "01/06/2026", "30/06/2026", false},
    };
    for (const auto& c : cases) {
        db.Execute("UPDATE BAIL SET DTINDEX=? WHERE NUM=?", {c.dtIndex, lease});
        const kvb::RentLetterResult result = call(11);
        ASSERT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
        EXPECT_EQ(var("BAIL-ECH"), c.ech) << c.what;
        EXPECT_EQ(var("BAIL-ECHDEB"), c.start) << c.what;
        EXPECT_EQ(var("BAIL-ECHFIN"), c.end) << c.what;
        const QString first = var("APPEL-LIB1");
        if (c.fromLots) {
            EXPECT_EQ(first, QStringLiteral("Loyer - %1 au %2").arg(QString::fromLatin1(c.start), QString::fromLatin1(c.end))) << c.what;
            EXPECT_NE(var("APPEL-MT1"), "900,00") << c.what;
        } else {
            EXPECT_EQ(first, "Loyer juin 2026") << c.what << ": the current call stands";
        }
        EXPECT_TRUE(result.due) << c.what;
        EXPECT_FALSE(merged().contains(u'[')) << c.what;
    }
}

TEST_F(CallLetterTest, ARunOfCallsReadsTheWholeLeaseOfAnIndexationCall)
{
    writeFile("Modèles loyers\\Appel et indexation - Lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard [BAIL-ECH] [APPEL-LIB1] [APPEL-MT1] [BAIL-TOTAPPEL]\\par }");
    item(QStringLiteral("L06"), QStringLiteral("Loyer juin 2026"), 900);
    db.Execute("UPDATE BAIL SET DTFIN=NULL, DTINDEX=? WHERE NUM=?", {QDate(2026, 9, 1), lease});
    const auto letterOf = [this](int kind) {
        EXPECT_TRUE(call(kind).fault.isEmpty()) << kind;
        return merged();
    };
    const QStringList alone{letterOf(1), letterOf(11)};
    EXPECT_TRUE(alone.at(1).contains(QStringLiteral("01/09/2026 Loyer - 01/09/2026 au 30/09/2026"))) << alone.at(1).toStdString();
    for (const int first : {1, 11}) {
        // The run's second letter loads the leases: a call's columns only, or every column.
        const kvb::FusionLetterWrites run;
        letterOf(first);
        letterOf(first);
        EXPECT_EQ((QStringList{letterOf(1), letterOf(11)}), alone) << first;
    }
}

TEST_F(CallLetterTest, OwnerNoticeAfterAFinalIndex)
{
    writeFile("Modèles loyers\\Appel et indexation - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b LOCATAIRE [ADR1]}\\par }");
    writeFile("Modèles loyers\\Indexation provisoire - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b PROVISOIRE [ADR1]}\\par }");
    writeFile("Modèles loyers\\Indexation - lettre propriétaire.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b PROPRIETAIRE [PROP-ADR1]}\\par }");
    item(QStringLiteral("L06"), QStringLiteral("Loyer juin 2026"), 900);
    const struct {
        const char* quarter;
        const char* pref171;
        const char* first;
        bool owner;
    } cases[] = {{"1/2026", "1", "LOCATAIRE", true},
                 {"1/2026", "0", "LOCATAIRE", false},
                 {"1/2026p", "1", "PROVISOIRE", false}};
    for (const auto& c : cases) {
        db.Execute("UPDATE BAIL SET INDICE=? WHERE NUM=?", {QString::fromLatin1(c.quarter), lease});
        kvb::WritePref(kvb::Pref(171), QString::fromLatin1(c.pref171));
        ASSERT_TRUE(call(11).fault.isEmpty()) << c.quarter;
        const QString text = merged();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.first))) << c.quarter;
        EXPECT_EQ(text.contains(QStringLiteral("PROPRIETAIRE M. DUPONT")), c.owner) << c.quarter << c.pref171;
        EXPECT_EQ(text.count(QStringLiteral("\\page ")), c.owner ? 1 : 0) << c.quarter;
        EXPECT_EQ(rtfDepth(text), 1) << c.quarter;
        EXPECT_FALSE(text.contains(u'[')) << c.quarter;
    }
    const QStringList left = QFileInfo(output()).dir().entryList({QStringLiteral("Indexation*")});
    EXPECT_TRUE(left.isEmpty()) << "the combined template is gone: " << left.join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(native("Modèles loyers\\Indexation.rtf"))) << "never in the shared folder";
}

TEST_F(CallLetterTest, CombinedTemplateNamedForItsProcess)
{
    // A file of another session of the same user in the work folder stays untouched.
    writeFile("Modèles loyers\\Relance3 - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard [ADR1]\\par [RELANCE-DETAIL]\\par }");
    writeFile("Modèles loyers\\Relance - avis caution2.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard AVIS [CAUTION-ADR1]\\par }");
    db.Execute("INSERT INTO INTERV (ADR1, IFONCTION) VALUES ('GARANT', 12)");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {tenant, lastNum("INTERV")});
    item(QStringLiteral("L01"), QStringLiteral("Loyer janvier 2025"), 900);
    const QDir work = QFileInfo(output()).dir();
    work.mkpath(QStringLiteral("."));
    const QString other = work.filePath(QStringLiteral("relance-%1.rtf").arg(QCoreApplication::applicationPid() + 1));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 AUTRE SESSION}");
    }
    kvb::RentLetterRequest request;
    request.lease = lease;
    request.outputPath = output();
    request.kind = 22;
    ASSERT_TRUE(kvb::LettreLoyer(request).due);
    EXPECT_TRUE(merged().contains(QStringLiteral("AVIS GARANT")));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(work.entryList({QStringLiteral("relance*")}), QStringList{QFileInfo(other).fileName()});
}

} // namespace
