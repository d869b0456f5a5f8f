/*
 * Covers the reading of a converted transfer request, an INI-style text file with one
 * DEMANDE_VIREMENT section and numbered DESTINATAIRE sections, and the small functions that turn
 * its values into window text. The fixture writes the text to a temporary file;
 * ReadConvertedRequest returns the header values with a fault message that is empty when the
 * request is accepted, and ReadBeneficiaryRow reads one numbered section. Faults cite the file and
 * line, so the layout of the sample texts matters. Damaged and random files check that reading
 * does not fail and that accepted requests are consistent.
 */
#include "transfers/requests/convertedrequest.h"

#include "accounts/labels/labelcodes.h"
#include "core/settings/amountsettings.h"
#include "platform/os/ini/inidocument.h"
#include "tests/support/mutations.h"
#include "tests/support/temptree.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class ConvertedRequestTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        // Expected texts such as "1 250,50" depend on this setting, so it is put in place before
        // each test reads or formats an amount.
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    }

    QString request(const QByteArray& text)
    {
        // The path is the same on each call, so a file name kept from an earlier call refers to
        // the latest text.
        makeFile(QStringLiteral("data/DDV_TXT/DEMANDE_DDV.TXT"), text);
        return path(QStringLiteral("data/DDV_TXT/DEMANDE_DDV.TXT"));
    }
};

TEST_F(ConvertedRequestTest, KeysOfTheRequestAndTheirDefaults)
{
    // The file is read as Latin-1, where byte A7 is the section sign. The literal is split after
    // it because "de" are hexadecimal digits and would otherwise be taken into the escape.
    const kvb::ConvertedRequest read = kvb::ReadConvertedRequest(request(
        "[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=3\r\nRESPONSABLE=AB/CD\r\nDATE=15/03/2026\r\nCD_SAGES=7504P01\r\n"
        "NOM_AFFAIRE=VENTE DUPONT\r\nLIBELLE=frais\r\nMONTANT=1 000,00\r\nNUMERO_COMPTE=CLI-2468\r\nMEMO=un\xA7""deux\r\n"
        "[DESTINATAIRE1]\r\nTYPE_TRANSACTION=salaires\r\nSTRUCTURE_DESTINATAIRE=SPF\r\nIDENTIFIANT_DESTINATAIRE=7504P02\r\n"));
    // The declared 3 is returned although one section follows: a mismatch is reported through
    // fault and does not change the count.
    EXPECT_EQ(read.beneficiaries, 3);
    EXPECT_EQ(read.responsable, QStringLiteral("AB/CD"));
    EXPECT_EQ(read.cdSages, QStringLiteral("7504P01"));
    EXPECT_EQ(read.caseName, QStringLiteral("VENTE DUPONT"));
    EXPECT_EQ(read.amount, QStringLiteral("1 000,00"));
    EXPECT_EQ(read.memo, QStringLiteral("un§deux"));
    // The transaction comes from the first beneficiary's section, and lower case "salaires" is
    // recognised.
    EXPECT_TRUE(kvb::IsSalaryTransaction(read.transaction));
    // This is the identifier in DESTINATAIRE1, distinct from the CD_SAGES code 7504P01 of the
    // header.
    EXPECT_EQ(read.identifier, QStringLiteral("7504P02"));

    const kvb::ConvertedRequest missing = kvb::ReadConvertedRequest(path(QStringLiteral("data/ABSENT.TXT")));
    EXPECT_EQ(missing.beneficiaries, 1) << "NDESTINATAIRE defaults to 1";
    EXPECT_TRUE(missing.responsable.isEmpty() && missing.amount.isEmpty() && missing.transaction.isEmpty());
    EXPECT_FALSE(kvb::IsSalaryTransaction(missing.transaction));
}

