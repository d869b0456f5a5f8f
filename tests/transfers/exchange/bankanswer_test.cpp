/*
 * Turns bank answers, each an INI file plus an XML notice, into a state, a code, a title and a
 * message, and checks what is then stored of them. A test writes both files through answer() and
 * xml(), then either calls DecideAnswer on the two paths for the decision alone, or read(), which
 * runs TraiteAO on a request's row so that VIREMENTS and CPT can be queried afterwards. The INI
 * file accumulates keys from call to call, so a test removes it before it builds another case,
 * while xml() replaces the notice whole. A notice not rewritten stays in place for the next
 * decision.
 */
#include "transfers/exchange/bankanswer.h"

#include "transfers/exchange/requestfile.h"
#include "transfers/rowfields.h"
#include "core/settings/knownfolders.h"
#include "core/text/strings/xmltext.h"
#include "platform/os/ini/inidocument.h"
#include "platform/os/files/textfile.h"
#include "tests/support/faultinjection.h"
#include "tests/support/mutations.h"
#include "tests/transfers/transfersdbfixture.h"

#include <QRandomGenerator>

namespace {

using kvbtest::TransferRow;

// Holds what the answer tests share: the two exchange files, the builders that fill them, and one
// way to run a stored request against them. It builds on the database fixture, which supplies
// addTransfer, db, now and the client accounts.
class BankAnswerTest : public kvbtest::TransfersDbTest {
protected:
    // The false argument selects the exchange files of an ordinary request. A closing has its own
    // pair, selected with true, which TraiteAO reads when the context says closing; DecideAnswer
    // takes the paths from its caller instead.
    QString iniFile() const { return kvb::RequestFilePath(false); }
    QString xmlFile() const { return kvb::AnswerXmlPath(false); }

    // Adds section, key and value triples to the INI file and keeps the keys already there, so a
    // case can be built over several calls. The order of the first writes fixes the line numbers
    // that the tests of unreadable amounts expect in messages.
    void answer(const QList<std::tuple<QString, QString, QString>>& keys)
    {
        for (const auto& [section, key, value] : keys)
            platform::WritePrivateProfileString(section, key, value, iniFile());
    }

