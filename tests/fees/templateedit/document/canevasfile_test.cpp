// Templates and projects saved and read back by the editor: the bytes, the fields, the audit of a
// template's line changes, the PROJET row of a project, and the files it refuses to write.
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasread.h"
#include "fees/templateedit/document/canevassave.h"
#include "platform/os/paths/paths.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

using kvb::CanCol;
using kvb::CanevasDocument;
using kvb::CanevasKind;

// Writes template and project files as raw bytes, reads them into a CanevasDocument, edits the
// grid and saves, then compares the file, the grid, the MODIFPARAM audit rows and the PROJET row.
// The document carries the state between the steps: its folder and file name decide where a save
// goes and which checks it meets, and its rows keep the text they were read from, against which
// changes are audited. The file name has to be set before a save. A refused save returns a message
// and leaves the file as it was.
class CanevasFileTest : public kvbtest::TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        // Write opens files directly, and QFile does not create missing folders, so the two
        // template folders and the project folder must exist first.
        QDir().mkpath(platform::MapPath(kvb::FeeTemplateFolder(0)));
        QDir().mkpath(platform::MapPath(kvb::FeeTemplateFolder(1)));
        QDir().mkpath(platform::MapPath(kvb::ProjetsFolder()));
    }

    // Returns void because ASSERT_TRUE can be used only in such a function. Opening with WriteOnly
    // empties an existing file, so a test can write the same name again and again.
    static void Write(const QString& pathText, const QByteArray& bytes)
    {
        QFile f(platform::MapPath(pathText));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened gives an empty array, so comparing with expected content also
    // fails when the file is absent.
    static QByteArray Bytes(const QString& pathText)
    {
        QFile f(platform::MapPath(pathText));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The folder is what tells the save which tariff a template belongs to: 0 gives the 1978
    // folder, 1 that of the 2016 tariff. The kind is left at its default.
    static CanevasDocument Template(int millesime = 0)
    {
        CanevasDocument doc;
        doc.folder = kvb::FeeTemplateFolder(millesime);
        return doc;
    }
    // Joins all the cells of a row, the hidden ones included, and ends with the rubric, so two
    // documents compare equal only if their bookkeeping cells agree too. The rubric is formatted
    // apart from the cells, so a % in a label is not taken for a place marker.
    static QStringList Rows(const CanevasDocument& doc)
    {
        QStringList rows;
        for (int r = 1; r <= doc.grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < kvb::kCanColCount; ++c)
                cells << doc.grid.Cell(r, CanCol(c));
            rows << cells.join(u'|') + QStringLiteral(" r%1").arg(doc.grid.Rubric(r));
        }
        return rows;
    }
    // Ordered by NUM so that the expected lists can be written in the order of the audit numbers.
    QStringList Audit()
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM MODIFPARAM ORDER BY NUM", platform::db::dbOpenSnapshot);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1|%2|%3|%4").arg(platform::CStr(rs.Value(u"TYPEMODIF")), platform::CStr(rs.Value(u"VAR")),
                                                      platform::CStr(rs.Value(u"OLDVAL")), platform::CStr(rs.Value(u"NEWVAL")));
        return rows;
    }
};

// Lines out of section order, a quantity to evaluate, a stamps pair, a comment and a short account.
const QByteArray kTemplate = "DEC=,\r\nSEP= \r\n'VENTE.can\r\n'\r\nEXIT=GOTO445\r\n"
                             "70620000.Emoluments;2*3;TI/1;S1;1;20 UV\r\n"
                             "44230000.Timbres;12+3;;;;\r\n"
                             "'commentaire\r\n"
                             "4456000.court;1\r\n"
                             "44566000.TVA;TOT706;;;;\r\n"
                             "44220000.Publicit\xe9;2,5;;;;\r\n";

