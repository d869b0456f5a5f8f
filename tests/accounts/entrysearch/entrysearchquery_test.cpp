/*
 * Checks that each search criterion selects the right entry lines, that reversed ranges are put in
 * order, and that typed values are brought into shape. The fixture fills a small ledger once per
 * test; run() adds the year start and bank journals, builds the SQL with its parameters and
 * returns the entry numbers found. Building the query also rewrites the criteria, which is why
 * they are passed by reference and read again afterwards.
 */
#include "accounts/entrysearch/entrysearchquery.h"
#include "accounts/entrysearch/entrysearchvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

QDate esDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), "dd/MM/yyyy");
}

class EntrySearch : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        const qint32 bank = addAccount("", "512000", "BANQUE", 2);
        db.Execute("UPDATE CPT SET JL='01' WHERE NUM=?", {bank});
        dupont = addAccount("4110", "000458", "DUPONT");
        martin = addAccount("4110", "001200", "MARTIN");
        line(1, "02/01/2024", dupont, 100, "R0000012", "VENTE DÈS LE 2", "AB");
        line(2, "05/02/2024", martin, -100, "E0000007", "LOYER [MARS]", "CD");
        line(3, "10/03/2024", dupont, 500, "L0000001", "PRET 50% _X", "");
        line(4, "10/03/2024", martin, -500, "P0000003", QString("VENTE DÈS") + QChar(0xA0) + "LE 3", "AB");
        line(5, "31/12/2023", dupont, 10, "R0000099", "ANCIEN", "AB");
        line(0, "05/01/2024", dupont, 10, "", "CENTRALISATION", "AB");
        db.Execute("INSERT INTO VRTVALID (PIECE, ETAT, IBAN, BENEF, INDICE) VALUES ('E0000007', 1, "
                   "'FR7630006000011234567890189', 'SCI O''NEIL', 1)");
        db.Execute("INSERT INTO CLOJ (DATE, TYPEJOURNEE2) VALUES (?, 1)", {esDate("10/03/2024")});
    }

    void line(int noecr, const char* date, qint32 account, double mt, const QString& piece, const QString& libelle,
              const QString& user, int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, PIECE, LIBELLE, REFSAISIE) "
                   "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)",
                   {noecr, esDate(date), avance, account, mt, piece, libelle,
                    user.isEmpty() ? platform::Variant::Null() : platform::Variant(user)});
    }

    // The caller's criteria are changed: the year start and journals are filled in, and ranges may
    // be swapped and reformatted.
    QList<int> run(kvb::EntrySearchCriteria& criteria)
    {
        criteria.yearStart = kvb::EntrySearchYearStart();
        criteria.bankJournals = kvb::EntrySearchBankJournals();
        const kvb::EntrySearchQuery query = kvb::BuildEntrySearchQuery(criteria);
        return entryNumbers(query.sql, query.parameters);
    }

    qint32 dupont = 0, martin = 0;
};

// One search: set switches on the criteria under test in a fresh object, and found lists the entry
// numbers expected.
struct CriterionCase {
    const char* name;
    std::function<void(kvb::EntrySearchCriteria&)> set;
    QList<int> found;
};

