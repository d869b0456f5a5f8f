#include "print/letters/rtf/rtfeditorvalues.h"

#include "core/dialogs/chosenaddressee.h"
#include "print/letters/merge/lettermerge.h"
#include "print/letters/rtf/rtfeditordata.h"
#include "tests/print/letters/lettersdbfixture.h"
#include "tests/print/letters/rtf/rtftablerows.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace rtfeditorvaluestest {

const QChar nbsp(0x00A0);

class RtfEditorValuesTest : public kvbtest::LettersDbTest {
protected:
    void TearDown() override
    {
        kvb::InstallEcrListText({});
        kvb::LetterInputs() = {};
        LettersDbTest::TearDown();
    }

    QString value(const QString& field, const kvb::LetterRecipient& recipient)
    {
        return kvb::RtfLetterFieldValue(merge, recipient, field, 17.4).value_or(QStringLiteral("<none>"));
    }

    // The rows of the tables of an "RTF=" value.
    static QList<QStringList> rows(const QString& value) { return kvbtest::RtfTableRows(value.mid(4).toLatin1()); }

    int addParty(const QString& fields, const QString& values)
    {
        db.Execute("INSERT INTO INTERV (" + fields + ") VALUES (" + values + ")");
        return lastNum(QStringLiteral("INTERV"));
    }

    kvb::RtfLetterMerge merge;
};

TEST_F(RtfEditorValuesTest, RecipientsGiveTheirAddressBalanceAndAccountFields)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 1234.5, 0, QStringLiteral("R12"));
    const int third = addThirdParty(QStringLiteral("DURAND"), false);
    const int france = addParty("ADR1, CP, LOC, IFU_PAYS", "'M. PETIT', '69001', 'LYON', 'FRANCE'");
    const int abroad = addParty("ADR1, CP, LOC, IFU_PAYS", "'M. KLEIN', '1000', 'BRUXELLES', 'BELGIQUE'");
    const int beneficiary =
        addParty("ADR1, IFU_BENEF, IFU_GENRE, IFU_NOMUSAGE, IFU_PREN", "'X', 1, 2, 'MARTIN', 'Anne'");
    const QString minus = QStringLiteral("-") + nbsp + QStringLiteral("1") + nbsp + QStringLiteral("234,50") + nbsp +
                          QStringLiteral("EUR");
    struct Case {
        const char* name;
        kvb::LetterRecipient recipient;
        const char* field;
        QString expected;
    } cases[] = {
        {"account line 1", {account, 0, 0}, "ADR1", QStringLiteral("M. DUPONT")},
        {"account balance", {account, 0, 0}, "SLD", minus},
        {"account debit balance", {account, 0, 0}, "SLDDEB", QStringLiteral("1") + nbsp + QStringLiteral("234,50") + nbsp + "EUR"},
        {"account affaire", {account, 0, 0}, "AFFAIRE", QStringLiteral("VENTE X")},
        {"account reference", {account, 0, 0}, "REF-CLIENT", QStringLiteral("R12")},
        {"account salutation", {account, 0, 0}, "TITRE", QStringLiteral("Madame, Monsieur")},
        {"third party balance", {0, third, 0}, "SLD", QStringLiteral("0,00") + nbsp + QStringLiteral("EUR")},
        {"third party affaire", {0, third, 0}, "AFFAIRE", QString()},
        {"third party reference", {0, third, 0}, "REF-CLIENT", QString()},
        {"third party line 5", {0, third, 0}, "ADR5", QStringLiteral("75001 PARIS")},
        {"party in France", {0, 0, france}, "ADR5", QString()},
        {"party abroad", {0, 0, abroad}, "ADR5", QStringLiteral("BELGIQUE")},
        {"beneficiary line 1", {0, 0, beneficiary}, "ADR1", QStringLiteral("MME MARTIN Anne")},
        {"beneficiary salutation", {0, 0, beneficiary}, "TITRE", QStringLiteral("Madame")},
        {"unknown field", {account, 0, 0}, "INCONNU", QStringLiteral("<none>")},
    };
    for (const Case& c : cases) {
        merge.TakeParameter(QString());
        EXPECT_EQ(value(QString::fromLatin1(c.field), c.recipient), c.expected) << c.name;
    }
    merge.TakeParameter(QString());
    value(QStringLiteral("ADR1"), {account, 0, 0});
    EXPECT_EQ(merge.mailSubject, QStringLiteral("VENTE X"));
}