    // The assertion on open() leaves this helper only, not the test that called it: gtest marks
    // the test failed and the caller goes on. The local QFile flushes and closes when the helper
    // returns, so the notice is on disk before DecideAnswer reads it.
    void xml(const QByteArray& body)
    {
        QFile file(xmlFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
    }

    // A request sent in bank-details form, answered with the same destination and amount.
    void coherentAnswer(const QString& amount = "100,00")
    {
        answer({{"DEST", "CBQ", "30002"}, {"DEST", "CGU", "00550"}, {"DEST", "CPT", "0000157841Z"}, {"DEST", "CLERIB", "25"},
                {"DEST", "MNTDEST", amount}, {"EXE", "EXERESULT", "OK"}});
        xml("<AVOPERE><CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST>"
            "<MNTDEST>100,00</MNTDEST></AVOPERE>");
    }

    // Runs the whole treatment for the row num as an ordinary request, since context.closing is
    // not set here. The fixture's now goes into the context and ends up in the names of the logged
    // files, and the tab-separated validators are stored as they stand. The notices folder is
    // passed with its final slash and as not chosen by hand.
    kvb::AnswerOutcome read(qint32 num, const QString& verb = "VRT")
    {
        kvb::AnswerContext context;
        context.headNum = num;
        context.verb = verb;
        context.validatorsText = "DUPONT JEAN\tMARTIN PAUL";
        context.now = now;
        kvb::NoticeExport exports(path("notices") + "/", false);
        return kvb::TraiteAO(context, exports, errors);
    }

    // The column name is put into the SQL text because a placeholder can bind a value but not a
    // name; num is bound. The result is text whatever the column's type, hence comparisons such as
    // ETAT with "99".
    QString field(qint32 num, const char* name)
    {
        return kvb::VariantText(db.OpenRecordset(QStringLiteral("SELECT %1 FROM VIREMENTS WHERE NUM=?").arg(QLatin1String(name)), 0, {num})
                                    .Value(QLatin1String(name)));
    }

    kvb::ErrorNotices errors{false};
};

TEST_F(BankAnswerTest, EveryAnswerCodeFamily)
{
    // One row of the decision table. An empty typeMsg means the key is left out of the file, an
    // empty title means the title is not checked, but an empty message is an expectation: the
    // decision must then carry no message.
    struct Case {
        const char* typeMsg;
        const char* idMsg;
        const char* libMsg;
        const char* state;
        int code;
        const char* title;
        const char* message;
    };
    // Each state goes with a code: OK 1, KO 2, BA 3, AT 4, ERR_TECH 98, ERR_FONCT 99, and an empty
    // state also gives 98. For the type ERR the number decides how much is shown: 320 gives the
    // message "COMPTE INCONNU\n", while 650 gives the same state and code but leaves "ERREUR
    // GRAVE" out of the message.
    const Case cases[] = {
        {"INF", "1500", "", "OK", 1, "", ""},
        {"INF", "1540", "", "OK", 1, "", ""},
        {"INF", "1510", "", "KO", 2, "Echec de VALIDATION !",
         "Votre ordre a été refusé et l'écriture a donc été contrepassée en comptabilité !\nLe motif du refus est le suivant : \n"
         "Motif non spécifié"},
        {"INF", "1520", "", "BA", 3, "Echec de VALIDATION !",
         "Votre compte est en dépassement, votre virement est suspendu ; contactez rapidement votre chargé de clientèle pour "
         "confirmer ou annuler votre virement"},
        {"INF", "1530", "PRIS EN COMPTE", "AT", 4, "Virement en attente (AT)", "PRIS EN COMPTE"},
        {"INF", "1550", "RIB FERME", "KO", 2, "Echec de VALIDATION !",
         "Votre ordre a été refusé !\nLe motif du refus est le suivant : \n (1550) RIB FERME"},
        {"INF", "1560", "", "AT", 4, "Avis d'opéré",
         "Votre demande de clôture a bien été prise en compte, elle est en attente de traitement par le système de tenue de compte "
         "de la CDC"},
        {"INF", "1999", "", "", 98, "Echec de VALIDATION !", ""},
        {"ERR", "55", "SERVICE FERME", "", 98, "Echec de VALIDATION !", "SERVICE FERME\n"},
        {"ERR", "100", "", "AT", 4, "VALIDATION réussie !",
         "Votre ordre a bien été pris en compte lors de la validation précédente.\nCliquez dans 'Avis d'opéré' pour récupérer "
         "l'avis d'opéré non reçu lors de cette validation."},
        {"ERR", "5", "", "ERR_TECH", 98, "Echec de VALIDATION !", "IDMSG=5\n"},
        {"ERR", "", "", "ERR_TECH", 98, "Echec de VALIDATION !", "IDMSG=\n"},
        {"ERR", "320", "COMPTE INCONNU", "ERR_FONCT", 99, "Echec de VALIDATION !", "COMPTE INCONNU\n"},
        {"ERR", "650", "ERREUR GRAVE", "ERR_FONCT", 99, "Echec de VALIDATION !", ""},
        {"", "1500", "", "ERR_FONCT", 99, "Echec de VALIDATION !", ""}, // no TYPEMSG reads as an error, above 500 unshown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idMsg);
        QFile::remove(iniFile());
        // The destination and the amount agree in both files for each case, so the comparison of
        // the two cannot turn the result into ERR_FONCT and the message keys alone decide.
        coherentAnswer();
        // The key is skipped rather than written empty, so that the last row of the table tests an
        // INI file with no TYPEMSG at all.
        if (*c.typeMsg)
            answer({{"MSG", "TYPEMSG", c.typeMsg}});
        answer({{"MSG", "IDMSG", c.idMsg}, {"MSG", "LIBMSG", c.libMsg}});
        const kvb::AnswerDecision d = kvb::DecideAnswer(iniFile(), xmlFile(), "VRT", false, 0);
        EXPECT_EQ(d.state, c.state);
        EXPECT_EQ(d.code, c.code);
        if (*c.title)
            EXPECT_EQ(d.title, QString(c.title));
        EXPECT_EQ(d.message, QString(c.message));
    }
}

TEST_F(BankAnswerTest, TechnicalFailureAndForcedAt)
{
    // EXERESULT set to KO is enough for a technical error: this test has written no [MSG] section
    // and no XML notice at this point. EXERR is left out on purpose, and the message must report
    // its absence while still giving the class RESEAU.
    answer({{"EXE", "EXERESULT", "KO"}, {"EXE", "ERRCLASS", "RESEAU"}});
    kvb::AnswerDecision d = kvb::DecideAnswer(iniFile(), xmlFile(), "AO", false, 0);
    EXPECT_EQ(d.state, "ERR_TECH");
    EXPECT_EQ(d.title, "Echec de DEMANDE D'AVIS D'OPÉRÉ");
    EXPECT_EQ(d.message, "pas de EXERR dans [EXE]\n\nERR_CLASS : RESEAU\n\nVous pouvez réessayer. Si le problème persiste contactez "
                         "WEX Talvo.");
    EXPECT_TRUE(d.alwaysShown);

    QFile::remove(iniFile());
    coherentAnswer();
    answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
    // FORCE_AT sits in the program's INI file, not in the answer. With it on, an answer 1500 that
    // would read OK becomes AT, for a transfer as for a closing.
    platform::WritePrivateProfileString("PARAM", "FORCE_AT", "1", kvb::ProgramIniPath());
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "VRT", false, 0).state, "AT");
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "CLOTURE", true, 3).state, "AT");
    // A closing state request reads the bank's own code; a closing of another case is incoherent.
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "ETATCLOTURE", true, 3).state, "OK");
    // Until now neither file named a case and the closing was accepted. F0001 in the INI file
    // alone, with no IDAFF in the notice, makes the two differ, and this gives ERR_FONCT although
    // FORCE_AT is still on: coherence goes before the forced state.
    answer({{"CLOTURE", "IDAFF", "F0001"}});
    kvb::AnswerDecision d2 = kvb::DecideAnswer(iniFile(), xmlFile(), "CLOTURE", true, 3);
    EXPECT_EQ(d2.state, "ERR_FONCT");
    EXPECT_TRUE(d2.message.startsWith("Incohérence entre la demande de clôture d'affaire validée et l'avis d'opéré reçu : destinataire "
                                      "différent !\n\n!!! ATTENTION !!!\n\nNe pas saisir et valider une nouvelle fois la demande de clôture"));
    // The switch is put back to 0 because it changes the decision for accepted answers, and
    // leaving it on would turn an expected OK into AT.
    platform::WritePrivateProfileString("PARAM", "FORCE_AT", "0", kvb::ProgramIniPath());
}

