#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/pdfoutput.h"
#include "reports/card/fichecpt.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class AccountCard : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // The card of account num, read back from its PDF; its page count in pages.
    QString card(qint32 num, int& pages)
    {
        kvb::OpenPrintJob(QStringLiteral("Fiche compte"));
        kvb::PrintFicheCpt(num);
        kvb::ClosePrintJob();
        const QString pdf = path(QStringLiteral("card%1.pdf").arg(num));
        kvb::WritePrintJobPdf(pdf, true, 0, 0);
        const QString text = QFile::exists(pdf) ? kvbtest::PdfText(pdf) : QString();
        pages = kvbtest::PdfPageCount(text);
        return text;
    }

    // The texts the card of account num writes, each with its top: "y|text".
    QStringList placed(qint32 num)
    {
        kvb::OpenPrintJob(QStringLiteral("Fiche compte"));
        kvb::PrintFicheCpt(num);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        static const QRegularExpression shape(QStringLiteral("^text \\d+,(\\d+),\\d+,\\d+ \\[(.*)\\] \\d+$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        QStringList found;
        for (const QString& call : sink.calls) {
            const QRegularExpressionMatch match = shape.match(call);
            if (match.hasMatch())
                found.append(match.captured(1) + u'|' + match.captured(2));
            else if (call.startsWith(QLatin1String("page ")))
                found.append(call);
        }
        return found;
    }

    // The top of the first text that is text, blanks around aside; -1 when none.
    static int top(const QStringList& placed, const QString& text)
    {
        for (const QString& item : placed)
            if (item.section(u'|', 1).trimmed() == text.trimmed())
                return item.section(u'|', 0, 0).toInt();
        return -1;
    }
};

TEST_F(AccountCard, AGeneralAccountHasNoMatterAndOnlyItsClosingSetting)
{
    const qint32 bank = addAccount("", "51200000", "BANQUE CDC");
    db.Execute("UPDATE CPT SET CLOSUP=1, BQ_FORMAT=1, BQ_IBAN='FR7640031000010000000000068', BQ_BIC='CDCGFRPPXXX' WHERE NUM=?",
               {bank});
    int pages = 0;
    const QString text = card(bank, pages);
    EXPECT_EQ(pages, 1);
    for (const char* expected : {"FICHE DE COMPTE", "Compte :", "51200000 BANQUE CDC", "Supprimé en fin d'exercice si soldé :",
                                 "Oui", "IBAN :", "FR7640031000010000000000068", "BIC :", "Adresse alternative :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected), Qt::CaseInsensitive)) << expected << "\n" << text.toStdString();
    for (const char* absent : {"Affaire :", "Catégorie :", "Code banque :", "Oppositions :"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(AccountCard, AnOwnerShowsRemittanceRatesCoOwnersAndOppositions)
{
    const qint32 owner = addAccount("4112", "7", "DURAND");
    const qint32 partner = addAccount("4112", "8", "MARTIN");
    db.Execute("UPDATE CPT SET AFF='SUCCESSION', PROP_PER=2, PROP_MOIS='1', PROP_MODE=1, PROP_HONO=1, PROP_HONOLOYER=6, "
               "OPP='Première ligne*seconde ligne' WHERE NUM=?",
               {owner});
    db.Execute("INSERT INTO INDIV (NUMPROP, NUMCPT, PART) VALUES (?, ?, '1/2')", {owner, partner});
    int pages = 0;
    const QString text = card(owner, pages);
    for (const char* expected : {"4112-7 DURAND", "Affaire :", "SUCCESSION", "Catégorie :", "Ordinaire",
                                 "Gardé en fin d'exercice si soldé :", "Adresse spécifique pour chèque :", "Reversement :",
                                 "Trimestrielle", "Mois :", "Chèque", "Taux spécifiques", "Sur loyers :", "6,00 %",
                                 "Sur charges :", "Sur OM :", "Indivision :", "4112-8 MARTIN", "1/2", "Oppositions :",
                                 "Première ligne\nseconde ligne"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(AccountCard, ATenantShowsItsCollectionAndAnUnknownAccountPrintsNothing)
{
    const qint32 tenant = addAccount("4113", "9", "FERMIER");
    int pages = 0;
    const QString text = card(tenant, pages);
    EXPECT_TRUE(text.contains("Encaissement :"));
    EXPECT_FALSE(text.contains("Lettre d'avis")) << "farm tenants get no notice letter";
    card(999999, pages);
    EXPECT_EQ(pages, 0);
}

// The bands of each kind of auxiliary account: the collection block of tenants (the notice letter
// for rent tenants only), the remittance and fee rates of owners (six with the rent captions, three
// with the farm-lease ones).
TEST_F(AccountCard, EachKindOfAccountShowsItsOwnBands)
{
    const struct {
        const char* classe;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"4111", {"Encaissement :", "Lettre d'avis d'échéance :", "Délai de reversement :"},
         {"Reversement :", "Adresse alternative :"}},
        {"4112", {"Sur loyers :", "Sur TVA :", "Sur CRL :", "Sur charges :", "Sur TF :", "Sur OM :"},
         {"Encaissement :", "Sur fermage :"}},
        {"4114", {"Reversement :", "Sur fermage :", "Sur TF :", "Sur hono. :", "Adresse spécifique pour chèque :"},
         {"Sur loyers :", "Sur charges :", "Sur OM :", "Sur CRL :"}},
        {"4110", {"Adresse alternative :", "Code banque :", "Clé :"}, {"Reversement :", "Encaissement :", "IBAN :"}},
    };
    for (const auto& c : cases) {
        const qint32 num = addAccount(QString::fromLatin1(c.classe), QStringLiteral("55"), QStringLiteral("TITULAIRE"));
        const QStringList texts = placed(num);
        for (const QString& text : c.present)
            EXPECT_GE(top(texts, text), 0) << c.classe << " " << text.toStdString();
        for (const QString& text : c.absent)
            EXPECT_EQ(top(texts, text), -1) << c.classe << " " << text.toStdString();
    }
}

// Ten lines of remarks print seven; the category stands seven lines below the remarks.
TEST_F(AccountCard, RemarksStopAtSevenLines)
{
    const qint32 num = addAccount("4110", "56", "BAVARD");
    QStringList words;
    for (int i = 1; i <= 10; ++i)
        words.append(QStringLiteral("REMARQUE-NUMERO-%1-AAAA").arg(i, 2, 10, QLatin1Char('0')));
    db.Execute("UPDATE CPT SET DIVERS=? WHERE NUM=?", {words.join(u' '), num});
    const QStringList texts = placed(num);
    const int remarks = top(texts, QStringLiteral("Remarques : "));
    ASSERT_GE(remarks, 0);
    EXPECT_EQ(top(texts, QStringLiteral("Catégorie : ")), remarks + 7 * 14);
    const QString all = texts.join(u'\n');
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(all.contains(words[i - 1]), i <= 7) << i;
}

// Oppositions past the bottom of the page go on on a new page, under the header and the account
// line again; nothing is drawn below the page's last line.
TEST_F(AccountCard, LongOppositionsGoOnOnANewPage)
{
    const qint32 owner = addAccount("4112", "57", "OPPOSE");
    for (int i = 1; i <= 45; ++i)
        db.Execute("INSERT INTO OPPO (NUMCPT, NUM, MOTIF, MT) VALUES (?, ?, ?, 10)",
                   {owner, i, QStringLiteral("SAISIE %1").arg(i, 2, 10, QLatin1Char('0'))});
    db.Execute("UPDATE CPT SET OPP='Note*de fin' WHERE NUM=?", {owner});
    const QStringList texts = placed(owner);
    const int secondPage = int(texts.indexOf("page 2"));
    ASSERT_GT(secondPage, 0) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts.indexOf("page 3"), -1);
    EXPECT_EQ(texts.mid(secondPage).filter(QStringLiteral("|Compte : ")).size(), 1) << "the account line again";
    for (int i = 1; i <= 45; ++i)
        EXPECT_EQ(texts.filter(QStringLiteral("|SAISIE %1").arg(i, 2, 10, QLatin1Char('0'))).size(), 1) << i;
    EXPECT_GT(int(texts.indexOf(QRegularExpression(QStringLiteral("^\\d+\\|SAISIE 45$")))), secondPage);
    EXPECT_GT(int(texts.indexOf(QRegularExpression(QStringLiteral("^\\d+\\|Note\\s+de fin$")))), secondPage);
    for (const QString& item : texts)
        if (!item.startsWith(QLatin1String("page ")))
            EXPECT_LE(item.section(u'|', 0, 0).toInt(), 96 + 14 * 60) << item.toStdString();
}

} // namespace
