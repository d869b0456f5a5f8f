// The e-mail tab's two actions: the documents of the current sending made, and the sending mailed
// and recorded.
#include "tasks/ui/auditfile/auditfilewindow.h"

#include "core/files/operations/filecopy.h"
#include "core/mail/mailsend.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/error.h"
#include "tasks/auditfile/documents/auditdocuments.h"
#include "tasks/auditfile/pack/auditsending.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace kvb {

namespace {

// The closing folder as the documents take it: native, with its final separator.
QString auditsendNativeFolder(const QString& folder)
{
    QString native = platform::MapPath(folder);
    if (!native.endsWith(u'/'))
        native += u'/';
    return native;
}

} // namespace

void FInspection::generate()
{
    if (!cycle_.known())
        return;
    AuditDocumentsRequest request;
    request.sending = currentSending_;
    request.closingFolder = auditsendNativeFolder(cycle_.closingFolder);
    request.closedDay = AuditDate(cycle_.closedDay);
    request.title = windowTitle();
    if (currentSending_ == 3) {
        for (const AttachmentRow& row : attachmentRows)
            request.attachments.push_back({row.tag, row.fileLabel, row.tick->isChecked()});
        for (const ExtractRow& row : extractRows)
            request.extracts.push_back({row.tag, row.fileLabel, row.tick->isChecked(), row.start->text(), row.end->text()});
    }
    platform::ui::Hourglass hourglass;
    const AuditDocumentsResult result = GenerateAuditDocuments(request);
    ShowGeneration(result.documents, result.missing, result.attachmentPaths);
}

void FInspection::send()
{
    if (!AuditControllerAddressGiven(TextInspecteur->text())) {
        MsgSaisieIncorrecteOn(QStringLiteral("Veuillez compléter l'adresse e-mail de l'inspecteur !"), *this);
        TextInspecteur->setFocus();
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment envoyer l'e-mail '") + TextObjet->text() + QStringLiteral("' ?"),
                             platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, windowTitle())
        != platform::ui::vbYes)
        return;
    {
        platform::ui::Hourglass hourglass;
        if (ListPJ->count() == 0)
            generate();
    }
    if (ListPJ->count() == 0) {
        platform::ui::MsgBox(QStringLiteral("L'envoi ne peut avoir lieu sans pièce jointe !"), platform::ui::vbExclamation, windowTitle());
        return;
    }
    if (missing_ > 0) {
        platform::ui::MsgBox(AuditMissingMessage(currentSending_), platform::ui::vbExclamation, windowTitle());
        return;
    }
    const QString sendingFolder = AuditSendingFolder(auditsendNativeFolder(cycle_.closingFolder), currentSending_);
    const AuditFolderSize size = MeasureAuditFolder(sendingFolder);
    if (size.error != 0) {
        // The sending stops; the program goes on.
        platform::ui::MsgBox(QStringLiteral("Erreur ") + QString::number(size.error), platform::ui::vbCritical, windowTitle());
        return;
    }
    if (AuditPackMustZip(size.bytes))
        CheckZip->setChecked(true);
    platform::ui::MsgBox(QStringLiteral("Si un message de sécurité de votre messagerie vous invitant à confirmer l'envoi de l'e-mail "
                                        "apparaît, cliquez dans 'Accepter'."),
                         platform::ui::vbInformation, QStringLiteral("Message de confirmation"));
    const QString recipients = AuditRecipients(TextInspecteur->text(), TextComptable->text());
    QStringList attachments = attachments_;
    if (CheckZip->isChecked()) {
        const AuditZip zip = ZipAuditSending(sendingFolder);
        if (!zip.error.isEmpty()) {
            platform::ui::MsgBox(zip.error, platform::ui::vbExclamation, windowTitle());
            return;
        }
        if (!zip.archive.isEmpty())
            attachments = {zip.archive};
    }
    bool sent = false;
    {
        platform::ui::Hourglass hourglass;
        sent = SendMailMapi(attachments.join(u'\t'), recipients, TextObjet->text(), TextMessage->toPlainText(), false);
    }
    if (!sent)
        return;
    try {
        RecordAuditSending(currentSending_, cycle_.closedDay);
    } catch (const platform::Error& error) {
        // The mail is gone: the window stays open so that the user sees what was not recorded.
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
        return;
    }
    Unload();
}

void FInspection::openGeneratedFile(const QString& name)
{
    const QString source = AuditSendingFolder(auditsendNativeFolder(cycle_.closingFolder), currentSending_) + name;
    const QString folder = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("TempKVB"));
    QDir().mkpath(folder);
    const QString copy = QDir(folder).filePath(name);
    try {
        CopyFileWhole(source, copy);
    } catch (const platform::Error&) {
        // A copy held open by the viewer: the one already there is shown.
    }
    try {
        platform::OpenWithDesktop(copy);
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbExclamation, windowTitle());
    }
}

} // namespace kvb
