// The teledeclaration layouts of "ANX\IFU\": the zone list and its defects, the formatting of a
// zone by type, the reading back of a line, the paper-form templates, and damaged input.
#include "declarations/teletd/ifutdlayout.h"
#include "tests/core/programtreefixture.h"
#include "platform/os/encodings/windows1252.h"
#include "tests/declarations/teletd/tdlayoutfixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using kvbtest::TdSectionRows;

// The text overload of write encodes to Windows-1252 and hands over to the byte overload, which
// the damaged-input test also uses to store bytes that are no valid text.
class TdLayoutTest : public kvbtest::ProgramTreeTest {
protected:
    void write(const QString& text, const QString& name = QStringLiteral("TD-RCM"))
    {
        write(platform::EncodeWindows1252(text), name);
    }
    void write(const QByteArray& bytes, const QString& name = QStringLiteral("TD-RCM"))
    {
        makeFile(QStringLiteral("data/ANX/IFU/") + name + QStringLiteral(".txt"), bytes);
    }

    // The message of the defect raised by work, "" when none is.
    template <typename Work>
    static QString defectOf(Work work)
    {
        try {
            work();
        } catch (const kvb::TdLayoutError& error) {
            EXPECT_FALSE(error.message().isEmpty());
            return error.message();
        }
        return QString();
    }

    static QStringList codes(const kvb::TdRecord& record)
    {
        QStringList list;
        for (const kvb::TdRubric& rubric : record.rubrics)
            list << rubric.code;
        return list;
    }
};

