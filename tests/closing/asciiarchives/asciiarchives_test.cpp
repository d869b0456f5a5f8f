// The "Archives ASCII": the fixed-width records, a fixture year written into IDEN, PLAN and ECRI
// (accounts listed or not, carried-forward first dates, fee-journal lines broken down into their
// fee-note lines within a cent), ECRI cut into volumes, and the menu entry copying to a diskette.
#include "closing/asciiarchives/asciiarchiveexport.h"
#include "closing/asciiarchives/asciiarchiverecords.h"
#include "closing/asciiarchives/asciiarchivewriter.h"
#include "closing/ui/closingmenucommands.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "tests/core/questionscript.h"
#include "tests/entry/postingdbfixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The records are read by position, so each field is checked by its offset as well as by its
// value; one field a character too long would shift all that follow.
TEST(AsciiArchiveRecords, WidthsSidesAndTexts)
{
    // Class and number are joined and filled with zeros on the right to twelve characters: 4110
    // and 000123 make ten digits, hence two zeros. A general account has no class and gets four.
    EXPECT_EQ(kvb::AsciiAccountNumber("4110", "000123"), "411000012300");
    EXPECT_EQ(kvb::AsciiAccountNumber("", "51210000"), "512100000000");
    EXPECT_EQ(kvb::AsciiFirstLineDate("R*15/03/2023 SOLDE REPORTE", QDate(2024, 1, 1)), QDate(2023, 3, 15));
    // The date in the label counts only when text follows it. Here nothing does, so the line's own
    // date is used.
    EXPECT_EQ(kvb::AsciiFirstLineDate("R*15/03/2023", QDate(2024, 1, 1)), QDate(2024, 1, 1));
    EXPECT_EQ(kvb::AsciiFirstLineDate("VIREMENT", QDate(2024, 2, 1)), QDate(2024, 2, 1));

    // 95 is 12 for the account, 65 for the title, 10 for a number and 8 for a date. A null date is
    // written as eight spaces, and the line break in the title is dropped because it would cut the
    // record in two.
    const QString plan = kvb::AsciiPlanRecord("", "70610000", "EMOLUMENTS\r\nDE L'ETUDE", 0, QDate());
    EXPECT_EQ(plan.size(), 95);
    EXPECT_EQ(plan.left(12), "706100000000");
    EXPECT_TRUE(plan.mid(12, 65).startsWith("EMOLUMENTSDE L'ETUDE "));
    EXPECT_EQ(plan.right(18), "0000000000        ");
    EXPECT_EQ(kvb::AsciiPlanRecord("4110", "000123", "DUPONT", 42, QDate(2023, 3, 15)).right(18), "000000004220230315");

    kvb::AsciiEcriLine line{QDate(2024, 3, 2), 7, QString(120, u'X'), "411000012300", "512100000000", 1500.25, 12, QString(), "F0001234"};
    const QString credit = kvb::AsciiEcriRecord(line);
    // The 191 characters begin with date (8), entry (10), label (100), two accounts (12 each),
    // amount (15) and journal (4), and end with fee note (7) and piece (8).
    EXPECT_EQ(credit.size(), 191);
    EXPECT_EQ(credit.left(18), "202403020000000007");
    EXPECT_EQ(credit.mid(18, 100), QString(100, u'X'));
    EXPECT_EQ(credit.mid(118, 24), "512100000000411000012300") << "a credit debits the journal's account";
    // The amount is in cents without a separator: 1500.25 becomes 150025, filled with zeros to
    // fifteen digits.
    EXPECT_EQ(credit.mid(142, 15), "000000000150025");
    EXPECT_EQ(credit.mid(157, 4), "12  ");
    EXPECT_EQ(credit.right(15), "       F0001234");
    // There is no sign in the record: the first account is the one debited, so a negative amount
    // swaps the two accounts instead.
    line.amount = -3;
    line.piece = "X99";
    line.feeNote = "2024-000123";
    const QString debit = kvb::AsciiEcriRecord(line);
    EXPECT_EQ(debit.mid(118, 24), "411000012300512100000000");
    EXPECT_EQ(debit.right(15), "-000123        ") << "the fee note's last seven, no piece outside F, A, R, L";

    // The first field is blank for volume 1 and names the volume from the second on. It keeps ten
    // characters in both cases.
    EXPECT_EQ(kvb::AsciiIdenTail(1, "12", "3", QDate(2025, 1, 5)), (QStringList{QString(10, u' '), "12    ", "3     ", "20250105", "NON"}));
    EXPECT_EQ(kvb::AsciiIdenTail(2, "", "", QDate(2025, 1, 5)).first(), "ECRI :  2 ");
}

