// The consignation without its window: its opening checks, the linking of the 4119 account, what
// "Ok" refuses, the draft lines and the deposit-transfer road.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/autoentries/consignation.h"
#include "entry/deposit/transfers/pendingtransfers.h"
#include "platform/db/files/workspace.h"
#include "tests/entry/deposit/depositfixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the consignation tests, on top of the deposit database with its client, 4119 account
// and CDC journals. Tests take a filled-in entry from ready(), change the one field, preference or
// row they are about, and compare the produced lines as text through shown(). The euro is set
// because the debit-limit message prints the currency.
class ConsignationTest : public kvbtest::DepositDbTest {
protected:
    void SetUp() override
    {
        kvbtest::DepositDbTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    // DUPONT (1 500,00, case AFF-12) and his 4119 account (800,00, new-DO reference).
    kvb::ConsignationEntry ready()
    {
        kvb::ConsignationEntry consignation;
        // Init() must pass here, so CDCNet-EDI has to be off when ready() is called: with it on,
        // the opening stops at the bank details of journal 14. Tests that need EDI therefore
        // switch it on after ready().
        EXPECT_FALSE(consignation.Init().refused());
        consignation.client = {client, "4110-000123", "DUPONT", 1500};
        consignation.clientAffaire = QStringLiteral("AFF-12");
        // The case goes into the database before ReadCase(), so that the deposit read back carries
        // it. The reference is then copied from the deposit into its own member, which tests
        // overwrite without touching the account.
        db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {case4119});
        consignation.deposit = kvb::ConsignationEntry::ReadCase(case4119);
        consignation.reference = consignation.deposit.reference;
        return consignation;
    }

    // The lines as "journal|account|entry|piece|label|amount".
    static QStringList shown(const std::vector<kvb::PostingLine>& lines)
    {
        // Only the displayed columns and the entry number are joined. Record numbers, lot and
        // transfer details do not show up here and need their own expectations.
        QStringList texts;
        for (const kvb::PostingLine& line : lines)
            texts << QStringList{line.colJl, line.colCpt, QString::number(line.noEcr), line.colPiece, line.colLib, line.colMt}
                         .join(u'|');
        return texts;
    }
};

TEST_F(ConsignationTest, TheAmountIsNormalisedThenHeldToTheDebitThreshold)
{
    const struct {
        const char* typed;
        const char* shown;
    } typed[] = {{"1500-", "-1 500,00"}, {"1500_", "-1 500,00"}, {"0", "0,00"}, {"0,00", "0,00"}, {"ABC", "refused"},
                 {"100000000", "refused"}};
    for (const auto& c : typed)
        EXPECT_EQ(kvb::NormaliseAutoEntryAmount(QString::fromUtf8(c.typed), 1).value_or("refused"), c.shown) << c.typed;

    kvb::ConsignationEntry consignation = ready();
    kvb::CurrentUser().PROFIL = 5;
    kvb::CurrentUser().SEUILDEBIT = 100;
    // DUPONT holds 1500 and his 4119 account 800, with a threshold of 100. A positive amount draws
    // on the first: 1500 - 1650 = -150 is refused, 1500 - 1550 = -50 passes. A negative one draws
    // on the second: 800 - 850 = -50 passes, 800 - 950 = -150 is refused.
    const struct {
        double amount;
        bool refused;
    } limits[] = {{1650, true}, {1550, false}, {-850, false}, {-950, true}};
    for (const auto& c : limits) {
        const QString refusal = consignation.DebitLimitRefusal(c.amount);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.amount;
        if (c.refused)
            EXPECT_EQ(refusal, "Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de 100,00 EUR !");
    }
    kvb::CurrentUser().PROFIL = 1;
    EXPECT_TRUE(consignation.DebitLimitRefusal(5000).isEmpty()) << "only profile 5 has a threshold";
}

