// The TD-DAS2 layout, "ANX\DAS2\TD-DAS2.txt": its "ENREG-" sections and list keys, the year
// placeholders, the zones by type, values cleaned of line breaks, and a line read back by the
// record code of its columns 22 to 24.
#include "declarations/teletd/das2tdlayout.h"
#include "platform/os/encodings/windows1252.h"
#include "tests/core/programtreefixture.h"

#include <gtest/gtest.h>

namespace {

// Each test writes its own small layout into the program tree and then loads it through the real
// reader, so section names and key syntax are checked along with the results.
class Das2TdLayoutTest : public kvbtest::ProgramTreeTest {
protected:
    // The layout is read as Windows-1252, so accented labels such as "Bénéficiaire" must be
    // encoded that way before they are written.
    void write(const QString& text) { makeFile(QStringLiteral("data/ANX/DAS2/TD-DAS2.txt"), platform::EncodeWindows1252(text)); }

    static QStringList codes(const kvb::TdRecord& record)
    {
        QStringList list;
        for (const kvb::TdRubric& rubric : record.rubrics)
            list << rubric.code;
        return list;
    }

    // A record whose zones are "A", "B", ... with the given lengths and types, from column 1.
    kvb::TdRecord zones(const QList<std::pair<int, const char*>>& rows)
    {
        QString list, keys;
        int position = 1;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString code = QChar(char16_t(u'A' + i));
            list += code + u';';
            keys += QStringLiteral("%1=Zone;%2;%3-%4;%5;\r\n").arg(code).arg(rows[i].first).arg(position).arg(position + rows[i].first - 1).arg(rows[i].second);
            position += rows[i].first;
        }
        write("[ENREG-900]\r\nENREG-LIB=Essai\r\nENREG-RUB=" + list + "\r\n" + keys);
        return kvb::LoadTdDas2Layout("900", "2019");
    }
};