TEST(AsciiArchiveMedia, TargetsWordsAndLimits)
{
    // The arguments are the ZIP choice, its drive, the CD tree choice and the tree's folder. A ZIP
    // drive other than A: gets a subfolder ARCASC, while A: is written at its root.
    const kvb::AsciiArchiveMedium zip = kvb::AsciiArchiveMediumOf(true, "E:\\", false, QString());
    EXPECT_EQ(zip.target, "E:\\ARCASC\\");
    EXPECT_EQ(zip.one, "le disque ZIP");
    EXPECT_EQ(zip.limit, 100000000);
    const kvb::AsciiArchiveMedium zipOnA = kvb::AsciiArchiveMediumOf(true, "A:\\", false, QString());
    EXPECT_EQ(zipOnA.target, "A:\\");
    // Drive A: changes the wording to a diskette but not the capacity, which still follows the ZIP
    // choice.
    EXPECT_EQ(zipOnA.limit, 100000000);
    EXPECT_EQ(zipOnA.one, "la disquette") << "asked for as a diskette";
    EXPECT_EQ(zipOnA.several, "disquette(s)");
    // Without the ZIP choice the drive setting is ignored: E: is passed and A: is used.
    const kvb::AsciiArchiveMedium diskette = kvb::AsciiArchiveMediumOf(false, "E:\\", false, QString());
    EXPECT_EQ(diskette.target, "A:\\");
    EXPECT_EQ(diskette.several, "disquette(s)");
    EXPECT_EQ(diskette.limit, 1400000);
    const kvb::AsciiArchiveMedium tree = kvb::AsciiArchiveMediumOf(false, "A:\\", true, "C:\\ARCH\\00123\\");
    EXPECT_EQ(tree.target, "C:\\ARCH\\00123\\CD2\\Archives ASCII\\");
    // A limit of 0 means no limit, so ECRI is not cut when written to the tree.
    EXPECT_EQ(tree.limit, 0);
}

// The drive comes from a setting and ends up at the head of a path, so whatever it holds the
// target must begin with a drive letter, a colon and a backslash.
TEST(AsciiArchiveMedia, ADamagedDriveSettingStaysOnADrive)
{
    EXPECT_EQ(kvb::AsciiArchiveMediumOf(true, "..\\..\\etc", false, QString()).target, "A:\\");
    // A fixed seed gives the same 300 settings on every run, so a failure can be reproduced.
    // Lengths go from 0 to 11, and the empty setting is a valid case too.
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(int(random.bounded(12)), '\0');
        for (char& c : bytes)
            c = char(random.bounded(256));
        // Latin-1 turns each byte into one character, so no random value is lost before it reaches
        // the function.
        const QString target = kvb::AsciiArchiveMediumOf(true, QString::fromLatin1(bytes), false, QString()).target;
        EXPECT_TRUE(QRegularExpression("^[A-Z]:\\\\").match(target).hasMatch()) << target.toStdString();
    }
}

