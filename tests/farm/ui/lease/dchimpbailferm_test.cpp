// The farm letter choice and "Courrier" of the farm-lease window: tabs shown by their template
// lists, the answers, the period combo's state, the template buttons on the farm folders, and the
// letters asked of the farm letter routine for one lease or every lease of its tenant.
#include "core/records/prefs/prefs.h"
#include "farm/ui/lease/dchimpbailferm.h"
#include "farm/ui/lease/farmleaseletters.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"
#include "tests/core/questionscript.h"
#include "tests/farm/ui/lease/fbailfermfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kvb::LeaseTemplateKind;
using kvb::LetterFamily;
using kvb::farm::DChImpBailFerm;
using kvb::farm::FarmLeaseLetterRequest;
using platform::ui::vbOK;

QString templateFile(LeaseTemplateKind kind, const QString& name)
{
    return platform::MapPath(kvb::LeaseTemplatePath(kind, name, LetterFamily::Farm));
}

void writeTemplate(LeaseTemplateKind kind, const QString& name, const QByteArray& content = "{\\rtf1 }")
{
    QDir().mkpath(platform::MapPath(kvb::LeaseTemplateFolder(kind, LetterFamily::Farm)));
    QFile out(templateFile(kind, name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

QByteArray readAll(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The farm letter routine stood in for: each request kept, a one-line letter written.
class LetterRoutineScript {
public:
    LetterRoutineScript()
    {
        previous_ = kvb::farm::InstallFarmLeaseLetterRoutine([this](const FarmLeaseLetterRequest& request) {
            requests.push_back(request);
            QFile out(request.outputPath);
            out.open(QIODevice::WriteOnly);
            out.write("{\\rtf1\\ansi {\\fonttbl}\\pard FACTURE\\par }");
            return kvb::RentLetterResult{true, QString()};
        });
    }
    ~LetterRoutineScript() { kvb::farm::InstallFarmLeaseLetterRoutine(previous_); }
    std::vector<FarmLeaseLetterRequest> requests;

private:
    kvb::farm::FarmLeaseLetterRoutine previous_;
};

class DChImpBailFermTest : public kvbtest::FBailFermTest {
protected:
    void SetUp() override
    {
        FBailFermTest::SetUp();
        // Each test says which letter routine it has; the program's may be installed by now.
        installed_ = kvb::farm::InstallFarmLeaseLetterRoutine({});
        platform::SetDesktopOpener(QStringLiteral("/bin/true"));
        QDir().mkpath(platform::ProgramFolders::work());
        for (const auto kind : {LeaseTemplateKind::Owners, LeaseTemplateKind::Tenants, LeaseTemplateKind::ThirdParties})
            QDir(platform::MapPath(kvb::LeaseTemplateFolder(kind, LetterFamily::Farm))).removeRecursively();
        for (const auto kind : {LeaseTemplateKind::Tenants, LeaseTemplateKind::ThirdParties})
            writeTemplate(kind, "Lettre vierge", "{\\rtf1 VIERGE}");
        writeTemplate(LeaseTemplateKind::Tenants, "Congé");
        writeTemplate(LeaseTemplateKind::ThirdParties, "Syndicat");
    }
    void TearDown() override
    {
        if (DChImpBailFerm* dialog = platform::ui::FindForm<DChImpBailFerm>(); dialog && dialog->IsLoaded())
            dialog->Unload();
        platform::SetDesktopOpener(QString());
        kvb::farm::InstallFarmLeaseLetterRoutine(installed_);
        FBailFermTest::TearDown();
    }
    kvb::farm::FarmLeaseLetterRoutine installed_;
    static QString document() { return QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Courrier.rtf")); }
};

TEST_F(DChImpBailFermTest, AnswersByTabAndOption)
{
    LetterRoutineScript routine;
    writeTemplate(LeaseTemplateKind::Owners, "Lettre vierge");
    DChImpBailFerm dialog;
    dialog.ComboFact->addItems({"03/2026", "09/2025"});
    dialog.Load();
    EXPECT_EQ(dialog.Caption(), "Choix du courrier");
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(1)) << "no owner template, the blank letter being none";
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(2));
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(3));
    EXPECT_FALSE(dialog.Option1[4].isVisibleTo(&dialog)) << "the second reminder is never shown";
    const struct {
        int tab;
        int option;
        int retVal;
        const char* chosen;
    } cases[] = {{0, 0, 1, ""}, {0, 1, 2, ""}, {0, 2, 3, ""}, {0, 3, 4, ""}, {2, -1, 2000, "Congé"}, {3, -1, 3000, "Syndicat"},
                 {4, -1, 3000, "Syndicat"}};
    for (const auto& c : cases) {
        dialog.SSTab1->setCurrentIndex(c.tab);
        if (c.option >= 0)
            dialog.Option1_Click(c.option);
        dialog.Ok();
        EXPECT_EQ(dialog.retVal, c.retVal) << c.tab << "/" << c.option;
        EXPECT_EQ(dialog.ChosenTemplate(), QString::fromUtf8(c.chosen)) << c.tab;
    }
    dialog.Annuler();
    EXPECT_EQ(dialog.retVal, 0);
    dialog.Unload();
}

TEST_F(DChImpBailFermTest, ThePeriodIsAskedForTheInvoicesOnly)
{
    LetterRoutineScript routine;
    DChImpBailFerm dialog;
    dialog.ComboFact->addItem("03/2026");
    dialog.Load();
    EXPECT_TRUE(dialog.ComboFact->isEnabled());
    dialog.Option1_Click(3);
    EXPECT_FALSE(dialog.ComboFact->isEnabled());
    EXPECT_TRUE(dialog.Label1[12].styleSheet().contains("128")) << "greyed";
    EXPECT_FALSE(dialog.Check1->isEnabled()) << "a reminder is the tenant's already";
    dialog.Option1_Click(0);
    EXPECT_TRUE(dialog.ComboFact->isEnabled());
    EXPECT_TRUE(dialog.Label1[12].styleSheet().contains("black"));
    dialog.ComboFact->clear();
    dialog.Option1_Click(1);
    EXPECT_FALSE(dialog.ComboFact->isEnabled()) << "no invoiced period";
    dialog.Unload();
}

TEST_F(DChImpBailFermTest, WithoutTheFarmLetterRoutineOnlyTheReminderIsOffered)
{
    DChImpBailFerm dialog;
    dialog.Load();
    EXPECT_FALSE(dialog.Option1[0].isEnabled());
    EXPECT_TRUE(dialog.Option1[3].isChecked());
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(2)) << "templates are merged by the same routine";
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(4)) << "they can still be kept";
    dialog.Unload();
}

