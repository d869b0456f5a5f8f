#include "transfers/history/exportnotice.h"
#include "transfers/history/historyexport.h"
#include "transfers/rowfields.h"

#include "core/edi/interop/interopfolders.h"
#include "core/edi/interop/refusedrequest.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

using platform::ui::MsgBox;

// The error answer the EDI component writes for the code, read and then removed; its failures
// go to the caller.
QString exportnoticeErrorAnswer(const QString& code, const QString& complement)
{
    const QString folder = QDir(platform::ProgramFolders::work()).absolutePath() + u'/';
    QDir().mkpath(folder);
    const QString file = folder + QLatin1String(RefusalWithoutRequest);
    QFile::remove(file);
    SendVrtDemErr(code, complement, QLatin1String(RefusalWithoutRequest), folder);
    const QString text = ReadFileText(file);
    QFile::remove(file);
    return text;
}

bool exportnoticeSaveAs(const platform::db::Recordset& rs)
{
    platform::ui::FileDialogOptions options;
    options.title = QStringLiteral("Enregistrer sous :");
    options.filter = QStringLiteral("Fichier XML (*.xml)|*.xml");
    options.initialFolder = GetAopDir();
    options.fileName = FieldText(rs, "PIECE");
    options.overwritePrompt = true;
    const QString chosen = platform::ui::Dialogs().SaveFileName(options);
    if (chosen.isEmpty())
        return false;
    try {
        WriteFileText(VariantText(rs.Value(QStringLiteral("AO"))), chosen);
    } catch (const platform::Error&) {
        return false;
    }
    return true;
}

} // namespace

bool ExportHistoryNotice(const QString& table, qint32 num, const QString& caption, bool deletedFilter)
{
    const QString from = table.compare(QLatin1String("VRTVALID"), Qt::CaseInsensitive) == 0 ? QStringLiteral("VRTVALID") : QStringLiteral("VIREMENTS");
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NUM=?").arg(from), 0, {num});
    if (rs.Eof())
        return false;
    const QString nomao = FieldText(rs, "NOMAO");
    if (nomao.isEmpty())
        return exportnoticeSaveAs(rs);
    const HistoryExportFile file = HistoryExportOf(nomao, int(FieldLong(rs, "ETAT")), deletedFilter, VariantText(rs.Value(QStringLiteral("AOTXT"))));
    if (file.fileName.isEmpty())
        return false;
    QString content;
    try {
        content = file.errorAnswer ? exportnoticeErrorAnswer(file.code, file.complement) : VariantText(rs.Value(QStringLiteral("AO")));
    } catch (const platform::Error& error) {
        MsgBox(QStringLiteral("L'export à échoué à cause de l'erreur suivante :\n\n") + error.description(), platform::ui::vbCritical, caption);
        return false;
    }
    const QString folder = file.errorFolder ? GetErrDir() : GetAopDir();
    const QString question = HistoryExportQuestion(caption, DescribeRequest(RequestBaseName(nomao)), folder);
    if (MsgBox(question, platform::ui::vbQuestion | platform::ui::vbYesNo, caption) != platform::ui::vbYes)
        return false;
    const QString target = folder + file.fileName;
    if (ExistsFile(target) &&
        MsgBox(QStringLiteral("Un fichier de même nom existe déjà. Voulez-vous le remplacer ?"),
               platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2, caption) != platform::ui::vbYes)
        return false;
    try {
        // With no folder set the name alone would land wherever the program runs.
        if (folder.isEmpty())
            platform::Raise(76, QStringLiteral("Le répertoire de destination n'est pas défini."));
        WriteFileText(content, target);
    } catch (const platform::Error& error) {
        MsgBox(QStringLiteral("L'export à échoué à cause de l'erreur suivante :\n\n") + error.description(), platform::ui::vbCritical, caption);
        return false;
    }
    MsgBox(QStringLiteral("L'export a été réalisé avec succès !"), platform::ui::vbInformation, caption);
    return true;
}

} // namespace kvb