TEST_F(RtfEditorValuesTest, ChequeParameterAndBankDetailsOfTheCdcJournal)
{
    merge.TakeParameter(QStringLiteral("CHEQUE=1234567\t02/03/2026\t150,00\tM. PAYEUR\t1 rue Basse\t\t\t75001 PARIS"));
    EXPECT_EQ(value(QStringLiteral("CHQ-MT"), {}), QStringLiteral("150,00") + nbsp + QStringLiteral("EUR"));
    EXPECT_EQ(value(QStringLiteral("ADR1"), {}), QStringLiteral("M. PAYEUR"));
    EXPECT_EQ(value(QStringLiteral("TITRE"), {}), QStringLiteral("Madame, Monsieur"));
    merge.TakeParameter(QStringLiteral("IFU=2025"));
    EXPECT_EQ(value(QStringLiteral("IFU-ANNEE"), {}), QStringLiteral("2025"));
    EXPECT_EQ(value(QStringLiteral("ADR1"), {}), QStringLiteral("M. PAYEUR")) << "an IFU parameter keeps the address";

    setPref(kvb::Pref::JlCdcDcn, QStringLiteral("CD"));
    db.Execute("INSERT INTO CPT (NCPT, LIB, JL, BQ_CDBQ, BQ_CDGUI, BQ_CPT, BQ_CLE, BQ_BANQUE, BQ_AGENCE) "
               "VALUES ('51', 'CDC', 'CD', '40031', '00001', '0000123456N', '12', 'CDC', '75 PARIS')");
    EXPECT_EQ(value(QStringLiteral("RIB6"), {}), QString()) << "an agency beginning with digits";
    EXPECT_EQ(value(QStringLiteral("RIB"), {}), QStringLiteral("40031        00001        0000123456N     12"));
    db.Execute("UPDATE CPT SET BQ_AGENCE='PARIS' WHERE JL='CD'");
    EXPECT_EQ(value(QStringLiteral("RIB6"), {}), QStringLiteral("PARIS"));
}

TEST_F(RtfEditorValuesTest, ParticipationTableKeepsTheLayoutOfItsFirstKeptLine)
{
    db.Execute("INSERT INTO PARTAR (AFFAIRE, REF, DATE, LIBHON1, ASS1, SERIE1, COEFF1, PRC1, HT1, LIBHON2, ASS2, "
               "SERIE2, COEFF2, PRC2, HT2, TOTHT, CRPCEN, TVA, TOTAL) VALUES ('VENTE A', 'P1', #03/02/2026#, "
               "'Vente', '150000', 'S1', '1', '25', '500', 'Prêt', '0', 'T', '', '10', '100', '600', '12', '120', '-708')");
    const int part = lastNum(QStringLiteral("PARTAR"));
    kvb::LetterInputs().partNum = part;
    const QString detail = value(QStringLiteral("ACCNOT2"), {1, 0, 0});
    ASSERT_TRUE(detail.startsWith(QStringLiteral("RTF="))) << detail.toStdString();
    const QList<QStringList> table = rows(detail);
    ASSERT_EQ(table.size(), 7) << detail.toStdString();
    EXPECT_EQ(table.at(0), (QStringList{"NATURE", "ASSIETTE", "SÉRIE", "COEFF.", "PARTICIPATION"}));
    EXPECT_EQ(table.at(1), (QStringList{"Vente", "150 000", "S1", "1", "25", "500,00"}));
    // The second line flips the tariff flag, but keeps the coefficient column of the first.
    EXPECT_EQ(table.at(2), (QStringList{"Prêt", "", "T", "", "10", "100,00"}));
    EXPECT_EQ(table.at(3).value(0), "Total HT");
    EXPECT_EQ(table.at(6), (QStringList{"TOTAL TTC", "-708,00"}));
    EXPECT_EQ(value(QStringLiteral("ACCNOT2-TOT"), {1, 0, 0}), QStringLiteral("708,00") + nbsp + QStringLiteral("EUR"));
    EXPECT_EQ(value(QStringLiteral("OBJET"), {1, 0, 0}), QStringLiteral("VENTE A DU 02.03.2026"));

    // A first kept line of series "T" gives the tariff layout.
    db.Execute("UPDATE PARTAR SET SERIE1='T' WHERE NUM=?", {part});
    const QList<QStringList> tariff = rows(value(QStringLiteral("ACCNOT2"), {1, 0, 0}));
    EXPECT_EQ(tariff.at(0), (QStringList{"NATURE", "ASSIETTE", "TARIF", "PARTICIPATION"}));
    EXPECT_EQ(tariff.at(1), (QStringList{"Vente", "150 000", "T", "25", "500,00"}));

    db.Execute("UPDATE PARTAR SET HT1='0', HT2='0' WHERE NUM=?", {part});
    EXPECT_EQ(value(QStringLiteral("ACCNOT2"), {1, 0, 0}), QStringLiteral("<none>"));
}