TEST_F(CanevasFileTest, TemplateReadsInPlacementOrderAndSavesToTheByte)
{
    Write(kvb::FeeTemplateFolder(0) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template();
    EXPECT_TRUE(kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template).isEmpty());
    // Six lines of the file become four rows: the comment and the seven-digit account 4456000 are
    // dropped. The quantity 2*3 is evaluated to 6 and 2,5 becomes 2,50, while 12+3 on the stamps
    // account 44230000 stays as typed. The cell after the amounts holds the line as it stood in
    // the file, still with 2*3. The final 20 UV appears twice, as the amount and as the minimum.
    const QStringList expected = {
        "01|44230000|Timbres|12+3|||||44230000.Timbres;12+3;;;;|||||| r1",
        QString::fromUtf8("02|44220000|Publicité|2,50|||||44220000.Publicité;2,5;;;;|||||| r1"),
        "03|70620000|Emoluments|6|TI/1|S1|1|20 UV|70620000.Emoluments;2*3;TI/1;S1;1;20 UV||20 UV|||| r3",
        "04|44566000|TVA|TOT706|||||44566000.TVA;TOT706;;;;|||||| r5",
    };
    EXPECT_EQ(Rows(doc), expected);

    doc.fileName = "COPIE.can";
    ASSERT_TRUE(kvb::SaveCanevas(doc).written);
    const QByteArray saved = Bytes(doc.folder + "COPIE.can");
    // The file follows the order of the grid, not that of the source, and carries the evaluated
    // quantities. The name in its heading is the new one, and the é goes back as the single byte
    // E9, not as UTF-8.
    EXPECT_EQ(saved, QByteArray("DEC=,\r\nSEP= \r\n'COPIE.can\r\n'\r\nEXIT=GOTO445\r\n"
                                "44230000.Timbres;12+3;;;;\r\n44220000.Publicit\xe9;2,50;;;;\r\n"
                                "70620000.Emoluments;6;TI/1;S1;1;20 UV\r\n44566000.TVA;TOT706;;;;\r\n"));

    CanevasDocument again = Template();
    ASSERT_TRUE(kvb::ReadCanevas(again, "COPIE.can", CanevasKind::Template).isEmpty());
    // Rows includes the text each line was read from. For the two to agree, the save must have
    // replaced that text in doc, for example 2*3 by 6.
    EXPECT_EQ(Rows(again), Rows(doc)) << "what was saved reads back the same";
    again.fileName = "COPIE.can";
    ASSERT_TRUE(kvb::SaveCanevas(again).written);
    EXPECT_EQ(Bytes(doc.folder + "COPIE.can"), saved);
    EXPECT_TRUE(Audit().isEmpty()) << "nothing changed, nothing audited";
}

