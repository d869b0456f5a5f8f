// The rent letters: the template of each kind, values merged as typed, the variables of a lease
// letter over a small year, the letterhead choice, and templates that cannot be merged.
#include "core/amounts/workdate.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/indices/rentindices.h"
#include "rents/letters/lease/rentletter.h"
#include "rents/letters/templates/rentlettertemplates.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/records/leasetemplates.h"
#include "rents/reminders/reminderletters.h"
#include "tests/rents/letters/rentletterfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using kvbtest::rtfDepth;
using kvbtest::RentLetterTest;

// Each row sets the inputs that decide the file names and expects the letter's template plus, for
// some kinds, a second letter to the guarantor or the owner. An empty main name means the choice
// is refused: an unknown call type such as "7", or a typed name that holds a path separator, ".."
// or a drive colon.
TEST(RentLetterTemplates, ChosenPerKind)
{
    // For kind 1 the receipt flag wins over the call type: "3" gives the call with receipt and
    // coupon, but the same "3" with the flag set gives the plain receipt. A named call template
    // replaces both, and direct debit then picks its "prelevement" variant. Kinds 30 and 60 keep
    // their usual file even with direct debit set.
    const struct {
        int kind;
        bool receipt;
        const char* pref89;
        bool threat;
        const char* quarter;
        const char* nomAppel;
        bool debit;
        const char* freeName;
        const char* main;
        const char* extra; // the guarantor or owner notice
    } cases[] = {
        {1, false, "0", false, "", "", false, "", "Appel seul - Lettre.rtf", ""},
        {1, false, "1", false, "", "", false, "", "Appel avec coupon - Lettre.rtf", ""},
        {1, false, "2", false, "", "", false, "", "Appel et quittance - Lettre.rtf", ""},
        {1, false, "3", false, "", "", false, "", "Appel et quittance avec coupon - Lettre.rtf", ""},
        {1, true, "3", false, "", "", false, "", "Quittance - Lettre.rtf", ""},
        {1, false, "0", false, "", "", true, "", "Appel seul - prelevement - lettre.rtf", ""},
        {1, true, "0", false, "", "Commerces", false, "", "Commerces - Lettre.rtf", ""},
        {1, false, "0", false, "", "Commerces", true, "", "Commerces - prelevement - lettre.rtf", ""},
        {1, false, "7", false, "", "", false, "", "", ""},
        {1, false, "0", false, "", "..\\Entête vierge", false, "", "", ""},
        {2, false, "0", false, "", "", true, "", "Appel et quittance avec coupon 2 - prelevement - lettre.rtf", ""},
        {11, false, "0", false, "2/2025", "", false, "", "Appel et indexation - Lettre.rtf", "Indexation - lettre propriétaire.rtf"},
        {11, false, "0", false, "2/2025p", "", false, "", "Indexation provisoire - Lettre.rtf", ""},
        {20, false, "0", false, "", "", false, "", "Relance1 - Lettre.rtf", ""},
        {21, false, "0", false, "", "", false, "", "Relance2 - Lettre.rtf", "Relance - avis caution.rtf"},
        {21, false, "0", true, "", "", false, "", "Relance2B - Lettre.rtf", "Relance - avis caution.rtf"},
        {22, false, "0", false, "", "", false, "", "Relance3 - Lettre.rtf", "Relance - avis caution2.rtf"},
        {24, false, "0", false, "", "", false, "", "Relance3 - Lettre.rtf", "Relance - avis caution.rtf"},
        {30, false, "0", false, "", "", true, "", "Relance Justif - Lettre.rtf", ""},
        {40, false, "0", false, "", "", false, "", "Régul. charges - Lettre.rtf", ""},
        {60, false, "0", false, "", "", true, "", "Départ locataire - Lettre.rtf", ""},
        {70, false, "0", false, "", "", false, "", "Départ locataire - Percepteur.rtf", ""},
        {1000, false, "0", false, "", "", false, "Congé", "Modèles propriétaires\\Congé.rtf", ""},
        {2000, false, "0", false, "", "", false, "Congé", "Modèles locataires\\Congé.rtf", ""},
        {3000, false, "0", false, "", "", false, "Syndic", "Modèles Tiers\\Syndic.rtf", ""},
        {3000, false, "0", false, "", "", false, "..\\..\\KVB", "", ""},
        {2000, false, "0", false, "", "", false, "sous/dossier", "", ""},
        {2000, false, "0", false, "", "", false, "C:Windows", "", ""},
    };
    for (const auto& c : cases) {
        kvb::RentLetterTemplateInputs in;
        in.kind = c.kind;
        in.receipt = c.receipt;
        // The narrow columns hold only ASCII, so Latin-1 is enough for them. The template names
        // carry accents and must be read as UTF-8, or the expected names would not match.
        in.callLetterType = QString::fromLatin1(c.pref89);
        in.secondWithThreat = c.threat;
        in.indexQuarter = QString::fromLatin1(c.quarter);
        in.callTemplate = QString::fromUtf8(c.nomAppel);
        in.directDebit = c.debit;
        in.freeTemplate = QString::fromUtf8(c.freeName);
        const kvb::RentLetterTemplates t = kvb::ChooseRentLetterTemplates(in);
        const QString expected = QString::fromUtf8(c.main);
        EXPECT_EQ(t.main, expected) << c.kind << " " << c.nomAppel << c.freeName;
        // A fault and a main template exclude each other, so a caller can test either one to know
        // whether the choice was refused.
        EXPECT_EQ(t.fault.isEmpty(), !expected.isEmpty()) << c.kind << " a refused template says why";
        // No row expects both notices, so one column serves for the two: the guarantor's is
        // compared when there is one, otherwise the owner's, which only the final indexation of
        // kind 11 has here. The quarter "2/2025p" is provisional and brings no owner notice.
        EXPECT_EQ(t.guarantorNotice.isEmpty() ? t.ownerNotice : t.guarantorNotice, QString::fromUtf8(c.extra)) << c.kind;
        // The proof of insurance text depends on the kind alone: kind 30, the reminder for missing
        // proofs, has its own file, and the other kinds share one, even when the main template is
        // refused.
        const bool proofs = c.kind == 30;
        EXPECT_EQ(t.proofInsurance, proofs ? QStringLiteral("Relance Justif - Assurance.rtf") : QStringLiteral("Justif Assurance.rtf"));
    }
}