TEST_F(RtfEditorValuesTest, TheRowsALetterKeepsAreItsRecipientsAndGoWithTheLetter)
{
    const int dupont = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    const int martin = addAccount(QStringLiteral("M. MARTIN"), 0, 0);
    {
        const kvb::RtfLetterReads reads(merge);
        EXPECT_EQ(value(QStringLiteral("ADR1"), {dupont, 0, 0}), QStringLiteral("M. DUPONT"));
        EXPECT_EQ(value(QStringLiteral("ADR1"), {martin, 0, 0}), QStringLiteral("M. MARTIN")) << "another recipient";
    }
    db.Execute("UPDATE CPT SET JFC_NOM='M. DURAND' WHERE NUM=?", {martin});
    const kvb::RtfLetterReads reads(merge);
    EXPECT_EQ(value(QStringLiteral("ADR1"), {martin, 0, 0}), QStringLiteral("M. DURAND")) << "the next letter";
}

TEST_F(RtfEditorValuesTest, HistoryLeavesOutHeldAndAdvanceLinesAndWarnsOfADifferentBalance)
{
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 150);
    kvb::InstallEcrListText([](const QString&, bool, int) {
        return QStringLiteral("1\t01/02/2026\t10\t\tR1\tProvision\t\t\t200\t\t\t0\r\n"
                              "2\t02/02/2026\t10\t\tR2\tFrais\t\t\t-50\t\t\t0\r\n"
                              "800001\t03/02/2026\t10\t\tE1\tVirement retenu\t\t\t-999\t\t\t0\r\n"
                              "900001\t04/02/2026\t10\t\tA1\tAvance\t\t\t-77\t\t\t1\r\n");
    });
    const QString history = value(QStringLiteral("HIS"), {account, 0, 0});
    const QList<QStringList> table = rows(history);
    ASSERT_EQ(table.size(), 5) << history.toStdString();
    EXPECT_EQ(table.at(0), (QStringList{"DATE", "LIBELLÉ", "DÉBIT", "CRÉDIT"}));
    EXPECT_EQ(table.at(1), (QStringList{"01/02/2026", "Provision", "", "200,00"}));
    EXPECT_EQ(table.at(2), (QStringList{"02/02/2026", "Frais", "50,00"}));
    EXPECT_EQ(table.at(3), (QStringList{"", "TOTAUX", "50,00", "200,00"}));
    EXPECT_EQ(table.at(4), (QStringList{"", "SOLDE CRÉDITEUR", "", "150,00"}));

    db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {account});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le solde du compte 4110-00000001 M. DUPONT est différent du total de son "
                                             "historique !");
    EXPECT_TRUE(value(QStringLiteral("HIS"), {account, 0, 0}).startsWith(QStringLiteral("RTF=")));
}

TEST_F(RtfEditorValuesTest, LetterheadTextHasTheEmailLineOnlyForALongerAddress)
{
    setPref(kvb::Pref::Telephone, QStringLiteral("04 78 00 00 00"));
    setPref(kvb::Pref::Email, QStringLiteral("ab"));
    const QStringList without = kvb::RtfLetterheadText().split(u'\t');
    EXPECT_EQ(without.value(0), "***");
    EXPECT_EQ(without.value(1), "SCP MARTIN");
    EXPECT_EQ(without.value(6), "Téléphone : 04 78 00 00 00");
    EXPECT_TRUE(without.filter(QStringLiteral("E-mail")).isEmpty());
    EXPECT_TRUE(without.last().startsWith(QStringLiteral("SIRET : ")));
    setPref(kvb::Pref::Email, QStringLiteral("etude@notaires.fr"));
    EXPECT_EQ(kvb::RtfLetterheadText().split(u'\t').value(8), "E-mail : etude@notaires.fr");
    EXPECT_EQ(kvb::RtfEditorFieldList().size(), 37);
}

} // namespace rtfeditorvaluestest