// The parts are joined in key order, RUB, RUB_SUITE1, RUB_SUITE2, with nothing put between them:
// "R102" and "R103" without a semicolon become "R102R103". An empty item ends the list, so R103
// after it is not read.
TEST_F(TdLayoutTest, ZoneListsJoinedAndCut)
{
    struct Case {
        const char* name;
        const char* keys;
        QStringList codes;
    };
    const Case cases[] = {
        {"three keys joined", "RUB=R101;R102;\r\nRUB_SUITE1=R103;\r\nRUB_SUITE2=R104\r\n", {"R101", "R102", "R103", "R104"}},
        {"no separator at the joint", "RUB=R101;R102\r\nRUB_SUITE1=R103\r\n", {"R101", "R102R103"}},
        {"an empty item ends the list", "RUB=R101;R102;;R103\r\n", {"R101", "R102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = QByteArray("[RUB-R1]\r\nLIB=Identité\r\n") + c.keys;
        // The joined code "R102R103" gets a key too, so that case checks the joining alone and not
        // how a code without definition is treated.
        for (const char* code : {"R101", "R102", "R103", "R104", "R102R103"})
            file += QByteArray(code) + "=Zone;2;0;X;\r\n";
        // The same file is rewritten for each case, so the results also depend on the layout being
        // read again at each load.
        write(file);
        EXPECT_EQ(codes(kvb::LoadIfuTdLayout("TD-RCM", "R1", "2024")), c.codes);
    }
}

// The type keeps its case as written, "n" here. R103 has only four items and no closing semicolon,
// so its remark reads empty instead of raising a defect.
TEST_F(TdLayoutTest, RubricItemsRead)
{
    write(QStringLiteral("[RUB-R1]\r\nLIB=Identité\r\nRUB=R101;R102;R103\r\n"
          "R101=Montant @ANNEEC-1 / @ANNEEC;4;1-4;n;à remplir\r\n"
          "R102=Code;1;5;X;\r\n"
          "R103=Libre;3;0;0\r\n"));
    const kvb::TdRecord record = kvb::LoadIfuTdLayout("TD-RCM", "R1", "2019");
    EXPECT_EQ(record.code, "R1");
    EXPECT_EQ(record.label, "Identité");
    ASSERT_EQ(record.rubrics.size(), 3);
    const kvb::TdRubric& first = record.rubrics.at(0);
    EXPECT_EQ(first.label, "Montant 2018 / 2019");
    EXPECT_EQ(first.length, 4);
    EXPECT_EQ(first.start, 1);
    EXPECT_EQ(first.end, 4);
    EXPECT_EQ(first.type, "n");
    EXPECT_EQ(first.remark, "à remplir");
    EXPECT_EQ(record.rubrics.at(1).start, 5) << "a start alone";
    EXPECT_EQ(record.rubrics.at(1).end, 5);
    EXPECT_EQ(record.rubrics.at(2).start, 0) << "not in the line";
    EXPECT_TRUE(record.rubrics.at(2).remark.isEmpty()) << "a missing item reads empty";
}

// N normally takes digits only: "2A" in R201 gives "00". Zone R122 is the exception and lets 2A
// and 2B through, besides plain numbers such as 75. Case does not matter for N and X.
TEST_F(TdLayoutTest, ZonesFormattedByType)
{
    struct Case {
        const char* code;
        int length;
        const char* type;
        QString value;
        QString zone;
    };
    const Case cases[] = {
        {"R201", 5, "N", "", "00000"},
        {"R201", 5, "n", "123", "00123"},
        {"R201", 5, "N", "1234567", "34567"},
        {"R201", 2, "N", "2A", "00"},
        {"R122", 2, "n", "2A", "2A"},
        {"R122", 2, "N", "2B", "2B"},
        {"R122", 2, "N", "75", "75"},
        {"R124", 5, "X", "  AB ", "AB   "},
        {"R124", 5, "x", "ABCDEFG", "ABCDE"},
        {"R124", 10, "X", "AB\nCD\r\n", "ABCD      "},
        {"R124", 3, "Z", "12", "000"},
        {"R124", 2, "9", "", "99"},
        {"R124", 3, "S", "XYZ", "   "},
        {"R124", 3, "0", "as is", "as is"},
        {"R124", 0, "X", "gone", ""},
        {"R124", 0, "0", "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.type + " " + c.value.toStdString());
        kvb::TdRecord record;
        record.code = "R1";
        // The record is built by hand, with no layout file, because formatting needs only the
        // zones held in the record.
        record.rubrics.append({.code = c.code, .length = c.length, .start = 1, .end = c.length, .type = c.type});
        kvb::SetIfuTdRubric(record, c.code, c.value);
        EXPECT_EQ(kvb::FormatIfuTdRecord(record, "TD-RCM"), c.zone);
    }
}

// Setting the value or the type of unknown zone R999 does nothing, and reading it gives an empty
// text. The formatted line shows no trace of it: 10 columns for "A B" and 10 blanks for the unset
// R114.
TEST_F(TdLayoutTest, ValuesSetReadAndRetyped)
{
    write(kvbtest::TdLayoutSection({"R1", "Identité", {{"R113", 10, "x"}, {"R114", 10, "x"}}}));
    kvb::TdRecord record = kvb::LoadIfuTdLayout("TD-RCM", "R1", "2024");
    kvb::SetIfuTdRubric(record, "R113", "A\tB");
    kvb::SetIfuTdRubric(record, "R999", "ignored");
    EXPECT_EQ(kvb::GetIfuTdRubric(record, "R113"), "A B");
    EXPECT_EQ(kvb::GetIfuTdRubric(record, "R999"), "");
    EXPECT_EQ(kvb::GetIfuTdRubricType(record, "R114"), "x");
    kvb::SetIfuTdRubricType(record, "R114", "X");
    kvb::SetIfuTdRubricType(record, "R999", "X");
    EXPECT_EQ(kvb::GetIfuTdRubricType(record, "R114"), "X");
    EXPECT_EQ(kvb::GetIfuTdRubricType(record, "R999"), "");
    EXPECT_EQ(kvb::FormatIfuTdRecord(record, "TD-RCM"), "A B       " + QString(10, ' '));
}

TEST_F(TdLayoutTest, DefectsStopWithTheirZone)
{
    // The limit is 80 zones, so 81 is the smallest number that must be refused.
    std::vector<kvbtest::TdZoneRow> many;
    for (int i = 1; i <= 81; ++i)
        many.push_back({QStringLiteral("Z%1").arg(i), 1, "X"});
    struct Case {
        const char* name;
        QByteArray file;
        QString expected; // a fragment of the message
    };
    // Each case breaks one rule. An empty file offers no zone for R1. In the gap case R101 ends at
    // 4, so R102 has to start at 5 and its 6 is reported. A length of 99999999 is refused before a
    // zone of that width is built.
    const Case cases[] = {
        {"missing file", QByteArray(), "aucune rubrique"},
        {"zone after a gap", "[RUB-R1]\r\nLIB=x\r\nRUB=R101;R102\r\nR101=a;4;1-4;X\r\nR102=b;2;6-7;X\r\n", "R102 commence en position 6 au lieu de 5"},
        {"81 zones", kvbtest::TdLayoutSection({"R1", "x", many}), "plus de 80 rubriques"},
        {"a length that is no width", "[RUB-R1]\r\nLIB=x\r\nRUB=R101\r\nR101=a;99999999;1;X\r\n", "longueur de la rubrique R101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        const QString message = defectOf([] { kvb::LoadIfuTdLayout("TD-RCM", "R1", "2024"); });
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
        // Whatever the defect, the message must name the layout file, so that the user knows which
        // one to look at.
        EXPECT_TRUE(message.contains("TD-RCM.txt")) << message.toStdString();
    }

    // These defects lie in the record and not in the file, so they surface only when the line is
    // formatted.
    kvb::TdRecord record;
    record.code = "R2";
    record.rubrics.append({.code = "R211", .length = 3, .start = 1, .end = 3, .type = "Q"});
    EXPECT_TRUE(defectOf([&] { kvb::FormatIfuTdRecord(record, "TD-RCM"); }).contains("R211 a un type inconnu"));
    // The type is made valid first, otherwise the unknown type would be reported again and the
    // control character in the value would not be what is tested.
    record.rubrics[0].type = "X";
    record.rubrics[0].value = QStringLiteral("A\x01");
    EXPECT_TRUE(defectOf([&] { kvb::FormatIfuTdRecord(record, "TD-RCM"); }).contains("rubrique R211 de l'enregistrement R2"));
}

// The place of the record code depends on the layout: two characters after 49 columns for TD-RCM,
// one letter after 19 columns for TD-DE. The code found there selects the section whose zones cut
// up the line.
TEST_F(TdLayoutTest, LinesReadBackByTheirRecordCode)
{
    write(kvbtest::TdLayoutFileBytes({{"R1", "Identité", {{"R101", 49, "S"}, {"R108", 2, "X"}, {"R113", 5, "x"}}},
                                      {"R2", "Montants", {{"R201", 49, "S"}, {"R208", 2, "X"}, {"R211", 6, "N"}, {"R2.A", 3, "0", "", false}}}}));
    write(kvbtest::TdLayoutFileBytes({{"B", "Bénéficiaire", {{"B001", 19, "S"}, {"B004", 1, "X"}, {"B018", 4, "x"}}}}), "TD-DE");

    // After the 49 blanks, "R2" fills columns 50 and 51 and "000123" columns 52 to 57, which is
    // zone R211. The two keys passed in are only carried over into the record.
    const QString rcm = QString(49, ' ') + "R2000123";
    const kvb::TdRecord amounts = kvb::ParseIfuTdRecord("TD-RCM", rcm, "2024", 7, 9);
    EXPECT_EQ(amounts.code, "R2");
    EXPECT_EQ(amounts.key1, 7);
    EXPECT_EQ(amounts.key2, 9);
    EXPECT_EQ(kvb::GetIfuTdRubric(amounts, "R211"), "000123");
    EXPECT_EQ(kvb::GetIfuTdRubric(amounts, "R2.A"), "") << "position 0 is not read back";

    // Only two characters remain for the five columns of R113, and they are returned without
    // padding.
    const kvb::TdRecord short_ = kvb::ParseIfuTdRecord("TD-RCM", QString(49, ' ') + "R1AB", "2024", 0, 0);
    EXPECT_EQ(kvb::GetIfuTdRubric(short_, "R113"), "AB") << "a short line gives fewer characters";

    const kvb::TdRecord directive = kvb::ParseIfuTdRecord("TD-DE", QString(19, ' ') + "BDUPO", "2024", 1, 2);
    EXPECT_EQ(directive.code, "B");
    EXPECT_EQ(kvb::GetIfuTdRubric(directive, "B018"), "DUPO");

    // An empty line, a line too short to hold a code, an unknown code and a code with a closing
    // bracket, which could upset the section name, must all raise a defect rather than return an
    // empty record.
    for (const QString& bad : {QString(), QString("R1"), QString(49, ' ') + "ZZ", QString(49, ' ') + "]x"})
        EXPECT_FALSE(defectOf([&] { kvb::ParseIfuTdRecord("TD-RCM", bad, "2024", 0, 0); }).isEmpty()) << bad.toStdString();
}

// A template is a list split at semicolons: text between angle brackets is copied as it stands,
// other items are zone codes replaced by their values. Blanks around an item are ignored but those
// inside the brackets count, so ADR gives "12" + ", " + "DUPONT".
TEST_F(TdLayoutTest, FormTemplates)
{
    write(kvbtest::TdLayoutSection({"R1", "Identité", {{"R114", 10, "x"}, {"R115", 10, "X"}, {"R128", 4, "X"}}}));
    makeFile("data/ANX/IFU/FORMES.txt", "[2561-BENEF]\r\nNOM=R114;< >;R115\r\nADR=R128; <, > ;R114\r\nLIT=<Monsieur>;;<>\r\nVIDE=\r\n");
    const QString ini = path("data/ANX/IFU/FORMES.txt");
    kvb::TdRecord record = kvb::LoadIfuTdLayout("TD-RCM", "R1", "2024");
    // The blanks around the name must not reach the form: NOM is expected as "DUPONT Jean", with
    // the single blank of its literal.
    kvb::SetIfuTdRubric(record, "R114", " DUPONT ");
    kvb::SetIfuTdRubric(record, "R115", "Jean");
    kvb::SetIfuTdRubric(record, "R128", "12");
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"NOM", "DUPONT Jean"}, Case{"ADR", "12, DUPONT"}, Case{"LIT", "Monsieur"}, Case{"VIDE", ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(kvb::BuildIfuRubricText(record, "2561-BENEF", c.key, ini), c.text);
    }
    // With R115 empty, the literal blank would end the text, so the finished text has to be
    // trimmed as well.
    kvb::SetIfuTdRubric(record, "R115", "");
    EXPECT_EQ(kvb::BuildIfuRubricText(record, "2561-BENEF", "NOM", ini), "DUPONT") << "no trailing blank";
}

// The only demand is that damaged input ends in a normal result or in a TdLayoutError. What the
// record contains is not checked, since it depends on which bytes were hit.
TEST_F(TdLayoutTest, DamagedLayoutsAndLinesNeverCrash)
{
    // A fixed seed makes the 300 rounds the same on each run, so a failure can be repeated.
    QRandomGenerator random(108);
    const QByteArray good = kvbtest::TdLayoutFileBytes(
        {{"R1", "Identité", {{"R101", 49, "S"}, {"R108", 2, "X"}, {"R113", 20, "x"}, {"R122", 2, "n"}}},
         {"R2", "Montants", {{"R201", 49, "S"}, {"R208", 2, "X"}, {"R211", 6, "N"}}}});
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        switch (round % 3) {
        case 0: // truncated
            // bounded() stays below its argument, so at least one byte is cut and the file may end
            // up empty.
            bytes.truncate(int(random.bounded(bytes.size())));
            break;
        case 1: // bytes changed here and there
            for (int i = 0; i < 8; ++i)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            break;
        default: // noise
            bytes = QByteArray(int(random.bounded(400)), '\0');
            for (char& b : bytes)
                b = char(random.bounded(256));
        }
        write(bytes);
        // Lengths go from 0 to 89, which covers lines that end before the record code as well as
        // lines longer than the layout.
        QString line(int(random.bounded(90)), ' ');
        for (QChar& c : line)
            c = QChar(ushort(random.bounded(32, 127)));
        // Random text would seldom hold a known code, and parsing would stop there. On even
        // rounds, when the line is long enough, R1 or R2 is put at offset 49 so that the zones are
        // cut out and formatted too.
        if (round % 2 == 0 && line.size() > 52)
            line.replace(49, 2, round % 4 == 0 ? "R1" : "R2");
        // The returned message is not used: a defect is an accepted outcome here. Formatting runs
        // only when the line could be parsed.
        defectOf([&] {
            const kvb::TdRecord record = kvb::ParseIfuTdRecord("TD-RCM", line, "2024", 0, 0);
            kvb::FormatIfuTdRecord(record, "TD-RCM");
        });
    }
}

} // namespace