// Kinds 40 and 41 each have their own detail table. A free letter to a tenant, kind 2000, takes
// the reminder table, so its template can list unpaid items too.
TEST(RentLetterTemplates, DetailTablePerKind)
{
    const struct {
        int kind;
        const char* detail;
    } cases[] = {{40, "Régul. charges - Détail.rtf"}, {41, "Régul. charges - Détail DEB-CRE.rtf"}, {20, "Relance - Détail.rtf"},
                 {2000, "Relance - Détail.rtf"}};
    for (const auto& c : cases) {
        kvb::RentLetterTemplateInputs in;
        in.kind = c.kind;
        in.freeTemplate = QStringLiteral("Libre");
        EXPECT_EQ(kvb::ChooseRentLetterTemplates(in).detail, QString::fromUtf8(c.detail)) << c.kind;
    }
}

// A merged value must not act as RTF or as a field. Braces, backslashes and square brackets become
// hex escapes, so a typed "[X]" is not taken for a field to fill. Accented letters, the euro sign
// and the no-break space become their Windows-1252 byte, as é becomes \'e9.
TEST(RentLetterText, ValuesPrintAsTyped)
{
    // A character outside that code page becomes \'3f, a question mark. The replacement works on
    // UTF-16 units, so the emoji, stored as a surrogate pair, gives two of them.
    const struct {
        const char* typed;
        const char* merged;
    } cases[] = {{"DUPONT", "DUPONT"},
                 {"A{B}", "A\\'7bB\\'7d"},
                 {"C:\\par", "C:\\'5cpar"},
                 {"[X]", "\\'5bX\\'5d"},
                 {"Hélène", "H\\'e9l\\'e8ne"},
                 {"10 €", "10 \\'80"},
                 {"Ω", "\\'3f"},
                 {"1\u00a0000,00", "1\\'a0000,00"},
                 {"\U0001F600", "\\'3f\\'3f"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RtfMergeText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.merged)) << c.typed;
}

