// "Traitement des canevas..." opened from the fee menu, over a year holding the accounts of fee
// lines and two templates of the 1978 decree: VENTE, and TRESOR, the reference template of
// parameter 327. The window is unloaded after each test.
#pragma once

#include "core/commands/menucommands.h"
#include "core/files/operations/filetext.h"
#include "core/users/currentuser.h"
#include "fees/template/feetemplateload.h"
#include "fees/ui/templates/dcan.h"
#include "fees/ui/templates/dopensav.h"
#include "fees/ui/menus/feemenucommands.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "tests/fees/tariff/tariffschemafixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace kvbtest {

using kvb::CanCol;
using kvb::DCan;
using kvb::DOpenSav;

class DCanTest : public TariffSchemaTest {
protected:
    void SetUp() override
    {
        TariffSchemaTest::SetUp();
        kvb::CurrentUser().PROFIL = 99;
        kvb::fees::RegisterMenuCommands(commands, [] { return nullptr; });
        db.Execute("DELETE FROM CPT");
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, "4/706/708");
        for (const char* account : {"44220000", "47100000", "47200000", "70620000", "70640000", "44566000"})
            db.Execute("INSERT INTO CPT (NCPT, LIB, CLASSE, TYPE, CLOSAISIE) VALUES (?, 'Compte', '', 0, 0)", {QString::fromLatin1(account)});
        kvb::WritePref(kvb::Pref::DecretParDefautCanevas, openingDecree);
        kvb::WritePref(static_cast<kvb::Pref>(327), "TRESOR");
        QDir().mkpath(platform::MapPath(kvb::FeeTemplateFolder(0)));
        kvb::WriteFileText("DEC=,\r\nSEP= \r\n'VENTE.can\r\n'\r\nEXIT=GOTO445\r\n44220000.Droits;1;;;;\r\n47100000.Debours;1;;;;\r\n"
                           "47200000.Frais;2;;;;\r\n70620000.Emoluments;1;;;1;\r\n44566000.TVA;TOT706;;;;\r\n",
                           kvb::FeeTemplateFolder(0) + "VENTE.can");
        kvb::WriteFileText("DEC=,\r\nSEP= \r\n'TRESOR.can\r\n'\r\nEXIT=GOTO445\r\n44211000.TVA;1;;;;\r\n", kvb::FeeTemplateFolder(0) + "TRESOR.can");
    }
    void TearDown() override
    {
        if (DCan* window = platform::ui::FindForm<DCan>()) {
            window->doc.modified = false;
            window->Unload();
        }
        kvb::CurrentUser() = {};
        TariffSchemaTest::TearDown();
    }
    static void Choose(DOpenSav& dialog, const QString& name)
    {
        const QList<QListWidgetItem*> found = dialog.List1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog.List1->setCurrentItem(found[0]);
        dialog.Command1[0]->click();
    }
    // "Traitement des canevas..." from the fee menu. Opened on the main post the window lets the
    // opening dialog propose the decree of the accounting date; the tests choose theirs.
    bool OpenTemplatesWindow()
    {
        if (!commands.Run("MenuTaxe", 12))
            return false;
        kvb::WritePref(kvb::Pref::DecretParDefautCanevas, openingDecree);
        return true;
    }
    // The window opened from the fee menu on a template of the folder of openingDecree (the 1978
    // folder unless a test says otherwise) through "Ouvrir...".
    DCan* OpenTemplate(const QString& name)
    {
        if (!OpenTemplatesWindow())
            return nullptr;
        WhenShownModal<DOpenSav>([name](DOpenSav& dialog) { Choose(dialog, name); });
        if (!commands.Run("MenuCanevas", 1))
            return nullptr;
        return platform::ui::FindForm<DCan>();
    }
    static void ClickCell(DCan& window, int row, int col)
    {
        const QRect cell = window.MSFlexGrid1->visualRect(window.MSFlexGrid1->model()->index(row - 1, col));
        QTest::mouseClick(window.MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QString Column(const DCan& window, CanCol col)
    {
        QStringList cells;
        for (int r = 0; r < window.MSFlexGrid1->rowCount(); ++r)
            cells << window.MSFlexGrid1->item(r, int(col))->text();
        return cells.join(' ');
    }

    kvb::MenuCommands commands;
    kvbtest::DialogScript dialogs;
    QString openingDecree = QStringLiteral("2");
};

} // namespace kvbtest