// The request's amount and each beneficiary's are read as amounts or refuse the request, naming
// the file, the line and the text.
TEST_F(ConvertedRequestTest, AnAmountThatIsNotOneRefusesTheRequest)
{
    const auto fault = [this](const char* own, const char* second) {
        return kvb::ReadConvertedRequest(request(QByteArray("[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=2\r\nMONTANT=") + own
                                                 + "\r\n[DESTINATAIRE1]\r\nMONTANT=1 000,00\r\n[DESTINATAIRE2]\r\nMONTANT=" + second
                                                 + "\r\n"))
            .fault;
    };
    const QString file = path(QStringLiteral("data/DDV_TXT/DEMANDE_DDV.TXT"));
    // A space may group thousands, and either a point or a comma may mark the decimals. The
    // amounts are not added up against each other: 1 000,00 and 1000,5 make 2000,50, yet the
    // header's 2 000.00 is accepted.
    EXPECT_EQ(fault("2 000.00", "1000,5"), QString());
    // In order: a letter O among the digits, points used for grouping, a letter in the decimals,
    // an exponent, a number of 23 digits, and a negative amount. None may be cut down to the part
    // that reads well.
    const struct {
        const char* own;
        const char* second;
        int line;
        const char* text;
    } cases[] = {
        {"12O,50", "1000", 3, "12O,50"},         {"1.000.000,00", "1000", 3, "1.000.000,00"},
        {"2000", "1,5A8", 7, "1,5A8"},           {"2000", "1,5E300", 7, "1,5E300"},
        {"12345678901234567890123", "1", 3, "12345678901234567890123"}, {"2000", "-12,00", 7, "-12,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fault(c.own, c.second), QStringLiteral("Le montant « %1 » de la ligne %2 du fichier %3 n'est pas un montant valide.")
                                              .arg(QLatin1String(c.text))
                                              .arg(c.line)
                                              .arg(file));
    // An unreadable amount gives empty text, so this must hold first, or the comparison that
    // follows could succeed on two empty results.
    EXPECT_FALSE(kvb::RequestAmountText(QStringLiteral("1250,5")).isEmpty());
    EXPECT_EQ(kvb::RequestAmountText(QStringLiteral("1250,5")), kvb::RequestAmountText(QStringLiteral("1 250.50")));
    EXPECT_TRUE(kvb::RequestAmountText(QStringLiteral("1,5E300")).isEmpty());
}

// The count of beneficiaries is read as a count and matches their sections, or the request is
// refused naming the file and the line; the reading itself never fails.
TEST_F(ConvertedRequestTest, ACountThatIsNotOneOrThatTheSectionsBelieRefusesTheRequest)
{
    const QString file = path(QStringLiteral("data/DDV_TXT/DEMANDE_DDV.TXT"));
    const struct {
        const char* head;
        const char* sections;
        const char* fault;
    } cases[] = {
        {"NDESTINATAIRE=2\r\n", "[DESTINATAIRE1]\r\n[DESTINATAIRE2]\r\n", ""},
        {"", "[DESTINATAIRE1]\r\n", ""},
        {"NDESTINATAIRE=21e308\r\n", "[DESTINATAIRE1]\r\n", "Le nombre « 21e308 » de la ligne 2 du fichier %1 n'est pas un nombre valide."},
        {"NDESTINATAIRE=-3\r\n", "[DESTINATAIRE1]\r\n", "Le nombre « -3 » de la ligne 2 du fichier %1 n'est pas un nombre valide."},
        {"NDESTINATAIRE=2,5\r\n", "[DESTINATAIRE1]\r\n", "Le nombre « 2,5 » de la ligne 2 du fichier %1 n'est pas un nombre valide."},
        {"NDESTINATAIRE=3000000000\r\n", "[DESTINATAIRE1]\r\n",
         "Le nombre « 3000000000 » de la ligne 2 du fichier %1 n'est pas un nombre valide."},
        {"NDESTINATAIRE=3\r\n", "[DESTINATAIRE1]\r\n[DESTINATAIRE2]\r\n",
         "La ligne 2 du fichier %1 annonce 3 destinataire(s) alors que la section DESTINATAIRE3 manque."},
        {"NDESTINATAIRE=1\r\n", "[DESTINATAIRE1]\r\n[DESTINATAIRE2]\r\n",
         "La ligne 4 du fichier %1 ouvre la section DESTINATAIRE2 alors que la demande annonce 1 destinataire(s)."},
        {"", "[DESTINATAIRE01]\r\n",
         "La ligne 2 du fichier %1 ouvre la section DESTINATAIRE01 alors que la demande annonce 1 destinataire(s)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        const kvb::ConvertedRequest read =
            kvb::ReadConvertedRequest(request(QByteArray("[DEMANDE_VIREMENT]\r\n") + c.head + c.sections));
        // An empty expected text means the request must be accepted; otherwise %1 receives the
        // file's path.
        EXPECT_EQ(read.fault, *c.fault ? QString::fromUtf8(c.fault).arg(file) : QString());
    }
    // A client account whose number is no number names none, and reads without failing.
    for (const char* account : {"4110-1e400", "21e308", "4110-1234567", "4110-12,5"})
        EXPECT_EQ(kvb::ListedClientAccount(QLatin1String(account)), QString()) << account;
}

// Thousands of damaged copies of a good request: a request taken holds a count of beneficiaries
// written as a count with exactly their sections, and only amounts written as amounts, each shown
// for what it writes; no reading fails.
TEST_F(ConvertedRequestTest, FuzzedRequestsAreTakenOnlyWithTheirCountAndAmountsWhole)
{
    // The starting text is valid: two declared beneficiaries, two sections, and amounts written
    // with a space, a point, a comma or no decimals.
    const QByteArray good = "[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=2\r\nLIBELLE=frais\r\nMONTANT=1 250.50\r\n"
                            "[DESTINATAIRE1]\r\nTITULAIRE=A\r\nMONTANT=1000\r\n[DESTINATAIRE2]\r\nTITULAIRE=B\r\nMONTANT=250,5\r\n";
    // A separate reading of amounts from the test support, so the code under test is not judged by
    // its own parser.
    const auto oracle = [](const QString& text) { return kvbtest::OracleAmount(text, QStringLiteral(",."), 2, false, true); };
    // Digits alone, so a sign, a decimal mark or an exponent in an accepted count fails the test.
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression beneficiary(QStringLiteral("^DESTINATAIRE[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    // The fixed seed gives the same damaged copies on each run, so a failure can be reproduced.
    QRandomGenerator random(2029);
    int taken = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const QByteArray bytes = kvbtest::Mutate(good, random);
        const kvb::ConvertedRequest read = kvb::ReadConvertedRequest(request(bytes));
        // A refusal is merely counted, since damage may rightly cause one; the checks below
        // concern what was accepted.
        if (!read.fault.isEmpty()) {
            ++refused;
            continue;
        }
        ++taken;
        // The same bytes are parsed again to see what the file declares. Latin-1 turns each byte
        // into one character, so damaged bytes are not lost in the conversion.
        const platform::IniDocument document = platform::IniDocument::parse(QString::fromLatin1(bytes));
        const std::optional<QString> declared = document.value(QStringLiteral("DEMANDE_VIREMENT"), QStringLiteral("NDESTINATAIRE"));
        ASSERT_TRUE(!declared || count.match(declared->trimmed()).hasMatch()) << bytes.toStdString();
        // A file whose count key was destroyed can still be accepted, but then it stands for one
        // beneficiary.
        EXPECT_EQ(read.beneficiaries, declared ? declared->trimmed().toInt() : 1) << bytes.toStdString();
        QStringList sections;
        for (const QString& section : document.sections()) {
            // Names are matched without regard to case and put in upper case, so a section whose
            // letters changed case still counts as that beneficiary.
            if (beneficiary.match(section).hasMatch())
                sections << section.toUpper();
        }
        QStringList expected;
        for (int n = 1; n <= read.beneficiaries; ++n)
            expected << QStringLiteral("DESTINATAIRE%1").arg(n);
        // Both lists are sorted as text, which puts DESTINATAIRE10 before DESTINATAIRE2 in each of
        // them, so the comparison holds whatever the file's order. A missing number or an extra
        // one such as 01 makes them differ.
        sections.sort();
        expected.sort();
        EXPECT_EQ(sections, expected) << bytes.toStdString();
        for (const QString& section : document.sections()) {
            const std::optional<QString> text = document.value(section, QStringLiteral("MONTANT"));
            // Amounts in sections with other names are skipped. Any name that begins with
            // DESTINATAIRE is included, even if no number follows.
            if (!text || !(section.startsWith(QLatin1String("DESTINATAIRE"), Qt::CaseInsensitive)
                           || section.compare(QLatin1String("DEMANDE_VIREMENT"), Qt::CaseInsensitive) == 0))
                continue;
            const std::optional<double> amount = oracle(*text);
            // Stops the test here if there is no amount, since the next line uses the value.
            ASSERT_TRUE(amount.has_value()) << bytes.toStdString();
            // Both texts go through the same formatter, so "1 250.50" and the oracle's "1250.50"
            // must be displayed alike.
            EXPECT_EQ(kvb::RequestAmountText(*text), kvb::RequestAmountText(QString::number(*amount, 'f', 2)));
        }
    }
    // Both outcomes must occur, otherwise the loop could pass without having tested acceptance or
    // refusal.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

TEST(ConvertedRequestPath, UpperCaseNameWithTxtExtension)
{
    // The name is put in upper case and its .xml ending replaced by .TXT; the folder is given with
    // its closing backslash.
    EXPECT_EQ(kvb::ConvertedRequestPath("C:\\TMP\\DDV_TXT\\", "Teleactes_12_ddv.xml"),
              QStringLiteral("C:\\TMP\\DDV_TXT\\TELEACTES_12_DDV.TXT"));
}

TEST(ListedClientAccount, PrefixDashNumberBareNumberAndEightCharacters)
{
    // The number after the dash is padded to six digits behind 4110-, so 2468 becomes 4110-002468,
    // and zero names no account. Eight characters without a dash are kept as they are; "ABC-2468"
    // and "X-123456" also have eight characters, so the dash has to be considered first.
    const std::pair<const char*, const char*> cases[] = {
        {"ABC-2468", "4110-002468"}, {"2468", "4110-002468"}, {"0", ""},           {"", ""},
        {"41100001", "41100001"},   {"CLI-0", ""},           {"X-123456", "4110-123456"},
    };
    for (const auto& [given, listed] : cases)
        EXPECT_EQ(kvb::ListedClientAccount(given), QString::fromLatin1(listed)) << given;
}

TEST_F(ConvertedRequestTest, BeneficiaryRowsByCdcNetEdiVersion)
{
    // The two sections give the same kind of details in different ways: the first has a whole
    // CODE_BBAN with country and control key, the second has four separate parts, a lower case BIC
    // and no country.
    const QString file = request("[DESTINATAIRE1]\r\nTITULAIRE=MARTIN\r\nMONTANT=250\r\nCODE_PAYS=FR\r\nCODE_CONTROLE=76\r\n"
                                 "CODE_BBAN=30001000640000001234567\r\n"
                                 "[DESTINATAIRE2]\r\nTITULAIRE=DURAND\r\nMONTANT=1250,5\r\nCODE_BANQUE=30002\r\n"
                                 "CODE_GUICHET=00550\r\nNO_COMPTE=0000157841Z\r\nCLE_RIB=25\r\nCODEBIC=crlyfrpp\r\n");
    const kvb::RequestBeneficiary iban = kvb::ReadBeneficiaryRow(file, 1, QStringLiteral("9.2"));
    EXPECT_EQ(iban.name, QStringLiteral("MARTIN"));
    // Country FR, control key 76 and the bban are joined, then shown in groups of four.
    EXPECT_EQ(iban.iban, QStringLiteral("FR76 3000 1000 6400 0000 1234 567"));
    EXPECT_EQ(iban.shown, QStringLiteral("FR76 3000 1000 6400 0000 1234 567 - ???")) << "no BIC";
    EXPECT_EQ(iban.amount, QStringLiteral("250,00"));
    EXPECT_EQ(iban.bban, QStringLiteral("30001000640000001234567"));
    EXPECT_EQ(iban.country, QStringLiteral("FR"));
    // Sections are numbered from 1 but rank starts at 0.
    EXPECT_EQ(iban.rank, 0);

    // With no CODE_BBAN the bban is put together from bank, branch, account and key. No control
    // key is given either, so just the start of the IBAN is checked.
    const kvb::RequestBeneficiary computed = kvb::ReadBeneficiaryRow(file, 2, QStringLiteral("9.25"));
    EXPECT_TRUE(computed.iban.startsWith(QStringLiteral("FR"))) << "the country defaults to FR";
    EXPECT_EQ(computed.bic, QStringLiteral("CRLY FRPP"));
    EXPECT_EQ(computed.shown, computed.iban + QStringLiteral(" - CRLY FRPP"));
    EXPECT_EQ(computed.bban, QStringLiteral("30002005500000157841Z25"));
    EXPECT_EQ(computed.amount, QStringLiteral("1 250,50"));
    EXPECT_EQ(computed.rank, 1);

    // Before 9.2 the displayed text is the bban cut into 5, 5, 11 and 2 characters instead of the
    // IBAN, although the IBAN is still filled in.
    const kvb::RequestBeneficiary rib = kvb::ReadBeneficiaryRow(file, 1, QStringLiteral("9.1"));
    EXPECT_EQ(rib.shown, QStringLiteral("30001 00064 00000012345 67"));
    EXPECT_TRUE(rib.bic.isEmpty());
    EXPECT_EQ(rib.bban, QStringLiteral("30001000640000001234567"));
    EXPECT_TRUE(rib.iban.startsWith(QStringLiteral("FR")));
    const kvb::RequestBeneficiary parts = kvb::ReadBeneficiaryRow(file, 2, QStringLiteral("8.3"));
    EXPECT_EQ(parts.shown, QStringLiteral("30002 00550 0000157841Z 25"));

    EXPECT_EQ(kvb::ReadBeneficiaryRows(file, 2, QStringLiteral("9.2")).size(), 2u);
}

TEST(ProposedLabelCode, PublicationsOfCapitalGainsAndOlderRequests)
{
    // Neither the name nor the label decides alone: "PLUS-VALUE" gives IP with a _PUB_ name but HY
    // with ACTE_1. For older requests the label "PUBLICATION" gives DM under HYP_PUB_1 and HY
    // under PUB_1.
    const struct {
        const char* name;
        const char* label;
        bool older;
        const char* code;
    } cases[] = {
        {"ACTE_PUB_1_DDV.XML", "IMPOT PLUS-VALUE", false, "IP"},
        {"ACTE_PUB_1_DDV.XML", "TAXE PVI DUPONT", false, "IP"},
        {"ACTE_PUB_1_DDV.XML", "FRAIS DE PUBLICATION", false, "HY"},
        {"ACTE_1_DDV.XML", "PLUS-VALUE", false, "HY"},
        {"HYP_PUB_1.XML", "PV DUPONT", true, "IP"},
        {"PUB_1.XML", "PUBLICATION", true, "HY"},
        {"HYP_PUB_1.XML", "PUBLICATION", true, "DM"},
        {"HYP_1.XML", "PLUS", true, "HY"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ProposedLabelCode(c.name, c.label, c.older), QString::fromLatin1(c.code)) << c.name << " " << c.label;
}

TEST(RequestLabelCodeItems, NothingThenTheCodesWithoutThePayeeDeclarations)
{
    // The label codes must be loaded before the list is built from them.
    kvb::InitCodesLib();
    const QStringList items = kvb::RequestLabelCodeItems();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first(), QStringLiteral("<néant>"));
    EXPECT_EQ(items.at(1), QStringLiteral("HY - Hypothèques"));
    // The code is searched with the dash that follows it, so the same two letters inside a label
    // do not count as a match.
    for (const char* left : {"D2", "DC", "DH", "OM"})
        EXPECT_FALSE(items.join(QLatin1Char('|')).contains(QLatin1String(left) + QStringLiteral(" - "))) << left;
    EXPECT_EQ(kvb::LabelCodeOfItem(items.at(1)), QStringLiteral("HY"));
    // The <néant> entry has no code, so choosing it gives empty text.
    EXPECT_TRUE(kvb::LabelCodeOfItem(items.first()).isEmpty());
}

// Cut, emptied or random converted files: read without a crash, every missing key at its default.
TEST_F(ConvertedRequestTest, DamagedFilesReadAsDefaults)
{
    const QByteArray whole = "[DEMANDE_VIREMENT]\r\nNDESTINATAIRE=2\r\nMONTANT=12,00\r\n[DESTINATAIRE1]\r\nTITULAIRE=A\r\n"
                             "CODE_BBAN=30001000640000001234567\r\n[DESTINATAIRE2]\r\nTITULAIRE=B\r\n";
    QRandomGenerator random(65);
    std::vector<QByteArray> samples;
    // Cutting at steps of seven bytes lets the end fall inside section names, keys and values,
    // starting from an empty file.
    for (qsizetype cut = 0; cut <= whole.size(); cut += 7)
        samples.push_back(whole.left(cut));
    for (int n = 0; n < 40; ++n) {
        // Random samples have 1 to 299 bytes, since the upper bound is excluded, and any byte
        // value including zero may occur.
        QByteArray bytes(int(random.bounded(1, 300)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        samples.push_back(bytes);
    }
    for (const QByteArray& sample : samples) {
        const QString file = request(sample);
        const kvb::ConvertedRequest read = kvb::ReadConvertedRequest(file);
        EXPECT_GE(read.beneficiaries, 0);
        for (const QString& version : {QStringLiteral("9.2"), QStringLiteral("8.3")}) {
            // The count is capped at three because a damaged file may declare a very large number.
            // Rows may therefore be asked for sections that do not exist.
            const auto rows = kvb::ReadBeneficiaryRows(file, std::min(read.beneficiaries, 3), version);
            for (const kvb::RequestBeneficiary& row : rows)
                EXPECT_TRUE(row.table.isEmpty() && row.key.isEmpty());
        }
    }
    EXPECT_EQ(kvb::ReadConvertedRequest(request(whole.left(37))).beneficiaries, 2);
    EXPECT_EQ(kvb::ReadConvertedRequest(request(whole.left(30))).beneficiaries, 1) << "the key cut off: its default";
}

TEST(RequestTransactionText, TypeBodyAndIdentifierWithTheirSeparators)
{
    struct Case {
        const char* transaction;
        const char* structure;
        const char* identifier;
        const char* text;
    };
    // The slash follows a transaction even when no structure comes after it. The dash appears
    // between two parts, so an identifier alone stands without it and loses its surrounding
    // spaces.
    const Case cases[] = {
        {"ACTE", "SPF", "7504P01", "ACTE/SPF - 7504P01"},
        {"ACTE", "", "", "ACTE/"},
        {"", "", " 7504P01 ", "7504P01"},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::RequestTransactionText(c.transaction, c.structure, c.identifier), QString::fromLatin1(c.text)) << c.text;
}

} // namespace

