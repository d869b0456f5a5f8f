// A hand-entered participation to receive: the checks of its boxes, the save refusals, and the
// row written and read back with its tariff vintage.
#include "declarations/participations/participationrecord.h"
#include "tests/declarations/participations/participationsfixture.h"

#include <gtest/gtest.h>

namespace {

// Follows a hand-entered participation from its input boxes to its stored row. The box checks take
// the text by reference, may complete, restore or clear it, and return a message that is empty
// when the entry is accepted. The save refusal then looks at the record as a whole, and the last
// test calculates, saves, reloads and saves again. SetUp provides the tariff variables that the
// series checks and the calculation look up.
class ParticipationRecordTest : public kvbtest::ParticipationsTest {
protected:
    void SetUp() override
    {
        ParticipationsTest::SetUp();
        // All are dated 2000, before any deed date used below. S1 holds a scale and TAUXA a bare
        // rate, a difference the series check depends on.
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TVA", "0.2"}, {"TVAR", "0.1"}, {"TVAI", "0"}, {"CRP", "0.04"}, {"UV", "3.9"}, {"S1", "S;0;6500;0.04;17000;0.0165"},
                 {"TAUXA", "0.05"}})
            db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, #01/01/2000#)",
                       {QString::fromLatin1(name), QString::fromLatin1(value)});
    }
};

// The shown text is what the box must hold after the check, which can differ from the typed text
// even when a message comes back.
struct CheckCase {
    const char* name;
    QString typed;
    QString shown;
    QString message;
};

TEST_F(ParticipationRecordTest, DeedDateCompletedAndLockedToItsTariff)
{
    kvb::ParticipationRecord fresh;
    kvb::ParticipationRecord saved;
    // A record with a number and a loaded date is one already stored, and that is what brings the
    // tariff lock into play.
    saved.num = 5;
    saved.loadedVintage = 0;
    saved.loadedDate = QStringLiteral("10/01/2015");
    const QString lock = QStringLiteral(
        "Un changement de date entraînant un changement de décret de référence au tarif à utiliser n'est pas autorisé !");
    struct Case {
        CheckCase check;
        const kvb::ParticipationRecord* record;
    };
    // The stored deed of 10/01/2015 may move to 12/02/2015, which keeps its tariff. Moving it to
    // 05/03/2026 would change the tariff, so the loaded date is put back. An unreadable date is
    // left as typed for correction.
    const Case cases[] = {
        {{"empty", "", "", "La date est obligatoire !"}, &fresh},
        {{"not a date", "32/13", "32/13", "Date invalide !"}, &fresh},
        {{"a day alone", "5", "05/03/2026", ""}, &fresh},
        {{"same tariff", "12/02/2015", "12/02/2015", ""}, &saved},
        {{"another tariff", "05/03/2026", "10/01/2015", lock}, &saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check.name);
        QString text = c.check.typed;
        EXPECT_EQ(kvb::CheckParticipationDeedDate(text, *c.record), c.check.message);
        EXPECT_EQ(text, c.check.shown);
    }
}

TEST_F(ParticipationRecordTest, BoxChecks)
{
    struct Case {
        CheckCase check;
        // A plain function pointer, so the lambdas below cannot capture anything. That is why the
        // two coefficient cases each have their base written into a lambda of their own.
        QString (*run)(QString&);
    };
    const auto serie = [](QString& t) { return kvb::CheckParticipationSerie(t); };
    const auto percent = [](QString& t) { return kvb::CheckParticipationPercent(t); };
    const auto coeffWithBase = [](QString& t) { return kvb::CheckParticipationCoefficient(t, QStringLiteral("1 000")); };
    const auto coeffNoBase = [](QString& t) { return kvb::CheckParticipationCoefficient(t, QString()); };
    // A series typed as 1 becomes S1, while TAUXA exists as a variable but is refused because it
    // is no scale. A percentage of 50 gains its sign, whereas 0,5 stays a fraction. Out of range,
    // the box is emptied; an unknown series or coefficient stays in place with its message.
    const Case cases[] = {
        {{"series number", "1", "S1", ""}, serie},
        {{"series unknown", "ZZ", "ZZ", "La série \"ZZ\" n'existe pas !"}, serie},
        {{"variable that is no scale", "TAUXA", "TAUXA", "La série \"TAUXA\" n'existe pas !"}, serie},
        {{"percentage as a number", "50", "50 %", ""}, percent},
        {{"percentage written", "25 %", "25 %", ""}, percent},
        {{"fraction", "0,5", "0,5", ""}, percent},
        {{"above 100", "150", "", "Le pourcentage de participation doit être compris entre 0 et 100 !"}, percent},
        {{"negative", "-5", "", "Le pourcentage de participation doit être compris entre 0 et 100 !"}, percent},
        {{"empty coefficient with a base", "", "1", ""}, coeffWithBase},
        {{"empty coefficient without base", "", "", ""}, coeffNoBase},
        {{"nil coefficient kept", "INCONNU", "INCONNU", "Le coefficient n'est pas valide !"}, coeffWithBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check.name);
        QString text = c.check.typed;
        EXPECT_EQ(c.run(text), c.check.message);
        EXPECT_EQ(text, c.check.shown);
    }
}

