// The CFONB 120 statement files: the signed amounts, the century of the dates, the records kept
// for the account (other accounts, complementary records, a statement met twice), and files the
// reader refuses or survives (short, damaged, random, huge) leaving RELEVE as it was.
#include "reconciliation/statement/cfonbstatement.h"
#include "tests/reconciliation/statementfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/mutations.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

using kvbtest::CfonbAmount;
using kvbtest::CfonbLine;

TEST(CfonbAmountTest, EverySignCharacterGivesItsDigitAndSign)
{
    const QString positive = QStringLiteral("{ABCDEFGHI");
    const QString negative = QStringLiteral("}JKLMNOPQR");
    for (int digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        EXPECT_DOUBLE_EQ(kvb::GetMtETEBAC(QStringLiteral("0000000000680") + positive.at(digit)), 68 + digit / 100.0);
        EXPECT_DOUBLE_EQ(kvb::GetMtETEBAC(QStringLiteral("0000000000680") + negative.at(digit)), -68 - digit / 100.0);
        EXPECT_TRUE(kvb::IsCfonbSignCharacter(positive.at(digit)));
        EXPECT_TRUE(kvb::IsCfonbSignCharacter(negative.at(digit)));
    }
    // Outside the twenty, the old reading: "@" is a positive 0, "S" a negative 10th digit.
    EXPECT_FALSE(kvb::IsCfonbSignCharacter(u'@'));
    EXPECT_FALSE(kvb::IsCfonbSignCharacter(u'5'));
    EXPECT_DOUBLE_EQ(kvb::GetMtETEBAC(QStringLiteral("0000000000680@")), 68);
    EXPECT_DOUBLE_EQ(kvb::GetMtETEBAC(QStringLiteral("0012345678901{")), 1234567890.1);
}

TEST(CfonbDateTest, TheCenturyTurnsAtNinetyFive)
{
    const struct {
        const char* field;
        QDate date;
    } cases[] = {
        {"010395", QDate(1995, 3, 1)},  {"010394", QDate(2094, 3, 1)}, {"311299", QDate(1999, 12, 31)},
        {"290224", QDate(2024, 2, 29)}, {"290226", QDate()},           {"3112", QDate()},
        {"31 226", QDate()},            {"000000", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(kvb::CfonbDate(QString::fromLatin1(c.field)), c.date);
    }
}

class CfonbFileTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        // The statement a previous import left.
        db.Execute("INSERT INTO RELEVE (ENREG, COMPTE, PIECE, MONTANT) VALUES ('04', 'ANCIEN', 'OLD', 1)");
    }

    static QString record(const QString& code, const QString& date, qint64 cents, const QString& account = QStringLiteral("00012345678"))
    {
        CfonbLine line;
        line.code = code;
        line.date = date;
        line.amount = CfonbAmount(cents);
        line.account = account;
        return line.text();
    }

    static QString operation(const QString& date, qint64 cents, const QString& piece, const QString& label = QStringLiteral("CHEQUE"))
    {
        CfonbLine line;
        line.date = date;
        line.amount = CfonbAmount(cents);
        line.piece = piece;
        line.label = label;
        line.reference = QStringLiteral("REF") + piece;
        return line.text();
    }
};