TEST_F(ConsignationTest, OpensOnlyWithItsJournalsAccountsAndBankDetails)
{
    const struct {
        const char* name;
        const char* pref241;
        const char* sql;
        const char* message;
        const char* title;
    } cases[] = {
        {"all there", "0", "", "", ""},
        {"no new DO journal parameter", "0", "",
         "Le journal CDC - NOUVEAU DO n'est pas défini dans 'Paramètres généraux - Saisie/Ecritures automatiques' !",
         "Ecriture automatique"},
        {"no journal 41", "0", "UPDATE CPT SET JL='42' WHERE JL='41'", "Le journal 41 n'existe pas !", "Ecriture automatique"},
        {"no transit account", "0", "UPDATE CPT SET NCPT='58000001' WHERE NCPT='58000000'", "Le compte 58000000 n'existe pas !",
         "Ecriture automatique"},
        {"the new DO known by its IBAN only", "1", "", "Le RIB/IBAN du journal 14 n'est pas valide !", "Virements CDCNet-EDI"},
        {"receipts printed, DCN without address", "0", "UPDATE CPT SET IMPRLC=1 WHERE JL='12'",
         "Veuillez d'abord compléter les nom, adresse, code postal et localité du compte 10 CDC DCN, nécessaires à "
         "l'impression automatique du reçu d'intérêts de clôture d'affaire.",
         "Présence de clôtures d'affaires"},
    };
    // Written once, before the transactions, so it holds for every row. It only matters to the
    // last one, which turns receipt printing on for journal 12 and so makes the address of the DCN
    // compulsory.
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("12"));
    for (const auto& c : cases) {
        // Each row runs in a transaction that is rolled back, so a journal or account renamed for
        // one row is back for the next. The checks in between are EXPECTs for that reason: an
        // ASSERT would leave the test before Rollback() and keep the transaction open.
        platform::db::Workspace::Default().BeginTrans();
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QString::fromLatin1(c.pref241));
        if (*c.sql != 0)
            db.Execute(QString::fromUtf8(c.sql));
        // The row's name decides the setup: the row starting with "no new DO" gets an empty
        // preference, the others get journal 14. Renaming that row would silently remove its case.
        kvb::WritePref(kvb::Pref::JlCdcNouveauDo, QString(c.name).startsWith("no new DO") ? QString() : QStringLiteral("14"));
        kvb::ConsignationEntry consignation;
        const kvb::ConsignationMessage message = consignation.Init();
        EXPECT_EQ(message.text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(message.title, QString::fromUtf8(c.title)) << c.name;
        if (!message.refused())
            EXPECT_EQ(consignation.financial.code, "10") << "the DCN is the default financial journal";
        platform::db::Workspace::Default().Rollback();
    }
}

TEST_F(ConsignationTest, The4119AccountIsFoundByTitleAndCase)
{
    EXPECT_EQ(kvb::ConsignationEntry::OpenClientsWithTitle("DUPONT", "", false), 1);
    // The last argument is the count that OpenClientsWithTitle() gives. With a single client of
    // that title, the title alone finds the account; from two on, the case is added after a tab,
    // and an empty case is searched as "[null]".
    EXPECT_EQ(kvb::ConsignationEntry::CaseSearchText("DUPONT", "AFF-12", 1), "4119-DUPONT");
    const qint32 other = addAccount("4110", "000125", "DUPONT");
    EXPECT_EQ(kvb::ConsignationEntry::OpenClientsWithTitle("DUPONT", "", false), 2);
    EXPECT_EQ(kvb::ConsignationEntry::CaseSearchText("DUPONT", "AFF-12", 2), "4119-DUPONT\tAFF-12");
    EXPECT_EQ(kvb::ConsignationEntry::CaseSearchText("DUPONT", "", 2), "4119-DUPONT\t[null]");
    db.Execute("UPDATE CPT SET CLOSAISIE=1 WHERE NUM=?", {other});
    EXPECT_EQ(kvb::ConsignationEntry::OpenClientsWithTitle("DUPONT", "", false), 1) << "a closed account does not count";
    addAccount("4110", "000126", "DUP*");
    // Taken as a wildcard, "DUP*" would also match the open DUPONT account and give 2. The
    // expected 1 shows that the title is compared literally.
    EXPECT_EQ(kvb::ConsignationEntry::OpenClientsWithTitle("DUP*", "", false), 1) << "a star in a title is a star";
    EXPECT_EQ(kvb::ConsignationEntry::OpenClientsWithTitle("DUP?ONT", "", false), 0);
}

