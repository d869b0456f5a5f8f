#include "print/letters/merge/fusionvars.h"
#include "print/letters/merge/letterprefs.h"
#include "print/letters/merge/historesume.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/letters/rtf/rtfworkfiles.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/programyears.h"
#include "core/settings/officearea.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/files/workspace.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/vb/variant/conversions.h"
#include "tests/print/letters/lettersdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace rtfoutputtest {

class RtfOutputTest : public kvbtest::LettersDbTest {
protected:
    QString write(const QString& name, const QString& text)
    {
        const QString file = path(QStringLiteral("letters/") + name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(platform::EncodeWindows1252(text));
        return file;
    }

    QString read(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return platform::DecodeWindows1252(in.readAll());
    }
};

const QString rtfoHead = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\info{\\title x}}");

TEST_F(RtfOutputTest, EachWorkstationKeepsItsOwnVariables)
{
    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES ('ADR1', 'AUTRE POSTE', 5)");
    kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("M. DUPONT"));
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. DUPONT"));
    QString text = QStringLiteral("A [ADR1] [DEV1] [RIEN].");
    EXPECT_EQ(kvb::ReplaceRtfFields(text), QStringLiteral("A M. DUPONT EUR ."));
    platform::db::Recordset other = db.OpenRecordset("SELECT TXT FROM FUSION WHERE USER=5");
    ASSERT_FALSE(other.Eof());
    EXPECT_EQ(platform::CStr(other.Value("TXT")), QStringLiteral("AUTRE POSTE"));
    other.Close();

    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES ('X', 'sans poste', 0)");
    kvb::ClearFusionVars();
    platform::db::Recordset left = db.OpenRecordset("SELECT COUNT(*) AS N FROM FUSION");
    EXPECT_EQ(int(left.Value("N").number()), 1);
    left.Close();
}

TEST_F(RtfOutputTest, ALetterWritesItsVariablesAtOnceAndDropsThemWhenItFails)
{
    {
        const kvb::FusionLetterWrites writes;
        kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("M. DUPONT"));
        // The letter's own reads see its writes before they reach the disk.
        EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. DUPONT"));
    }
    EXPECT_EQ(platform::db::Workspace::Default().TransactionLevel(), 0);
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. DUPONT"));

    try {
        const kvb::FusionLetterWrites writes;
        kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("M. MARTIN"));
        throw std::runtime_error("lettre interrompue");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(platform::db::Workspace::Default().TransactionLevel(), 0);
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. DUPONT"));
}

TEST_F(RtfOutputTest, ARunOfLettersKeepsItsVariablesInMemoryAndLeavesTheLastOnes)
{
    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES ('ANCIEN', 'AVANT', ?)", {kvb::Workstation().WorkstationNo});
    const auto rows = [this] {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM FUSION");
        const int n = int(rs.Value("N").number());
        rs.Close();
        return n;
    };
    EXPECT_EQ(kvb::FusionRunId(), 0u);
    {
        const kvb::FusionLetterWrites run;
        const quint64 id = kvb::FusionRunId();
        EXPECT_NE(id, 0u);
        for (const char* name : {"M. DUPONT", "M. MARTIN"}) {
            const kvb::FusionLetterWrites letter;
            EXPECT_EQ(kvb::FusionRunId(), id) << "a letter of the run";
            kvb::ClearFusionVars();
            EXPECT_FALSE(kvb::FusionVar(QStringLiteral("ANCIEN")).has_value()) << "cleared, even before the table is";
            EXPECT_FALSE(kvb::FusionVar(QStringLiteral("DUPONT-SEUL")).has_value()) << "the letter before's own variable";
            kvb::SetFusionVar(QStringLiteral("ADR1"), QString::fromLatin1(name));
            if (QByteArray(name) == "M. DUPONT")
                kvb::SetFusionVar(QStringLiteral("DUPONT-SEUL"), QStringLiteral("x"));
            QString text = QStringLiteral("[ADR1][DUPONT-SEUL]");
            EXPECT_EQ(kvb::ReplaceRtfFields(text), QString::fromLatin1(name) + (QByteArray(name) == "M. DUPONT" ? "x" : ""));
        }
        EXPECT_EQ(rows(), 1) << "nothing written during the run";
    }
    EXPECT_EQ(kvb::FusionRunId(), 0u);
    EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. MARTIN")) << "the last letter's variables";
    EXPECT_FALSE(kvb::FusionVar(QStringLiteral("ANCIEN")).has_value());
    EXPECT_FALSE(kvb::FusionVar(QStringLiteral("DUPONT-SEUL")).has_value()) << "only the last letter's variables are written";
    {
        const kvb::FusionLetterWrites next;
        EXPECT_NE(kvb::FusionRunId(), 0u);
        EXPECT_EQ(kvb::FusionVar(QStringLiteral("ADR1")), QStringLiteral("M. MARTIN")) << "read from the table until cleared";
    }
}

