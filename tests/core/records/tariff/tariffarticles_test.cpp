/*
 * Checks the lookups on tariff articles and variables, the account and label remembered for each
 * article, the account check with its dialogs, and the opening of the decree documents. Most tests
 * rest on the five articles inserted by SetUp and refer to them by number, so a changed article
 * shifts expectations in several tests. Two kinds of remembered answers matter: article lists last
 * until they are dropped or a database is installed, while variable lookups last only as long as a
 * TariffLookupScope. Dialogs are answered from a script and documents are handed to a substitute
 * opener, so no user or viewer is needed.
 */
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffarticleuse.h"
#include "core/records/tariff/tariffdocuments.h"
#include "core/records/tariff/tariffmemo.h"
#include "core/records/tariff/tariffvariables.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/error.h"
#include "tests/core/tariffdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace {

// The articles differ in one property or another, so that each lookup has both a yes and a no
// among them. Number 13 has an apostrophe in its reference, which would end an SQL literal early
// if the reference were pasted into a query; number 14 has no value at all.
class TariffArticlesTest : public kvbtest::TariffDbTest {
protected:
    void SetUp() override
    {
        TariffDbTest::SetUp();
        db.Execute("CREATE TABLE D2016_ETUDE (NUM COUNTER, DATECREA DATETIME, DATEMODIF DATETIME, NUMTAXENOT LONG, "
                   "NOCPT TEXT(10), NATURE TEXT(255))");
        AllowZeroLength(db);
        Article({.number = 10, .reference = "A. 444-10", .value = "S;25;", .cappable = 1, .minimum = 1});
        Article({.number = 11, .reference = "A. 444-11", .value = "S;3,870;6500;1,596;0", .cappable = 1, .tab5 = " 57 "});
        Article({.number = 12, .reference = "A. 444-12", .value = "10;100|20;0", .kind = 2, .enterable = 1, .tab5 = "53"});
        Article({.number = 13, .reference = "A. 4'44-13", .value = "S;100;"});
        Article({.number = 14, .reference = "A. 444-14", .kind = 2});
    }

    // Holds the answers queued by a test and records the boxes shown, with their title, text and
    // style.
    kvbtest::DialogScript dialogs;
};

// Article 99 does not exist and must answer like an article without properties, not raise an
// error. A missing minimum alone is not enough for the third property: 12 and 14 have none either,
// but they are of kind 2 and answer false, while 11 and 13 answer true.
TEST_F(TariffArticlesTest, PropertyListsAnswerFromTheArticles)
{
    const struct {
        int article;
        bool enterable, cappable, withoutMinimum, tab5;
        const char* tab5Text;
        bool scale;
    } cases[] = {
        {10, false, true, false, false, "", true},  {11, false, true, true, true, "57", false},
        {12, true, false, false, false, "", true},  {13, false, false, true, false, "", true},
        {14, false, false, false, false, "", false}, {99, false, false, false, false, "", false},
    };
    for (const auto& c : cases) {
        // The starting text shows that the output is overwritten even when the answer is false.
        // Article 11 stores " 57 " and gives the trimmed "57"; article 12 stores "53" and gives
        // false with an empty text.
        QString tab5 = u"?"_qs;
        EXPECT_EQ(kvb::IsArticleSaisissable(c.article), c.enterable) << c.article;
        EXPECT_EQ(kvb::IsArticleEcretable(c.article), c.cappable) << c.article;
        EXPECT_EQ(kvb::IsArticlePropSansMinimum(c.article), c.withoutMinimum) << c.article;
        EXPECT_EQ(kvb::GetArticleTab5(c.article, tab5), c.tab5) << c.article;
        EXPECT_EQ(tab5, QString::fromLatin1(c.tab5Text)) << c.article;
        EXPECT_EQ(kvb::IsArticleBareme(c.article), c.scale) << c.article;
    }
}

