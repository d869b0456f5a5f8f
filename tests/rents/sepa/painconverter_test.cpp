// The program's converter of the direct-debit request: sound requests give messages the checker
// accepts, grouped and split as asked; damaged requests give "ERR" with a French reason and no file.
#include "core/ini/exeexchangefile.h"
#include "core/ini/inikeys.h"
#include "platform/os/paths/paths.h"
#include "rents/sepa/painconverter.h"
#include "rents/sepa/painxml.h"
#include "rents/sepa/sepatext.h"
#include "tests/rents/sepa/pain008checker.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kvbtest::Pain008Faults;

// One direct debit as a test states it, in the request's own notation: amounts such as "1 234,56"
// and dates as day/month/year. The holder has a default, so tests that do not care about the name
// leave it out.
struct PainDebit {
    const char* seqTp;
    const char* mt;
    const char* date;
    const char* holder = "MARTIN PAUL";
};

// Each test gets a new fixture and so its own temporary directory, removed with it. The request,
// the exchange file and the XML files that xmlFiles looks for share that directory.
class PainConverterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString request() const { return dir.filePath("PAIN_KVB.txt"); }
    QString exchangePath() const { return dir.filePath("RURUDA.TXT"); }

    // Writes sound values, some of them awkward on purpose: an accent, an apostrophe and "&" in
    // the name, spaces in the IBAN. The count is written as given and must equal the number of
    // TRANSACTION sections, unless a test wants the mismatch.
    void header(int count, const QString& grpMax = "10")
    {
        const QString f = request();
        kvb::WriteIniKey("GRPHDR", "GRPMAX", grpMax, f);
        kvb::WriteIniKey("GRPHDR", "NTRANSACTION", QString::number(count), f);
        kvb::WriteIniKey("GRPHDR", "MSGID", "123456/20240501-101010", f);
        kvb::WriteIniKey("GRPHDR", "INITIATING_NAME", "OFFICE NOTARIAL DE L'ÉTANG & ASSOCIÉS", f);
        kvb::WriteIniKey("GRPHDR", "INITIATING_IBAN", "FR76 3000 6000 0112 3456 7890 189", f);
        kvb::WriteIniKey("GRPHDR", "INITIATING_BIC", "CDCGFRPPXXX", f);
        kvb::WriteIniKey("GRPHDR", "INITIATING_ICS", "FR72ZZZ123456", f);
    }

    // Writes section TRANSACTIONn, numbered from 1. The mandate, IBAN and BIC are the same for all
    // debits; a test that needs another value overwrites the key afterwards.
    void debit(int n, const PainDebit& d)
    {
        const QString f = request();
        const QString s = QStringLiteral("TRANSACTION%1").arg(n);
        kvb::WriteIniKey(s, "SEQTP", d.seqTp, f);
        // With n padded to five digits, n = 1 gives "PRLVT L00001/000002 - LOYER 05/2024", which
        // is 35 characters: exactly the Max35Text limit for the EndToEndId it ends up in. A longer
        // wording would no longer fit.
        kvb::WriteIniKey(s, "PMTINFID", QStringLiteral("PRLVT L%1/000002 - LOYER 05/2024").arg(n, 5, 10, QLatin1Char('0')), f);
        kvb::WriteIniKey(s, "MT", QString::fromUtf8(d.mt), f);
        kvb::WriteIniKey(s, "DATE", d.date, f);
        kvb::WriteIniKey(s, "MANDAT_ID", "RUM-2024-0001", f);
        kvb::WriteIniKey(s, "MANDAT_DATE", "15/01/2024", f);
        kvb::WriteIniKey(s, "TITULAIRE", QString::fromUtf8(d.holder), f);
        kvb::WriteIniKey(s, "IBAN", "DE89 3704 0044 0532 0130 00", f);
        kvb::WriteIniKey(s, "BIC", "COBADEFFXXX", f);
    }

    // Builds a whole request whose header count agrees with its sections, so a later failure comes
    // from what the test changed.
    void debits(const std::vector<PainDebit>& list, const QString& grpMax = "10")
    {
        header(int(list.size()), grpMax);
        for (size_t i = 0; i < list.size(); ++i)
            debit(int(i) + 1, list[i]);
    }

    // Plays the caller's part: writes the command and the path of the request, runs the converter,
    // then hands back the exchange for its answer to be read. The clock is fixed at 2024-05-02
    // 10:10:10, which makes CreDtTm predictable; the broken-message test searches for that exact
    // text.
    kvb::ExeExchangeFile convert()
    {
        kvb::ExeExchangeFile exchange(exchangePath());
        exchange.Write("EXE", "CMD", "PAIN_TXT2XML");
        exchange.Write("EXE", "PARAM1", request());
        kvb::ConvertPainExchange(exchangePath(), QDateTime(QDate(2024, 5, 2), QTime(10, 10, 10)));
        return exchange;
    }

    // Reads the i-th file named in the answer, counting from 1. A file that cannot be opened gives
    // empty bytes, which the checker refuses as malformed XML, so a missing file fails the test
    // instead of passing unseen.
    QByteArray produced(const kvb::ExeExchangeFile& exchange, int i)
    {
        QFile file(platform::MapPath(exchange.Read("FILES", QStringLiteral("FILE%1").arg(i))));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList xmlFiles() const { return QDir(dir.path()).entryList({"*.XML"}); }
};