TEST_F(RtfOutputTest, ARunFindsEachVariableWhateverItsNameIsMadeOf)
{
    // Names kept from letter to letter, and names made again for each use, whose characters may
    // stand where another name's stood just before; more names than are found without hashing.
    QStringList kept;
    for (int i = 0; i < 300; ++i)
        kept << QStringLiteral("VAR%1").arg(i);
    const kvb::FusionLetterWrites run;
    for (int letter = 1; letter <= 3; ++letter) {
        const kvb::FusionLetterWrites writes;
        kvb::ClearFusionVars();
        for (int i = 0; i < 300; ++i) {
            const QString value = QStringLiteral("%1-%2").arg(letter).arg(i);
            if (i % 2 == 0)
                kvb::SetFusionVar(kept.at(i), value);
            else
                kvb::SetFusionVar(QStringLiteral("VAR%1").arg(i), value);
            if (i % 3 == 0 && letter == 2)
                continue; // left unset in the second letter
            kvb::SetFusionVar(QStringLiteral("AUTRE%1").arg(i), value);
        }
        for (int i = 0; i < 300; ++i) {
            const QString value = QStringLiteral("%1-%2").arg(letter).arg(i);
            EXPECT_EQ(kvb::FusionVar(kept.at(i)), value) << letter << " " << i;
            EXPECT_EQ(kvb::FusionVar(QStringLiteral("VAR%1").arg(i)), value) << letter << " " << i;
            const std::optional<QString> other = kvb::FusionVar(QStringLiteral("AUTRE%1").arg(i));
            if (i % 3 == 0 && letter == 2)
                EXPECT_FALSE(other.has_value()) << i;
            else
                EXPECT_EQ(other, value) << letter << " " << i;
        }
    }
}

TEST_F(RtfOutputTest, TheDocumentTakesTheNextFreeNameAndLettersFollowWithAPageBreak)
{
    setPref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
    QDir().mkpath(path(QStringLiteral("letters/Courrier.rtf")));   // held: cannot be replaced
    QDir().mkpath(path(QStringLiteral("letters/Courrier 2.rtf")));
    kvb::RtfOutputDoc doc;
    ASSERT_TRUE(kvb::OpenRtfOutput(doc));
    EXPECT_EQ(QFileInfo(doc.path).fileName(), QStringLiteral("Courrier 3.rtf"));

    const QString letter = write(QStringLiteral("tmp.rtf"), rtfoHead + QStringLiteral("{\\pard Lettre\\par }}\r\n"));
    kvb::AppendRtfLetter(doc, letter, 1);
    kvb::AppendRtfLetter(doc, letter, 2);
    kvb::CloseRtfDoc(doc);
    EXPECT_EQ(read(doc.path), rtfoHead + QStringLiteral("{\\pard Lettre\\par }\r\n\\page {\\pard Lettre\\par }\r\n}\r\n"));
}