TEST_F(TariffArticlesTest, ListsAreKeptUntilDroppedOrADatabaseOpens)
{
    // This first question loads the list, which is why the UPDATE that follows stays unseen until
    // the lists are dropped.
    EXPECT_FALSE(kvb::IsArticleSaisissable(14));
    db.Execute("UPDATE D2016_ARTICLES SET SAISISSABLE=1 WHERE NUMTAXENOT=14");
    EXPECT_FALSE(kvb::IsArticleSaisissable(14));
    kvb::DropArticleLists();
    EXPECT_TRUE(kvb::IsArticleSaisissable(14));
    db.Execute("UPDATE D2016_ARTICLES SET SAISISSABLE=0 WHERE NUMTAXENOT=14");
    // Installing the same database again is enough to discard the lists; no other file has to be
    // opened.
    kvb::InstallMainDb(db);
    EXPECT_FALSE(kvb::IsArticleSaisissable(14));
}

TEST_F(TariffArticlesTest, PrefixesOfTheTariffTables)
{
    EXPECT_EQ(kvb::PrefixeNomTableTarifSuivantMillesime(1), u"D2016_"_qs);
    EXPECT_EQ(kvb::PrefixeNomTableTarifSuivantMillesime(2), u"D2020_"_qs);
    // The reduction tables of vintage 1 carry no prefix, unlike its tariff tables, so the two
    // prefix routines are not interchangeable.
    EXPECT_EQ(kvb::GetPrefixeRemiseSuivantMillesime(1), QString());
    EXPECT_EQ(kvb::GetPrefixeRemiseSuivantMillesime(2), u"D2020_"_qs);
    const struct {
        QString (*routine)(int);
        const char* message;
    } guards[] = {
        {kvb::PrefixeNomTableTarifSuivantMillesime, "PrefixeNomTableTarifSuivantMillesime : millesime non valide"},
        {kvb::GetPrefixeRemiseSuivantMillesime, "GetPrefixeRemiseSuivantMillesime : millesime non valide"},
    };
    for (const auto& guard : guards) {
        // Zero is a valid vintage for the decree of 1978, but no table prefix exists for it, so
        // both routines refuse it like 3 and -1.
        for (int millesime : {0, 3, -1}) {
            try {
                guard.routine(millesime);
                // Reached only if the call returned, so a missing error fails the test instead of
                // passing unnoticed.
                ADD_FAILURE() << guard.message << " " << millesime;
            } catch (const platform::Error& error) {
                EXPECT_EQ(error.number(), platform::err::InvalidProcedureCall);
                EXPECT_EQ(error.description(), QString::fromLatin1(guard.message));
            }
        }
    }
    EXPECT_EQ(kvb::GetArt444ExtraFilter(), QString());
}

// The row in force is the latest one dated on or before the day asked: TVA on 31/03/2000 still
// gives 0.186, and on 01/04/2000 gives 0.206. An empty or unreadable date gives the latest row. A
// row without date serves days before the first dated one, as for TIM in 2013; TVA has no such
// row, so 31/12/1989 finds nothing.
TEST_F(TariffArticlesTest, VariablesByDateAsStoredAndReformatted)
{
    Variable("TVA", "0.186", "01/01/1990");
    Variable("TVA", "0.206", "01/04/2000");
    Variable("TVA", "0.2", "01/01/2014");
    Variable("TIM", "1.1234567", "01/01/2014");
    Variable("TIM", "9", "");
    Variable("NEGO", "S;.05;45735;.025", "01/01/1990");
    Variable("RATE", "100", "01/01/2000");
    const struct {
        const char* name;
        const char* date;
        const char* stored;
        const char* resolved;
    } cases[] = {
        {"TVA", "31/03/2000", "0.186", ",186"},
        {"TVA", "01/04/2000", "0.206", ",206"},
        {"TVA", "", "0.2", ",2"},
        {"tva", "garbage", "0.2", ",2"},
        {"TVA", "31/12/1989", "", ","},
        {"TIM", "01/06/2020", "1.1234567", "1,12346"},
        {"TIM", "31/12/2013", "9", "9,"},
        {"TIM", "", "1.1234567", "1,12346"},
        {"NEGO", "01/01/2022", "S;.05;45735;.025", "S;.05;45735;.025"},
        {"RATE", "01/01/2022", "100", "100,"},
        {"NONE", "01/01/2022", "", ","},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QString date = QString::fromLatin1(c.date);
        EXPECT_EQ(kvb::GetVarTaxeValue(name, date), QString::fromLatin1(c.stored)) << c.name << " " << c.date;
        // The resolved form uses a decimal comma, drops a leading zero, rounds to five decimals
        // and keeps the comma even after a whole number: 0.186 becomes ",186", 1.1234567 becomes
        // "1,12346", 100 becomes "100,". A value not found becomes a lone ",", so callers cannot
        // test this form for emptiness. A scale beginning with "S;" passes through unchanged.
        EXPECT_EQ(kvb::ResolveTaxeVar(name, date), QString::fromLatin1(c.resolved)) << c.name << " " << c.date;
    }
    // A change of the variables shows at the next lookup.
    db.Execute("UPDATE VARTAXE SET VALVAR='0.25' WHERE NOMVAR='TVA' AND VALVAR='0.2'");
    EXPECT_EQ(kvb::GetVarTaxeValue(u"TVA"_qs, QString()), u"0.25"_qs);
}