TEST_F(ConsignationTest, ASharedTitleAndCaseIsWarnedOncePer4119Account)
{
    kvb::ConsignationEntry consignation = ready();
    EXPECT_EQ(consignation.ConfusionWarning(), "") << "one client only";
    const qint32 twin = addAccount("4110", "000125", "DUPONT");
    // The case is written in small letters on both 4110 accounts while the 4119 account has it in
    // capitals, so the warning expected next also proves that the comparison ignores case.
    db.Execute("UPDATE CPT SET AFF='aff-12' WHERE NUM IN (?, ?)", {client, twin});
    EXPECT_EQ(consignation.ConfusionWarning(),
              "L'intitulé/affaire du compte 4119-000777 DUPONT / AFF-12 correspond bien au compte 4110-000123, mais un autre "
              "compte 41xx à également ce même intitulé/affaire, si bien que le 4119 est peut-être en réalité lié à  cet autre "
              "compte et non au 4110-000123.\n\nVérifiez soigneusement avant de poursuivre.");
    // The entry remembers which 4119 account it has warned about, so a repeated check stays silent
    // although the twin is still there.
    EXPECT_EQ(consignation.ConfusionWarning(), "") << "once for that 4119 account";
    const qint32 third = addAccount("4110", "000126", "DUPONT");
    db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {third});
    // After a new Init() the same 4119 account is warned about again. The client and deposit are
    // then filled in anew, and with two other accounts sharing title and case the message changes
    // to its plural wording with the number 2.
    consignation.Init();
    consignation.client = {client, "4110-000123", "DUPONT", 1500};
    consignation.deposit = kvb::ConsignationEntry::ReadCase(case4119);
    EXPECT_TRUE(consignation.ConfusionWarning().contains("mais 2 autres comptes 41xx ont également ce même intitulé/affaire, "
                                                         "si bien que le 4119 est peut-être en réalité lié à  l'un de ces "
                                                         "autres comptes"));
}

TEST_F(ConsignationTest, LinkingCasesOfThe4119Account)
{
    kvb::ConsignationEntry consignation = ready();
    // The case counts as missing only when the 4119 account has neither a reference nor a case of
    // its own. An account with an A2 reference is settled once its balance is nil: at 800 it is
    // still funded, at 0 it is ready to be replaced.
    const struct {
        const char* name;
        const char* reference;
        const char* affaire;
        double credit;
        bool missing;
        bool settledOld;
    } cases[] = {
        {"a new-DO case", "F0000000000001", "AFF-12", 800, false, false},
        {"no reference, a case", "", "AFF-12", 800, false, false},
        {"no reference, no case", "", "", 800, true, false},
        {"an old-DO case still funded", "A2000000000009", "AFF-12", 800, false, false},
        {"an old-DO case settled", "A2000000000009", "AFF-12", 0, false, true},
    };
    for (const auto& c : cases) {
        // DEBIT is reset along with CREDIT so that the credit alone gives the balance. The account
        // must be read again afterwards, as the checks work on the deposit held by the entry.
        db.Execute("UPDATE CPT SET JFC_PAYS=?, AFF=?, CREDIT=?, DEBIT=0 WHERE NUM=?",
                   {QString::fromLatin1(c.reference), QString::fromLatin1(c.affaire), c.credit, case4119});
        consignation.deposit = kvb::ConsignationEntry::ReadCase(case4119);
        EXPECT_EQ(consignation.CaseMissing(), c.missing) << c.name;
        EXPECT_EQ(consignation.SettledOnOldDo(), c.settledOld) << c.name;
    }
    EXPECT_EQ(consignation.MissingCaseWarning(), "Veuillez compléter le champ 'Affaire' du compte 4110 et du compte 4119 qui "
                                                 "lui est associé, en cliquant sur le bouton 'Fiche'.");
    // This works on the deposit left by the last row of the table, the settled old-DO case, so
    // that row has to stay last. The old account is closed, and the entry goes on with a new-DO
    // deposit under the same name that no longer points to it.
    consignation.ReplaceSettledCase();
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {case4119}), 1) << "the settled old account is closed";
    EXPECT_NE(consignation.deposit.num, case4119);
    EXPECT_TRUE(consignation.deposit.nvDo);
    EXPECT_EQ(consignation.deposit.name, "DUPONT");
}

TEST_F(ConsignationTest, TheDoJournalFollowsTheReference)
{
    kvb::ConsignationEntry consignation = ready();
    // In the new-DO period the reference decides first: F and A1 give journal 14, and A2 gives 11
    // even with nvDo set. Without a reference, nvDo decides for an existing account, and having no
    // account at all gives 14. Outside the period the answer is 11, even for an F reference.
    const struct {
        const char* reference;
        bool nvDo;
        bool withCase;
        const char* period;
        const char* journal;
    } cases[] = {
        {"F0000000000001", false, true, "1", "14"}, {"A1000000000001", false, true, "1", "14"},
        {"A2000000000001", true, true, "1", "11"},  {"", true, true, "1", "14"},
        {"", false, true, "1", "11"},               {"", false, false, "1", "14"},
        {"F0000000000001", false, true, "0", "11"},
    };
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QString::fromLatin1(c.period));
        consignation.reference = QString::fromLatin1(c.reference);
        consignation.deposit.nvDo = c.nvDo;
        // Number 0 stands for no 4119 account. All the inputs are set again in every row, so
        // nothing carries over from the row before.
        consignation.deposit.num = c.withCase ? case4119 : 0;
        EXPECT_EQ(consignation.DoJournalCode(), c.journal) << c.reference << c.nvDo << c.withCase << c.period;
    }
}