TEST_F(EntrySearch, EachCriterionFindsWhatItSays)
{
    using C = kvb::EntrySearchCriteria;
    const CriterionCase cases[] = {
        {"none", [](C&) {}, {1, 2, 3, 4}},
        {"account", [this](C& c) { c.accountUsed = true; c.accountNum = dupont; }, {1, 3}},
        {"account not found", [](C& c) { c.accountUsed = true; }, {1, 2, 3, 4}},
        {"root", [](C& c) { c.accountUsed = true; c.accountRoot = true; c.accountText = "4110-0012"; }, {2, 4}},
        {"piece", [](C& c) { c.pieceUsed = true; c.piece = "R0000012"; }, {1}},
        {"label", [](C& c) { c.libelleUsed = true; c.libelle = "[MARS"; }, {2}},
        {"label %", [](C& c) { c.libelleUsed = true; c.libelle = "50% _"; }, {3}},
        {"label _", [](C& c) { c.libelleUsed = true; c.libelle = "5_%"; }, {}},
        {"label ?", [](C& c) { c.libelleUsed = true; c.libelle = "PRE?"; }, {}},
        {"dès le", [](C& c) { c.libelleUsed = true; c.libelle = "DÈS LE"; }, {1, 4}},
        {"amount", [](C& c) { c.amountUsed = true; c.amount1 = "100"; }, {1}},
        {"amount D", [](C& c) { c.amountUsed = true; c.amount1 = "100 D"; }, {2}},
        {"empty amount", [](C& c) { c.amountUsed = true; }, {}},
        {"amount range", [](C& c) { c.amountUsed = true; c.amountRange = true; c.amount1 = "50"; }, {1, 3}},
        {"date", [](C& c) { c.dateUsed = true; c.date1 = "05/02/2024"; }, {2}},
        {"no date", [](C& c) { c.dateUsed = true; }, {}},
        {"date range", [](C& c) { c.dateUsed = true; c.dateRange = true; c.date2 = "05/02/2024"; }, {1, 2}},
        {"number", [](C& c) { c.numberUsed = true; c.number1 = "2"; }, {2}},
        {"empty number", [](C& c) { c.numberUsed = true; }, {}},
        {"user", [](C& c) { c.userUsed = true; c.userAll = false; c.user = "CD"; }, {2}},
        {"no user", [](C& c) { c.userUsed = true; c.userAll = false; }, {3}},
        {"simplified day", [](C& c) { c.dayKind = 2; }, {3, 4}},
        {"normal day", [](C& c) { c.dayKind = 1; }, {}},
        {"iban", [](C& c) { c.ibanUsed = true; c.iban = "6000"; }, {2}},
        {"name with quote", [](C& c) { c.benefUsed = true; c.benef = "O'NEIL"; }, {2}},
        {"edi transfer", [](C& c) { c.kinds = kvb::entrykind::VrtEdi; }, {2}},
        {"other transfer", [](C& c) { c.kinds = kvb::entrykind::VrtNonEdi; }, {}},
        {"journal", [](C& c) { c.journalUsed = true; c.journal = 2; }, {}},
    };
    for (const CriterionCase& c : cases) {
        kvb::EntrySearchCriteria criteria;
        c.set(criteria);
        EXPECT_EQ(run(criteria), c.found) << c.name;
    }
}

TEST_F(EntrySearch, AReversedRangeIsSwappedAndRewritten)
{
    kvb::EntrySearchCriteria criteria;
    criteria.amountUsed = criteria.amountRange = true;
    criteria.amount1 = "500";
    criteria.amount2 = "100";
    // Bounds 500 and 100 are exchanged before the search, and the boxes then show them in order
    // with two decimals. The range is signed, so the debits of 100 and 500 stay out.
    EXPECT_EQ(run(criteria), (QList<int>{1, 3}));
    EXPECT_EQ(criteria.amount1, "100,00");
    EXPECT_EQ(criteria.amount2, "500,00");

    // Starting from empty criteria drops the amount range, which would otherwise narrow the date
    // search too.
    criteria = {};
    criteria.dateUsed = criteria.dateRange = true;
    criteria.date1 = "10/03/2024";
    criteria.date2 = "01/02/2024";
    EXPECT_EQ(run(criteria), (QList<int>{2, 3, 4}));
    EXPECT_EQ(criteria.date1, "01/02/2024");

    criteria = {};
    criteria.numberUsed = criteria.numberRange = true;
    criteria.number1 = "3";
    criteria.number2 = "2";
    EXPECT_EQ(run(criteria), (QList<int>{2, 3}));
    EXPECT_EQ(criteria.number1, "2");
}

TEST(EntrySearchValues, EachBoxKindPutsItsValueInShape)
{
    // A piece letter is put in capitals and its number padded to a total of 8 characters, so r12
    // becomes R0000012; X12 and a lone R stay as typed. A root of zeros is refused and its text
    // emptied, whereas an empty root is accepted. An IBAN loses its dashes and is regrouped in
    // fours.
    const struct {
        const char* tag;
        const char* typed;
        const char* shown;
        bool accepted;
    } cases[] = {
        {"PIECE", "R12", "R0000012", true}, {"PIECE", "r12", "R0000012", true}, {"PIECE", "X12", "X12", true},
        {"PIECE", "R", "R", true},          {"RACINE", "0412", "0412", true},    {"RACINE", "000", "", false},
        {"RACINE", "", "", true},           {"MT", "1234,5", "1 234,50", true}, {"TOL1", "", "", true},
        {"BENEF_IBAN", "fr76-3000-6", "FR76 3000 6", true}, {"", "abc", "abc", true},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(kvb::NormaliseEntrySearchValue(c.tag, text, 8), c.accepted) << c.tag << " " << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.shown)) << c.tag << " " << c.typed;
    }
    EXPECT_EQ(kvb::EntrySearchCaption(0), "Aucune écriture trouvée");
    EXPECT_EQ(kvb::EntrySearchCaption(1), "1 écriture(s) trouvée(s)");
}

} // namespace