// The continuation is glued to the list as it stands. "001;002" followed by "003;004" therefore
// gives the code "002003", unless the first part ends with a semicolon. Codes with no key line of
// their own, such as 003, are still listed.
TEST_F(Das2TdLayoutTest, ListsJoinedAndCut)
{
    struct Case {
        const char* name;
        const char* keys;
        QStringList codes;
    };
    const Case cases[] = {
        {"list and its continuation", "ENREG-RUB=001;002;\r\nENREG-RUB-SUITE=003;004\r\n", {"001", "002", "003", "004"}},
        {"no separator at the joint", "ENREG-RUB=001;002\r\nENREG-RUB-SUITE=003;004\r\n", {"001", "002003", "004"}},
        {"an empty item ends the list", "ENREG-RUB=001;002;;003\r\n", {"001", "002"}},
        {"no list", "ENREG-LIB=Vide\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(QStringLiteral("[ENREG-210]\r\nENREG-LIB=Bénéficiaire\r\n") + c.keys + "001=Un;1;;X;\r\n002=Deux;1;;X;\r\n");
        EXPECT_EQ(codes(kvb::LoadTdDas2Layout("210", "2019")), c.codes);
    }
}

// With year 2019, @ANNEEC-1 becomes 2018 and @ANNEEC becomes 2019. A position given as a single
// number is both start and end; 0 marks a zone that has no place in the line.
TEST_F(Das2TdLayoutTest, PositionsAndYears)
{
    write("[ENREG-210]\r\nENREG-LIB=Bénéficiaire\r\nENREG-RUB=001;002;003\r\n"
          "001=Montant @ANNEEC-1 / @ANNEEC;4;1-4;N;payé\r\n002=Seul;1;5;X;\r\n003=Sans position;3;0;X;\r\n");
    const kvb::TdRecord record = kvb::LoadTdDas2Layout("210", "2019");
    ASSERT_EQ(record.rubrics.size(), 3);
    EXPECT_EQ(record.label, "Bénéficiaire");
    EXPECT_EQ(record.rubrics[0].label, "Montant 2018 / 2019");
    EXPECT_EQ(record.rubrics[0].remark, "payé");
    EXPECT_EQ(record.rubrics[1].start, 5);
    EXPECT_EQ(record.rubrics[1].end, 5);
    EXPECT_EQ(record.rubrics[2].start, 0);
}

// Type N pads with zeros on the left and keeps the last digits when too long: 1234567 in 5 gives
// 34567. X trims, pads on the right and keeps the first characters. Z, 9 and S fill the zone with
// zeros, nines or blanks, whereas 0 passes the value on whole, even beyond its length.
TEST_F(Das2TdLayoutTest, ZonesByType)
{
    struct Case {
        int length;
        const char* type;
        QString value;
        QString zone;
    };
    const Case cases[] = {
        {5, "N", "", "00000"},         {5, "N", "123", "00123"},  {5, "N", "1234567", "34567"}, {5, "n", "42", "00042"},
        {5, "X", "  AB ", "AB   "},    {5, "X", "ABCDEFG", "ABCDE"}, {3, "Z", "7", "000"},       {3, "9", "", "999"},
        {3, "S", "XYZ", "   "},        {2, "0", "ABCD", "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value.toStdString());
        kvb::TdRecord record = zones({{c.length, c.type}});
        kvb::SetTdDas2Rubric(record, "A", c.value);
        EXPECT_EQ(kvb::FormatTdDas2Record(record), c.zone);
    }
}

TEST_F(Das2TdLayoutTest, LineBreaksAndUnknownZones)
{
    kvb::TdRecord record = zones({{4, "X"}, {3, "0"}});
    // The break and the tab each become a blank, giving "A B C". The zone is 4 wide, so the line
    // keeps "A B " and drops the C.
    kvb::SetTdDas2Rubric(record, "A", "A\nB\tC");
    EXPECT_EQ(kvb::GetTdDas2Rubric(record, "A"), "A B C");
    // Assigned directly, the value skips the cleaning done by SetTdDas2Rubric. Formatting then
    // removes the break without leaving a blank, so the second zone gives "XY".
    record.rubrics[1].value = "X\nY"; // a break that reaches the line is taken out
    EXPECT_EQ(kvb::FormatTdDas2Record(record), "A B XY");
    EXPECT_EQ(kvb::GetTdDas2Rubric(record, "Q"), "");
    // Reading an unknown zone gives an empty text, but setting one throws, and the message names
    // both the record and the zone.
    try {
        kvb::SetTdDas2Rubric(record, "Q", "1");
        ADD_FAILURE() << "an unknown zone is a defect";
    } catch (const kvb::TdLayoutError& e) {
        EXPECT_TRUE(e.message().contains("enregistrement 900) : la rubrique Q")) << e.message().toStdString();
    }
}

TEST_F(Das2TdLayoutTest, LineReadBackByItsRecordCode)
{
    write("[ENREG-210]\r\nENREG-LIB=Bénéficiaire\r\nENREG-RUB=001;009;038;R\r\n001=Début;21;1-21;X;\r\n009=Type;3;22-24;X;\r\n"
          "038=Honoraires;6;25-30;N;\r\nR=Remarque;0;0;0;\r\n");
    // 21 filler characters put "210" in columns 22 to 24, which selects the section, and "001234"
    // in columns 25 to 30. The value is read back with its leading zeros.
    const kvb::TdRecord read = kvb::ParseTdDas2Record(QString(21, u'A') + "210" + "001234", 7, 0, "2026");
    EXPECT_EQ(read.code, "210");
    EXPECT_EQ(read.key1, 7);
    EXPECT_EQ(kvb::GetTdDas2Rubric(read, "038"), "001234");
    EXPECT_EQ(kvb::GetTdDas2Rubric(read, "R"), "");
    // A line that stops early gives the characters it has: four of the six columns of zone 038,
    // without padding or an error.
    EXPECT_EQ(kvb::ParseTdDas2Record(QString(21, u'A') + "210" + "0012", 0, 0, "2026").rubrics[2].value, "0012");
}

} // namespace