TEST_F(ConsignationTest, OkRefusesInItsOrder)
{
    // The program title is a setting, so the table writes "program" in its place and the loop
    // swaps in the real value when comparing.
    const QString program = kvb::Settings().ProgramTitle;
    const struct {
        const char* name;
        const char* reference;
        const char* clientCase;
        double amount;
        bool edi;
        const char* pending; // TYPEKVB of a waiting request of the 4119 account, "" none
        const char* message;
        const char* title;
        bool openCase;
    } cases[] = {
        {"accepted", "F0000000000001", "AFF-12", 100, false, "", "", "", false},
        {"no amount", "F0000000000001", "AFF-12", 0, false, "", "Veuillez compléter le montant de l'écriture !",
         "Saisie incomplète", false},
        {"client in debit", "F0000000000001", "AFF-12", 1600, false, "", "Le compte client ne peut pas devenir débiteur !",
         "program", false},
        {"4119 in debit", "F0000000000001", "AFF-12", -900, false, "", "Le compte client DO ne peut pas devenir débiteur !",
         "program", false},
        {"no reference, no client case", "", "", 100, false, "",
         "Veuillez compléter le champ 'Affaire' du compte 4110 et du compte 4119 qui lui est associé, en cliquant sur le "
         "bouton 'Fiche'.",
         "Ecriture automatique", false},
        {"partial withdrawal from the old DO", "A2000000000009", "AFF-12", -300, true, "",
         "Le retrait partiel n'est pas autorisé sur une affaire encore dans l'ancien DO !", "program", false},
        {"whole withdrawal from the old DO", "A2000000000009", "AFF-12", -800, true, "", "", "", false},
        {"consigning to the old DO", "A2000000000009", "AFF-12", 100, true, "",
         "Les virements du DCN vers l'ancien DO ne sont pas autorisés !", "program", false},
        {"invalid reference", "B0000000000001", "AFF-12", 100, true, "", "La référence CDC est invalide !", "CDCNet-EDI",
         false},
        {"not F without EDI", "A1000000000001", "AFF-12", 100, false, "",
         "La référence CDC obtenue précédemment par CDCNet doit être enregistrée dans la fiche 4119 !\n\nCliquez dans 'OK' "
         "pour accéder à cette fiche.",
         "CDCNet-EDI", true},
        {"moving between the DOs", "F0000000000001", "AFF-12", 100, false, "1",
         "Ce compte est en cours de transfert ancien/nouveau DO !\n\nVeuillez d'abord valider ou supprimer les virements "
         "DCN/DO le concernant.",
         "program", false},
        {"already in the SAS", "F0000000000001", "AFF-12", 100, false, "4",
         "Ce compte est déjà présent dans le SAS !\n\nVeuillez d'abord valider ou supprimer les virements DCN/DO le "
         "concernant.",
         "program", false},
    };
    for (const auto& c : cases) {
        // EDI is switched off before ready(), because the previous row may have left it on and
        // Init() would then refuse. The row's own value is written only once the entry is built.
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("0"));
        kvb::ConsignationEntry consignation = ready();
        // A waiting request blocks the account, so one left by an earlier row would hide the
        // refusal that this row is about.
        db.Execute("DELETE FROM VIREMENTS");
        if (*c.pending != 0)
            db.Execute("INSERT INTO VIREMENTS (NUM4119, TYPEKVB, PIECE) VALUES (?, ?, 'E')", {case4119, QString(c.pending)});
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, c.edi ? QStringLiteral("1") : QStringLiteral("0"));
        consignation.reference = QString::fromLatin1(c.reference);
        consignation.clientAffaire = QString::fromLatin1(c.clientCase);
        const kvb::ConsignationMessage refusal = consignation.OkRefusal(c.amount, false);
        EXPECT_EQ(refusal.text, QString::fromUtf8(c.message)) << c.name;
        const QString title = QString::fromUtf8(c.title);
        EXPECT_EQ(refusal.title, title == "program" ? program : title) << c.name;
        EXPECT_EQ(refusal.openCase, c.openCase) << c.name;
        // Only the refusals caused by a waiting request ask for all fields to be cleared; after
        // the others the user can correct what was typed.
        EXPECT_EQ(refusal.clearAll, *c.pending != 0) << c.name;
    }
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("0"));
    db.Execute("DELETE FROM VIREMENTS");
    kvb::ConsignationEntry consignation = ready();
    // The second argument marks a closing. The same zero amount was refused in the table, where it
    // was false.
    EXPECT_FALSE(consignation.OkRefusal(0, true).refused()) << "a closing needs no amount";
    consignation.client = {};
    EXPECT_EQ(consignation.OkRefusal(100, false).text, "Veuillez indiquez le client de l'écriture !");
    // The entry is rebuilt because its client was just emptied, and the missing client would be
    // reported before the missing 4119 account.
    consignation = ready();
    consignation.deposit = {};
    EXPECT_EQ(consignation.OkRefusal(100, false).text, "Veuillez indiquez le client 4119 de l'écriture !");
}

