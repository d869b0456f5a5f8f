#include "platform/ui/windows/toolkitfrench.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::ui {

namespace {

// The texts of the file dialogs that the shipped French translation lacks: the kinds of entries
// in the list of files.
class ToolkitFrenchGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/, int /*n*/) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"Folder", QStringLiteral("Dossier")},
            {"Drive", QStringLiteral("Lecteur")},
            {"File", QStringLiteral("Fichier")},
            {"%1 File", QStringLiteral("Fichier %1")},
        };
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        return texts.value(QByteArray(sourceText));
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void InstallToolkitFrench()
{
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr)
        return;
    installed = true;
    auto* shipped = new QTranslator(QCoreApplication::instance());
    if (shipped->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(shipped);
    QCoreApplication::installTranslator(new ToolkitFrenchGaps(QCoreApplication::instance()));
}

} // namespace platform::ui
