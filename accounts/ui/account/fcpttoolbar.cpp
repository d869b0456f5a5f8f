// The toolbar of the account windows beyond the card's own moves and save: the account search,
// the delete with its refusals and audit row, and the mail to the account's address. The prints
// are fcptclassprint.cpp (list view) and fcptcardprint.cpp (card view); the letter is the
// letters' (cptletter.h).
#include "accounts/removal/cptdelete.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/lookup/lookupmenucommands.h"
#include "core/mail/mailsend.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

std::vector<std::pair<int, QString>> FCptToolbarButtons(bool rentWindow)
{
    std::vector<std::pair<int, QString>> buttons{
        {0, QStringLiteral("Nouveau")},     {1, QStringLiteral("Ouvrir...")},   {2, QStringLiteral("Suivant")},
        {3, QStringLiteral("Précédent")},   {4, QStringLiteral("Enregistrer")}, {5, QStringLiteral("Imprimer")}};
    if (!rentWindow)
        buttons.emplace_back(6, QStringLiteral("Courrier"));
    buttons.emplace_back(7, QStringLiteral("Liste"));
    buttons.emplace_back(rentWindow ? 6 : 8, QStringLiteral("Supprimer"));
    buttons.emplace_back(rentWindow ? 8 : 9, QStringLiteral("Mail"));
    return buttons;
}

void FCpt::SearchCpt()
{
    accounts::ConsulterCompte();
}

void FCpt::DeleteCptShown()
{
    if (New == QLatin1String("*") || !EntryAllowed())
        return;
    if (cptRs.isNothing() || cptRs.Bof() || cptRs.Eof())
        return;
    const QString caption = Toolbar[rentWindow_ ? 6 : 8].text();
    const qint32 num = qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM"))));
    const CptDeleteRefusal refusal = CptDeleteRefused(num, rentWindow_);
    if (!refusal.message.isEmpty()) {
        platform::ui::MsgBox(refusal.message, refusal.style, refusal.title.isEmpty() ? caption : refusal.title);
        return;
    }
    const int style = platform::ui::vbYesNo | platform::ui::vbQuestion | (rentWindow_ ? 0 : platform::ui::vbDefaultButton2);
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer ce compte ?"), style,
                             rentWindow_ ? caption : QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    Modif.clear();
    const qint64 position = cptRs.AbsolutePosition();
    DeleteCpt(num, rentWindow_);
    cptRs.Requery();
    fillList();
    ShowTotauxClasse();
    // The account after the deleted one ("Suivant"), or before it in the rent window ("Précédent").
    if (cptRs.Bof() && cptRs.Eof()) {
        ShowFirstCpt();
        return;
    }
    cptRs.MoveLast();
    const qint64 last = cptRs.AbsolutePosition();
    const qint64 wanted = rentWindow_ ? position - 1 : position;
    cptRs.SetAbsolutePosition(std::clamp<qint64>(wanted, 0, last));
    LoadCptFiche();
}

QString FCpt::MailSubjectCpt() const
{
    const QLineEdit* title = Text1Box(QStringLiteral("LIB"));
    const QLineEdit* matter = Text1Box(QStringLiteral("AFF"));
    QString subject = title != nullptr ? title->text().trimmed() : QString();
    if (matter != nullptr && !matter->text().trimmed().isEmpty())
        subject += QStringLiteral(" / ") + matter->text().trimmed();
    return subject;
}

void FCpt::MailCpt()
{
    const QLineEdit* mail = Text1Box(QStringLiteral("JFC_EMAIL"));
    SendMailMapi(QString(), mail != nullptr ? mail->text().trimmed() : QString(), MailSubjectCpt(), QString(), true);
}

} // namespace kvb