TEST_F(ConsignationTest, TheDraftRoadWritesFourLinesOrOneBankLineWithEdi)
{
    // Outside the new-DO period the DO journal is 11 whatever the reference, which is why the last
    // line of each draft below is in journal 11 despite the F reference.
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    kvb::ConsignationEntry consignation = ready();
    consignation.financial = kvb::ConsignationEntry::ReadJournal("10");
    // Three entries follow one another: 41 moves the amount between the two clients, 42 and 43
    // move it between the two bank journals. The transit account 58000000 takes -1 000,00 in one
    // and 1 000,00 in the other, so it ends at nil. The piece is L for money going out and R for
    // money coming in, followed by the entry number in seven digits.
    EXPECT_EQ(shown(consignation.DraftLines(41, 1000, " DECISION ", "")),
              (QStringList{"41|4110-000123|41||A 4119-DUPONT TRANSFERT DCN/DO - DECISION|-1 000,00",
                           "41|4119-000777|41||DE 4110-DUPONT TRANSFERT DCN/DO - DECISION|1 000,00",
                           "10|58000000|42|L0000042|TRANSFERT DCN/DO DUPONT|-1 000,00",
                           "11|58000000|43|R0000043|TRANSFERT DCN/DO DUPONT|1 000,00"}));
    // A negative amount turns everything round: the signs, A and DE, DCN/DO and DO/DCN, and the L
    // and R pieces. The entry numbers and the order of the lines stay the same.
    EXPECT_EQ(shown(consignation.DraftLines(41, -1000, "", "")),
              (QStringList{"41|4110-000123|41||DE 4119-DUPONT TRANSFERT DO/DCN|1 000,00",
                           "41|4119-000777|41||A 4110-DUPONT TRANSFERT DO/DCN|-1 000,00",
                           "10|58000000|42|R0000042|TRANSFERT DO/DCN DUPONT|1 000,00",
                           "11|58000000|43|L0000043|TRANSFERT DO/DCN DUPONT|-1 000,00"}));
    EXPECT_TRUE(consignation.DraftLines(41, 0, "", "").empty()) << "no amount, no line without EDI";

    // An owner's lot goes on the client line only.
    consignation.client = {undivided, "4112-000050", "INDIVISION MARTIN", 1500};
    // The lot number is kept both as typed, "00007", and as the number 7. It belongs to the
    // owner's account, so the three other lines must have neither.
    const std::vector<kvb::PostingLine> owner = consignation.DraftLines(41, 100, "", "00007");
    ASSERT_EQ(owner.size(), 4u);
    EXPECT_EQ(owner[0].colLf, "HD");
    EXPECT_EQ(owner[0].colNoLf, "00007");
    EXPECT_EQ(owner[0].numLf, 7);
    for (size_t i = 1; i < owner.size(); ++i)
        EXPECT_TRUE(owner[i].colLf.isEmpty() && owner[i].numLf == 0) << i;

    // With EDI and two complete CDC journals, one bank line carries the transfer request.
    consignation.client = {client, "4110-000123", "DUPONT", 1500};
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QStringLiteral("8.3"));
    // The single bank line needs complete bank details on both CDC journals, so those of the old
    // DO are filled in here.
    db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00002', BQ_CPT='0000000002X', BQ_CLE='34', BQ_FORMAT=0, "
               "BQ_BANQUE='CDC', BQ_AGENCE='PARIS' WHERE NUM=?",
               {oldDo});
    kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DUPONT"));
    for (const double amount : {1000.0, -1000.0, 0.0}) {
        const std::vector<kvb::PostingLine> lines = consignation.DraftLines(41, amount, "DECISION", "");
        // Two client lines and one bank line, or the bank line alone when the amount is 0. The
        // size is asserted because back() and lines[1] below depend on it.
        ASSERT_EQ(lines.size(), amount == 0 ? 1u : 3u) << amount;
        const kvb::PostingLine& bank = lines.back();
        const bool toDo = amount >= 0;
        // The line is booked in the journal that pays, with the account of the one that receives,
        // so the amount is negative both ways: 1000 goes from journal 10 to 51320000, -1000 from
        // journal 11 to 51310000. The entry number is 42 even for a zero amount, when entry 41 has
        // no lines.
        EXPECT_EQ(shown({bank}).first(),
                  QString(toDo ? "10|51320000" : "11|51310000") + "|42|E|TRANSFERT " + (toDo ? "DCN/DO" : "DO/DCN") +
                      " DUPONT - DECISION - REF: F0000000000001|" + (amount == 0 ? "0,00" : "-1 000,00"))
            << amount;
        EXPECT_EQ(bank.numCpt, toDo ? oldDo : dcn);
        EXPECT_EQ(bank.sOrd1, "DUPONT");
        EXPECT_EQ(bank.sOrd2, "F0000000000001");
        // The transfer request travels in columns of the posting line: the beneficiary's name, the
        // CDC reference, the record number of the 4119 account as text, and the bank details as
        // one tab-separated string.
        EXPECT_EQ(bank.sMode, QString::number(case4119));
        EXPECT_EQ(bank.sBQ.section(u'\t', 7, 7), "ETUDE DUPONT");
        EXPECT_EQ(bank.sBQ.section(u'\t', 1, 1), toDo ? "40031" : "40031");
        // With a zero amount there is only one line, so lines[1] would be out of range.
        if (amount != 0)
            EXPECT_TRUE(lines[1].sBQ.isEmpty() && lines[1].sOrd1.isEmpty()) << "the transfer details stay on their line";
    }
}