TEST(SepaLatin, OfficeTextsBecomeLatinCharacters)
{
    // The pairs show the rules at work: accents are dropped, "Œ" becomes two letters, "&" becomes
    // "+", "_" becomes "-", and a character without an equivalent becomes a space. Runs of spaces
    // then shrink to one and the ends are trimmed, so "Müller_Straße  12" gives "Muller-Strasse
    // 12".
    const struct {
        const char* text;
        const char* latin;
    } cases[] = {
        {"Étude Maître Lefèvre", "Etude Maitre Lefevre"},
        {"SŒUR & FRÈRE", "SOEUR + FRERE"},
        {"Müller_Straße  12", "Muller-Strasse 12"},
        {"a@b#c", "a b c"},
        {"  l’été  ", "l'ete"},
        {"RUE  DES  LILAS ", "RUE DES LILAS"},
        {"RUE DES LILAS", "RUE DES LILAS"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::SepaLatin(QString::fromUtf8(c.text)), QString::fromUtf8(c.latin)) << c.text;
        // Ties the conversion to the predicate the checker applies to each leaf. The empty case is
        // part of it, so an empty text must count as Latin.
        EXPECT_TRUE(kvb::IsSepaLatinText(kvb::SepaLatin(QString::fromUtf8(c.text))));
    }
}

TEST(PainAmountCents, TheAmountFormatAndItsLimits)
{
    // Comma and point both serve as decimal mark, with at most two decimals and a digit needed on
    // each side of it. A single decimal means tenths: "12,5" is 1250 cents. The highest amount is
    // 999 999 999,99; anything above, and anything unreadable, gives -1.
    const struct {
        const char* text;
        qint64 cents;
    } cases[] = {
        {"1 234,56", 123456}, {"12,5", 1250}, {"0,01", 1}, {"999 999 999,99", 99999999999LL}, {"1234.56", 123456},
        {"1 000 000 000,00", -1}, {"12,345", -1}, {"-5,00", -1}, {"abc", -1}, {"", -1}, {"99999999999999999999", -1},
        {"12", 1200}, {" 7,05 ", 705}, {"12,", -1}, {",50", -1}, {"1,2,3", -1}, {"1,2.3", -1}, {"12,5x", -1},
        {"\xef\xbc\x91\xef\xbc\x92", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::PainAmountCents(QString::fromUtf8(c.text)), c.cents) << c.text;
}

TEST(PainAccountChecks, IbanAndBicForms)
{
    // Spaces and lower case are accepted in both forms. DE89 and DE88 differ in the check digits
    // alone, so that pair shows that the sum is computed and not just the shape. A BIC has 8 or 11
    // characters, hence the refusal of "COBADEFFXX" with ten.
    const struct {
        const char* text;
        bool iban;
        bool bic;
    } cases[] = {
        {"DE89 3704 0044 0532 0130 00", true, false},
        {"de89370400440532013000", true, false},
        {"DE88370400440532013000", false, false},   // check digits
        {"D189370400440532013000", false, false},   // a digit in the country
        {"DE8937040044053201300!", false, false},
        {"FR7630006000011234567890189123456789", false, false}, // beyond 34 characters
        {"DE89", false, false},
        {"COBADEFFXXX", false, true},
        {"coba deff", false, true},
        {"COBADEF0", false, true},
        {"COBADE1F", false, false},                  // the location's first character from 2
        {"COBADEFO", false, false},                  // its second never "O"
        {"COBAD3FF", false, false},
        {"COBADEFFXX", false, false},
        {"", false, false},
    };
    // Each text goes through both functions, so a valid IBAN must also fail as a BIC and the
    // reverse.
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::PainIbanValid(QString::fromUtf8(c.text)), c.iban) << c.text;
        EXPECT_EQ(kvb::PainBicValid(QString::fromUtf8(c.text)), c.bic) << c.text;
    }
}

