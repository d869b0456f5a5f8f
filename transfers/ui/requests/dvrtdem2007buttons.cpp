// The five buttons of the transfer-request window: consulting the debited account, recording,
// the new account, and refusing (the beneficiary button is in dvrtdem2007beneficiary.cpp).
#include "transfers/ui/requests/dvrtdem2007.h"

#include "accounts/ui/account/newaccount.h"
#include "core/dialogs/askvalue.h"
#include "core/edi/interop/interopfolders.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/edi/interop/publishedrequest.h"
#include "core/edi/interop/refusedrequest.h"
#include "core/files/operations/browsefolder.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "transfers/requests/recordchecks.h"
#include "transfers/requests/requestintake.h"
#include "transfers/requests/requestrecording.h"
#include "transfers/ui/requests/requestboxes.h"
#include "transfers/validation/validationclock.h"

#include <QFile>

namespace kvb {

namespace {

int itemBeginning(const QComboBox& combo, const QString& text)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i).startsWith(text))
            return i;
    }
    return -1;
}

} // namespace

void DVrtDem2007::Command2_Click(int index)
{
    switch (index) {
    case 0:
        if (debited_ > 0)
            OpenRequestAccountHistory(debited_, Text2[13].text());
        PictFocus->setFocus();
        break;
    case 1:
        if (memoRead())
            record();
        break;
    case 2:
        newAccount();
        break;
    case 3:
        beneficiary();
        break;
    case 4:
        if (memoRead())
            refuse();
        break;
    default:
        break;
    }
}

