// The lease letter choice: its answers by tab and option, the template tabs shown only with
// templates, the recipients of the building, and the template buttons with names that must stay
// in their folder.
#include "core/settings/knownfolders.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "rents/records/leasetemplates.h"
#include "rents/ui/letters/dchimpbail.h"
#include "tests/core/questionscript.h"
#include "tests/rents/rentsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class DChImpBailTest : public kvbtest::RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        platform::SetDesktopOpener(QStringLiteral("/bin/true"));
        for (const auto kind : {kvb::LeaseTemplateKind::Tenants, kvb::LeaseTemplateKind::ThirdParties})
            write(kind, "Lettre vierge");
        write(kvb::LeaseTemplateKind::Tenants, "Congé");
        write(kvb::LeaseTemplateKind::ThirdParties, "Syndic");
        dialog.Load();
    }
    void TearDown() override
    {
        if (dialog.IsLoaded())
            dialog.Unload();
        platform::SetDesktopOpener(QString());
        RentsDbTest::TearDown();
    }
    static QString file(kvb::LeaseTemplateKind kind, const QString& name)
    {
        return platform::MapPath(kvb::LeaseTemplatePath(kind, name));
    }
    static void write(kvb::LeaseTemplateKind kind, const QString& name)
    {
        QDir().mkpath(platform::MapPath(kvb::LeaseTemplateFolder(kind)));
        QFile out(file(kind, name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1 }");
    }
    qint32 tiers(const char* ref)
    {
        db.Execute("INSERT INTO TIERS (REF) VALUES (?)", {QString::fromUtf8(ref)});
        return lastNum("TIERS");
    }

    kvb::DChImpBail dialog;
};

TEST_F(DChImpBailTest, AnswersByTabAndOption)
{
    dialog.InitListeCourrier();
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(1)) << "no owner template";
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(0));
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(2));
    EXPECT_EQ(dialog.List1[1].count(), 2);
    const struct {
        int tab;
        int option;
        int retVal;
        const char* chosen;
    } cases[] = {{0, 0, 1, ""}, {0, 4, 5, ""}, {0, 8, 9, ""}, {2, -1, 2000, "Congé"}, {3, -1, 3000, "Lettre vierge"}, {4, -1, 3000, "Lettre vierge"}};
    for (const auto& c : cases) {
        dialog.SSTab1->setCurrentIndex(c.tab);
        if (c.option >= 0)
            dialog.Option1[c.option].setChecked(true);
        dialog.List1[1].setCurrentRow(0);
        dialog.Ok();
        EXPECT_EQ(dialog.retVal, c.retVal) << c.tab << "/" << c.option;
        EXPECT_EQ(dialog.ChosenTemplate(), QString::fromUtf8(c.chosen)) << c.tab;
    }
    dialog.Annuler();
    EXPECT_EQ(dialog.retVal, 0);
    dialog.SSTab1->setCurrentIndex(2);
    emit dialog.List1[1].itemDoubleClicked(dialog.List1[1].item(0));
    EXPECT_EQ(dialog.retVal, 2000) << "a double click answers like Ok";
}

TEST_F(DChImpBailTest, RecipientsOfTheBuilding)
{
    const qint32 syndic = tiers("SYNDIC LYON");
    const qint32 office = tiers("SIE LYON 3");
    const qint32 building = addBuilding("001", "RUE DES LILAS");
    db.Execute("UPDATE IMMEUBLE SET SYNDICNUM=?, IMPOT1NUM=999, IMPOT2NUM=? WHERE NUM=?", {syndic, office, building});
    dialog.InitTiers(building);
    ASSERT_EQ(dialog.ListTiers->count(), 2) << "a third party that does not exist is left out";
    EXPECT_EQ(dialog.ListTiers->item(0)->text(), "SYNDIC LYON");
    EXPECT_EQ(dialog.ListTiers->item(1)->text(), "SIE LYON 3");
    dialog.Ok();
    EXPECT_EQ(dialog.numTIERS, syndic);
    dialog.InitTiers(addBuilding("002", "SANS TIERS"));
    dialog.Ok();
    EXPECT_EQ(dialog.numTIERS, 0);
}

TEST_F(DChImpBailTest, TemplateNamesStayInTheirFolder)
{
    const struct {
        const char* name;
        bool valid;
    } names[] = {{"Relance amiable", true}, {"Congé 2026", true}, {"a*b", false}, {"a+b", false}, {"..\\..\\KVB", false},
                 {"sous/dossier", false},   {"C:\\Windows", false}, {"..", false}, {"  ", false},    {"a?b", false}};
    for (const auto& n : names)
        EXPECT_EQ(kvb::LeaseTemplateNameValid(QString::fromUtf8(n.name)), n.valid) << n.name;
}

TEST_F(DChImpBailTest, ModelButtons)
{
    dialog.InitListeCourrier();
    dialog.SSTab1->setCurrentIndex(4);
    dialog.ChooseModelKind(1);
    ASSERT_EQ(dialog.List1[3].count(), 1) << "the blank letter is never listed";
    EXPECT_EQ(dialog.List1[3].item(0)->text(), "Congé");
    {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "Préavis"}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Vous devez à présent personnaliser ce modèle");
        dialog.NewModel();
        dialogs.VerifyAllUsed();
    }
    EXPECT_TRUE(QFile::exists(file(kvb::LeaseTemplateKind::Tenants, "Préavis")));
    EXPECT_EQ(dialog.List1[1].count(), 3);
    for (const char* refused : {"a*b", "..\\..\\Volé"}) {
        dialog.List1[3].setCurrentRow(0);
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", refused}});
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Le modèle n'a pas pu être renommé");
        dialog.RenameModel();
        dialogs.VerifyAllUsed();
        EXPECT_TRUE(QFile::exists(file(kvb::LeaseTemplateKind::Tenants, "Congé"))) << refused;
    }
    {
        dialog.List1[3].setCurrentRow(0);
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", "Congé du locataire"}});
        dialog.RenameModel();
    }
    EXPECT_TRUE(QFile::exists(file(kvb::LeaseTemplateKind::Tenants, "Congé du locataire")));
    {
        dialog.List1[3].setCurrentRow(0);
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment supprimer \"Congé du locataire\" des \"Modèles locataires\"?");
        dialog.DeleteModel();
        dialogs.VerifyAllUsed();
    }
    EXPECT_FALSE(QFile::exists(file(kvb::LeaseTemplateKind::Tenants, "Congé du locataire")));
    dialog.ChooseModelKind(3);
    EXPECT_FALSE(dialog.Models->CommandModele[0].isEnabled());
    EXPECT_TRUE(dialog.Models->CommandModele[1].isEnabled());
    dialog.ChooseModelKind(0);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "Il n'y a pas de modèle à supprimer !");
    dialog.DeleteModel();
    dialogs.VerifyAllUsed();
}

} // namespace