TEST_F(PainConverterTest, OneBlockPerSequenceTypeAndDateEachFileSound)
{
    // Four debits make three pairs of sequence type and date. The third debit has to join the
    // first although another stands between them, so grouping cannot rest on neighbours alone.
    debits({{"FRST", "500,00", "05/05/2024"},
            {"RCUR", "1 234,56", "05/05/2024"},
            {"FRST", "12,30", "05/05/2024", "DUPONT & FILS – ÉTÉ"},
            {"RCUR", "100,00", "10/05/2024"}});
    const kvb::ExeExchangeFile exchange = convert();
    // Asserted rather than expected, because the later checks need a file; the converter's own
    // reason is printed on failure.
    ASSERT_EQ(exchange.ExeResult(), "OK") << exchange.ExeErr().toStdString();
    ASSERT_EQ(exchange.Read("FILES", "COUNT"), "1");
    const QByteArray xml = produced(exchange, 1);
    EXPECT_EQ(Pain008Faults(xml), QStringList());
    EXPECT_EQ(xml.count("<PmtInf>"), 3);
    // Four can only be the count of the whole message, as the blocks hold 2, 1 and 1 debits.
    EXPECT_TRUE(xml.contains("<NbOfTxs>4</NbOfTxs>"));
    // The message total: 500.00 + 1234.56 + 12.30 + 100.00 = 1846.86. The 512.30 on the next line
    // is the FRST block, 500.00 + 12.30.
    EXPECT_TRUE(xml.contains("<CtrlSum>1846.86</CtrlSum>"));
    EXPECT_TRUE(xml.contains("<CtrlSum>512.30</CtrlSum>"));
    EXPECT_TRUE(xml.contains("<Nm>DUPONT + FILS - ETE</Nm>"));
    EXPECT_TRUE(xml.contains("<ReqdColltnDt>2024-05-10</ReqdColltnDt>"));
    EXPECT_TRUE(xml.contains("<EndToEndId>PRLVT L00001/000002 - LOYER 05/2024</EndToEndId>"));
    EXPECT_TRUE(xml.contains("<MsgId>123456/20240501-101010</MsgId>"));
}

TEST_F(PainConverterTest, GrpMaxSplitsTheBlocksIntoMarkedFiles)
{
    // Five debits make four blocks, since the last shares the type and date of the first: 6.00,
    // 2.00, 3.00 and 4.00. With two blocks to a file, the sums are 6.00 + 2.00 = 8.00 and 3.00 +
    // 4.00 = 7.00. The limit counts blocks, not debits: the first file holds three debits.
    debits({{"FRST", "1,00", "01/05/2024"}, {"RCUR", "2,00", "01/05/2024"}, {"RCUR", "3,00", "02/05/2024"},
            {"RCUR", "4,00", "03/05/2024"}, {"FRST", "5,00", "01/05/2024"}},
           "2");
    const kvb::ExeExchangeFile exchange = convert();
    ASSERT_EQ(exchange.ExeResult(), "OK");
    ASSERT_EQ(exchange.Read("FILES", "COUNT"), "2");
    // The first file keeps its plain name; the marker with the five-digit number starts at the
    // second.
    EXPECT_FALSE(exchange.Read("FILES", "FILE1").contains("GRP "));
    const QString second = exchange.Read("FILES", "FILE2");
    EXPECT_EQ(second.mid(second.indexOf("GRP "), 9), "GRP 00002");
    const QByteArray first = produced(exchange, 1);
    const QByteArray other = produced(exchange, 2);
    EXPECT_EQ(Pain008Faults(first), QStringList());
    EXPECT_EQ(Pain008Faults(other), QStringList());
    EXPECT_EQ(first.count("<PmtInf>"), 2);
    EXPECT_EQ(other.count("<PmtInf>"), 2);
    EXPECT_TRUE(first.contains("<CtrlSum>8.00</CtrlSum>"));
    EXPECT_TRUE(other.contains("<CtrlSum>7.00</CtrlSum>"));
    // The second message carries the same number behind the identifier, so the two files of one
    // request do not share a MsgId.
    EXPECT_TRUE(other.contains("<MsgId>123456/20240501-101010/00002</MsgId>"));
}

