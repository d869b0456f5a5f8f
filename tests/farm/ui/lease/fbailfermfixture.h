// The farm-lease window opened from "Baux..." on a database with a farm tenant and a farm owner,
// and the typing a user does in it.
#pragma once

#include "accounts/records/classtable.h"
#include "farm/ui/farmmenucommands.h"
#include "farm/ui/lease/fbailferm.h"
#include "platform/ui/windows/forms.h"
#include "tests/farm/farmdbfixture.h"

namespace kvbtest {

class FBailFermTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        kvb::SetClassesAux({{"41130000", "CLIENTS LOCATAIRES FERMAGES", 1}, {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
        kvb::farm::RegisterMenuCommands(commands, {.indexStore = [] { return platform::db::Database(); }});
        tenant = addAccount("4113", "000042", "MARTIN PAUL");
        owner = addAccount("4114", "000007", "DUPONT JEAN");
    }
    void TearDown() override
    {
        if (kvb::farm::FBailFerm* window = platform::ui::FindForm<kvb::farm::FBailFerm>())
            window->Unload();
        kvb::SetClassesAux({});
        FarmDbTest::TearDown();
    }
    kvb::farm::FBailFerm& open()
    {
        commands.Run(QStringLiteral("MenuFerm"), int(kvb::farm::MenuFermItem::Baux));
        return platform::ui::DefaultForm<kvb::farm::FBailFerm>();
    }
    // Typed and left with Enter: the box's rule runs; its refusal is answered here.
    static bool type(kvb::farm::FBailFerm& window, QLineEdit& box, const QString& text)
    {
        box.setText(text);
        box.setModified(true);
        emit box.textEdited(text);
        QString prompt;
        return window.ValidControl(prompt, box);
    }
    static void choose(QComboBox& combo, int index)
    {
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }
    QString text(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
        const QString value = rs.Eof() ? QStringLiteral("<none>") : rs.Value(0).text();
        rs.Close();
        return value;
    }

    kvb::MenuCommands commands;
    qint32 tenant = 0;
    qint32 owner = 0;
};

} // namespace kvbtest