TEST_F(CanevasFileTest, ProjectHeaderAndLinesRoundTrip)
{
    CanevasDocument doc;
    doc.kind = CanevasKind::Project;
    const QList<std::pair<QString, QString>> header = {
        {"REF", "AB/12"}, {"DATE", "15/03/2006"}, {"DECRET", "2"}, {"CANEVAS", "VENTE"}, {"HYPO", "0001"},
        {"TVA", "0"}, {"TXTVA", "1"}, {"OBJET", QString::fromUtf8("Vente d'un bien")}, {"DESC", ""}, {"ADR1", "M. DUPONT"},
        {"ADR2", ""}, {"ADR3", ""}, {"ADR4", ""}, {"CP", "75001"}, {"LOC", "PARIS"}, {"PROV", "1 234,50"},
        {"NOTES", "un\r\ndeux\r\ntrois"}, {"ART4", ""}, {"CHECK_NOTES", "1"}, {"NUMCLI", "0"}, {"CHECK_EMOLREM", "0"},
        {"CHECK_NOT2", "0"}, {"TAXEREN", "01/04/2006"},
    };
    doc.header = header;
    const int row = doc.grid.InsertRow(1);
    const QStringList cells = {"01", "44230000", "Timbres", "12+3", "", "", "", "15,00", "", "NL", "", "", "", "", ""};
    // The list is indexed by column number, so it needs one entry for each of the kCanColCount
    // columns, in their order.
    for (int c = 0; c < kvb::kCanColCount; ++c)
        doc.grid.SetCell(row, CanCol(c), cells.at(c));
    doc.grid.InsertRow(2);
    for (const auto& [c, v] : std::initializer_list<std::pair<CanCol, QString>>{
             {CanCol::Compte, "70620000"}, {CanCol::Nature, "Vente"}, {CanCol::Qte, "100 000"}, {CanCol::Tarif, "TI/1"},
             {CanCol::Col7, "1 200,00"}, {CanCol::Minimum, "20 UV"}, {CanCol::Neuf, "1"}, {CanCol::Type, "P"}})
        doc.grid.SetCell(2, c, v);
    // The apostrophe tests the name both in the file's heading and in the SQL of the PROJET row,
    // where it has to be doubled.
    doc.fileName = "D'ARC.pro";
    ASSERT_TRUE(kvb::SaveCanevas(doc).written);

    const QByteArray bytes = Bytes(kvb::ProjetsFolder() + "D'ARC.pro");
    EXPECT_TRUE(bytes.startsWith("REF=AB/12\r\nDATE=15/03/2006\r\nDECRET=2\r\nCANEVAS=VENTE\r\n"));
    // A header entry takes one line, so the line breaks of the notes are written as tabs and
    // turned back into breaks on reading.
    EXPECT_TRUE(bytes.contains("\r\nNOTES=un\tdeux\ttrois\r\nART4=\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nTAXEREN=01/04/2006\r\n***\r\nDEC=,\r\nSEP= \r\n'D'ARC.pro\r\n'\r\nEXIT=GOTO445\r\n"
                               "44230000.Timbres;12+3;;;;15,00;;;;\r\n70620000.Vente;100 000;TI/1;;;1 200,00;20 UV;1;;P\r\n"));
    EXPECT_TRUE(Audit().isEmpty()) << "a project is never audited";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET WHERE NOM='D''ARC' AND REF='AB/12' AND CANEVAS='VENTE'"), 1);
    kvb::SaveCanevas(doc);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PROJET"), 1) << "the row is updated, not added again";

    CanevasDocument read;
    read.kind = CanevasKind::Project;
    ASSERT_TRUE(kvb::ReadCanevas(read, "D'ARC.pro", CanevasKind::Project).isEmpty());
    // The header is a list of pairs, so this compares the order of the keys and the empty values
    // as well as the texts.
    EXPECT_EQ(read.header, header);
    EXPECT_EQ(read.grid.Cell(1, CanCol::Qte), "") << "stamps of a project dated after 2005 are not kept";
    EXPECT_EQ(read.grid.Cell(2, CanCol::Qte), "100 000");
    EXPECT_EQ(read.grid.Cell(2, CanCol::Minimum), "20 UV");
    EXPECT_EQ(read.grid.Cell(2, CanCol::Type), "P");
}