// A letter made where no word processor can be started is not lost from sight: the user is told
// where it is; with one, it opens there and nothing is said.
TEST_F(RtfOutputTest, ADocumentThatCannotBeOpenedSaysWhereItIs)
{
    setPref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
    QDir().mkpath(path(QStringLiteral("letters")));
    kvb::RtfOutputDoc doc;
    ASSERT_TRUE(kvb::OpenRtfOutput(doc));
    kvb::CloseRtfDoc(doc);
    platform::SetDesktopOpener(path(QStringLiteral("aucun-traitement-de-texte")));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il est enregistré sous :\r\n") + QDir::toNativeSeparators(doc.path));
        kvb::ShowRtfDocument(doc.path);
        EXPECT_EQ(dialogs.Asked().size(), 1u);
    }
    platform::SetDesktopOpener(QStringLiteral("true"));
    kvb::ShowRtfDocument(doc.path);
    platform::SetDesktopOpener(QString());
}

TEST_F(RtfOutputTest, TheLetterheadKeepsItsRightHeaderAndTheTemplateIsMerged)
{
    const QString letterhead =
        write(QStringLiteral("Entête vierge.rtf"),
              rtfoHead + QStringLiteral("{\\pard {\\headerr \\pard [ETUDE-ADR1]\\par }}Tête\\par }}"));
    const QString model = write(QStringLiteral("Modele.rtf"),
                                rtfoHead + QStringLiteral("{\\pard Cher [TITRE] [}{\\b ADR1}{ ]\\par }{\\headerr x\\par }}}"));
    kvb::ClearFusionVars();
    kvb::SetFusionVar(QStringLiteral("TITRE"), QStringLiteral("Maître"));
    kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("{\\b DUPONT}"));
    const QString out = path(QStringLiteral("work/tmp.rtf"));
    QDir().mkpath(QFileInfo(out).path());
    ASSERT_TRUE(kvb::MergeRtfLetterhead(letterhead, model, out, false));
    EXPECT_EQ(read(out).toStdString(), (rtfoHead + QStringLiteral("\r\n{\\pard {\\headerr \\pard [ETUDE-ADR1]\\par }}Tête\\par \r\n"
                                                   "{\\pard Cher Maître {\\b DUPONT}\\par }\r\n")).toStdString());
}

// "[REF]" is the workstation's reference of the program ini ([PARAM] REF), not the user logged in.
TEST_F(RtfOutputTest, TheReferenceIsTheWorkstationsOfTheProgramIni)
{
    const QString model = write(QStringLiteral("Ref.rtf"), rtfoHead + QStringLiteral("{\\pard Ref [REF]\\par }}"));
    kvb::SetCurrentUserRef(QStringLiteral("ABC"));
    kvb::Workstation().DefaultPaymentRef = QStringLiteral("MD");
    kvb::ClearFusionVars();
    const QString out = path(QStringLiteral("work/ref.rtf"));
    QDir().mkpath(QFileInfo(out).path());
    ASSERT_TRUE(kvb::MergeRtfLetterhead(QString(), model, out, false));
    EXPECT_TRUE(read(out).contains(QStringLiteral("Ref MD"))) << read(out).toStdString();
    kvb::SetCurrentUserRef(QString());
    kvb::Workstation().DefaultPaymentRef.clear();
}

