// The form vintages of IFU.TXT and the refusal of a teledeclaration of another year's format;
// a damaged file reads as no vintage and fails nothing.
#include "core/settings/knownfolders.h"
#include "entry/levies/ifuvintage.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/dialogscript.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class IfuVintageTest : public kvbtest::ProgramTreeTest {
protected:
    void write(const QByteArray& bytes) { makeFile(QStringLiteral("data/ANX/IFU/IFU.TXT"), bytes); }
};

TEST_F(IfuVintageTest, VerifMillesime)
{
    struct Case {
        const char* name;
        const char* file;
        const char* declaration;
        int required;
        bool answer;
    };
    const Case cases[] = {
        {"the monthly form always passes", "[2777]\r\nMILLESIME=2015\r\n", "2777", 2020, true},
        {"the annual paper form always passes", "[2561]\r\nMILLESIME=2015\r\n", "2561", 2020, true},
        {"no vintage announced", "", "TELEDEPOT", 2020, true},
        {"the year required", "[TELEDEPOT]\r\nMILLESIME=2020\r\n", "TELEDEPOT", 2020, true},
        {"another year", "[TELEDEPOT]\r\nMILLESIME=2019\r\n", "TELEDEPOT", 2020, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        kvbtest::DialogScript dialogs;
        if (!c.answer)
            dialogs.AnswerMsgBox(platform::ui::vbOK,
                                 "Attention !\r\n\r\nVotre programme nécessite une mise à jour produisant une déclaration "
                                 "dématérialisée conforme au format 2020.\r\n\r\nLe format de fichier de télé-déclaration pour "
                                 "l'année 2020 sera disponible début année 2021 et vous sera adressé dès sa disponibilité.");
        EXPECT_EQ(kvb::VerifMillesime(c.declaration, c.required, "TD-RCM"), c.answer);
    }
}

TEST_F(IfuVintageTest, MonthlyOnlineFrom2018)
{
    EXPECT_FALSE(kvb::IfuMonthlyOnline()) << "no file";
    write("[2777]\r\nMILLESIME=2017\r\n");
    EXPECT_FALSE(kvb::IfuMonthlyOnline());
    write("[2777]\r\nMILLESIME=2018\r\n");
    EXPECT_TRUE(kvb::IfuMonthlyOnline());
}

TEST_F(IfuVintageTest, RandomBytesAndMissingSectionsReadNoVintage)
{
    QRandomGenerator random(107);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(int(random.bounded(600)), '\0');
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        // Half the files keep a section heading of their own among the noise.
        if (round % 2 == 1)
            bytes.prepend(round % 4 == 1 ? "[2777]\r\n" : "[TELEDEPOT]\r\nTYPE2561=x\r\n");
        write(bytes);
        SCOPED_TRACE(round);
        EXPECT_EQ(kvb::IfuVintage("2777"), 0);
        EXPECT_EQ(kvb::IfuVintage("TELEDEPOT"), 0);
        EXPECT_TRUE(kvb::VerifMillesime("TELEDEPOT", 2024, "TD-RCM"));
    }
}

} // namespace