TEST_F(CanevasFileTest, EditDeleteAndAddWriteThreeAuditRowsThenNone)
{
    Write(kvb::FeeTemplateFolder(0) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template();
    kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template);
    doc.fileName = "VENTE.can";
    // Row 3 is the emolument line, whose price goes from 1 to 2. The MODIF mark is set by hand,
    // because the test writes to the grid directly.
    doc.grid.SetCell(3, CanCol::Prix, "2");
    doc.grid.SetCell(3, CanCol::Modif, "MODIF");
    doc.grid.SetCell(1, CanCol::Modif, "MODIF"); // marked but unchanged: no row
    // The original text must be taken before the row goes: after RemoveRow, row 4 no longer holds
    // it, and the audit of a deletion quotes it.
    doc.grid.AddDeletedLine(doc.grid.Cell(4, CanCol::Ori));
    doc.grid.RemoveRow(4);
    // Inserted at 3, the new line pushes the edited emolument line down to row 4.
    const int added = doc.grid.InsertRow(3);
    doc.grid.SetCell(added, CanCol::Compte, "70640000");
    doc.grid.SetCell(added, CanCol::Nature, "Frais");
    doc.grid.SetCell(added, CanCol::Modif, "NL");
    ASSERT_TRUE(kvb::SaveCanevas(doc).written);
    // The type is 15 for an added line, 16 for a changed one and 17 for a deleted one. The new and
    // changed lines come in grid order, the deletion last. The changed line shows 2*3 before and 6
    // after, since the old text is the file's and the new one is built from the cells.
    EXPECT_EQ(Audit(), QStringList({"15|VENTE|Nouvelle ligne|70640000.Frais;;;;;",
                                    "16|VENTE|70620000.Emoluments;2*3;TI/1;S1;1;20 UV|70620000.Emoluments;6;TI/1;S1;2;20 UV",
                                    "17|VENTE|44566000.TVA;TOT706;;;;|Ligne supprimée"}));
    // The first save must therefore settle the marks, the original texts and the list of deleted
    // lines, or the same three rows would be added again.
    ASSERT_TRUE(kvb::SaveCanevas(doc).written);
    EXPECT_EQ(Audit().size(), 3) << "a second save audits nothing";
}

TEST_F(CanevasFileTest, ReferenceTemplateMustKeepItsRoot)
{
    // The parameter names the reference template without its extension and in lower case; it still
    // matches Vente.can.
    kvb::WritePref(static_cast<kvb::Pref>(327), "vente");
    Write(kvb::FeeTemplateFolder(0) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template();
    kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template);
    doc.fileName = "Vente.can";
    const kvb::CanevasSaveResult refused = kvb::SaveCanevas(doc);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.title, QString::fromUtf8("Canevas de référence"));
    EXPECT_EQ(refused.message, QString::fromUtf8("Ce canevas est un canevas de référence pour le compte 44211.\r\n"
                                                 "Il doit obligatoirement contenir une ligne avec un compte de racine 44211 !"));
    EXPECT_EQ(Bytes(doc.folder + "VENTE.can"), kTemplate) << "not written";
    // Row 4 held 44566000. One account beginning with 44211 anywhere in the grid is enough for the
    // save to go through.
    doc.grid.SetCell(4, CanCol::Compte, "44211000");
    EXPECT_TRUE(kvb::SaveCanevas(doc).written);
}

TEST_F(CanevasFileTest, NewTariffReportsTheLinesOfParameter422)
{
    // Two account roots separated by a slash: 4422 catches 44220000 and 70620 catches 70620000,
    // while 44230000 and 44566000 match neither.
    kvb::WritePref(static_cast<kvb::Pref>(422), "4422/70620");
    Write(kvb::FeeTemplateFolder(1) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template(1);
    kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template);
    doc.fileName = "VENTE.can";
    const kvb::CanevasSaveResult saved = kvb::SaveCanevas(doc);
    EXPECT_TRUE(saved.written) << "the file stays saved";
    // 02 and 03 are the positions after the lines were put in section order, not their places in
    // the file.
    EXPECT_TRUE(saved.incompatibility.contains(QString::fromUtf8("\r\n\r\n02 - 44220000 Publicité\r\n03 - 70620000 Emoluments\r\n\r\n")));
    doc.folder = kvb::FeeTemplateFolder(0);
    EXPECT_TRUE(kvb::SaveCanevas(doc).incompatibility.isEmpty()) << "the 1978 folder is not checked";
}