TEST_F(DChImpBailFermTest, TemplateButtonsWorkOnTheFarmFolders)
{
    DChImpBailFerm dialog;
    dialog.Load();
    dialog.SSTab1->setCurrentIndex(4);
    dialog.Models->ChooseModelKind(1);
    ASSERT_EQ(dialog.List3->count(), 1) << "the blank letter is never listed";
    EXPECT_EQ(dialog.List3->item(0)->text(), "Congé");
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "Congé"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Vous devez à présent personnaliser ce modèle");
        dialog.Models->NewModel();
    }
    EXPECT_EQ(readAll(templateFile(LeaseTemplateKind::Tenants, "Congé")), "{\\rtf1 VIERGE}") << "replaced by the blank letter";
    for (const char* refused : {"a/b", "..\\..\\Volé", "..", "x*y"}) {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", refused}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Ce nom de modèle n'est pas accepté");
        dialog.Models->NewModel();
    }
    EXPECT_EQ(QDir(platform::MapPath(kvb::LeaseTemplateFolder(LeaseTemplateKind::Tenants, LetterFamily::Farm))).entryList(QDir::Files).size(), 2);
    {
        dialog.List3->setCurrentRow(0);
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "sous/dossier"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Le modèle n'a pas pu être renommé");
        dialog.Models->RenameModel();
    }
    EXPECT_EQ(dialog.List3->item(0)->text(), "Congé") << "the old name kept";
    {
        dialog.List3->clear();
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Il n'y a pas de modèle à modifier !");
        dialog.Models->EditModel();
        EXPECT_EQ(dialogs.Asked().at(0).style & 0x70, platform::ui::vbInformation);
    }
    dialog.Unload();
}

TEST_F(DChImpBailFermTest, LetterModes)
{
    const struct {
        int answer;
        bool all;
        int mode;
    } cases[] = {{0, false, 0}, {1, false, 1}, {2, true, 11}, {3, false, 2}, {3, true, 21}, {4, false, 101}, {1000, false, 1000},
                 {3000, true, 3000}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::farm::FarmLetterMode(c.answer, c.all), c.mode) << c.answer;
}