TEST_F(TariffArticlesTest, OneActionReadsEachNameOnce)
{
    Variable("TVA", "0.2", "01/01/2014");
    {
        // From here to the end of the block, each name and date pair is read from the tables once
        // and then answered from memory.
        const kvb::TariffLookupScope action;
        EXPECT_EQ(kvb::GetVarTaxeValue(u"TVA"_qs, u"01/01/2022"_qs), u"0.2"_qs);
        // A name of this form leads to an article instead of a VARTAXE row: the number after # is
        // 10, whose value is "S;25;".
        EXPECT_EQ(kvb::ResolveTaxeVar(u"NUMTAXENOT_D2016#10"_qs, QString()), u"S;25;"_qs);
        db.Execute("UPDATE VARTAXE SET VALVAR='0.25'");
        db.Execute("UPDATE D2016_TARIF SET VALVAR='S;50;' WHERE ARTICLE='A. 444-10'");
        // An inner scope shares what the outer one remembers. If it started afresh, the two
        // lookups below would give 0.25 and "S;50;" within one action.
        const kvb::TariffLookupScope nested;
        // The lower-case name finds the answer remembered for "TVA", so case does not make a
        // separate lookup.
        EXPECT_EQ(kvb::GetVarTaxeValue(u"tva"_qs, u"01/01/2022"_qs), u"0.2"_qs);
        EXPECT_EQ(kvb::ResolveTaxeVar(u"NUMTAXENOT_D2016#10"_qs, QString()), u"S;25;"_qs);
        EXPECT_EQ(kvb::GetVarTaxeValue(u"TVA"_qs, u"01/01/2023"_qs), u"0.25"_qs) << "another date is another lookup";
    }
    // The next action sees the change.
    const kvb::TariffLookupScope next;
    EXPECT_EQ(kvb::GetVarTaxeValue(u"TVA"_qs, u"01/01/2022"_qs), u"0.25"_qs);
    EXPECT_EQ(kvb::ResolveTaxeVar(u"NUMTAXENOT_D2016#10"_qs, QString()), u"S;50;"_qs);
}

TEST_F(TariffArticlesTest, OfficeMemoryOfArticles)
{
    QString account = u"x"_qs;
    QString label = u"y"_qs;
    // Nothing is stored yet, and the caller's account and label must stay untouched, unlike the
    // output of GetArticleTab5, which is cleared on a false answer.
    EXPECT_FALSE(kvb::ReadEtudeArticle(11, account, label));
    EXPECT_EQ(account, u"x"_qs);
    kvb::SaveEtudeArticle(11, u"706201"_qs, u"Vente d'un immeuble"_qs);
    // A second save for the same article replaces the first. Three saves therefore leave two rows,
    // one for article 11 and one for article 12.
    kvb::SaveEtudeArticle(11, u"706202"_qs, u"Vente"_qs);
    kvb::SaveEtudeArticle(12, u"70611"_qs, u"Quittance"_qs);
    EXPECT_TRUE(kvb::ReadEtudeArticle(11, account, label));
    EXPECT_EQ(account, u"706202"_qs);
    EXPECT_EQ(label, u"Vente"_qs);
    platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM D2016_ETUDE");
    EXPECT_EQ(platform::CLng(rs.Value(u"N")), 2);
}