TEST_F(CfonbFileTest, TheAccountsStatementsAreKeptAndAStatementMetAgainReplacesTheFirstCopy)
{
    CfonbLine complement;
    complement.code = QStringLiteral("05");
    const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), {
        record("01", "010326", 100000),
        operation("020326", -15000, "1234567", "  CHEQUE 1234567  "),
        complement.text(),
        record("07", "020326", 85000),
        // Another account's statement in the same file.
        record("01", "010326", 500, "00099999999"),
        record("04", "020326", 700, "00099999999"),
        record("07", "020326", 1200, "00099999999"),
        // The first statement again, now with two operations: it replaces the first copy.
        record("01", "010326", 100000),
        operation("020326", -15000, "1234567"),
        operation("030326", 2000, "0000000"),
        record("07", "030326", 87000),
        // A second statement.
        record("01", "040326", 87000),
        operation("050326", -1000, "7654321"),
        record("07", "050326", 86000),
    });
    ASSERT_EQ(kvb::AjoutReleve(file, QStringLiteral(" 00012345678 ")), kvb::CfonbImport::Imported);
    EXPECT_EQ(releveRows(), (QStringList{"01  1000.00", "04 1234567 -150.00", "04 0000000 20.00", "07  870.00", "01  870.00",
                                         "04 7654321 -10.00", "07  860.00"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE COMPTE='400310000100012345678'"), QStringLiteral("7"));
    EXPECT_EQ(value("SELECT LIBELLE FROM RELEVE WHERE PIECE='7654321'"), QStringLiteral("CHEQUE REF7654321"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE WHERE PIECE='7654321' AND [DATE]=#03/05/2026# AND DATEVAL=#03/11/2026# "
                    "AND DTRELEVE=#03/04/2026# AND CODOP='05'"),
              QStringLiteral("1"));
}

TEST_F(CfonbFileTest, AnAccountNumberWithoutDigitOrLetterMatchesNothing)
{
    const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), {record("01", "010326", 0, QStringLiteral("    -      ")),
                                                                       record("07", "010326", 0, QStringLiteral("    -      "))});
    ASSERT_EQ(kvb::AjoutReleve(file, QStringLiteral("    -      ")), kvb::CfonbImport::Imported);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE"), QStringLiteral("0"));
}

TEST_F(CfonbFileTest, RecordsBeforeTheFirstOldBalanceAreSkippedAndCounted)
{
    const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), {operation("020326", -100, "1"), record("07", "020326", 0),
                                                                       record("01", "010326", 0), record("07", "010326", 0)});
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "2 enregistrement(s) placé(s) avant le premier ancien solde");
        ASSERT_EQ(kvb::AjoutReleve(file, QStringLiteral("00012345678")), kvb::CfonbImport::Imported);
    }
    EXPECT_EQ(releveRows(), (QStringList{"01  0.00", "07  0.00"}));
}

TEST_F(CfonbFileTest, AMissingFileSaysSoAndKeepsThePreviousStatement)
{
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Aucun nouveau relevé depuis le dernier pointage !");
        EXPECT_EQ(kvb::AjoutReleve(path(QStringLiteral("data/ABSENT.TXT")), QStringLiteral("00012345678")), kvb::CfonbImport::Missing);
    }
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
}

TEST_F(CfonbFileTest, ADamagedRecordRefusesTheWholeFileNamingItsLine)
{
    const auto damaged = [](int from, const QString& text) {
        QString line = operation("020326", -100, "1");
        return line.replace(from - 1, text.size(), text);
    };
    const struct {
        const char* name;
        QString line;
        const char* message;
    } cases[] = {
        {"short", operation("020326", -100, "1").left(119), "La ligne 2 du relevé a moins de 120 caractères."},
        {"date letters", damaged(35, QStringLiteral("02O326")), "La ligne 2 du relevé porte une date illisible."},
        {"no such date", damaged(35, QStringLiteral("310226")), "La ligne 2 du relevé porte une date illisible."},
        {"value date", damaged(43, QStringLiteral("11-03-")), "La ligne 2 du relevé porte une date de valeur illisible."},
        {"amount blank", damaged(91, QStringLiteral("  ")), "La ligne 2 du relevé porte un montant illisible."},
        {"sign character", damaged(104, QStringLiteral("S")), "La ligne 2 du relevé porte un montant illisible."},
        {"sign digit", damaged(104, QStringLiteral("5")), "La ligne 2 du relevé porte un montant illisible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), {record("01", "010326", 0), c.line, record("07", "020326", -1)});
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
            EXPECT_EQ(kvb::AjoutReleve(file, QStringLiteral("00012345678")), kvb::CfonbImport::Refused);
        }
        EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
    }
}