// The hand-written formatting has to agree with QDate::toString, including for years of three and
// five digits, where padding or cutting to four digits is easy to get wrong.
TEST(RentLetterText, DatesAsQtWritesThem)
{
    for (const QDate& date : {QDate(2026, 3, 5), QDate(1999, 12, 31), QDate(2000, 1, 1), QDate(999, 7, 14), QDate(12026, 1, 2)}) {
        EXPECT_EQ(kvb::RentLetterDotted(date), date.toString(QStringLiteral("dd.MM.yyyy"))) << date.toJulianDay();
        EXPECT_EQ(kvb::RentLetterDate(date), date.toString(QStringLiteral("dd/MM/yyyy"))) << date.toJulianDay();
    }
    // A literal pins the day-month order, which the comparison with Qt alone would leave to the
    // format string. An invalid date, such as a null column, prints as nothing.
    EXPECT_EQ(kvb::RentLetterDotted(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(kvb::RentLetterDate(QDate()), QString());
}

// The answer picked in the list, 1 to 9, becomes the letter kind. The flag matters for answer 8:
// it gives kind 40, the charge regularisation, instead of 41, the debit and credit statement. An
// answer of 0 gives kind 0.
TEST(RentLetterText, LeaseKindsOfTheChoice)
{
    // Indexed by answer - 1. The kinds do not rise with the answers: answer 5 gives 30 and answer
    // 6 gives 22.
    const int expected[] = {1, 11, 20, 21, 30, 22, 60, 41, 70};
    for (int answer = 1; answer <= 9; ++answer)
        EXPECT_EQ(kvb::LeaseLetterKind(answer, false), expected[answer - 1]) << answer;
    EXPECT_EQ(kvb::LeaseLetterKind(8, true), 40);
    EXPECT_EQ(kvb::LeaseLetterKind(0, false), 0);
}

// The variables stay readable through var() after the letter is made, so the test checks each
// value first and then the merged text that was built from them.
TEST_F(RentLetterTest, NoticeLetterVariables)
{
    const kvb::RentLetterResult result = letter(60);
    EXPECT_TRUE(result.due);
    EXPECT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
    // Expected values that hold a no-break space or a currency go through RtfMergeText, because
    // the variables are stored already escaped. The regularisation starts on 1 January, as the
    // tenant entered in an earlier year, and stops at the departure on 31.08.2026.
    const struct {
        const char* name;
        QString value;
    } cases[] = {
        {"TITRE", kvb::RtfMergeText(QStringLiteral("Madame, Monsieur"))},
        {"PROP-TITRE", "Cher Monsieur"},
        {"PROP-ADR5", "69003 LYON"},
        {"BAIL-ADR1", "12, RUE DES LILAS - A 2"},
        {"BAIL-ADR2", "69003 LYON"},
        {"IMMEUBLE-NOM", "LES LILAS"},
        {"BAIL-PROP", "DUPONT JEAN"},
        {"DT-ENTREE", "01.03.2025"},
        {"DTDEPART", "31.08.2026"},
        {"DTPREAVIS", "31.05.2026"},
        {"DUREEPREAVIS", "3"},
        {"REGULCH-PERDEB", "01.01.2026"},
        {"REGULCH-PERFIN", "31.08.2026"},
        {"LOT-LO-MOIS", kvb::RtfMergeText(QString::fromUtf8("1\u00a0000,00\u00a0FRF"))},
        {"LOYERBASE", "loyer de base"},
        {"LOYERANT", "950,00"},
        {"LOT-TERME", "Avance"},
        // (0,1 x 12 000 x 1,2 + 150 x 1,2) / 2 = 810
        {"MANDAT-FRAISDEMI", kvb::RtfMergeText(QString::fromUtf8("810,00\u00a0FRF"))},
        {"MANDAT-FRAISTOT", kvb::RtfMergeText(QString::fromUtf8("1\u00a0620,00\u00a0FRF"))},
        {"MANDAT-FRAISAGENCE", kvb::RtfMergeText(QString::fromUtf8("810,00\u00a0FRF"))},
        {"MANDAT-ELSFRAIS", kvb::RtfMergeText(QString::fromUtf8("80,00\u00a0FRF"))},
        {"JUSTIFENTRETIEN", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(var(c.name), c.value) << c.name;
    // Unlike the maintenance proof, whose variable is empty, this one brings in the text of the
    // insurance template.
    EXPECT_TRUE(var("JUSTIFASSURANCE").contains(QStringLiteral("ASSURANCE A FOURNIR"))) << "the proof is missing and due";

    const QString text = merged();
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(text.contains(QStringLiteral("ETUDE"))) << "under the letterhead";
    // The letter is left with its outermost group open so that others can follow it in the same
    // document. A depth of 0 would close that document early, and 2 would carry a style into the
    // next letter.
    EXPECT_EQ(rtfDepth(text), 1) << "balanced but for the document's group, which the letters document closes";
    EXPECT_FALSE(text.contains(u'[')) << "no field left";
    // The tenant's name holds braces, a backslash and brackets, so this also shows that escaped
    // text passes through the merge without being read as a field or a control word.
    EXPECT_TRUE(text.contains(QStringLiteral("M. \\'7bMARTIN\\'7d C:\\'5cpar \\'5bX\\'5d"))) << "the name prints as typed";
}

// The sentence must be escaped before \par is added. Escaping the whole value would turn the
// control word into \'5cpar, which prints as text instead of ending the paragraph.
TEST_F(RentLetterTest, TheRevisedDepositSentenceIsTextThenAParagraph)
{
    // The deposit sentence is wanted only when the deposit follows the index, so the flag that
    // excludes it is cleared first.
    db.Execute("UPDATE BAIL SET NONINDEXABLEDG=0 WHERE NUM=?", {lease});
    ASSERT_TRUE(letter(60).due);
    const QString deposit = var("BAIL-DGINDEX");
    EXPECT_TRUE(deposit.startsWith(QStringLiteral("Sur les m\\'eames bases, le montant du d\\'e9p\\'f4t de garantie a \\'e9galement "
                                                  "\\'e9t\\'e9 r\\'e9vis\\'e9 et s'\\'e9l\\'e8ve d\\'e9sormais \\'e0\\'a0\\'a0\\'a0")))
        << deposit.toStdString();
    EXPECT_TRUE(deposit.endsWith(QStringLiteral("\\'a0FRF.\\par "))) << "escaped as text, then the paragraph";
}

// Zero months print as nothing rather than "0", while two digits print whole.
TEST_F(RentLetterTest, NoNoticeMonthsWriteNoDigit)
{
    // Class template deduction turns both literals into const char*, so the two pairs have one
    // type and can share the list.
    for (const auto& [months, written] : {std::pair{0, ""}, std::pair{12, "12"}}) {
        db.Execute("UPDATE BAIL SET DUREEPREAVIS=? WHERE NUM=?", {months, lease});
        ASSERT_TRUE(letter(60).due);
        EXPECT_EQ(var("DUREEPREAVIS"), QString::fromLatin1(written)) << months;
    }
}

// The earlier index is the lease's own for the quarter the revision interval before its index,
// but a three-yearly lease revised in its ninth year compares with the quarter nine years before.
TEST_F(RentLetterTest, TheEarlierIndexOfANineYearLeaseInItsNinthYear)
{
    // The test needs an index store of its own because the earlier index is looked up by quarter,
    // and the two quarters get different values to tell which one was read.
    platform::db::Database indices = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
    // The installed function captures the local database by reference, so it must be removed
    // before that variable goes out of scope.
    kvb::InstallRentIndexStore([&indices] { return indices; });
    const QDate work = platform::DateOfSerial(platform::CDate(kvb::GetWorkDate()).dateSerial());
    const int year = work.year();
    // The store keys a quarter as year then number, "2023/1", whereas the lease holds number then
    // year, "1/2026". With a work year of 2026, 120 is stored for 2023 and 100 for 2017.
    for (const auto& [key, value] : {std::pair{year - 3, 120.0}, std::pair{year - 9, 100.0}})
        indices.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES (?, ?, 1, 1, 1)",
                        {QStringLiteral("%1/1").arg(key), value});
    // Monthly, paid in advance, indexed on the working date's month: its ninth year's period holds
    // this year's anniversary when it entered 108 months before that month.
    const QDate month(year, work.month(), 1);
    // 108 months is nine years and 96 is eight. Only the first entry date puts this year's
    // anniversary in the ninth year, so the same lease index compares with 100,00 there and with
    // 120,00 otherwise.
    const struct {
        QDate entry;
        const char* earlier;
    } cases[] = {
        {month.addMonths(-108), "100,00"}, // the quarter nine years before
        {month.addMonths(-96), "120,00"},  // another year: three years before
    };
    for (const auto& c : cases) {
        // The lease's own index date is set three years before the month, so the normal interval
        // leads to year - 3, and only the ninth-year rule can lead to year - 9.
        db.Execute("UPDATE BAIL SET TYPEBAIL=2, TYPEINDICE=0, PRCINDEX=0, PERIODICITE=0, TERME=1, INDICE=?, DTENTREE=?, DTFIN=?, "
                   "DTINDEX=? WHERE NUM=?",
                   {QStringLiteral("1/%1").arg(year), c.entry, month.addYears(3), month.addYears(-3), lease});
        ASSERT_TRUE(letter(60).due);
        EXPECT_EQ(var("INDICEANT"), QString::fromLatin1(c.earlier)) << c.entry.toString().toStdString();
    }
    // Uninstalled before closing, so that later letters do not call a function that holds a
    // reference to a closed and then destroyed database.
    kvb::InstallRentIndexStore({});
    indices.Close();
}

// With split 1 the fees are no longer halved: the fixed part, 150 x 1,2 = 180, goes to one side
// and the proportional part, 0,1 x 12 000 x 1,2 = 1 440, to the other. The default split gives the
// agency 810.
TEST_F(RentLetterTest, FeeSharingAndRegularisationDates)
{
    kvb::SetMandatFeeSplit(1);
    // With no end date the regularisation runs to 31 December. An entry in 2024 leaves its start
    // on 1 January of the work year.
    db.Execute("UPDATE BAIL SET DTENTREE=?, DTFIN=NULL WHERE NUM=?", {QDate(2024, 5, 1), lease});
    ASSERT_TRUE(letter(60).due);
    EXPECT_EQ(var("MANDAT-FRAISETUDE"), kvb::RtfMergeText(QString::fromUtf8("180,00\u00a0FRF")));
    EXPECT_EQ(var("MANDAT-FRAISAGENCE"), kvb::RtfMergeText(QString::fromUtf8("1\u00a0440,00\u00a0FRF")));
    EXPECT_EQ(var("REGULCH-PERDEB"), "01.01.2026") << "an entry in an earlier year";
    EXPECT_EQ(var("REGULCH-PERFIN"), "31.12.2026");
    // An entry on 1 April of the work year moves the start to that day. The increase has no end
    // date, so it still applies, and the 120 is shown as 30,00, a quarter of it, for PERIODICITE
    // 1. The earlier rent then becomes a sum in brackets.
    db.Execute("UPDATE BAIL SET DTENTREE=?, AUGMENTATION=120, PERIODICITE=1, DTFINAUGMENTATION=NULL WHERE NUM=?",
               {QDate(2026, 4, 1), lease});
    ASSERT_TRUE(letter(60).due);
    EXPECT_EQ(var("REGULCH-PERDEB"), "01.04.2026") << "an entry within the year";
    EXPECT_EQ(var("LOYERBASE"), "(loyer + augmentation)");
    EXPECT_EQ(var("LOYERANT"), "(950,00 + 30,00)");
}

// The cases that must write no file come first, because the check is only that the output does not
// exist; the last case does write one and would spoil them.
TEST_F(RentLetterTest, WhatMakesNoLetter)
{
    EXPECT_FALSE(letter(29).due);
    EXPECT_FALSE(QFile::exists(output())) << "kind 29 writes nothing";
    kvb::RentLetterRequest missing;
    missing.lease = 9999;
    missing.outputPath = output();
    missing.kind = 60;
    EXPECT_FALSE(kvb::LettreLoyer(missing).due);
    EXPECT_FALSE(QFile::exists(output())) << "a missing lease writes nothing";

    // The typed name would climb out of the template folder, so it is refused with a message
    // before anything is opened or written.
    const kvb::RentLetterResult escaping = letter(2000, QStringLiteral("..\\..\\KVB"));
    EXPECT_FALSE(escaping.due);
    EXPECT_FALSE(escaping.fault.isEmpty()) << "a name leaving its folder says so";
    EXPECT_FALSE(QFile::exists(output()));

    // Here the file exists although nothing is due. The result's due flag, not the presence of the
    // file, tells a caller whether the letter is worth sending.
    db.Execute("DELETE FROM BAIL_LOT WHERE NUMBAIL=?", {lease});
    EXPECT_FALSE(letter(60).due) << "without its lot the letter holds the letterhead only";
    EXPECT_TRUE(QFile::exists(output()));
}

// The setting covers a single letter. Making that letter clears it, so the next one gets its
// letterhead back without the caller resetting anything.
TEST_F(RentLetterTest, LetterWithoutLetterheadOnlyOnce)
{
    kvb::SetNextRentLetterWithoutLetterhead(true);
    ASSERT_TRUE(letter(60).due);
    EXPECT_FALSE(merged().contains(QStringLiteral("ETUDE")));
    EXPECT_FALSE(kvb::NextRentLetterWithoutLetterhead());
    ASSERT_TRUE(letter(60).due);
    EXPECT_TRUE(merged().contains(QStringLiteral("ETUDE")));
}

// The folder and the file are written in another case than the "Modèles Tiers\Syndic.rtf" that the
// choice asks for, so the lookup has to ignore case even where the file system does not.
TEST_F(RentLetterTest, FreeTemplatesFoundWhateverTheCase)
{
    writeFile("Modèles loyers\\modèles TIERS\\syndic.RTF", "{\\rtf1\\ansi \\pard [TIERS-ADR1] [TIERS-TITRE]\\par }");
    // Only the address is filled in. The title falls back to "Madame, Monsieur", as it does for a
    // tenant without one.
    db.Execute("INSERT INTO TIERS (REF, ADR1) VALUES ('SYN', 'CABINET {SYNDIC}')");
    kvb::RentLetterRequest request;
    request.lease = lease;
    request.outputPath = output();
    request.kind = 3000;
    request.templateName = QStringLiteral("Syndic");
    request.tiers = lastNum("TIERS");
    const kvb::RentLetterResult result = kvb::LettreLoyer(request);
    EXPECT_TRUE(result.due) << result.fault.toStdString();
    EXPECT_TRUE(merged().contains(QStringLiteral("CABINET \\'7bSYNDIC\\'7d Madame, Monsieur")));
}

// Making letters in a run must change nothing in their text. The same sheets are merged inside a
// run and then one by one, and the two lists are compared as whole documents.
TEST_F(RentLetterTest, ARunOfLettersMergesWhatEachLetterAloneMerges)
{
    // A second lease in another building, with its own tenant, owner and type of lot; a third one
    // made while the run goes on. The first tenant has two guarantors, the second none.
    const qint32 otherOwner = addAccount("4112", "000003", "LEROY ANNE");
    const qint32 otherTenant = addAccount("4111", "000004", "BLANC LUC");
    const qint32 otherLot = addLot(addBuilding("002", "AVENUE FOCH"), "00002", 0, QDate(2001, 1, 1));
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (NUM, LIB) VALUES (3, 'Appartement')");
    db.Execute("INSERT INTO CB_TYPEIMMEUBLE (NUM, LIB) VALUES (4, 'Commerce')");
    db.Execute("UPDATE LOT SET TYPE=3 WHERE NUM=?", {lotA1});
    db.Execute("UPDATE LOT SET TYPE=4, LOYER=6000, NUMPROP=? WHERE NUM=?", {otherOwner, otherLot});
    kvbtest::LeaseFixtureRow row;
    row.loyer = 500;
    const qint32 other = addLease(row, {otherLot});
    db.Execute("UPDATE BAIL SET NUMLOC=?, NUMPROP=? WHERE NUM=?", {otherTenant, otherOwner, other});
    for (const char* name : {"GARANT UN", "GARANT DEUX"}) {
        // Function 12 counts as a guarantor, so these two names fill the CAUTION1 and CAUTION2
        // fields of the first tenant's sheet.
        db.Execute("INSERT INTO INTERV (ADR1, IFONCTION) VALUES (?, 12)", {QString::fromLatin1(name)});
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {tenant, lastNum("INTERV")});
    }
    writeFile("Modèles loyers\\Modèles locataires\\Fiche.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard [ADR1] [LOC-ADR1] [TITRE] [BAIL-NO] [BAIL-NOLOT] [BAIL-ADR1] [BAIL-ADR2] "
              "[IMMEUBLE-NOM] [BAIL-PROP] [PROP-ADR1] [PROP-AFFAIRE] [LOT-TYPELIB] [LOT-LO-MOIS] [DT-ENTREE] "
              "[CAUTION1-ADR1] [CAUTION2-ADR1]\\par }");
    // letter() works on the fixture's current lease, so the helper changes that member, and it
    // stays changed after the call.
    const auto sheet = [this](qint32 of) {
        lease = of;
        const kvb::RentLetterResult result = letter(2000, QStringLiteral("Fiche"));
        EXPECT_TRUE(result.fault.isEmpty()) << result.fault.toStdString();
        return merged();
    };
    // Kept because sheet() overwrites lease, and both lists need the original number.
    const qint32 first = lease;
    QStringList inRun;
    qint32 late = 0;
    {
        // The run lasts as long as this object and ends at the closing brace. Alternating the two
        // leases would show a value kept from the previous letter, and repeating each one would
        // show a value spoilt by its first use.
        const kvb::FusionLetterWrites run;
        for (const qint32 of : {first, other, first, other})
            inRun << sheet(of);
        // Added while the run is open: data gathered once at its start would not know this lease,
        // and its sheet would then differ from the one made alone.
        late = addLease(row, {lotA1});
        inRun << sheet(late);
    }
    // Braces guarantee evaluation from left to right, so the sheets are merged in the order
    // written and match the run item by item.
    const QStringList alone{sheet(first), sheet(other), sheet(first), sheet(other), sheet(late)};
    EXPECT_EQ(inRun, alone);
    // The comparison of the two lists would also pass if both were wrong in the same way, so a few
    // known values are checked as well.
    EXPECT_TRUE(alone.at(0).contains(QStringLiteral("Appartement 1\\'a0000,00\\'a0FRF 01.03.2025 GARANT UN GARANT DEUX")))
        << alone.at(0).toStdString();
    // The double and triple spaces are fields left empty: the building name before the owner, then
    // the owner's address and business. Nothing from the first lease, such as its building name,
    // has filled them.
    EXPECT_TRUE(alone.at(1).contains(QStringLiteral("AVENUE FOCH LYON  LEROY ANNE   Commerce"))) << alone.at(1).toStdString();
    EXPECT_TRUE(alone.at(4).contains(QStringLiteral("RUE DES LILAS"))) << alone.at(4).toStdString();
}

// Reminders: the call of the working date's month, its items and the tenant's payments.
class RentReminderTest : public RentLetterTest {
protected:
    // The base set-up runs first because the items below need its database, lease and tenant. The
    // call date is the working date, so the expected labels follow the current month instead of a
    // fixed one.
    void SetUp() override
    {
        RentLetterTest::SetUp();
        work = platform::DateOfSerial(platform::CDate(kvb::GetWorkDate()).dateSerial());
        month = work.toString(QStringLiteral("MM"));
        db.Execute("UPDATE BAIL SET DTAPPEL=?, TERME=1, PERIODICITE=0 WHERE NUM=?", {work, lease});
        kvb::WritePref(kvb::Pref(188), QStringLiteral("10"));
        kvb::WritePref(kvb::Pref(227), QStringLiteral("Frais de relance"));
        writeFile("Modèles loyers\\Relance1 - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}\\par [RELANCE-DETAIL]\\par TOTAL [IMPAYE-TOT]\\par }");
        writeFile("Modèles loyers\\Relance2 - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}[IMPAYE-FRAIS]\\par }");
        writeFile("Modèles loyers\\Relance3 - Lettre.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}\\par [RELANCE-DETAIL]\\par }");
        // The two rents share a code and differ by label and amount, so the year in the label is
        // what sets the old one apart. Unpaid amounts are 500, 450, 60 and 0: with the current
        // rent held back by the delay the total is 510, and 1 010 with it.
        item("L" + month, "Loyer " + month + "/" + QString::number(work.year()), 500, 0);
        item("L" + month, "Loyer " + month + "/" + QString::number(work.year() - 1), 450, 0);
        item("C" + month, "Provision {charges}", 100, 40);
        item("C01", "Provision 01", 80, 80);
    }

    // The payment is tied to its item through NUMLF, so the item's number must be read before
    // another item is inserted. An item with nothing paid gets no entry.
    void item(const QString& code, const QString& lib, double mt, double paid)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, ?, ?, 1)", {lease, code, lib, mt});
        if (paid != 0)
            db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, ?, ?, ?, 0)",
                       {work, tenant, paid, lastNum("APPELS")});
    }

    kvb::RentLetterResult reminder(int kind, bool withFee)
    {
        kvb::RentLetterRequest request;
        request.lease = lease;
        request.outputPath = output();
        request.kind = kind;
        request.withFee = withFee;
        return kvb::LettreLoyer(request);
    }

    QDate work;
    QString month;
};