TEST_F(PainConverterTest, UnsoundDataAnswersErrNamingTheTenantAndWritesNothing)
{
    // Each case spoils one key of an otherwise sound debit. OOFF is a code the schema knows, yet
    // the converter refuses it; "31/02/2024" has the right form but is no day of the calendar.
    const struct {
        const char* key;
        const char* value;
        const char* reason;
    } cases[] = {
        {"IBAN", "FR76 3000 6000 0112 3456 7890 188", "l'IBAN est invalide"},
        {"IBAN", "", "l'IBAN est invalide"},
        {"BIC", "COBADEF", "le BIC est invalide"},
        {"MANDAT_ID", "", "référence unique du mandat"},
        {"MANDAT_ID", "RUM//1", "référence unique du mandat"},
        {"MANDAT_DATE", "31/02/2024", "date de signature"},
        {"MT", "0,00", "le montant est invalide"},
        {"MT", "99999999999999", "le montant est invalide"},
        {"DATE", "2024-05-05", "date de prélèvement"},
        {"SEQTP", "OOFF", "type de séquence"},
    };
    for (const auto& c : cases) {
        // The first debit stays sound and the second, under another name, is the one spoiled. The
        // answer must then name LEROY ANNE and not just any tenant, and the sound debit must not
        // be written on its own.
        debits({{"RCUR", "10,00", "05/05/2024"}, {"FRST", "20,00", "05/05/2024", "LEROY ANNE"}});
        kvb::WriteIniKey("TRANSACTION2", c.key, QString::fromUtf8(c.value), request());
        const kvb::ExeExchangeFile exchange = convert();
        EXPECT_EQ(exchange.ExeResult(), "ERR") << c.key;
        EXPECT_TRUE(exchange.ExeErr().contains(QString::fromUtf8(c.reason))) << exchange.ExeErr().toStdString();
        EXPECT_TRUE(exchange.ExeErr().contains("LEROY ANNE")) << exchange.ExeErr().toStdString();
        EXPECT_TRUE(xmlFiles().isEmpty()) << c.key;
        // Both files go before the next case. A leftover exchange file would still hold an ERR
        // that could pass for the new answer, and a leftover request would keep old keys.
        QFile::remove(request());
        QFile::remove(exchangePath());
    }
}

TEST_F(PainConverterTest, UnsoundHeaderAnswersErr)
{
    // FR73 differs from the sound identifier in its check digits only. The three counts cover
    // different failures: 3 does not match the two sections present, "huge" is no number, and
    // 9999999999999 is beyond a 32-bit integer.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"INITIATING_ICS", "FR73ZZZ123456"}, {"INITIATING_IBAN", "FR00"}, {"INITIATING_BIC", ""},
        {"INITIATING_NAME", "@@@"},          {"MSGID", ""},               {"GRPMAX", "0"},
        {"NTRANSACTION", "3"},               {"NTRANSACTION", "huge"},    {"NTRANSACTION", "9999999999999"},
    };
    for (const auto& c : cases) {
        debits({{"RCUR", "10,00", "05/05/2024"}, {"RCUR", "20,00", "05/05/2024"}});
        // Written after debits(), so it replaces the sound value; in the other order the header
        // would overwrite it.
        kvb::WriteIniKey("GRPHDR", c.key, c.value, request());
        const kvb::ExeExchangeFile exchange = convert();
        EXPECT_EQ(exchange.ExeResult(), "ERR") << c.key << "=" << c.value;
        EXPECT_FALSE(exchange.ExeErr().isEmpty());
        EXPECT_TRUE(xmlFiles().isEmpty()) << c.key;
        QFile::remove(request());
        QFile::remove(exchangePath());
    }
}