TEST_F(ConsignationTest, TheDepositRoadWritesTheOrderAndTheMoveAtOnce)
{
    kvb::ConsignationEntry consignation = ready();
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("1"));
    // With EDI on and the fixture's period left as it is, the entry takes the deposit road:
    // PostDeposit() writes to the database directly instead of returning lines for a draft.
    ASSERT_TRUE(consignation.DepositRoad());
    QString error;
    ASSERT_TRUE(consignation.PostDeposit(300, false, "DECISION", error)) << error.toStdString();
    // The transfer order is stored with AVANCE=2 and as -300, since the money leaves the journal,
    // while its request in VIREMENTS holds the same sum as a positive 300 with the 4119 account
    // and the reference.
    EXPECT_EQ(text("SELECT NOECR & '|' & NUMJRL & '|' & NUMCPT & '|' & MT & '|' & PIECE FROM ECR WHERE AVANCE=2"),
              QString("800001|10|%1|-300|E").arg(newDo));
    EXPECT_EQ(text("SELECT MT & '|' & NUM4119 & '|' & IDAFF FROM VIREMENTS"), QString("300|%1|F0000000000001").arg(case4119));
    EXPECT_EQ(count("SELECT NUM FROM ECR WHERE NUMJRL=41 AND AVANCE=0 AND CENTRALISE<>0", {}), 2) << "centralised";
    EXPECT_EQ(text("SELECT MOTIF4119 FROM CPT WHERE NUM=?", {case4119}), "DECISION");
    // The balances move at once, without waiting for the order to be carried out: 1500 - 300 =
    // 1200 for the client and 800 + 300 = 1100 for his 4119 account.
    EXPECT_DOUBLE_EQ(balance(client), 1200);
    EXPECT_DOUBLE_EQ(balance(case4119), 1100);
}

TEST_F(ConsignationTest, AFailureInTheDepositRoadLeavesNothing)
{
    kvb::ConsignationEntry consignation = ready();
    kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("1"));
    // Without an account or a reference, this is a case whose 4119 account does not exist yet. The
    // failure can then be checked against that creation too, not just against the postings.
    consignation.deposit = {};
    consignation.reference.clear();
    db.Execute("UPDATE CPT SET JL='16' WHERE NUM=?", {newDo}); // the new DO's journal is gone
    QString error;
    consignation.deposit.nvDo = true;
    EXPECT_FALSE(consignation.PostDeposit(300, false, "DECISION", error));
    EXPECT_EQ(error, "Le journal 14 n'existe pas.");
    // One failure must undo the whole posting: no entry, no transfer request, no extra 4119
    // account, and both balances as they were. A partial write would leave the accounts and the
    // waiting requests in disagreement.
    EXPECT_EQ(count("SELECT NUM FROM ECR", {}), 0);
    EXPECT_EQ(count("SELECT NUM FROM VIREMENTS", {}), 0);
    EXPECT_EQ(count("SELECT NUM FROM CPT WHERE CLASSE='4119'", {}), 1) << "no 4119 account made";
    EXPECT_DOUBLE_EQ(balance(client), 1500);
    EXPECT_DOUBLE_EQ(balance(case4119), 800);
}