// The steps share one database and build on one another, so each one that changes a setting for
// its own check puts it back, or the later totals would shift.
TEST_F(RentReminderTest, UnpaidItems)
{
    const kvb::RentLetterResult first = reminder(20, false);
    EXPECT_TRUE(first.due) << first.fault.toStdString();
    EXPECT_EQ(var("IMPAYE-TOT"), "510,00") << "the current rent within the reminder delay is left out";
    QString text = merged();
    EXPECT_FALSE(text.contains(QStringLiteral("/") + QString::number(work.year()) + QStringLiteral("\\cell")));
    EXPECT_TRUE(text.contains(QStringLiteral("/") + QString::number(work.year() - 1) + QStringLiteral("\\cell 450,00")))
        << "an item of an earlier year whatever the delay";
    EXPECT_TRUE(text.contains(QStringLiteral("Solde s/Provision \\'7bcharges\\'7d\\cell 60,00"))) << "partly paid";
    EXPECT_FALSE(text.contains(QStringLiteral("Provision 01"))) << "paid whole";
    EXPECT_FALSE(text.contains(u'['));
    EXPECT_EQ(rtfDepth(text), 1);

    // The rent is made payable on day 1 with no delay, so it counts as late only from the second
    // day of the month. On the first there is nothing to check.
    if (work.day() > 1) {
        db.Execute("UPDATE BAIL SET EXIGIBLE='1' WHERE NUM=?", {lease});
        kvb::WritePref(kvb::Pref(188), QStringLiteral("0"));
        ASSERT_TRUE(reminder(20, false).due);
        EXPECT_EQ(var("IMPAYE-TOT"), "1 010,00") << "listed once the delay has passed";
        kvb::WritePref(kvb::Pref(188), QStringLiteral("10"));
        db.Execute("UPDATE BAIL SET EXIGIBLE='' WHERE NUM=?", {lease});
    }

    // A credit on the tenant's account and a housing benefit share both reduce what is claimed,
    // each through a row of its own with a negative amount.
    db.Execute("UPDATE CPT SET CREDIT=20 WHERE NUM=?", {tenant});
    db.Execute("UPDATE BAIL SET PARTCAF=100 WHERE NUM=?", {lease});
    kvb::WritePref(kvb::Pref(95), QStringLiteral("1"));
    kvb::ReminderLetterServices services;
    // The fee normally comes from an installed service; a fixed 18 keeps the total predictable.
    services.feeIncludingTaxes = [] { return 18.0; };
    kvb::InstallReminderLetterServices(services);
    ASSERT_TRUE(reminder(22, true).due);
    text = merged();
    EXPECT_EQ(var("IMPAYE-TOT"), "408,00") << "510 - 100 + 18 - 20";
    EXPECT_TRUE(text.contains(QStringLiteral("DEDUCTION DE LA PART C.A.F.\\cell -100,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("FRAIS DE RELANCE - ") + work.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\\cell 18,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("EXCEDENT SUR LOYER\\cell -20,00")));

    // The fee of a second reminder appears in a sentence, through the IMPAYE-FRAIS field that its
    // template holds in place of the detail table.
    ASSERT_TRUE(reminder(21, true).due);
    EXPECT_FALSE(merged().contains(QStringLiteral("FRAIS DE RELANCE"))) << "a second reminder has no fee row";
    EXPECT_TRUE(merged().contains(QStringLiteral("frais de lettre recommand\\'e9e de 18,00\\'a0FRF")));
    kvb::InstallReminderLetterServices({});

    db.Execute("UPDATE CPT SET CREDIT=0 WHERE NUM=?", {tenant});
    db.Execute("UPDATE BAIL SET PARTCAF=0 WHERE NUM=?", {lease});
    // Leaves only the 80 item, which is paid whole. With the credit and the benefit back at 0 the
    // total is exactly 0, so no reminder is due, yet the variable is still written.
    db.Execute("DELETE FROM APPELS WHERE MT<>80");
    EXPECT_FALSE(reminder(20, false).due) << "every item paid";
    EXPECT_EQ(var("IMPAYE-TOT"), "0,00");
}

// Kind 22 merges its notice template once per guarantor and appends each copy to the letter. The
// braces in the second name show that the escaping holds there as well.
TEST_F(RentReminderTest, OneNoticePerGuarantor)
{
    writeFile("Modèles loyers\\Relance - avis caution2.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b AVIS [CAUTION-ADR1]}\\par [CAUTION-TITRE]\\par }");
    for (const char* name : {"GARANT UN", "GARANT {DEUX}", "GARANT TROIS"}) {
        db.Execute("INSERT INTO INTERV (ADR1, IFONCTION) VALUES (?, 1)", {QString::fromUtf8(name)});
        db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {tenant, lastNum("INTERV")});
    }
    // Linked to the same account as the guarantors, so only the function number can keep this
    // person out.
    db.Execute("INSERT INTO INTERV (ADR1, IFONCTION) VALUES ('NOTAIRE', 3)");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV) VALUES (?, ?)", {tenant, lastNum("INTERV")});
    ASSERT_TRUE(reminder(22, false).due);
    const QString text = merged();
    EXPECT_TRUE(text.contains(QStringLiteral("AVIS GARANT UN")));
    EXPECT_TRUE(text.contains(QStringLiteral("AVIS GARANT \\'7bDEUX\\'7d")));
    EXPECT_TRUE(text.contains(QStringLiteral("AVIS GARANT TROIS")));
    EXPECT_FALSE(text.contains(QStringLiteral("NOTAIRE"))) << "only guarantors";
    // One page break per notice: the letter and three notices make four parts, hence three breaks.
    EXPECT_EQ(text.count(QStringLiteral("\\page ")), 3);
    EXPECT_FALSE(text.contains(u'['));
    EXPECT_EQ(rtfDepth(text), 1);
    // The notices pass through a working file, which must not stay behind, nor be made among the
    // templates that other users share.
    EXPECT_FALSE(QFile::exists(QFileInfo(output()).dir().filePath(QStringLiteral("relance.rtf")))) << "gone after the merge";
    EXPECT_FALSE(QFile::exists(native("Modèles loyers\\relance.rtf"))) << "never in the shared folder";
}

// The detail template is merged into the letter's REGULCH-DETAIL field, with its table row
// repeated for each charge that has a share. The shares add up to 120,50 + 0 + 80 = 200,50, which
// the tenant owes as no provision was paid.
TEST_F(RentLetterTest, ChargeRegularisationTable)
{
    writeFile("Modèles loyers\\Régul. charges - Lettre.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [REGULCH-LIBSOLDE]}\\par [REGULCH-DETAIL]\\par }");
    writeFile("Modèles loyers\\Régul. charges - Détail.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b Charges}\\par \\trowd [REGULCH-LIB]\\cell [REGULCH-MT]\\cell \\row \\pard\\par }");
    const struct {
        const char* lib;
        double share;
    } lines[] = {{"EAU {FROIDE}", 120.5}, {"ASCENSEUR", 0}, {"TAXE ORDURES", 80}};
    for (const auto& line : lines) {
        db.Execute("INSERT INTO CODECH (CODE, LIB) VALUES ('C', ?)", {QString::fromUtf8(line.lib)});
        // The charge's code must be inserted first, since its number is read back here to link the
        // share to its label.
        db.Execute("INSERT INTO CH_BAIL (NUMCODE, NUMBAIL, MNTLOC) VALUES (?, ?, ?)", {lastNum("CODECH"), lease, line.share});
    }
    EXPECT_TRUE(letter(40).due);
    EXPECT_EQ(var("REGULCH-TOTREEL"), "200,50");
    EXPECT_EQ(var("REGULCH-SOLDE"), "200,50");
    EXPECT_EQ(var("REGULCH-LIBSOLDE"), "SOLDE A PAYER");
    const QString text = merged();
    EXPECT_TRUE(text.contains(QStringLiteral("EAU \\'7bFROIDE\\'7d\\cell 120,50")));
    EXPECT_TRUE(text.contains(QStringLiteral("TAXE ORDURES")));
    EXPECT_FALSE(text.contains(QStringLiteral("ASCENSEUR"))) << "a share of 0 is left out";
    EXPECT_FALSE(text.contains(u'['));
    EXPECT_EQ(rtfDepth(text), 1);

    // The shares now add up to 120,50 - 200 = -79,50. The amount prints without its sign and the
    // label tells the direction, so the two have to change together.
    db.Execute("UPDATE CH_BAIL SET MNTLOC=-200 WHERE MNTLOC=80");
    EXPECT_FALSE(letter(40).due) << "nothing for the tenant to pay";
    EXPECT_EQ(var("REGULCH-LIBSOLDE"), "SOLDE A RECEVOIR");
    EXPECT_EQ(var("REGULCH-SOLDE"), "79,50");
}

// Debits and credits are equal, which tests the side that a balance of 0 falls on: it is a credit
// balance, printed as 0,00, and the debit balance fields stay empty.
TEST_F(RentLetterTest, ChargeStatementTable)
{
    writeFile("Modèles loyers\\Régul. charges - Lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [DETCH-SLDLIB]}\\par [REGULCH-DETAIL]}");
    writeFile("Modèles loyers\\Régul. charges - Détail DEB-CRE.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard \\trowd [DETCH-LIB]\\cell [DETCH-DEB]\\cell [DETCH-CRE]\\cell \\row \\pard\\par }");
    db.Execute("INSERT INTO CH_BAIL2 (NUMBAIL, LIB, DEBIT, CREDIT) VALUES (?, 'CHARGES 2026', 300, 0)", {lease});
    db.Execute("INSERT INTO CH_BAIL2 (NUMBAIL, LIB, DEBIT, CREDIT) VALUES (?, 'PROVISIONS', 0, 300)", {lease});
    EXPECT_TRUE(letter(41).due);
    const struct {
        const char* name;
        const char* value;
    } cases[] = {{"DETCH-TOTDEB", "300,00"}, {"DETCH-TOTCRE", "300,00"}, {"DETCH-SLDCRE", "0,00"},
                 {"DETCH-SLDDEB", ""},       {"DETCH-SLDDEB2", ""},     {"DETCH-SLDLIB", "SOLDE CREDITEUR"},
                 {"REGULCH-DEST", "Ce solde sera report\\'e9 sur votre prochain avis d'\\'e9ch\\'e9ance."}};
    for (const auto& c : cases)
        EXPECT_EQ(var(c.name), QString::fromUtf8(c.value)) << c.name;
    const QString text = merged();
    // A zero amount leaves its cell empty, but the cell itself must remain or the columns of the
    // row would shift.
    EXPECT_TRUE(text.contains(QStringLiteral("CHARGES 2026\\cell 300,00\\cell \\cell")));
    EXPECT_TRUE(text.contains(QStringLiteral("PROVISIONS\\cell \\cell 300,00\\cell")));
    EXPECT_FALSE(text.contains(u'['));
}

// A template is checked before anything is written, so a damaged one gives a message that names it
// and no half-made letter.
TEST_F(RentLetterTest, DamagedTemplatesMakeNoLetter)
{
    const QByteArray good = "{\\rtf1\\ansi \\pard [ADR1]\\par }";
    QByteArray random(400, '\0');
    // The fixed seed makes the bytes the same at each run, so a failure can be repeated.
    QRandomGenerator generator(91);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // Half of the good template ends inside "\pard" with its group still open. "Closing too much"
    // goes below depth 0 midway, and the unclosed field has matching braces, so counting braces
    // alone would let it through.
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {{"truncated", good.left(good.size() / 2)},
                 {"unbalanced", "{\\rtf1\\ansi {\\b \\pard [ADR1]\\par }"},
                 {"closing too much", "{\\rtf1\\ansi \\pard }}[ADR1]{\\par }"},
                 {"unclosed field", "{\\rtf1\\ansi \\pard [ADR1\\par }"},
                 {"random bytes", random},
                 {"empty", ""}};
    for (const auto& c : cases) {
        writeFile("Modèles loyers\\Départ locataire - Lettre.rtf", c.content);
        // Removed for each case, so a file found afterwards can only come from the letter just
        // tried.
        QFile::remove(output());
        const kvb::RentLetterResult result = letter(60);
        EXPECT_FALSE(result.due) << c.what;
        EXPECT_TRUE(result.fault.contains(QStringLiteral("Départ locataire"), Qt::CaseInsensitive)) << c.what;
        EXPECT_FALSE(QFile::exists(output())) << c.what;
    }
    // The good template is put back so that the missing letterhead is the only fault left to
    // report.
    writeFile("Modèles loyers\\Départ locataire - Lettre.rtf", good);
    QFile::remove(native("Entête vierge.rtf"));
    const kvb::RentLetterResult noLetterhead = letter(60);
    EXPECT_TRUE(noLetterhead.fault.contains(QStringLiteral("Entête vierge.rtf"))) << "a missing letterhead is named";
    EXPECT_FALSE(QFile::exists(output()));
}

} // namespace
