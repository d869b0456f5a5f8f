// "Export des données pour intégration dans le Rapport d'inspection" from the audit menu: the date
// asked, refused outside the accounting year up to the accounting date, and the export's XML
// archived through the stand-in EDI component; a clerk without the general accounts' right is refused.
#include "declarations/ui/declarationsmenucommands.h"
#include "core/users/currentuser.h"
#include "print/ui/dialog/ddateannexe.h"
#include "tests/declarations/audit/auditexportfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

class AuditExportEntry : public kvbtest::AuditExportTest {
protected:
    void SetUp() override
    {
        AuditExportTest::SetUp();
        kvb::declarations::RegisterMenuCommands(commands, [this] { return &area; });
    }

    // The menu entry run with the date typed over the accounting date shown.
    void runWith(const QString& date)
    {
        kvbtest::WhenShownModal<kvb::DdateAnnexe>([date](kvb::DdateAnnexe& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Inspection");
            EXPECT_EQ(dialog.Label1->text(), "Inspection en date comptable : ");
            EXPECT_EQ(dialog.Text1->text(), "16/03/2026");
            dialog.Text1->setText(date);
            dialog.Command1_Click(0);
        });
        EXPECT_TRUE(commands.Run(QStringLiteral("MenuInspect"), 3));
    }

    QStringList archived() const { return QDir(path("data/ARCH")).entryList(QDir::Files); }

    QMdiArea area;
    kvb::MenuCommands commands;
};

TEST_F(AuditExportEntry, TheMenuEntryArchivesTheXmlThroughTheEdiComponent)
{
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier xml des inspections a bien été généré.");
    runWith(QStringLiteral("15/03/2026"));
    ASSERT_EQ(archived().size(), 1);
    EXPECT_TRUE(archived().first().startsWith("12345_INSPECTION_")) << archived().first().toStdString();
    EXPECT_TRUE(archived().first().endsWith(".XML"));
    EXPECT_TRUE(QDir(path("work")).entryList({"*.TXT"}, QDir::Files).filter("12345_").isEmpty());
}

TEST_F(AuditExportEntry, ADateOutsideTheYearUpToTheAccountingDateIsRefused)
{
    const struct {
        const char* date;
        const char* message;
    } cases[] = {
        {"17/03/2026", "La date ne peut pas être supérieure à la dernière journée comptable !"},
        {"31/12/2025", "La date ne peut pas être inférieure au premier jour de l'année en cours !"},
    };
    for (const auto& c : cases) {
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
        runWith(QString::fromLatin1(c.date));
        EXPECT_TRUE(archived().isEmpty()) << c.date;
    }
}

TEST_F(AuditExportEntry, AClerkWithoutTheGeneralAccountsRightIsRefusedBeforeTheDate)
{
    kvb::CurrentUser().PROFIL = 2;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas l'accès aux 'Comptes généraux' ou 'Confidentiels'.");
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuInspect"), 3));
    EXPECT_TRUE(archived().isEmpty());

    kvb::CurrentUser().COMPTA4 = 1;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le fichier xml des inspections a bien été généré.");
    runWith(QStringLiteral("15/03/2026"));
    EXPECT_EQ(archived().size(), 1);
}

} // namespace
