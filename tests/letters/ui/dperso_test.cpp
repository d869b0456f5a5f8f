#include "letters/ui/dperso.h"

#include "platform/vb/variant/conversions.h"
#include "print/render/rtfreader.h"
#include "tests/support/dialogscript.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace dpersotest {

class DPersoTest : public kvbtest::TempTreeTest {
protected:
    QString writePart(const QString& name)
    {
        const QString file = path(QStringLiteral("data/Courriers/Lettres-types/") + name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs16 SCP MARTIN\\par 3 rue Haute\\par}");
        return file;
    }
};

TEST_F(DPersoTest, TheFooterIsCentredAndTheHeaderKeepsItsAlignment)
{
    for (const char* name : {"Pied de page", "Entête"}) {
        const QString file = writePart(QString::fromUtf8(name));
        kvb::DPerso dialog;
        dialog.Load();
        dialog.SetFile(file);
        const Qt::Alignment expected = QString::fromUtf8(name) == "Pied de page" ? Qt::AlignHCenter : Qt::AlignLeft;
        for (QTextBlock block = dialog.Rtf->document()->begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, expected) << name;
        EXPECT_FALSE(dialog.Rtf->textCursor().hasSelection());
        // Laid out for the screen: two lines of 8 points, not the twips of the print routines.
        EXPECT_LT(dialog.Rtf->document()->size().height(), 100.0) << name;
        // Loading changed the box: closing asks, even untouched.
        EXPECT_TRUE(dialog.Modified());
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous enregistrer les modifications ?");
        EXPECT_TRUE(dialog.Unload(platform::ui::UnloadMode::ControlMenu));
    }
}

TEST_F(DPersoTest, CancelKeepsTheDialogAndYesSavesAMissingFile)
{
    const QString file = path(QStringLiteral("data/Courriers/Lettres-types/Pied de page"));
    QDir().mkpath(QFileInfo(file).path());
    kvb::DPerso dialog;
    dialog.Load();
    dialog.SetFile(file);
    EXPECT_TRUE(dialog.Rtf->toPlainText().isEmpty());
    dialog.Rtf->setPlainText(QStringLiteral("Membre d'une association agréée"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbCancel, "Voulez-vous enregistrer les modifications ?");
        EXPECT_FALSE(dialog.Unload(platform::ui::UnloadMode::ControlMenu));
    }
    EXPECT_TRUE(dialog.IsLoaded());
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous enregistrer les modifications ?");
        EXPECT_TRUE(dialog.Unload(platform::ui::UnloadMode::ControlMenu));
    }
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QTextDocument back;
    kvb::ReadRtfDocument(saved.readAll(), back);
    EXPECT_EQ(back.toPlainText().trimmed(), "Membre d'une association agréée");
}

} // namespace dpersotest
