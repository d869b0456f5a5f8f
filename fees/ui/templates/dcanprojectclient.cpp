// The client account of a project (DCan): the button that opens its record, the button that takes
// its address into the project, and the attachments icon beside it.
#include "accounts/ui/account/accountwindows.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "fees/noteside/feeclientaccount.h"
#include "fees/templateedit/document/projectheader.h"
#include "fees/ui/templates/dcan.h"
#include "fees/ui/tabs/feenoteattachments.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QLineEdit>
#include <QPushButton>

namespace kvb {

void DCan::ShowClientButtons()
{
    SSCommandCpt->setEnabled(projectClient > 0);
    SSCommand1[2]->setVisible(projectClient > 0);
    ImagePJ_Show();
}

void DCan::SSCommandCpt_Click()
{
    SSCommand1[0]->setFocus();
    if (projectClient > 0)
        OpenFicheCpt(projectClient, 0, 2, false, false);
}

void DCan::TakeClientAddress()
{
    activateWindow();
    QStringList client;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {projectClient});
    for (const char* field : ClientAddressFields)
        client << (rs.Eof() ? QString() : platform::CStr(GetField(rs, QString::fromLatin1(field))).trimmed());
    rs.Close();
    QStringList project;
    for (std::size_t i = 5; i <= 10; ++i)
        project << Text2[i]->text();
    const QString clientText = ProjectAddressText(client);
    const QString title = QStringLiteral("Reprise de l'adresse");
    if (clientText == ProjectAddressText(project)) {
        platform::ui::MsgBox(QStringLiteral("Cette adresse est la même que celle du compte-client."), platform::ui::vbInformation, title);
        return;
    }
    if (platform::ui::MsgBox(QStringLiteral("Le compte-client présente l'adresse ci-dessous :\r\n\r\n") + clientText +
                                 QStringLiteral("\r\n\r\nVoulez-vous utiliser cette adresse  ?"),
                             platform::ui::vbYesNo | platform::ui::vbDefaultButton2, title) != platform::ui::vbYes)
        return;
    for (std::size_t i = 0; i < client.size(); ++i)
        Text2[i + 5]->setText(client[qsizetype(i)]);
    doc.modified = true;
}

void DCan::ImagePJ_Show()
{
    const int twips = TextCpt[0]->text().size() >= 4 && projectClient > 0 ? FeeAttachmentsIconWidth(projectClient) : 260;
    ImagePJ->setFixedWidth(platform::ui::TwipsToPixelsX(twips));
}

void DCan::ImagePJ_Click()
{
    if (TextCpt[0]->text().size() < 4 || projectClient <= 0)
        return;
    if (const int twips = kvb::ImagePJ_Click(projectClient, TextCpt[0]->text(), ImagePJ); twips > 0)
        ImagePJ->setFixedWidth(platform::ui::TwipsToPixelsX(twips));
}

} // namespace kvb