// Each case starts from an answer that would be accepted and spoils only the notice, so the
// refusal can come from nothing but the comparison of the two files.
TEST_F(BankAnswerTest, AnIncoherentNoticeIsAFunctionalError)
{
    const QString attention = "\n\n!!! ATTENTION !!!\n\nNe pas saisir et valider une nouvelle fois la demande de virement sans vous "
                              "être assuré qu'elle n'est pas effectivement prise en charge par la CDC.\nConsulter pour ce faire les "
                              "mouvements en instance via CDCNet.";
    const QString incoherent = "Incohérence entre la demande de virement validée et l'avis d'opéré reçu : montant et/ou destinataire "
                               "différent !";
    // The differences are as small as they can be, 100,01 against 100,00 and an account ending in
    // 7842Z against 7841Z, and the empty body has nothing to compare with. The bodies have no root
    // element, so the result must not depend on one.
    const std::pair<const char*, QByteArray> cases[] = {
        {"amount", "<CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST><MNTDEST>100,01</MNTDEST>"},
        {"account", "<CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157842Z</CPT><CLERIB>25</CLERIB></CPTDEST><MNTDEST>100,00</MNTDEST>"},
        {"no XML", ""},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(iniFile());
        coherentAnswer();
        answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
        // This must come after coherentAnswer(), which writes a good notice of its own and would
        // undo the damage.
        xml(body);
        const kvb::AnswerDecision d = kvb::DecideAnswer(iniFile(), xmlFile(), "VRT", false, 0);
        EXPECT_EQ(d.state, "ERR_FONCT");
        EXPECT_EQ(d.message, incoherent + attention);
        // DecideAnswer also writes to the file it reads: the incoherence text, without the warning
        // that follows it in the message, replaces LIBMSG in the INI file. A caller that reads the
        // file after the decision sees the new text, not the bank's.
        EXPECT_EQ(platform::GetPrivateProfileString("MSG", "LIBMSG", "", iniFile()), incoherent);
    }
    // An IBAN-form request has no bank details to compare.
    QFile::remove(iniFile());
    // No [DEST] section is written, so the empty notice that was refused just above is accepted
    // here.
    answer({{"EXE", "EXERESULT", "OK"}, {"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
    xml("");
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "VRT", false, 0).state, "OK");
}

// A case closing the CDC says executed must say with what amount: without [DEST] MNTDEST the answer
// is a functional error and nothing of it is stored as the closing's amount. A closing left waiting
// needs none; a transfer missing its amount on either side is not the amount sent.
TEST_F(BankAnswerTest, AnAnswerMissingItsAmountIsAFunctionalError)
{
    const qint32 num = addTransfer(TransferRow{.noEdi = 44});
    // The stored amount is 321 and no answer in this test carries that figure, so an amount taken
    // from an answer, or cleared, would show when MT is read again.
    db.Execute("UPDATE VIREMENTS SET MT=321 WHERE NUM=?", {num});
    // Builds a closing's answer from an empty INI file. F0001 stands in both files, so the case
    // matches and the missing amount is the only thing that can make the answer fail.
    const auto closingAnswer = [this](const char* idMsg, bool withAmount) {
        QFile::remove(iniFile());
        answer({{"EXE", "EXERESULT", "OK"}, {"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", idMsg}, {"CLOTURE", "IDAFF", "F0001"}});
        if (withAmount)
            answer({{"DEST", "MNTDEST", "250,00"}});
        xml("<AVOPERE><REFCLOT><IDAFF>F0001</IDAFF></REFCLOT></AVOPERE>");
    };
    closingAnswer("1500", false);
    const kvb::AnswerDecision missing = kvb::DecideAnswer(iniFile(), xmlFile(), "CLOTURE", true, 3);
    EXPECT_EQ(missing.state, "ERR_FONCT");
    EXPECT_EQ(missing.code, 99);
    EXPECT_TRUE(missing.message.startsWith(
        QStringLiteral("Avis d'opéré illisible : Le montant de la clôture ([DEST] MNTDEST) manque dans le fichier %1.").arg(iniFile())))
        << missing.message.toStdString();
    // The closing's own exchange files.
    for (const auto& [from, to] : {std::pair(iniFile(), kvb::RequestFilePath(true)), std::pair(xmlFile(), kvb::AnswerXmlPath(true))}) {
        // QFile::copy does not overwrite and returns false when the target exists, so an earlier
        // copy has to go first.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to));
    }
    kvb::AnswerContext context;
    context.headNum = num;
    context.verb = "CLOTURE";
    context.closing = true;
    context.now = now;
    kvb::NoticeExport exports(path("notices") + "/", false);
    // The same answer as above, now through the full treatment, which finds the closing's files by
    // itself from context.closing. The row must take the state 99 and keep its old amount.
    const kvb::AnswerOutcome outcome = kvb::TraiteAO(context, exports, errors);
    EXPECT_EQ(outcome.decision.code, 99);
    EXPECT_EQ(field(num, "ETAT"), "99");
    EXPECT_EQ(field(num, "MT"), "321") << "no amount taken from the answer";

    closingAnswer("1500", true);
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "CLOTURE", true, 3).state, "OK");
    // The two answers without an amount differ only by their number: 1500 says executed and is
    // refused, 1560 says waiting and gives AT.
    closingAnswer("1560", false);
    EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "CLOTURE", true, 3).state, "AT") << "a closing waiting has no amount yet";

    // The amount is taken away from the INI file, from the notice, and from both. The last case
    // matters because two absent amounts are equal to each other, and a plain comparison would let
    // them through.
    for (const char* side : {"INI", "XML", "both"}) {
        SCOPED_TRACE(side);
        QFile::remove(iniFile());
        coherentAnswer();
        answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
        if (QByteArray(side) != "XML")
            platform::WritePrivateProfileString("DEST", "MNTDEST", QString(), iniFile());
        if (QByteArray(side) != "INI")
            xml("<AVOPERE><CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST></AVOPERE>");
        QFile ini(iniFile());
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        const QByteArray text = ini.readAll().replace("MNTDEST=\r\n", "");
        // Shrinking the file to 0 also brings QFile's position back to the start, so the write
        // that follows replaces the content. Without it the shorter text would be added after the
        // old one, which readAll() had left the position at the end of.
        ini.resize(0);
        ini.write(text);
        ini.close();
        EXPECT_EQ(kvb::DecideAnswer(iniFile(), xmlFile(), "VRT", false, 0).state, "ERR_FONCT");
    }
}