TEST_F(ConsignationTest, PendingRequestsCountOnlyInTheNewDoMode)
{
    EXPECT_FALSE(kvb::HasVirementsDO(0, 1));
    EXPECT_TRUE(kvb::HasCpt4119NonVire() == false) << "the only 4119 account holds a new-DO reference";
    const qint32 old = addAccount("4119", "000778", "BERNARD");
    // A funded 4119 account with an A2 reference and no request is what HasCpt4119NonVire() looks
    // for. It turns false once the request inserted below exists, because the move is then already
    // under way.
    db.Execute("UPDATE CPT SET CREDIT=50, JFC_PAYS='A2000000000001' WHERE NUM=?", {old});
    EXPECT_TRUE(kvb::HasCpt4119NonVire());
    db.Execute("INSERT INTO VIREMENTS (NUM4119, TYPEKVB, PIECE) VALUES (?, 1, 'E')", {old});
    // Account number 0 asks about all accounts, another number about that one alone: the request
    // belongs to the new account, so case4119 still answers false.
    EXPECT_TRUE(kvb::HasVirementsDO(0, 1));
    EXPECT_TRUE(kvb::HasVirementsDO(old, 1));
    EXPECT_FALSE(kvb::HasVirementsDO(case4119, 1));
    EXPECT_TRUE(kvb::HasVirementsDO(old, 2));
    EXPECT_FALSE(kvb::HasVirementsDO(0, 2));
    EXPECT_TRUE(kvb::HasVirements4119(old));
    EXPECT_FALSE(kvb::HasCpt4119NonVire()) << "its move is requested";
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    // Outside the period the waiting request is ignored although its row is still in the table.
    // That is also why the old account counts again as not transferred in the last check.
    EXPECT_FALSE(kvb::HasVirementsDO(0, 1)) << "outside the new-DO mode";
    EXPECT_FALSE(kvb::HasVirements4119(old));
    EXPECT_TRUE(kvb::HasCpt4119NonVire());
}

TEST_F(ConsignationTest, TheClosingBoxOpensOnlyWhenTheCaseIsEmptiedOnTheNewDo)
{
    kvb::ConsignationEntry consignation = ready();
    // Closing needs an F or A1 reference, a balance brought to exactly zero, and an amount that is
    // not positive. 5000 - 5000 passes, 5000 - 4000 leaves 1000 and fails, and an account already
    // at 0 closes with 0. -100 + 100 also gives zero, but by paying in, so it is refused.
    const struct {
        const char* reference;
        double balance;
        double amount;
        bool allowed;
    } cases[] = {
        {"F0000000000001", 5000, -5000, true},  {"F0000000000001", 5000, -4000, false},
        {"F0000000000001", 0, 0, true},         {"A1000000000001", 5000, -5000, true},
        {"A2000000000009", 5000, -5000, false}, {"", 5000, -5000, false},
        {"F0000000000001", -100, 100, false}, // emptied, but by a positive amount
    };
    for (const auto& c : cases) {
        consignation.reference = QString::fromLatin1(c.reference);
        consignation.deposit.balance = c.balance;
        EXPECT_EQ(consignation.CloseCaseAllowed(c.amount, true), c.allowed) << c.reference << c.balance << c.amount;
    }
    // The reference and balance are put back to values that passed in the table, which leaves the
    // missing account as the only possible cause of the refusal.
    consignation.deposit.num = 0;
    consignation.reference = "F0000000000001";
    consignation.deposit.balance = 0;
    EXPECT_FALSE(consignation.CloseCaseAllowed(0, true)) << "no 4119 account";
}

TEST_F(ConsignationTest, WithTheIfuModuleTheLevyAccountMustExist)
{
    kvb::WritePref(kvb::Pref::MessageActivationIfu, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QStringLiteral("9"));
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("1"));
    kvb::WritePref(kvb::Pref::IfuComptePrelevementObligatoire, QStringLiteral("44210000"));
    const QString missing = QStringLiteral("Le compte 'Prélèvement obligatoire' défini dans les 'Paramètres de calcul des prélèvements "
                                           "s/intérets CDC' des 'Paramètres généraux' n'existe pas ! ");
    kvb::ConsignationEntry consignation;
    EXPECT_EQ(consignation.Init().text, missing);
    addAccount("", "44210000", "PRELEVEMENT OBLIGATOIRE");
    // This shows only that the message about the levy account is gone. EXPECT_NE leaves room for
    // Init() to stop at another of its checks.
    EXPECT_NE(consignation.Init().text, missing);
}