TEST_F(CanevasFileTest, SemicolonsAndLineBreaksAreNeverWritten)
{
    Write(kvb::FeeTemplateFolder(0) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template();
    kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template);
    doc.fileName = "VENTE.can";
    // A semicolon separates the fields and a line break ends a line, so either one inside a label
    // would read back as extra fields or an extra line. Both forms of line break are tried.
    for (const char* bad : {"a;b", "a\r\nb", "a\nb"}) {
        doc.grid.SetCell(2, CanCol::Nature, bad);
        const kvb::CanevasSaveResult refused = kvb::SaveCanevas(doc);
        EXPECT_FALSE(refused.written) << bad;
        EXPECT_FALSE(refused.message.isEmpty());
    }
    EXPECT_EQ(Bytes(doc.folder + "VENTE.can"), kTemplate) << "the file is untouched";
    EXPECT_EQ(kvb::CanevasFieldRefusal("x;y"), QString::fromUtf8("Le point-virgule n'est pas autorisé !"));
}

TEST_F(CanevasFileTest, ProjectWithoutHeaderEndIsNeverWrittenBackUnderItsName)
{
    // The *** line that closes a project's header is missing, so the reader cannot tell where the
    // lines begin.
    const QByteArray bytes = "REF=1\r\nDATE=01/01/2005\r\nDEC=,\r\n70620000.Vente;1\r\n";
    Write(kvb::ProjetsFolder() + "PERDU.pro", bytes);
    CanevasDocument doc;
    doc.kind = CanevasKind::Project;
    doc.fileName = "PERDU.pro";
    EXPECT_TRUE(kvb::ReadCanevas(doc, "PERDU.pro", CanevasKind::Project).contains("PERDU.pro"));
    EXPECT_EQ(doc.grid.RowCount(), 0);
    EXPECT_TRUE(doc.fileName.isEmpty()) << "left untitled";
    // Typing the lost name again, even in another case, must not let the empty document overwrite
    // the file. The document has to remember that name after fileName was blanked; any other name,
    // such as AUTRE.pro, can be saved.
    doc.fileName = "perdu.PRO";
    EXPECT_FALSE(kvb::SaveCanevas(doc).written);
    EXPECT_EQ(Bytes(kvb::ProjetsFolder() + "PERDU.pro"), bytes);
    doc.fileName = "AUTRE.pro";
    EXPECT_TRUE(kvb::SaveCanevas(doc).written);
}

// Damaged files: cut anywhere, random bytes, UTF-8 text, short accounts. The reader never crashes,
// says why it stops, and a document that could not be read keeps what it held.
TEST_F(CanevasFileTest, DamagedFilesNeverCrashNorLoseTheOpenDocument)
{
    Write(kvb::FeeTemplateFolder(0) + "VENTE.can", kTemplate);
    CanevasDocument doc = Template();
    kvb::ReadCanevas(doc, "VENTE.can", CanevasKind::Template);
    const QStringList held = Rows(doc);
    // A fixed seed gives the same noise on every run, so a failure can be reproduced.
    QRandomGenerator random(55);
    QList<QByteArray> files;
    // Cuts at 1, 8, 15 bytes and so on, which fall inside the heading, an account, a label or a
    // line ending.
    for (int cut = 1; cut < kTemplate.size(); cut += 7)
        files << kTemplate.left(cut);
    // Forty files of 1 to 299 bytes, each byte from 0 to 255, zero included.
    for (int n = 0; n < 40; ++n) {
        QByteArray noise(int(random.bounded(1, 300)), Qt::Uninitialized);
        for (char& c : noise)
            c = char(random.bounded(256));
        files << noise;
    }
    files << QString::fromUtf8("DEC=,\r\n70620000.Émoluments;1\r\n").toUtf8() << QByteArray("7062000.x;1\r\n706200001.y\r\n");
    for (const QByteArray& bytes : files) {
        Write(kvb::FeeTemplateFolder(0) + "ABIME.can", bytes);
        // Each file is read into a fresh copy of the good document, so the result of one does not
        // affect the next. A file may also be accepted; every account in the grid must then still
        // have eight characters, which rules out the 7- and 9-digit accounts above.
        CanevasDocument tried = doc;
        const QString message = kvb::ReadCanevas(tried, "ABIME.can", CanevasKind::Template);
        if (!message.isEmpty()) {
            EXPECT_TRUE(message.contains("ABIME.can"));
            EXPECT_EQ(Rows(tried), held) << "a file not read leaves the document as it was";
        }
        for (int r = 1; r <= tried.grid.RowCount(); ++r)
            EXPECT_EQ(tried.grid.Cell(r, CanCol::Compte).size(), 8);
        CanevasDocument project;
        project.kind = CanevasKind::Project;
        Write(kvb::ProjetsFolder() + "ABIME.pro", bytes);
        // No result is checked here: noise may or may not read as a project, and the call has only
        // to return.
        kvb::ReadCanevas(project, "ABIME.pro", CanevasKind::Project);
    }
}