// An amount of the answer that is not one: the answer is a functional error naming the file, the
// line and the text, and nothing of it is stored as an amount.
TEST_F(BankAnswerTest, AnAnswerWhoseAmountIsNotOneIsRefused)
{
    // In turn: a letter O in place of a zero, points between thousands, a letter among the
    // decimals, an exponent, 23 digits, and nothing at all. The last one is a key or a tag that is
    // present but empty, which must be reported as an amount that cannot be read.
    const char* const amounts[] = {"12O,50", "1.000.000,00", "1,5A8", "1,5E300", "12345678901234567890123", ""};
    for (const char* amount : amounts) {
        SCOPED_TRACE(amount);
        // The bad amount goes into one file at a time while the other keeps 100,00, so the message
        // has to name the right file.
        for (const bool inXml : {false, true}) {
            QFile::remove(iniFile());
            coherentAnswer(inXml ? "100,00" : amount);
            if (inXml)
                xml(QByteArray("<AVOPERE>\n<CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST>\n"
                               "<MNTDEST>") + amount + "</MNTDEST></AVOPERE>");
            answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
            // The same files are judged as a transfer and as a closing. A closing is refused for
            // an unreadable amount in the notice too, although it can do without one there.
            for (const bool closing : {false, true}) {
                const kvb::AnswerDecision d =
                    kvb::DecideAnswer(iniFile(), xmlFile(), closing ? "CLOTURE" : "VRT", closing, closing ? 3 : 0);
                EXPECT_EQ(d.state, "ERR_FONCT");
                const QString where = inXml ? QStringLiteral("de la ligne 3 du fichier ") + xmlFile()
                                            : QStringLiteral("de la ligne 6 du fichier ") + iniFile();
                // The message quotes the amount exactly as it was written, so an empty one shows
                // as nothing between the two marks. Only the start is compared, and what follows
                // the file name is left open.
                EXPECT_TRUE(d.message.startsWith(QStringLiteral("Avis d'opéré illisible : Le montant « %1 » ").arg(QLatin1String(amount)) + where))
                    << d.message.toStdString();
            }
        }
    }
}