TEST_F(ConsignationTest, AClosingWithTheIfuModuleNeedsAllTheShares)
{
    kvb::ConsignationEntry consignation = ready();
    db.Execute("INSERT INTO INTERV (NUM, DELETED, IFU_BENEF) VALUES (71, 0, 1)");
    db.Execute("INSERT INTO INTERV (NUM, DELETED, IFU_BENEF) VALUES (72, 0, 1)");
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, 71, '60%')", {client});
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, 72, '30%')", {client});
    // The shares are stored as text with a percent sign and added up over the client's
    // beneficiaries: 60 + 30 gives the 90,00 % quoted in the message. Raising the second to 40
    // reaches 100 and lifts the refusal.
    const kvb::ConsignationMessage refusal = consignation.IfuCloseRefusal();
    EXPECT_EQ(refusal.title, "Module IFU - Fiche(s) bénéficiaire(s) manquante(s)");
    EXPECT_TRUE(refusal.text.startsWith("La clôture d'affaire n'est pas possible tant que l'addition des parts des différents "
                                        "bénéficiaires ne représente pas 100 % ou que des fiches bénéficiaires présentent des "
                                        "anomalies !\n\nCette addition représente actuellement 90,00 %.\n\n"))
        << refusal.text.toStdString();
    db.Execute("UPDATE CPTINTERV SET IFU_PART='40%' WHERE NUMINTERV=72");
    EXPECT_FALSE(consignation.IfuCloseRefusal().refused());
    // A third beneficiary whose share is left blank.
    db.Execute("INSERT INTO INTERV (NUM, DELETED, IFU_BENEF) VALUES (73, 0, 1)");
    // The filled-in shares still add up to 100, yet a blank one is an anomaly in itself and gets
    // its own title and text. A check on the total alone would let it through.
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, 73, '')", {client});
    const kvb::ConsignationMessage blank = consignation.IfuCloseRefusal();
    EXPECT_EQ(blank.title, "Module IFU - Fiche(s) bénéficiaire(s) en anomalie");
    EXPECT_TRUE(blank.text.contains("une part 'à blanc'")) << blank.text.toStdString();
}

TEST_F(ConsignationTest, TheClosingLineCreditsTheInterestWithItsReceipt)
{
    kvb::ConsignationEntry consignation = ready();
    consignation.financial = kvb::ConsignationEntry::ReadJournal("10");
    // No cheques-in-portfolio journal: the manual receipt's number is the piece.
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("65"));
    EXPECT_TRUE(kvb::ConsignationEntry::NeedsManualReceipt());
    // Entry 41 is the first of the draft, whose lines use up to 43, so the interest takes 41 + 3 =
    // 44. The kind and the link tie the line to the closing of this 4119 account.
    kvb::PostingLine line = consignation.ClosingInterestLine(41, 123.45, "RM12");
    EXPECT_EQ(shown({line}).first(), "10|4110-000123|44|RM12|INTERETS VERSES POUR LE COMPTE DO F0000000000001 DUPONT|123,45");
    EXPECT_EQ(line.lAutoKind, kvb::autokind::ConsignationClosed);
    EXPECT_EQ(line.lAutoLink, case4119);

    // Receipts printed: a receipt from the CDC, the DCN's address as the payer's.
    const qint32 cheques = addJournal("65", "51120000", "CHEQUES EN PORTEFEUILLE");
    // Once the portfolio journal exists and prints receipts, no manual number is asked for. The
    // piece is then a bare "R", and the line itself carries what the receipt shows: the payer's
    // address taken from the DCN account, the mode of payment, and the amount again in slot 1 of
    // the cheque details.
    db.Execute("UPDATE CPT SET IMPRLC=1 WHERE NUM=?", {cheques});
    db.Execute("UPDATE CPT SET JFC_NOM='CAISSE DES DEPOTS', JFC_ADRESSE='56 RUE DE LILLE', JFC_CODPOST='75007', "
               "JFC_VILLE='PARIS' WHERE NUM=?",
               {dcn});
    EXPECT_FALSE(kvb::ConsignationEntry::NeedsManualReceipt());
    line = consignation.ClosingInterestLine(41, 123.45, "");
    EXPECT_EQ(line.colPiece, "R");
    EXPECT_EQ(line.sAdr[0], "CAISSE DES DEPOTS");
    EXPECT_EQ(line.sAdr[4], "75007 PARIS");
    EXPECT_EQ(line.sMode, "VIREMENT");
    EXPECT_EQ(line.sNbre, "1");
    EXPECT_EQ(line.sChqDate[1], "16/03/2026");
    EXPECT_EQ(line.sChqEtab[1], "CDC");
    EXPECT_EQ(line.sChqMt[1], "123,45");

    // Receipts not printed: the piece stays R and the entry number.
    db.Execute("UPDATE CPT SET IMPRLC=0 WHERE NUM=?", {cheques});
    EXPECT_EQ(consignation.ClosingInterestLine(41, 0, "").colPiece, "R0000044");
}

} // namespace