// Works on the posting database, whose accounts supply the PLAN records; the files are written to
// a folder of the test's own.
class AsciiArchivesTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // These two settings come back as the first two IDEN records, filled with spaces to 50 and
        // 10 characters.
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE TEST"));
        kvb::WritePref(kvb::Pref(17), QStringLiteral("CSN1234"));
        folder = path("out");
        QDir().mkpath(folder);
    }

    // A positive mt is a credit. The lines go straight into ECR, without the balancing line a real
    // entry would have, since the export handles each line by itself.
    void addLine(qint32 noEcr, const QDate& date, int journal, qint32 account, double mt, const QString& label, const QString& piece = {})
    {
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE, PIECE, AVANCE) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                   {noEcr, date, journal, account, mt, label, piece});
    }

    void addFeeLine(const QString& note, const QDate& date, double mt, const QString& label)
    {
        db.Execute("INSERT INTO TAXE (NUMKVB, NTAXE, DATE) VALUES (?, ?, ?)", {client, note, date});
        // The header just inserted has the highest NUM; the fee line needs it in NUMJTX to belong
        // to that note.
        const platform::Variant num = value("SELECT MAX(NUM) FROM TAXE");
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, DATEKVB, CPT, LIB, MT) VALUES (?, ?, '70610000', ?, ?)", {num, date, label, mt});
    }

    static QStringList lines(const QString& file)
    {
        QFile in(file);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this helper returns a
        // list.
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = in.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Windows-1252 gives one character per byte, so the sizes checked by the callers are also
        // the widths in the file. The empty piece after the last line end is skipped.
        return platform::DecodeWindows1252(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QString folder;
};

TEST_F(AsciiArchivesTest, AYearWrittenWithItsFeeLinesBrokenDown)
{
    // The label carries 31/12/2025, and PLAN must show that date rather than the line's own
    // 01/01/2026.
    addLine(1, QDate(2026, 1, 1), 12, client, 200, "R*31/12/2025 SOLDE REPORTE");
    addLine(2, QDate(2026, 3, 2), 12, client, -1500, "VIREMENT\r\nSUITE", "R0000001");
    // The fee journal's lines: the first matches its two fee-note lines, the second is a cent off.
    addLine(3, QDate(2026, 3, 5), 70, fees, 300, "HONORAIRES", "F0000012");
    // 250 + 50 equals the 300 of entry 3 on the same day and account, so both notes replace it,
    // although its piece matches the number of the first alone.
    addFeeLine("2026-000012", QDate(2026, 3, 5), 250, "EMOLUMENT D'ACTE");
    addFeeLine("2026-000013", QDate(2026, 3, 5), 50, "FORMALITES");
    addLine(4, QDate(2026, 3, 6), 70, fees, 100, "HONORAIRES");
    // 99.99 against 100: the sums differ, so entry 4 is written as it stands, without fee-note
    // detail.
    addFeeLine("2026-000014", QDate(2026, 3, 6), 99.99, "EMOLUMENT");
    // One day after the date asked for, 31/03/2026, so it must stay out of ECRI.
    addLine(5, QDate(2026, 4, 1), 12, client, -5, "APRES LA DATE");

    // The request holds the end date, the two texts written in IDEN, a volume limit of 0 for no
    // cut, and the day of writing.
    const kvb::AsciiArchiveFiles files =
        kvb::WriteAsciiArchiveFiles(folder, {QDate(2026, 3, 31), "12", "3", 0, QDate(2026, 4, 2)}, {});
    EXPECT_FALSE(files.stopped);
    EXPECT_TRUE(files.parts.isEmpty());
    EXPECT_EQ(lines(files.iden), (QStringList{QStringLiteral("ETUDE DE MAITRE TEST").leftJustified(50), "CSN1234   ", "2026", "20260101",
                                              "20260331", QString(10, u' '), "12    ", "3     ", "20260402", "NON"}));

    const QStringList plan = lines(files.plan);
    for (const QString& record : plan)
        EXPECT_EQ(record.size(), 95);
    // The account number fills the first twelve characters, so a prefix identifies one record. An
    // empty result means the account is not listed, which some of the checks below expect.
    const auto planOf = [&plan](const QString& number) {
        for (const QString& record : plan)
            if (record.startsWith(number))
                return record;
        return QString();
    };
    EXPECT_EQ(planOf("411000012300").right(18), "000000000120251231") << "the carried-forward line's own date";
    EXPECT_TRUE(planOf("411000012400").isEmpty()) << "a client without lines is not listed";
    EXPECT_EQ(planOf("580000000000").right(18), "0000000000        ") << "a general account without lines is";
    EXPECT_FALSE(planOf("512100000000").isEmpty()) << "a journal is listed";

    const QStringList ecri = lines(files.ecri);
    for (const QString& record : ecri)
        EXPECT_EQ(record.size(), 191);
    EXPECT_EQ(ecri.filter("APRES LA DATE").size(), 0);
    // The line break inside the label is removed without a space, so the entry remains a single
    // record.
    EXPECT_EQ(ecri.filter("VIREMENTSUITE").size(), 1);
    const QStringList broken = ecri.filter("4110-000123 DUPONT - 2026-0000");
    ASSERT_EQ(broken.size(), 2);
    EXPECT_TRUE(broken[0].contains("4110-000123 DUPONT - 2026-000012 - EMOLUMENT D'ACTE"));
    // Each line has its own note's amount, 250.00 as 25000 cents, and its own note number, but
    // both keep the piece of the line they replace.
    EXPECT_EQ(broken[0].mid(142, 15), "000000000025000");
    EXPECT_EQ(broken[0].mid(176, 7), "-000012");
    EXPECT_EQ(broken[0].right(8), "F0000012");
    EXPECT_EQ(ecri.filter(QRegularExpression("^202603060000000004HONORAIRES")).size(), 1) << "a cent off keeps the line";
}

TEST_F(AsciiArchivesTest, EcriCutIntoVolumes)
{
    QFile ecri(path("ECRI2026.TXT"));
    ASSERT_TRUE(ecri.open(QIODevice::WriteOnly));
    // 98 letters and a line end make 100 bytes, so the file has exactly 10000.
    for (int k = 0; k < 100; ++k)
        ecri.write(QByteArray(98, 'a' + k % 26) + "\r\n");
    ecri.close();
    // PLAN takes 300 bytes and the volume holds 2000. The first part gets 2000 - 300 - 200 = 1500;
    // the other 8500 need four parts of 2000 and one of 500, six in all.
    const QStringList parts = kvb::SplitAsciiEcri(path("ECRI2026.TXT"), 300, 2000);
    ASSERT_EQ(parts.size(), 6);
    EXPECT_TRUE(parts.first().endsWith("ECRI202601.TXT"));
    EXPECT_EQ(QFileInfo(parts[0]).size(), 1500) << "the first part counts PLAN and 200 bytes as used";
    EXPECT_EQ(QFileInfo(parts[1]).size(), 2000);
    qint64 total = 0;
    for (const QString& part : parts)
        total += QFileInfo(part).size();
    // No byte may be lost or written twice at a cut.
    EXPECT_EQ(total, 10000);
}

TEST_F(AsciiArchivesTest, TheCutIsToldOnlyWhenTheVolumeIsTooSmall)
{
    addLine(1, QDate(2026, 3, 2), 12, client, -1500, "VIREMENT");
    for (const qint64 limit : {qint64(0), qint64(100000), qint64(300)}) {
        int told = 0;
        kvb::AsciiArchiveRequest request{QDate(2026, 3, 31), "1", "0", limit, QDate(2026, 4, 2)};
        // The callback must run once per export, however many parts follow, hence a counter and
        // not a flag.
        request.splitting = [&told] { ++told; };
        const kvb::AsciiArchiveFiles files = kvb::WriteAsciiArchiveFiles(folder, request, {});
        EXPECT_EQ(told, limit == 300 ? 1 : 0) << limit;
        EXPECT_EQ(files.parts.isEmpty(), told == 0) << limit;
    }
}

TEST_F(AsciiArchivesTest, TheMenuEntryCopiesToTheDisketteAndCleansUp)
{
    // Sends drive letters to a folder of the test, so that A: can be written without a real drive.
    platform::SetDrivesRoot(path("drives"));
    addLine(1, QDate(2026, 3, 2), 12, client, -1500, "VIREMENT");
    kvb::MenuCommands commands;
    kvb::closing::RegisterMenuCommands(commands);
    kvbtest::QuestionScript questions;
    // Answers are queued before the command runs, since it asks its questions while running and
    // does not return until it is done.
    questions.Answer(7, 1, {{"Text1(15)", "31/03/2026"}, {"Text1(16)", "7"}, {"Text1(17)", "2"}}, {{"Option1(30)", false}});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vous allez effectuer les 'Archives ASCII'.");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Insérez la disquette n°1 dans le lecteur A: ou connectez votre clé USB");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Les 'Archives ASCII' sont terminées.");
    EXPECT_TRUE(commands.Run("MenuExport", 5));
    const QDir diskette(platform::MapPath("A:\\"));
    // QDir sorts by name by default, so the expected list is in alphabetical order.
    EXPECT_EQ(diskette.entryList(QDir::Files), (QStringList{"ECRI2026.TXT", "IDEN2026.TXT", "PLAN2026.TXT"}));
    // The two texts typed in the form are the seventh and eighth IDEN records, each filled to six
    // characters.
    EXPECT_EQ(lines(diskette.filePath("IDEN2026.TXT")).mid(6, 2), (QStringList{"7     ", "2     "}));
    // The files are first made in the data folder; once copied they must not stay there.
    EXPECT_FALSE(QFile::exists(QDir(platform::MapPath(kvb::GetDataFolder())).filePath("IDEN2026.TXT")));

    // Cancelling the volume prompt ends the run as interrupted.
    questions.Answer(7, 1, {{"Text1(15)", "31/03/2026"}}, {{"Option1(30)", false}});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vous allez effectuer les 'Archives ASCII'.");
    dialogs.AnswerMsgBox(platform::ui::vbCancel, "Insérez la disquette n°1");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Les 'Archives ASCII' ont été interrompues");
    // The command returns true after a cancel as well, so the interruption is known only from the
    // last message.
    EXPECT_TRUE(commands.Run("MenuExport", 5));
    // The drives root is set for the whole process, so it is cleared here to keep later tests off
    // this test's folder.
    platform::SetDrivesRoot(QString());
}

} // namespace