// Thousands of damaged copies of good answers, a transfer's and a case closing's: an answer taken as
// executed holds amounts written as amounts, the same in both files for a transfer whose destination
// is compared, and for a closing the amount it closed with.
TEST_F(BankAnswerTest, FuzzedAnswersAreTakenOnlyWithTheirAmountsWhole)
{
    const auto bytesOf = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    // Amounts are judged here with the test support's OracleAmount, called with a comma as the
    // decimal separator, and not with the outcome of DecideAnswer. An empty optional means that
    // the text is not an amount.
    const auto oracle = [](const QString& text) { return kvbtest::OracleAmount(text, QStringLiteral(","), 2, false, true); };
    // A fixed seed gives the same sequence of draws on each run, so a round that fails can be run
    // again with the same damage.
    QRandomGenerator random(2028);
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing);
        QFile::remove(iniFile());
        coherentAnswer();
        answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
        if (closing) {
            answer({{"CLOTURE", "IDAFF", "F0001"}});
            // The closing's notice replaces the one of coherentAnswer() and has no MNTDEST, so the
            // amount of a good closing comes from the INI file alone.
            xml("<AVOPERE>\n<CPTDEST><CBQ>30002</CBQ><CGU>00550</CGU><CPT>0000157841Z</CPT><CLERIB>25</CLERIB></CPTDEST>\n"
                "<REFCLOT><IDAFF>F0001</IDAFF></REFCLOT></AVOPERE>");
        }
        // The good bytes are kept so that each round damages a fresh copy; mutations do not pile
        // up from round to round.
        const QByteArray goodIni = bytesOf(iniFile());
        const QByteArray goodXml = bytesOf(xmlFile());
        int taken = 0;
        for (int round = 0; round < 2000; ++round) {
            // Even rounds damage the INI file and odd rounds the notice, 1000 each. The other file
            // is written again too, because DecideAnswer can change LIBMSG in the INI file and a
            // round would otherwise start from what the last one left.
            write(iniFile(), round % 2 == 0 ? kvbtest::Mutate(goodIni, random) : goodIni);
            write(xmlFile(), round % 2 == 1 ? kvbtest::Mutate(goodXml, random) : goodXml);
            // Both files are read back before the decision, which may write to the INI file, so
            // the checks below look at the bytes that were judged.
            const QByteArray ini = bytesOf(iniFile());
            const QByteArray xml = bytesOf(xmlFile());
            // Refusing a damaged copy is a good result whatever the reason, so only answers taken
            // as executed, code 1, go on to the checks.
            if (kvb::DecideAnswer(iniFile(), xmlFile(), closing ? "CLOTURE" : "VRT", closing, closing ? 3 : 0).code != 1)
                continue;
            ++taken;
            // Latin-1 gives one character for each byte, so bytes changed by a mutation stay
            // visible in the text instead of being dropped or merged.
            const platform::IniDocument document = platform::IniDocument::parse(QString::fromLatin1(ini));
            const std::optional<QString> iniText = document.value(QStringLiteral("DEST"), QStringLiteral("MNTDEST"));
            if (iniText)
                EXPECT_TRUE(oracle(*iniText).has_value()) << ini.toStdString();
            const QString xmlText = QString::fromLatin1(xml);
            // A positive line number says that the tag is in the notice. Its absence is judged
            // separately below, because a closing may lack it and a compared transfer may not.
            const bool xmlAmount = kvb::XmlTagLine(xmlText, QStringLiteral("MNTDEST")) > 0;
            if (xmlAmount)
                EXPECT_TRUE(oracle(kvb::GetXmlTagText(xmlText, QStringLiteral("MNTDEST"))).has_value()) << xml.toStdString();
            if (closing) {
                EXPECT_TRUE(iniText.has_value()) << "a closing taken without its amount:\n" << ini.toStdString();
            } else if (!document.value(QStringLiteral("DEST"), QStringLiteral("CBQ")).value_or(QString()).isEmpty()) {
                // A fatal assertion is needed here, because the next line dereferences the INI
                // amount.
                ASSERT_TRUE(iniText.has_value() && xmlAmount) << "a transfer taken without its amount:\n" << ini.toStdString() << xml.toStdString();
                EXPECT_EQ(oracle(*iniText), oracle(kvb::GetXmlTagText(xmlText, QStringLiteral("MNTDEST"))));
            }
        }
        // Guards against an empty test: if each damaged copy were refused, the checks in the loop
        // would not have run once. Some mutations leave the answer acceptable, so the count must
        // be above 0.
        EXPECT_GT(taken, 0);
    }
}