bool DVrtDem2007::memoRead()
{
    if (Cell(RequestMemo).isEmpty() || Cell(RequestMemoSeen) != QLatin1String("0"))
        return true;
    const int answer = platform::ui::MsgBox(QStringLiteral("Vous n'avez pas pris connaissance du mémo attaché à cette demande de virement.\r\n"
                                                           "Voulez le consulter maintenant ?"),
                                            platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Mémo non-lu"));
    if (answer != platform::ui::vbYes)
        return true;
    AfficheMemo();
    return false;
}

void DVrtDem2007::record()
{
    if (Cell(RequestName).isEmpty() || debited_ <= 0)
        return;
    RecordCheckInput input;
    input.requestName = Cell(RequestName);
    input.effectDate = Text2[10].text();
    input.creditItem = Combo1->currentText();
    input.debitedBox = Text2[13].text();
    input.officeFound = officeFound_;
    input.plannedBalance = planned_;
    input.today = ValidationNow().date();
    input.accountingDate = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    const RecordCheckOutcome check = CheckRequestBeforeRecording(input);
    switch (check.step) {
    case RecordCheckStep::EffectDate:
        platform::ui::MsgBox(check.message, platform::ui::vbOKOnly, Settings().ProgramTitle);
        Text2[10].setFocus();
        return;
    case RecordCheckStep::CreditAccount:
        platform::ui::MsgBox(check.message, platform::ui::vbExclamation, Settings().ProgramTitle);
        Combo1->setFocus();
        return;
    case RecordCheckStep::SwitchTo542:
        Combo1->setCurrentIndex(itemBeginning(*Combo1, QStringLiteral("542")));
        SetCPTCRE();
        Combo2->setCurrentIndex(std::max(0, itemBeginning(*Combo2, QStringLiteral("HY -"))));
        platform::ui::MsgBox(check.message, platform::ui::vbExclamation, Settings().ProgramTitle);
        return;
    case RecordCheckStep::LandOffice:
        ShowLandOfficeRefusal(check.message);
        return;
    case RecordCheckStep::Passed:
        break;
    }
    if (check.askBalance && !ConfirmInsufficientBalance(Text2[13].text()))
        return;

    RequestToRecord request;
    request.requestFolder = exchangeFolder_;
    request.requestName = Cell(RequestName);
    request.reference = Cell(RequestRef);
    request.debitedAccount = debited_;
    request.journalCode = journalCodes_.value(Combo1->currentIndex());
    request.cause = Text2[0].text();
    request.beneficiary = Text2[4].text();
    request.ribBox = Text2[1].text();
    request.ibanBicBox = officeFound_ ? ibanBicBox_ : QString();
    request.amount = requestAmount();
    request.caseName = Text2[3].text();
    request.labelCodeItem = Combo2->currentText();
    if (isSalaryRequest())
        request.effectDate = Text2[10].text().trimmed();
    request.beneficiaries = beneficiaryRows();
    request.ediVersion = ReadPref(Pref::VersionCdcnetEdi);
    request.advanceMode = entry::EntryWindowInAdvanceMode();
    QString failure;
    if (!RecordTransferRequest(request, failure)) {
        platform::ui::MsgBox(failure, platform::ui::vbCritical, QStringLiteral("Virements CDCNet-EDI"));
        return;
    }
    refresh();
}

void DVrtDem2007::refresh()
{
    if (init(true) == 0)
        Unload();
}

void DVrtDem2007::newAccount()
{
    if (Cell(RequestName).isEmpty())
        return;
    // The new account's card is filled from the request while it is made.
    const PublishedTransferRequest published(convertedFile());
    NewCptChooseClasse(QStringLiteral("DVRTDEM2007"), false, Cell(RequestName).toUpper().contains(QLatin1String("TELEACTES_")));
}

void DVrtDem2007::refuse()
{
    const QString name = Cell(RequestName);
    if (name.isEmpty())
        return;
    const QString payroll = ReadPref(Pref::CheminTalvoPaie) + QStringLiteral("\\");
    if (isSalaryRequest() && QFile::exists(platform::MapPath(payroll + name))) {
        // The payroll software reads its refused requests back from its own "ERR\" folder.
        try {
            MakeDirPath(payroll + QStringLiteral("ERR\\"));
            CopyFileWhole(payroll + name, payroll + QStringLiteral("ERR\\") + name);
        } catch (const platform::Error& error) {
            platform::ui::MsgBox(error.description(), platform::ui::vbCritical, Caption());
            return;
        }
    } else {
        const QString text = RefusalText(platform::CStr(AskOneValue(QStringLiteral("Motif du refus : "),
                                                                    QStringLiteral("Refuser la demande de virement"), QString())));
        if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment refuser cette demande de virement et envoyer le message ci-dessous au "
                                                "logiciel émetteur de la demande ?\r\n\r\n")
                                     + text,
                                 platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                                 QStringLiteral("Confirmation du refus"))
            != platform::ui::vbYes)
            return;
        if (degraded_ && !isSalaryRequest()) {
            if (platform::ui::MsgBox(QStringLiteral("Le répertoire d'échange paramétré ") + GetErrDir() + QStringLiteral(" est inaccessible !\r\n\r\n")
                                         + QStringLiteral("Voulez-vous utiliser le mode dégradé pour enregistrer manuellement le message de refus de "
                                                          "la demande de virement sur un support amovible ou dans un autre répertoire ?"),
                                     platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Répertoire d'échange inaccessible"))
                != platform::ui::vbYes)
                return;
            QString folder = BrowseFolder(0, QStringLiteral("Sélectionner le support ou le répertoire dans lequel enregistrer le message de "
                                                            "refus de la demande de virement :"));
            if (folder.isEmpty())
                return;
            if (!folder.endsWith(QLatin1Char('\\')))
                folder += QLatin1Char('\\');
            SendVrtDemErr(QStringLiteral("102"), text, name, folder);
        } else {
            SendVrtDemErr(QStringLiteral("102"), text + QStringLiteral(" - ") + CurrentUserRef(), name, QStringLiteral("***"));
        }
    }
    myKillHere(exchangeFolder_ + name);
    RepairVrtMultiLines();
    refresh();
}

} // namespace kvb