TEST_F(CfonbFileTest, EveryRecordIsAccountedForAndEveryStatementBalances)
{
    const QString other = QStringLiteral("00099999999");
    CfonbLine complement;
    complement.code = QStringLiteral("05");
    QString unknown = operation("020326", 2500, "1");
    unknown.replace(0, 2, QStringLiteral("0$"));
    const struct {
        const char* name;
        QStringList records;
        const char* message;
    } cases[] = {
        {"a dropped operation",
         {record("01", "010326", 10000), operation("020326", 2500, "1"), record("07", "030326", 10000)},
         "La ligne 3 du relevé porte un nouveau solde de 100,00 alors que l'ancien solde et les opérations du relevé donnent 125,00."},
        {"an unbalanced total",
         {record("01", "010326", -10000), operation("020326", -2500, "1"), operation("020326", 700, "2"), record("07", "030326", -11900)},
         "La ligne 4 du relevé porte un nouveau solde de -119,00 alors que l'ancien solde et les opérations du relevé donnent -118,00."},
        {"an unknown code", {record("01", "010326", 0), unknown, record("07", "030326", 0)},
         "La ligne 2 du relevé porte un code d'enregistrement inconnu (« 0$ »)."},
        {"a flipped operation code", {record("01", "010326", 0), QString(operation("020326", 2500, "1")).replace(0, 2, "O4"), record("07", "030326", 2500)},
         "La ligne 2 du relevé porte un code d'enregistrement inconnu (« O4 »)."},
        {"no new balance", {record("01", "010326", 0), operation("020326", 2500, "1")},
         "La ligne 1 du relevé ouvre un relevé qui n'a pas de nouveau solde."},
        {"a second old balance", {record("01", "010326", 0), record("01", "020326", 0, other), record("07", "030326", 0, other)},
         "La ligne 2 du relevé ouvre un relevé alors que celui de la ligne 1 n'a pas de nouveau solde."},
        {"an operation between statements",
         {record("01", "010326", 0), record("07", "010326", 0), operation("020326", 2500, "1"), record("01", "030326", 2500),
          record("07", "030326", 2500)},
         "La ligne 3 du relevé porte une opération en dehors de tout relevé."},
        {"a new balance without old", {record("01", "010326", 0), record("07", "010326", 0), record("07", "020326", 0)},
         "La ligne 3 du relevé porte un nouveau solde sans ancien solde."},
        {"another account inside", {record("01", "010326", 0), record("04", "020326", 2500, other), record("07", "030326", 2500)},
         "La ligne 2 du relevé porte un autre compte que l'ancien solde de la ligne 1."},
        {"a cut complement", {record("01", "010326", 0), operation("020326", 2500, "1"), complement.text().left(80), record("07", "030326", 2500)},
         "La ligne 3 du relevé a moins de 120 caractères."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), c.records);
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
            EXPECT_EQ(kvb::AjoutReleve(file, QStringLiteral("00012345678")), kvb::CfonbImport::Refused);
        }
        EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
    }
    // Complements and blank lines are accounted for and pass; an account without movement has its
    // two balances only.
    const QString file = writeStatement(QStringLiteral("RELEVE.TXT"), {record("01", "010326", 0), operation("020326", 2500, "1"),
                                                                       complement.text(), complement.text(), QString(), record("07", "030326", 2500),
                                                                       record("01", "010326", 500, other), record("07", "030326", 500, other)});
    ASSERT_EQ(kvb::AjoutReleve(file, QStringLiteral("00012345678")), kvb::CfonbImport::Imported);
    EXPECT_EQ(releveRows(), (QStringList{"01  0.00", "04 1 25.00", "07  25.00"}));
}

TEST_F(CfonbFileTest, LineEndsMayBeMixedAndAFinalLineNeedsNone)
{
    const QByteArray bytes = record("01", "010326", 0).toLatin1() + "\n" + operation("020326", 2500, "0000001").toLatin1() + "\r\n"
                             + record("07", "020326", 2500).toLatin1();
    ASSERT_EQ(kvb::AjoutReleve(writeBytes(QStringLiteral("RELEVE.TXT"), bytes), QStringLiteral("00012345678")), kvb::CfonbImport::Imported);
    EXPECT_EQ(releveRows(), (QStringList{"01  0.00", "04 0000001 25.00", "07  25.00"}));
}