TEST_F(BankAnswerTest, AnOkAnswerIsStoredWithItsReferenceAndBic)
{
    const qint32 case4119 = addAccount("4119", "000777", "DUPONT CONSIGNATION");
    const qint32 num = addTransfer(TransferRow{.noEdi = 42, .num4119 = case4119, .iban = "FR7630002005500000157841Z25"});
    // A second request on the same account, to show that the reference reaches it although the
    // answer is read for the first one. The test takes its number to be num + 1, so nothing else
    // may be inserted between the two.
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 43, .num4119 = case4119});
    // This account has the transfer's IBAN, which is what lets the answer's BIC reach it. The code
    // arrives as crlyfrppxxx and is stored in capitals, in groups of 4, 4 and 3.
    db.Execute("UPDATE CPT SET BQ_IBAN='FR7630002005500000157841Z25' WHERE NUM=?", {client2});
    coherentAnswer();
    answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}, {"AO", "IDAFF", "F123456"}, {"AO", "CODEBIC", "crlyfrppxxx"}});
    const kvb::AnswerOutcome outcome = read(num);
    EXPECT_EQ(outcome.decision.state, "OK");
    EXPECT_TRUE(outcome.referenceF);
    EXPECT_EQ(field(num, "ETAT"), "1");
    // The two columns keep the exchanged files themselves: AOTXT the INI text with its CRLF line
    // ends, AO the XML.
    EXPECT_TRUE(field(num, "AOTXT").startsWith("[DEST]\r\nCBQ=30002\r\n"));
    EXPECT_TRUE(field(num, "AO").startsWith("<AVOPERE>"));
    EXPECT_EQ(field(num, "LISTEVALID"), "DUPONT JEAN\tMARTIN PAUL");
    EXPECT_EQ(field(num, "IDAFF"), "F123456");
    EXPECT_EQ(field(num + 1, "IDAFF"), "F123456"); // every request of the account
    EXPECT_EQ(field(num, "BIC"), "CRLY FRPP XXX");
    // The case account is marked as well as filled in: REFCDC_NONMODIF goes to 1 and JFC_PAYS
    // takes the reference F123456.
    EXPECT_EQ(number("SELECT REFCDC_NONMODIF FROM CPT WHERE NUM=?", {case4119}), 1);
    EXPECT_EQ(kvb::VariantText(db.OpenRecordset("SELECT JFC_PAYS FROM CPT WHERE NUM=?", 0, {case4119}).Value("JFC_PAYS")), "F123456");
    EXPECT_EQ(kvb::VariantText(db.OpenRecordset("SELECT BQ_BIC FROM CPT WHERE NUM=?", 0, {client2}).Value("BQ_BIC")), "CRLY FRPP XXX");
    // The exchanged files are kept in EDI-LOG under the request's number.
    const QString log = platform::MapPath(kvb::GetDataFolder() + "EDI-LOG");
    // The name is built from the EDI number 42, padded to seven digits after an E, then the date
    // and the time of context.now.
    EXPECT_TRUE(QFile::exists(QDir(log).filePath("E0000042 - 20260316 - 10-00-00.TXT")));
    EXPECT_TRUE(QFile::exists(QDir(log).filePath("E0000042 - 20260316 - 10-00-00.XML")));
}