TEST_F(CanevasFileTest, FormalityLinesOfA1978TemplateTakeTheirTariffOnOpening)
{
    Variable("TII/21", "12", "");
    Write(kvb::FeeTemplateFolder(0) + "FORM.can", "DEC=,\r\nSEP= \r\n70612000.Formalit\xe9;1;TII/21;;10;\r\n70612000.Autre;1;XX;;7;\r\n");
    CanevasDocument doc = Template();
    kvb::ReadCanevas(doc, "FORM.can", CanevasKind::Template);
    kvb::SettleOpenedPrices(doc);
    EXPECT_EQ(doc.grid.Cell(1, CanCol::Prix), "12");
    EXPECT_EQ(doc.grid.Cell(2, CanCol::Prix), "7") << "a tariff without value keeps the price";
}

TEST_F(CanevasFileTest, A2016TemplateCitingArticle4IsNotSaved)
{
    Write(kvb::FeeTemplateFolder(1) + "FRAIS.can", "DEC=,\r\nSEP= \r\n47100000.Art. 4 debours;1;;;;\r\n"
                                                   "70640000.Frais;1;;;;\r\n70640000.Frais art. 13;1;;;;\r\n");
    CanevasDocument doc = Template(1);
    kvb::ReadCanevas(doc, "FRAIS.can", CanevasKind::Template);
    doc.fileName = "FRAIS.can";
    // Two labels cite an article, one on 47100000 and one on the last 70640000 line, yet the
    // message gives a single line number.
    const kvb::CanevasSaveResult refused = kvb::SaveCanevas(doc);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.title, "Attention");
    EXPECT_TRUE(refused.message.contains(QString::fromUtf8("à la ligne (aux lignes) n°3.\r\n\r\nVeuillez modifier"))) << refused.message.toStdString();
    doc.folder = kvb::FeeTemplateFolder(0);
    // The same lines, citations included, are accepted once the folder changes: the folder decides
    // on the check, not the text.
    EXPECT_TRUE(kvb::SaveCanevas(doc).written) << "the 1978 folder is not checked";
}

} // namespace

namespace {

// A document without its EXIT= line takes the root every saved document carries, never the one
// of the document read before it.
TEST_F(CanevasFileTest, ADocumentWithoutExitTakesTheRoot445)
{
    Write(kvb::ProjetsFolder() + "AUTRE.pro", "REF=1\r\n***\r\nEXIT=GOTO471\r\n70620000.Vente;1\r\n");
    Write(kvb::ProjetsFolder() + "SANS.pro", "REF=2\r\n***\r\n70620000.Vente;1\r\n");
    CanevasDocument doc;
    doc.kind = CanevasKind::Project;
    ASSERT_TRUE(kvb::ReadCanevas(doc, "AUTRE.pro", CanevasKind::Project).isEmpty());
    EXPECT_EQ(doc.exitRule, "GOTO471");
    // Read into the same document on purpose: GOTO471 from the first file is still in exitRule, so
    // the reader has to reset it to GOTO445 itself.
    ASSERT_TRUE(kvb::ReadCanevas(doc, "SANS.pro", CanevasKind::Project).isEmpty());
    EXPECT_EQ(doc.exitRule, "GOTO445");
}

} // namespace
