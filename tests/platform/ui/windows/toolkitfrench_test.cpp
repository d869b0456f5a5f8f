// The toolkit's own dialogs in French: its shipped translation and the texts it lacks.
#include "platform/ui/windows/toolkitfrench.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(ToolkitFrench, TheFileDialogsSpeakFrench)
{
    platform::ui::InstallToolkitFrench();
    platform::ui::InstallToolkitFrench(); // once only
    struct Text {
        const char* context;
        const char* source;
        const char* french;
    };
    for (const Text& t : {Text{"QFileDialog", "Save As", "Enregistrer sous"}, Text{"QFileDialog", "Look in:", "Voir dans :"},
                          Text{"QFileSystemModel", "Date Modified", "Dernière modification"},
                          Text{"QAbstractFileIconProvider", "Folder", "Dossier"}, Text{"QAbstractFileIconProvider", "Drive", "Lecteur"}})
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(t.french)) << t.source;
    // Any other text is the shipped translation's or the program's own.
    EXPECT_EQ(QCoreApplication::translate("FSaisie", "Folder"), QStringLiteral("Folder"));
}

} // namespace