TEST_F(RtfOutputTest, ARunAppendsEachLetterOfItsWorkFileAndLeavesTheLastOneThere)
{
    const QString model = write(QStringLiteral("Modele.rtf"), rtfoHead + QStringLiteral("{\\pard [ADR1]\\par }}"));
    const QString work = path(QStringLiteral("work/tmp.rtf"));
    QDir().mkpath(QFileInfo(work).path());
    setPref(kvb::letterpref::DossierCourriers, path(QStringLiteral("letters")));
    kvb::RtfOutputDoc doc;
    ASSERT_TRUE(kvb::OpenRtfOutput(doc));
    {
        const kvb::FusionLetterWrites run;
        for (const char* name : {"DUPONT", "MARTIN", "DURAND"}) {
            const kvb::FusionLetterWrites letter;
            kvb::ClearFusionVars();
            kvb::SetFusionVar(QStringLiteral("ADR1"), QString::fromLatin1(name));
            ASSERT_TRUE(kvb::MergeRtfLetterhead(QString(), model, work, false));
            EXPECT_TRUE(kvb::ReadRtfTemplate(work).contains(QString::fromLatin1(name))) << "the file as the letter left it";
            kvb::AppendRtfLetter(doc, work, ++doc.letters);
        }
        kvb::CloseRtfDoc(doc);
        {
            const kvb::FusionLetterWrites letter;
            kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("MOREAU"));
            ASSERT_TRUE(kvb::MergeRtfLetterhead(QString(), model, work, false));
        }
        kvb::RemoveRtfWorkFile(work); // a letter that could not be made leaves no work file
        EXPECT_FALSE(kvb::ReadRtfTemplate(work).contains(QStringLiteral("MOREAU")));
        const kvb::FusionLetterWrites letter;
        kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("PETIT"));
        ASSERT_TRUE(kvb::MergeRtfLetterhead(QString(), model, work, false));
        kvb::SetFusionVar(QStringLiteral("ADR1"), QStringLiteral("ROUX"));
        ASSERT_TRUE(kvb::MergeRtfLetterhead(QString(), model, work, false));
    }
    EXPECT_EQ(read(doc.path), rtfoHead + QStringLiteral("\r\n{\\pard DUPONT\\par }\r\n\\page {\\pard MARTIN\\par }\r\n"
                                                        "\\page {\\pard DURAND\\par }\r\n}\r\n"));
    EXPECT_EQ(read(work), rtfoHead + QStringLiteral("\r\n{\\pard ROUX\\par }\r\n")) << "written when the run ends";
}

TEST_F(RtfOutputTest, ALetterBodyRepeatsItsFieldRowOverTheTable)
{
    const QString row = QStringLiteral("\\trowd \\cellx2000\\pard\\intbl [ECR-LIB]\\cell\\row ");
    const QString model = write(QStringLiteral("His.rtf"), rtfoHead + QStringLiteral("\\trowd \\cellx2000\\pard\\intbl Titre\\cell\\row ") +
                                                              row + QStringLiteral("\\par }"));
    kvb::RtfRowTable table;
    table.reset({QStringLiteral("ECR-LIB")});
    EXPECT_EQ(kvb::GetRtfLetterBody(model, true, table),
              QStringLiteral("\\page \\trowd \\cellx2000\\pard\\intbl Titre\\cell\\row "));
    table.rows << QStringList{QStringLiteral("A")} << QStringList{QStringLiteral("B")};
    EXPECT_EQ(kvb::GetRtfLetterBody(model, false, table),
              QStringLiteral("\\trowd \\cellx2000\\pard\\intbl Titre\\cell\\row \\trowd \\cellx2000\\pard\\intbl A\\cell\\row "
                             "\\trowd \\cellx2000\\pard\\intbl B\\cell\\row "));
}

TEST_F(RtfOutputTest, HistorySummaryFoldsFeeNotesAndDropsNumberedLabels)
{
    const int empty = addAccount(QStringLiteral("VIDE"), 0, 0);
    EXPECT_EQ(kvb::BuildHistoResume(empty), 0);

    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    db.Execute("INSERT INTO TAXE (NTAXE, TOTAL) VALUES ('2026/001', 150)");
    db.Execute("INSERT INTO TAXE (NTAXE, TOTAL) VALUES ('2026/002', -40)");
    addLine(account, 2, QDate(2026, 1, 5), QStringLiteral("R0000001"), QStringLiteral("Provision"), 1000);
    addLine(account, 3, QDate(2026, 1, 6), QStringLiteral("F0000001"), QStringLiteral("T - 2026/001 - EMOLUMENTS - VENTE"), -100);
    addLine(account, 3, QDate(2026, 1, 6), QStringLiteral("F0000001"), QStringLiteral("T - 2026/001 - TVA - VENTE"), -20);
    addLine(account, 3, QDate(2026, 1, 6), QStringLiteral("F0000001"), QStringLiteral("T - 2026/001 - TRESOR - VENTE"), -30);
    addLine(account, 4, QDate(2026, 1, 7), QStringLiteral("A0000001"), QStringLiteral("T - 2026/002 - AVOIR"), 40);
    addLine(account, 5, QDate(2026, 1, 8), QStringLiteral("V0000001"), QStringLiteral("00001234 virement interne"), 5);
    ASSERT_EQ(kvb::BuildHistoResume(account), 3);
    const kvb::RtfRowTable& table = kvb::HistoResumeTable();
    EXPECT_EQ(table.rows.at(0), (QStringList{"05/01/2026", "Provision", "", "1 000,00", "R0000001"}));
    EXPECT_EQ(table.rows.at(1), (QStringList{"06/01/2026", "FRAIS DE T - 2026/001 - VENTE", "150,00", "", ""}));
    EXPECT_EQ(table.rows.at(2), (QStringList{"07/01/2026", "T - 2026/002 - AVOIR", "", "40,00", ""}));
}