// The notice goes back to the deed-drafting software for a request pending or in technical error
// answered OK or KO, and for one the bank holds (AT, BA) whatever it was.
TEST_F(BankAnswerTest, TheNoticeIsSentBackByTheStateTheRequestHadBeforeItsAnswer)
{
    const struct {
        int before;
        const char* idMsg;
        // The row's state before the answer counts as much as the answer: a request waiting at 4
        // gets its notice for 1500 but none for 1510, while one at 0 gets it for both. The
        // notice's name is the request's with _DDV changed to _AOP, _AON, _AOT or _AOB.
        const char* notice; // "" none
    } cases[] = {
        {0, "1500", "ETUDE_1_AOP.xml"}, {98, "1500", "ETUDE_1_AOP.xml"}, {4, "1500", "ETUDE_1_AOP.xml"},
        {0, "1510", "ETUDE_1_AON.xml"}, {4, "1510", ""},                 {0, "1530", "ETUDE_1_AOT.xml"},
        {4, "1530", "ETUDE_1_AOT.xml"}, {0, "1520", "ETUDE_1_AOB.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.idMsg);
        db.Execute("DELETE FROM VIREMENTS");
        // The folder is emptied for each case because its whole listing is compared below; a
        // notice left by the case before would count as one sent now.
        QDir(path("notices")).removeRecursively();
        QDir().mkpath(path("notices"));
        const qint32 num = addTransfer(TransferRow{.noEdi = 1, .etat = c.before, .nomao = "ETUDE_1_DDV.xml"});
        QFile::remove(iniFile());
        coherentAnswer();
        answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", c.idMsg}});
        read(num);
        EXPECT_EQ(QDir(path("notices")).entryList(QDir::Files), *c.notice ? QStringList{c.notice} : QStringList{});
    }
}

// A list's answer gives each beneficiary's BIC to its row and to the accounts with its IBAN; the
// head row takes its own beneficiary's.
class ListAnswerTest : public BankAnswerTest {
protected:
    const QString ibanA = "FR7630002005500000157841Z25";
    const QString ibanB = "FR7630004000010000000001K77";

    // Builds a list of two requests under one EDI number, the second with indice 2, and gives each
    // IBAN to one account. The head is inserted first, so its partner is found at head + 1. The
    // caller needs only the head's number: the answer is read for that row and spread to the
    // other.
    qint32 listOfTwo()
    {
        const qint32 head = addTransfer(TransferRow{.noEdi = 50, .iban = ibanA});
        addTransfer(TransferRow{.noEdi = 50, .iban = ibanB, .indice = 2});
        db.Execute("UPDATE CPT SET BQ_IBAN=? WHERE NUM=?", {ibanA, client});
        db.Execute("UPDATE CPT SET BQ_IBAN=? WHERE NUM=?", {ibanB, client2});
        // The list form numbers its sections and keys: DEST1 goes with CODEBIC1, DEST2 with
        // CODEBIC2, and NDEST says how many there are. Each IBAN is cut in two, FR76 in CPY and
        // the rest, from the fifth character on, in BBAN, and both parts are needed to find the
        // matching row and account.
        answer({{"EXE", "EXERESULT", "OK"}, {"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}, {"VIREMENT", "NDEST", "2"},
                {"DEST1", "CPY", "FR76"}, {"DEST1", "BBAN", ibanA.mid(4)}, {"DEST2", "CPY", "FR76"}, {"DEST2", "BBAN", ibanB.mid(4)},
                {"AO", "CODEBIC1", "crlyfrppxxx"}, {"AO", "CODEBIC2", "bnpafrppxxx"}});
        xml("<AVOPERE></AVOPERE>");
        return head;
    }

    QString accountBic(qint32 num)
    {
        return kvb::VariantText(db.OpenRecordset("SELECT BQ_BIC FROM CPT WHERE NUM=?", 0, {num}).Value("BQ_BIC"));
    }
};

TEST_F(ListAnswerTest, EachBeneficiaryTakesItsBic)
{
    const qint32 head = listOfTwo();
    EXPECT_EQ(read(head).decision.state, "OK");
    EXPECT_EQ(field(head, "BIC"), "CRLY FRPP XXX");
    EXPECT_EQ(field(head + 1, "BIC"), "BNPA FRPP XXX");
    EXPECT_EQ(accountBic(client), "CRLY FRPP XXX");
    EXPECT_EQ(accountBic(client2), "BNPA FRPP XXX");
}

// The BICs are spread as one whole: a failure at the second beneficiary leaves the first's unwritten.
TEST_F(ListAnswerTest, AFailureHalfwayWritesNoBic)
{
    const qint32 head = listOfTwo();
    // The trigger lets the BIC beginning with CRLY through and fails on the one beginning with
    // BNPA. The first account's update is therefore accepted, and it can be empty afterwards only
    // if the whole spread is undone.
    kvbtest::InjectFault(db, QStringLiteral("BEFORE UPDATE OF BQ_BIC ON CPT WHEN NEW.BQ_BIC LIKE 'BNPA%'"));
    EXPECT_THROW(read(head), platform::Error);
    // The trigger is removed once the failure has been seen, so that it cannot act on what
    // follows.
    kvbtest::DropFault(db);
    EXPECT_EQ(accountBic(client), "");
    EXPECT_EQ(field(head + 1, "BIC"), "");
}

TEST_F(BankAnswerTest, ErrorsAreStoredAsOneLine)
{
    const qint32 num = addTransfer(TransferRow{.typeKvb = 1});
    answer({{"EXE", "EXERESULT", "OK"}, {"MSG", "TYPEMSG", "ERR"}, {"MSG", "IDMSG", "72"}, {"MSG", "LIBMSG", "AFFAIRE INCONNUE"}});
    kvb::AnswerOutcome outcome = read(num);
    EXPECT_EQ(outcome.decision.state, "ERR_FONCT");
    EXPECT_EQ(outcome.decision.message, ""); // error 72 on the old deposit account: no message
    EXPECT_TRUE(outcome.stopMoving);
    EXPECT_TRUE(outcome.typedFailed);
    // For an error AOTXT takes the text and the number, "AFFAIRE INCONNUE" and 72, in place of the
    // INI file that an accepted answer stores.
    EXPECT_EQ(field(num, "AOTXT"), "AFFAIRE INCONNUE - (72)");
    EXPECT_EQ(field(num, "ETAT"), "99");

    // The bank's "OK" sentence in an error turns it AT, with the second message.
    const qint32 other = addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .piece = "E0000002"});
    QFile::remove(iniFile());
    // Number 201 is an error, but the text begins with OK. The request then goes to state 4, and
    // AOTXT holds the INI text, as it does for an answer that is not an error.
    answer({{"EXE", "EXERESULT", "OK"}, {"MSG", "TYPEMSG", "ERR"}, {"MSG", "IDMSG", "201"},
            {"MSG", "LIBMSG", "OK : Votre ordre a bien été pris en charge"}});
    outcome = read(other);
    EXPECT_TRUE(outcome.turnedAt);
    EXPECT_EQ(field(other, "ETAT"), "4");
    EXPECT_TRUE(field(other, "AOTXT").startsWith("[EXE]"));
    EXPECT_TRUE(outcome.followUp.contains("La demande de virement E0000002 est passée en AT car elle a reçu l'erreur OK !"));
}