TEST_F(ParticipationRecordTest, ArticleOfLastTariffsRecognisedHoweverTyped)
{
    // Case, spaces and the dot after the A do not matter; every spelling gives the same canonical
    // reference. Another article gives an empty string, so the result also serves as a yes or no.
    for (const char* typed : {"a.444 - 175", "A. 444-175", "A444-175"})
        EXPECT_EQ(kvb::NormaliseArt444175(QString::fromLatin1(typed)), QStringLiteral("A. 444-175")) << typed;
    EXPECT_EQ(kvb::NormaliseArt444175(QStringLiteral("A. 444-176")), QString());
}

TEST_F(ParticipationRecordTest, SaveRefusals)
{
    kvb::ParticipationRecord record;
    // Starts at -1 so that the later value of 3 can only come from the check itself.
    int line = -1;
    // The account is checked before the lines: a blank record is refused for the missing notary.
    EXPECT_EQ(kvb::ParticipationSaveRefusal(record, line), QStringLiteral("Le compte du notaire est obligatoire !"));
    record.account = notaryA;
    record.sheet.lines[1] = {.nature = "ACTE"}; // a nature without base passes
    record.sheet.lines[3] = {.base = "1 000"};
    EXPECT_EQ(kvb::ParticipationSaveRefusal(record, line), QStringLiteral("La nature est obligatoire !"));
    EXPECT_EQ(line, 3);
    record.sheet.lines[3].nature = QStringLiteral("VENTE");
    EXPECT_EQ(kvb::ParticipationSaveRefusal(record, line), QString());
}

TEST_F(ParticipationRecordTest, WrittenAndReadBack)
{
    kvb::ParticipationRecord record;
    record.account = notaryA;
    record.affaire = QStringLiteral("VENTE DUPONT/DURAND");
    record.ref = QStringLiteral("XXX/YYYZZ");
    record.sheet.decreeOption = 2;
    record.sheet.deedDate = QStringLiteral("12/02/2026");
    record.sheet.vatType = 1;
    // 10 000 at the 0.05 of TAUXA gives 500, doubled by the coefficient to an emolument of 1 000,
    // of which 50 % is a share of 500. VAT type 1 adds 10 %, or 50, and no CRPCEN, hence the
    // stored total of 550. TAUXA is usable here because the sheet is filled directly, without the
    // box check.
    record.sheet.lines[0] = {.nature = "VENTE", .base = "10 000", .serie = "TAUXA", .coeff = "2", .prc = "50 %"};
    kvb::CalculTout(record.sheet);
    const qint32 num = kvb::SaveParticipationRecord(record);
    EXPECT_GT(num, 0);
    EXPECT_EQ(number("SELECT TOTAL FROM PARTAR WHERE NUM=?", {num}), 550);
    EXPECT_EQ(number("SELECT ITARIF FROM PARTAR WHERE NUM=?", {num}), 0);
    // Zero is the mark of a hand-entered row; an attached one carries its note number here.
    EXPECT_EQ(number("SELECT NUMJTX FROM PARTAR WHERE NUM=?", {num}), 0);

    kvb::ParticipationRecord read;
    // Fatal on failure, because the comparisons below mean nothing if the row was not loaded.
    ASSERT_TRUE(kvb::LoadParticipationRecord(num, read));
    EXPECT_EQ(read.account, notaryA);
    // Seven of the nine characters typed survive, and the save succeeds without a refusal.
    EXPECT_EQ(read.ref, QStringLiteral("XXX/YYY")); // cut to the field
    EXPECT_EQ(read.sheet.deedDate, QStringLiteral("12/02/2026"));
    EXPECT_EQ(read.sheet.vatType, 1);
    EXPECT_EQ(read.loadedVintage, 0);
    EXPECT_EQ(read.sheet.lines[0].base, QStringLiteral("10 000"));
    EXPECT_EQ(read.sheet.lines[0].emol, QStringLiteral("1 000,00"));
    EXPECT_EQ(read.sheet.lines[0].share, QStringLiteral("500,00"));

    // Saved again: the same row.
    read.affaire = QStringLiteral("VENTE");
    // The loaded record carries its number, so the save updates that row. The count of 1 shows
    // that no second row was inserted.
    EXPECT_EQ(kvb::SaveParticipationRecord(read), num);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PARTAR"), 1);
    EXPECT_FALSE(kvb::LoadParticipationRecord(num + 1, read));
}

} // namespace