// The result reads as "refuse the line": true stops it, false lets it through.
TEST_F(TariffArticlesTest, AccountCheckOfAnArticleLine)
{
    const QString title = u"Incompatibilité de compte"_qs;
    // A property-sale article outside 706201 is refused with its table-5 number.
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"L'article 57 ne peut être utilisé que pour les émoluments de VENTES "
                                             "IMMOBILIERES comptabilisés en 706201 !"_qs);
    EXPECT_TRUE(kvb::VerifArticle706201(u"70611"_qs, 11));
    EXPECT_EQ(dialogs.Asked().last().title, title);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbInformation);
    // On 706201, or an article outside the capping: accepted without a word.
    EXPECT_FALSE(kvb::VerifArticle706201(u"70620100"_qs, 11));
    EXPECT_FALSE(kvb::VerifArticle706201(u"70611"_qs, 12));
    // Still the one box from the first call, which proves the two accepted lines asked nothing.
    EXPECT_EQ(dialogs.Asked().size(), 1);
    // A cappable article elsewhere: the user decides, No by default.
    const QString question = u"Bien que cet article \"A. 444-10\" soit sujet à écrêtement, son émolument ne sera pas pris "
                             "en compte dans le calcul de l'écrêtement car seuls les émoluments comptabilisés en 706201 "
                             "doivent être pris en compte (706110 non pris en compte).\r\n\r\nVoulez-vous continuer ?"_qs;
    // The answers are used in order: No makes the first call return true, Yes makes the second
    // return false for the same account and article.
    dialogs.AnswerMsgBox(platform::ui::vbNo, question).AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_TRUE(kvb::VerifArticle706201(u"7061100"_qs, 10));
    EXPECT_FALSE(kvb::VerifArticle706201(u"7061100"_qs, 10));
    EXPECT_EQ(dialogs.Asked().last().prompt, question);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbYesNo + platform::ui::vbDefaultButton2);
}

TEST_F(TariffArticlesTest, DecreeDocumentsOpenFromTheProgramFolder)
{
    // Vintage 2 lists the 2016 order as well as that of 2020, in that sequence; the earlier
    // vintages have one document each.
    EXPECT_EQ(kvb::DecretPdfFiles(2), QStringList({u"20160226 - Arrêté du 26 février 2016.pdf"_qs,
                                                    u"20200228 - Arrêté du 28 février 2020.pdf"_qs}));
    EXPECT_EQ(kvb::DecretPdfFiles(1), QStringList({u"20160226 - Arrêté du 26 février 2016.pdf"_qs}));
    EXPECT_EQ(kvb::DecretPdfFiles(0),
              QStringList({u"20070323 - Modification du tarif - Décret du 21 mars 2007.pdf"_qs}));
    // The program folder and the opener are settings outside the fixture object, so both are put
    // back before the final check, or later tests in the same process would inherit them.
    platform::ProgramFolders::setProgram(path(u"program"_qs));
    makeFile(u"program/Anx/#DocPdf/20160226 - Arrêté du 26 février 2016.pdf"_qs, "pdf");
    const QString opened = path(u"opened"_qs);
    QDir().mkpath(opened);
    // The opener copies what it is given, so that the test sees which documents opened.
    platform::SetDesktopOpener(u"/bin/cp"_qs, {u"-t"_qs, opened});
    kvb::OpenDecretPdf(2); // the 2020 order is missing: left unopened
    QElapsedTimer waited;
    waited.start();
    // The copy runs in a process of its own and may finish after OpenDecretPdf returns. The wait
    // ends at the first file, or after five seconds, when the comparison below fails on an empty
    // folder.
    while (QDir(opened).isEmpty() && waited.elapsed() < 5000)
        QThread::msleep(20);
    platform::SetDesktopOpener(QString());
    platform::ProgramFolders::setProgram(QString());
    EXPECT_EQ(QDir(opened).entryList(QDir::Files), QStringList({u"20160226 - Arrêté du 26 février 2016.pdf"_qs}));
}

} // namespace