TEST_F(BankAnswerTest, AFailedNoticeRequestChangesNothing)
{
    const qint32 num = addTransfer(TransferRow{.etat = 4});
    // These are recognisable values in columns that an answer could overwrite, so that finding
    // them again proves the row was left alone.
    db.Execute("UPDATE VIREMENTS SET AOTXT='AVANT', DOCAO='IMPRIME' WHERE NUM=?", {num});
    answer({{"EXE", "EXERESULT", "KO"}});
    // The verb AO asks for the notice of a request already sent. Its failure says nothing about
    // the order itself, so the row keeps its state 4 instead of taking a technical error.
    const kvb::AnswerOutcome outcome = read(num, "AO");
    EXPECT_TRUE(outcome.stateUnchanged);
    EXPECT_EQ(field(num, "ETAT"), "4");
    EXPECT_EQ(field(num, "AOTXT"), "AVANT");
    EXPECT_EQ(field(num, "DOCAO"), "IMPRIME");
}

// Damaged answers never crash and never read as an order taken.
TEST_F(BankAnswerTest, DamagedAnswersAreFailures)
{
    QRandomGenerator random(76);
    const qint32 num = addTransfer(TransferRow{});
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(iniFile());
        coherentAnswer();
        answer({{"MSG", "TYPEMSG", "INF"}, {"MSG", "IDMSG", "1500"}});
        QFile ini(iniFile());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QByteArray text = ini.readAll();
        ini.close();
        switch (round % 4) {
        case 0: // cut short, before the answer is whole
            // bounded() excludes its upper limit, so the cut falls at the latest just before
            // "[MSG]" and TYPEMSG and IDMSG are gone in each of these rounds.
            text.truncate(int(random.bounded(text.indexOf("[MSG]") + 1)));
            break;
        case 1: // random bytes
            text = QByteArray(int(random.bounded(300)), Qt::Uninitialized);
            for (char& c : text)
                c = char(random.bounded(256));
            break;
        case 2: // the XML damaged
            // The INI file stays good in this case. The fragment has 28 characters at most and
            // stops inside the CGU tag, so the destination cannot match however much of it is
            // kept.
            xml(QByteArray("<CPTDEST><CBQ>30002</CBQ><CG").left(int(random.bounded(30))));
            break;
        case 3: // sections dropped
            // Renaming the heading hides EXERESULT while its line stays in the file, so the result
            // counts as missing.
            text.replace("[EXE]", "[XXX]");
            break;
        }
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text);
        ini.close();
        // The round before has stored its own state, so the row is set back to pending and each
        // answer is read from the same starting point.
        db.Execute("UPDATE VIREMENTS SET ETAT=0 WHERE NUM=?", {num});
        const kvb::AnswerOutcome outcome = read(num);
        // The empty state is allowed because it also belongs to failures, those of code 98 with no
        // named state. A technical error, in turn, must come with a message.
        EXPECT_TRUE(outcome.decision.state == "ERR_TECH" || outcome.decision.state == "ERR_FONCT" || outcome.decision.state.isEmpty())
            << outcome.decision.state.toStdString();
        EXPECT_FALSE(outcome.decision.message.isEmpty() && outcome.decision.state == "ERR_TECH");
        // 1 would mean executed and 4 waiting: either would show a damaged answer as an order the
        // bank has taken.
        EXPECT_NE(field(num, "ETAT"), "1");
        EXPECT_NE(field(num, "ETAT"), "4");
        coherentAnswer(); // the XML whole again for the next round
    }
}

} // namespace