TEST_F(PainConverterTest, DamagedRequestFilesNeverCrashNorSucceedSilently)
{
    debits({{"RCUR", "10,00", "05/05/2024"}, {"FRST", "20,00", "06/05/2024"}});
    QFile file(request());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    file.close();
    // A fixed seed makes the same damage on each run, so a failure can be reproduced.
    QRandomGenerator random(88);
    std::vector<QByteArray> damaged;
    // Truncated copies, 37 bytes apart, beginning with the empty file.
    for (int cut = 0; cut < sound.size(); cut += 37)
        damaged.push_back(sound.left(cut));
    // Each round adds two inputs: the sound request with up to eight bytes changed, and pure noise
    // of 0 to 3999 bytes. The first kind keeps most of the structure and so gets further into the
    // converter than the second.
    for (int round = 0; round < 40; ++round) {
        QByteArray noisy = sound;
        for (int i = 0; i < 8; ++i)
            noisy[int(random.bounded(noisy.size()))] = char(random.bounded(256));
        damaged.push_back(noisy);
        QByteArray bytes(int(random.bounded(4000)), '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        damaged.push_back(bytes);
    }
    for (const QByteArray& bytes : damaged) {
        // Truncating matters because the inputs differ in length; the tail of a longer one would
        // otherwise stay behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QFile::remove(exchangePath());
        const kvb::ExeExchangeFile exchange = convert();
        // Damage may miss everything that counts, for example by changing one letter of a name
        // into another, so OK is a legitimate answer. It then has to stand up to the checker,
        // while any other outcome must be an ERR with a reason.
        if (exchange.ExeResult() == "OK") {
            // What still converts must be a sound message.
            for (int i = 1; i <= exchange.Read("FILES", "COUNT").toInt(); ++i)
                EXPECT_EQ(Pain008Faults(produced(exchange, i)), QStringList());
        } else {
            EXPECT_EQ(exchange.ExeResult(), "ERR");
            EXPECT_FALSE(exchange.ExeErr().isEmpty());
        }
        // Files written in this turn are removed so that they do not pile up next to those of the
        // following inputs.
        for (const QString& name : xmlFiles())
            QFile::remove(dir.filePath(name));
    }
}

TEST_F(PainConverterTest, UnknownCommandOrMissingRequestAnswersErr)
{
    // No request is written in this test. The first call must fail on the command itself, the
    // second on a path that leads nowhere.
    kvb::ExeExchangeFile exchange(exchangePath());
    exchange.Write("EXE", "CMD", "ALERTE_TDB_TXT2XML");
    kvb::ConvertPainExchange(exchangePath());
    EXPECT_EQ(exchange.ExeResult(), "ERR");
    exchange.Write("EXE", "CMD", "PAIN_TXT2XML");
    exchange.Write("EXE", "PARAM1", dir.filePath("ABSENT.txt"));
    kvb::ConvertPainExchange(exchangePath());
    EXPECT_EQ(exchange.ExeResult(), "ERR");
    // The exchange already said ERR after the first call, so it is the wording of the reason that
    // proves the second call gave its own answer.
    EXPECT_TRUE(exchange.ExeErr().contains("introuvable"));
}

// The checker itself: a sound message broken one rule at a time is refused each time.
TEST_F(PainConverterTest, CheckerRefusesMessagesBrokenOneRuleAtATime)
{
    // Two sequence types make two blocks of one debit each. The count of 2 and the sum of 512.34
    // therefore occur in the group header alone, and the replacements aimed at it cannot hit a
    // block.
    debits({{"FRST", "500,00", "05/05/2024"}, {"RCUR", "12,34", "05/05/2024"}});
    const kvb::ExeExchangeFile exchange = convert();
    const QByteArray sound = produced(exchange, 1);
    // Without a sound starting point every broken copy would be refused for the old fault, and the
    // cases below would prove nothing.
    ASSERT_EQ(Pain008Faults(sound), QStringList());
    // The lengths are chosen just past the limits. The longer MsgId has 37 characters against 35,
    // and the repeated name has 71 against 70, which the schema's 140 still allows, so the EPC
    // rule must catch it. The search texts depend on what the fixture writes and have to follow
    // any change there.
    const struct {
        const char* rule;
        const char* from;
        const char* to;
    } breaks[] = {
        {"required element", "<MsgId>123456/20240501-101010</MsgId>", ""},
        {"cardinality", "<CreDtTm>", "<CreDtTm>2024-05-02T10:10:10</CreDtTm><CreDtTm>"},
        {"order", "<PmtMtd>DD</PmtMtd>", ""},
        {"unknown element", "<ChrgBr>SLEV</ChrgBr>", "<ChrgBr>SLEV</ChrgBr><Foo>1</Foo>"},
        {"Max35Text", "<MsgId>123456/20240501-101010</MsgId>", "<MsgId>123456/20240501-101010-ABCDEFGHIJKLMN</MsgId>"},
        {"ISODateTime", "<CreDtTm>2024-05-02T10:10:10</CreDtTm>", "<CreDtTm>02/05/2024 10:10</CreDtTm>"},
        {"ISODate", "<ReqdColltnDt>2024-05-05</ReqdColltnDt>", "<ReqdColltnDt>2024-02-30</ReqdColltnDt>"},
        {"Max15NumericText", "<NbOfTxs>2</NbOfTxs>", "<NbOfTxs>deux</NbOfTxs>"},
        {"SequenceType1Code", "<SeqTp>FRST</SeqTp>", "<SeqTp>FIRST</SeqTp>"},
        {"PaymentMethod2Code", "<PmtMtd>DD</PmtMtd>", "<PmtMtd>TRF</PmtMtd>"},
        {"IBAN pattern", "<IBAN>DE89370400440532013000</IBAN>", "<IBAN>DE8937-0400440532013000</IBAN>"},
        {"BIC pattern", "<BIC>COBADEFFXXX</BIC>", "<BIC>COBADEF</BIC>"},
        {"currency code", "Ccy=\"EUR\"", "Ccy=\"eu\""},
        {"namespace", "pain.008.001.02\"", "pain.008.001.08\""},
        {"well-formed", "</Document>", ""},
        {"EPC service level", "<Cd>SEPA</Cd>", "<Cd>NURG</Cd>"},
        {"EPC local instrument", "<Cd>CORE</Cd>", "<Cd>B2B</Cd>"},
        {"EPC charges", "<ChrgBr>SLEV</ChrgBr>", "<ChrgBr>SHAR</ChrgBr>"},
        {"EPC euro", "Ccy=\"EUR\"", "Ccy=\"USD\""},
        {"EPC two decimals", ">12.34<", ">12.345<"},
        {"EPC minimum amount", ">12.34<", ">0.00<"},
        {"EPC group count", "<NbOfTxs>2</NbOfTxs>", "<NbOfTxs>3</NbOfTxs>"},
        {"EPC group control sum", "<CtrlSum>512.34</CtrlSum>", "<CtrlSum>512.35</CtrlSum>"},
        {"EPC Latin characters", "<Nm>MARTIN PAUL</Nm>", "<Nm>MARTÍN PAUL</Nm>"},
        {"EPC identifier slashes", "<MndtId>RUM-2024-0001</MndtId>", "<MndtId>RUM//2024</MndtId>"},
        {"EPC mandate", "<MndtId>RUM-2024-0001</MndtId>", ""},
        {"EPC mandate date", "<DtOfSgntr>2024-01-15</DtOfSgntr>", "<DtOfSgntr>2025-01-15</DtOfSgntr>"},
        {"EPC IBAN check digits", "<IBAN>DE89370400440532013000</IBAN>", "<IBAN>DE88370400440532013000</IBAN>"},
        {"EPC creditor identifier", "<Id>FR72ZZZ123456</Id>", "<Id>FR71ZZZ123456</Id>"},
        {"EPC name length", "<Nm>MARTIN PAUL</Nm>", "<Nm>MARTIN PAUL MARTIN PAUL MARTIN PAUL MARTIN PAUL MARTIN PAUL MARTIN PAUL</Nm>"},
    };
    for (const auto& b : breaks) {
        QByteArray broken = sound;
        // Finds the first occurrence, and only that one is replaced, so a change to a repeated
        // element such as SvcLvl breaks one block and leaves the other sound.
        const qsizetype at = broken.indexOf(b.from);
        // A text that is no longer in the message would leave the copy unbroken; this says so by
        // name instead of blaming the checker.
        ASSERT_GE(at, 0) << b.rule;
        broken.replace(at, qsizetype(strlen(b.from)), b.to);
        EXPECT_FALSE(Pain008Faults(broken).isEmpty()) << b.rule;
    }
}

} // namespace