// Random bytes, records cut anywhere and random characters written over good records: the reader
// never fails otherwise than by its message, and a refused file leaves RELEVE as it was.
TEST_F(CfonbFileTest, DamagedFilesNeverCrashAndARefusalWritesNothing)
{
    const QByteArray good = (record("01", "010326", 0) + "\r\n" + operation("020326", 2500, "1") + "\r\n" + record("07", "020326", 2500)
                             + "\r\n")
                                .toLatin1();
    QRandomGenerator random(80);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        switch (round % 3) {
        case 0:
            bytes.resize(random.bounded(1, 2000));
            for (char& c : bytes)
                c = char(random.bounded(256));
            break;
        case 1:
            bytes.truncate(random.bounded(bytes.size()));
            break;
        default:
            for (int i = 0; i < 5; ++i)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
            break;
        }
        const kvb::CfonbReading reading = kvb::ReadCfonbStatement(bytes);
        if (!reading.error.isEmpty()) {
            EXPECT_TRUE(reading.records.isEmpty());
            EXPECT_TRUE(reading.error.startsWith(QStringLiteral("La ligne "))) << reading.error.toStdString();
        }
    }
}

// Thousands of damaged copies of a good file: a file the reader takes has every amount written in
// the record's own form, and each of its statements balances.
TEST_F(CfonbFileTest, FuzzedStatementsAreTakenOnlyWhenEveryFigureIsRightAndTheyBalance)
{
    CfonbLine complement;
    complement.code = QStringLiteral("05");
    QByteArray good;
    for (const QString& record : {record("01", "010326", 123456), operation("020326", -2500, "1"), complement.text(),
                                  operation("030326", 99, "2"), record("07", "030326", 121055), record("01", "010326", -500, "00099999999"),
                                  record("07", "030326", -500, "00099999999")})
        good += record.toLatin1() + "\r\n";
    ASSERT_TRUE(kvb::ReadCfonbStatement(good).error.isEmpty());
    QRandomGenerator random(2026);
    int taken = 0;
    for (int round = 0; round < 4000; ++round) {
        const QByteArray bytes = kvbtest::Mutate(good, random);
        const kvb::CfonbReading reading = kvb::ReadCfonbStatement(bytes);
        if (!reading.error.isEmpty()) {
            EXPECT_TRUE(reading.records.isEmpty());
            continue;
        }
        ++taken;
        const QList<QByteArray> lines = bytes.split('\n');
        qint64 sum = 0;
        for (const kvb::CfonbRecord& row : reading.records) {
            const QByteArray field = lines.at(row.line - 1).mid(90, 14);
            ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{13}[{}A-R]$")).match(QString::fromLatin1(field)).hasMatch())
                << bytes.toStdString();
            const qint64 cents = qRound64(row.amount * 100);
            if (row.code == QLatin1String("01"))
                sum = cents;
            else if (row.code == QLatin1String("04"))
                sum += cents;
            else
                EXPECT_EQ(cents, sum) << bytes.toStdString();
        }
    }
    EXPECT_GT(taken, 0);
}

TEST_F(CfonbFileTest, AHugeFileEndingWithACutRecordIsRefusedWhole)
{
    CfonbLine complement;
    complement.code = QStringLiteral("05");
    const QByteArray line = complement.text().toLatin1() + "\r\n";
    QByteArray bytes = record("01", "010326", 0).toLatin1() + "\r\n";
    const int lines = 50 * 1024 * 1024 / int(line.size());
    bytes.reserve(qsizetype(lines + 2) * line.size());
    for (int i = 0; i < lines; ++i)
        bytes += line;
    bytes += operation("020326", 100, "1").left(60).toLatin1();
    const QString file = writeBytes(QStringLiteral("GRAND.TXT"), bytes);
    bytes.clear();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("La ligne %1 du relevé a moins de 120 caractères.").arg(lines + 2));
        EXPECT_EQ(kvb::AjoutReleve(file, QStringLiteral("00012345678")), kvb::CfonbImport::Refused);
    }
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
}

} // namespace