TEST_F(RtfOutputTest, HistorySummarySeeksAFeeNoteOfBeforeTheReopeningInItsClosedYear)
{
    setPref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2026"));
    platform::db::Database closed = NewSchemaDb(QStringLiteral("data/ANT/KVB31-12-2025.mdb"));
    closed.Execute("DELETE FROM PREF WHERE NUM=58");
    closed.Execute("INSERT INTO PREF (NUM, PREF) VALUES (58, '01/01/2025')");
    closed.Execute("INSERT INTO TAXE (NTAXE, TOTAL) VALUES ('2025/090', 250)");
    kvb::InstallProgramYears([this] {
        return QList<kvb::ArchYearEntry>{{QStringLiteral("ANT"), path(QStringLiteral("data/ANT/KVB31-12-2025.mdb")),
                                          QStringLiteral("SCP MARTIN du 01/01/2025 au 31/12/2025")}};
    });
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    addLine(account, 2, QDate(2025, 12, 20), QStringLiteral("F0000090"), QStringLiteral("T - 2025/090 - TVA - VENTE"), -50);
    addLine(account, 3, QDate(2026, 1, 10), QStringLiteral("F0000091"), QStringLiteral("T - 2026/007 - TVA - BAIL"), -20);
    const int rows = kvb::BuildHistoResume(account);
    kvb::InstallProgramYears(nullptr);
    ASSERT_EQ(rows, 2);
    const kvb::RtfRowTable& table = kvb::HistoResumeTable();
    EXPECT_EQ(table.rows.at(0), (QStringList{"20/12/2025", "FRAIS DE T - 2025/090 - VENTE", "250,00", "", ""}));
    // After the reopening a fee note missing from the open year totals nothing.
    EXPECT_EQ(table.rows.at(1), (QStringList{"10/01/2026", "FRAIS DE T - 2026/007 - BAIL", "", "", ""}));
}

TEST_F(RtfOutputTest, HistorySummaryKeepsOnlyTheMarkerLinesOfBeforeTheSwitchOver)
{
    setPref(kvb::Pref::DateBasculementEuro, QStringLiteral("01/01/2026"));
    kvb::SetEuroSwitchDate(QStringLiteral("01/01/2026"));
    const int account = addAccount(QStringLiteral("M. DUPONT"), 0, 0);
    addLine(account, 2, QDate(2025, 12, 31), QString(), QStringLiteral("--- SOLDE AVANT BASCULEMENT"), 10);
    addLine(account, 3, QDate(2026, 1, 1), QString(), QStringLiteral("--- SOLDE APRES BASCULEMENT"), 20);
    const int rows = kvb::BuildHistoResume(account);
    kvb::SetEuroSwitchDate(QString());
    ASSERT_EQ(rows, 1);
    EXPECT_EQ(kvb::HistoResumeTable().rows.at(0), (QStringList{"31/12/2025", "--- SOLDE AVANT BASCULEMENT", "", "10,00", ""}));
}

} // namespace rtfoutputtest