TEST_F(DChImpBailFermTest, CourrierMakesTheInvoiceLetterOfTheLease)
{
    LetterRoutineScript routine;
    kvb::WritePref(kvb::Pref(112), "20/03/2026");
    const qint32 lease = addLease("00001");
    db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, PERFACT=1, MOISFACT='03/09', JOURSFACT='25/ ' WHERE NUM=?", {tenant, owner, lease});
    db.Execute("INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI) VALUES (?, '202603', 'F', 'FERMAGE', 1, 10, 10, 1)",
               {lease});
    QFile::remove(document());
    kvb::farm::FBailFerm& window = open();
    ASSERT_TRUE(window.SSCommand1[5].isEnabled()) << "Courrier";
    kvbtest::WhenShownModal<DChImpBailFerm>([](DChImpBailFerm& dialog) {
        EXPECT_EQ(dialog.ComboFact->currentText(), "03/2026");
        EXPECT_EQ(dialog.Label1[12].text(), "Echéance 'Semestrielle'");
        dialog.Option1_Click(0);
        dialog.Ok();
    });
    window.SSCommand1_Click(5);
    ASSERT_EQ(routine.requests.size(), 1u);
    EXPECT_EQ(routine.requests[0].lease, lease);
    EXPECT_EQ(routine.requests[0].mode, 1);
    EXPECT_EQ(routine.requests[0].date, "25/03/2026");
    EXPECT_TRUE(routine.requests[0].addTenantBalance) << "the latest invoice";
    EXPECT_EQ(routine.requests[0].groupIndex, -10);
    EXPECT_TRUE(readAll(document()).contains("FACTURE")) << "the letters document";
}

TEST_F(DChImpBailFermTest, EveryLeaseOfTheTenantMakesOneLetter)
{
    LetterRoutineScript routine;
    std::vector<qint32> leases;
    for (const char* nobail : {"00001", "00002", "00003"}) {
        leases.push_back(addLease(nobail));
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, MOISFACT='03' WHERE NUM=?", {tenant, owner, leases.back()});
    }
    db.Execute("UPDATE BAILFERM SET TERMINE=1 WHERE NUM=?", {leases[2]});
    kvb::farm::FarmLeaseLetterRequest request;
    request.lease = leases[0];
    request.mode = 21;
    ASSERT_TRUE(kvb::farm::FarmLeaseLetters(request, tenant, true));
    ASSERT_EQ(routine.requests.size(), 2u) << "the ended lease left out";
    EXPECT_EQ(routine.requests[0].lease, leases[0]);
    EXPECT_EQ(routine.requests[0].mode, 2);
    EXPECT_FALSE(routine.requests[0].lastOfGroup);
    EXPECT_EQ(routine.requests[0].groupIndex, 1);
    EXPECT_EQ(routine.requests[1].lease, leases[1]);
    EXPECT_TRUE(routine.requests[1].lastOfGroup);
    EXPECT_EQ(routine.requests[1].groupIndex, 1);
}

TEST_F(DChImpBailFermTest, TheReminderNeedsNoFarmLetterRoutine)
{
    const auto write = [](const QString& relative, const QByteArray& content) {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    };
    write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
    write("Modèles fermages\\Relance1 - lettre.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard RELANCE [IMP-TOT]\\par }");
    write("Modèles fermages\\Relance - Détail.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard \\trowd [DET-BAIL]\\cell \\row \\pard\\par }");
    const qint32 lease = addLease("00001");
    db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, NINI=1 WHERE NUM=?", {tenant, owner, lease});
    db.Execute("INSERT INTO APPELSFERM (NUMBAIL, PERIODE, ORI, ORDRE, CODE, MT) VALUES (?, '202603', 1, 1, 'F03/2026', 500)", {lease});
    QFile::remove(document());
    kvb::farm::FBailFerm& window = open();
    kvbtest::WhenShownModal<DChImpBailFerm>([](DChImpBailFerm& dialog) {
        EXPECT_TRUE(dialog.Option1[3].isChecked()) << "the only one offered";
        dialog.Ok();
    });
    window.SSCommand1_Click(5);
    EXPECT_TRUE(readAll(document()).contains("RELANCE")) << "the letters document";
}

} // namespace
