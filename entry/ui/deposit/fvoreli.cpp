/*
 * Lists client accounts whose funds are to move to the DO and carries out the chosen actions,
 * either for dormant clients or for the migration from the old DO to the new. OpenFVoreli drives
 * it: the window is shown modally only if InitFonction returns true, and is unloaded in both
 * cases. InitFonction checks the preconditions, takes a workstation lock, runs the search and
 * fills the list. The search result stays in the window, because action() reads the user's choices
 * back from the list and execute() hands both to the processing routines. The lock number kept in
 * lockRecord_ ties the opening to Unloaded, which gives the lock back.
 */
#include "entry/ui/deposit/fvoreli.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/dialogs/askvalue.h"
#include "core/files/progress/progresswindow.h"
#include "core/files/progress/scopedprogress.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/text/accounts/cptcode.h"
#include "core/settings/officefolders.h"
#include "core/users/techintervention.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/deposit/transfers/pendingtransfers.h"
#include "entry/deposit/followup/voreliday.h"
#include "entry/deposit/followup/voreliopening.h"
#include "entry/deposit/followup/voreliuploadlog.h"
#include "entry/ui/deposit/fvorelihisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/keystate.h"
#include "platform/vb/variant/conversions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Lock taken for the OldToNew function in place of lockrec::VoreliWindow.
constexpr int fvoreliMigrationLock = 27;

// The progress window, when one is installed.
void fvoreliProgress(const QString& text)
{
    // With no progress window installed the text is dropped, so the search and processing
    // callbacks can call this unconditionally.
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->SetText(text);
}

// Two decimals with a decimal comma: 1 of 3 gives "33,33 %". A total of 0 is divided as 1, so 0 of
// 0 gives "0,00 %".
QString fvoreliPercent(int n, int total)
{
    return QString::number(100.0 * n / qMax(total, 1), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" %");
}

// Lets a caption be quoted in the middle of a sentence, as migrationGate does: "Virements" becomes
// "virements".
QString fvoreliFirstLower(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toLower() + text.mid(1);
}

} // namespace

FVoreli::FVoreli(QWidget* parent) : platform::ui::Window(QStringLiteral("fVoreli"), parent)
{
    auto* layout = new QVBoxLayout(this);
    PictApp = new VoreliListView(this);
    layout->addWidget(PictApp, 1);
    auto* buttons = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Rechercher..."), this);
    Command3 = new QPushButton(QStringLiteral("Tout sélectionner..."), this);
    Command4 = new QPushButton(QStringLiteral("Tout désélectionner..."), this);
    Command5 = new QPushButton(QStringLiteral("Historique..."), this);
    Command6 = new QPushButton(QStringLiteral("Imprimer..."), this);
    Command1 = new QPushButton(QStringLiteral("Action..."), this);
    // These five start hidden; initDormant and initMigration each show the ones that serve their
    // mode. Command1 stays visible in both and only changes its text.
    for (QPushButton* button : {Command2, Command3, Command4, Command5, Command6}) {
        button->hide();
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    // Never placed in the layout: it only carries text to and from the label picker in
    // completeLabel.
    tbLibAuto = new QLineEdit(this);
    tbLibAuto->hide();
    resize(900, 560);

    connect(Command1, &QPushButton::clicked, this, [this] { action(); });
    connect(Command2, &QPushButton::clicked, this, [this] { toggleFilter(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        List().SelectAll(1);
        FocusApp();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        List().SelectAll(4);
        FocusApp();
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        OpenFVoreliHisto(vorelihistomode::Dormant);
        FocusApp();
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        ImprListe();
        FocusApp();
    });
    connect(PictApp, &VoreliListView::accountOpened, this, [this](qint32 num) { openAccount(num); });
    connect(PictApp, &VoreliListView::labelRequested, this, [this](const QString& text) { completeLabel(text); });
}

// False means the window must not be shown. The function number is stored first because InitGen
// and the later steps read it. InitGen runs before the lock is taken, so a refusal there leaves
// nothing to release.
bool FVoreli::InitFonction(int function)
{
    function_ = function;
    if (!InitGen())
        return false;
    const int record = function == vorelifunction::OldToNew ? fvoreliMigrationLock : lockrec::VoreliWindow;
    // The hourglass covers only the wait for the lock and is removed before the message box can
    // appear.
    platform::ui::SetHourglass(true);
    const bool locked = LockRec(record);
    platform::ui::SetHourglass(false);
    if (!locked) {
        platform::ui::MsgBox(QStringLiteral("L'accès à ce module n'est pas autorisé car il est déjà en cours d'utilisation sur "
                                            "un autre poste."),
                             platform::ui::vbCritical, Caption());
        return false;
    }
    // Recorded only once the lock is held, so Unloaded releases nothing that this window failed to
    // obtain. The false returns below count on the caller's Unload to give it back.
    lockRecord_ = record;
    if (function != vorelifunction::OldToNew && !migrationGate())
        return false;
    return function == vorelifunction::OldToNew ? initMigration() : initDormant();
}

// Refuses without a message in the rent edition, and with the returned text when
// VoreliJournalsRefusal is not empty. Otherwise it sets the list up for the mode, before any
// client is added.
bool FVoreli::InitGen()
{
    if (Settings().RentEdition)
        return false;
    const QString refusal = VoreliJournalsRefusal();
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbCritical, QStringLiteral("Ecriture automatique"));
        return false;
    }
    const int mode = function_ == vorelifunction::OldToNew ? voreliListMode::OldToNew : voreliListMode::Dormant;
    List().init(mode, OfficeFolders().Voreli, ReadPref(Pref::DateComptable), GetLastNoEcr(false, QString(), true),
                VoreliMinimumPerDay(function_));
    List().ListLibAutoSet(VoreliLibAutoText());
    return true;
}

// Holds the dormant functions back while accounts remain to be transferred from the old DO. The
// preference acts as a memo: once HasCpt4119NonVire has answered no, "1" is stored and later
// openings skip that check.
bool FVoreli::migrationGate()
{
    if (ReadPref(Pref::Tous4119Migres) == QLatin1String("1"))
        return true;
    if (!HasCpt4119NonVire()) {
        WritePref(Pref::Tous4119Migres, QStringLiteral("1"));
        return true;
    }
    platform::ui::MsgBox(QStringLiteral("Le module de semi-automatisation des virements au DO (") + fvoreliFirstLower(Caption()) +
                             QStringLiteral(") sera activé dès que le transfert des comptes de l'ancien DO vers le nouveau "
                                            "DO sera achevé."),
                         platform::ui::vbInformation, QStringLiteral("Attention"));
    // The Control key is read after the message box has closed, so it must be down at that moment.
    // Without it, AskTechIntervention is not called at all.
    return platform::ui::IsControlDown() && AskTechIntervention(QString(), 0);
}

// Runs the search, then fills the list from its result. The bare caption is saved in title_ first,
// because the window's caption later gains the client count while the message boxes keep using the
// bare title.
bool FVoreli::initDormant()
{
    title_ = Caption();
    if (ProgressWindow* progress = InstalledProgressWindow()) {
        progress->Show(title_);
        progress->SetText(QStringLiteral("Recherche des clients à transférer..."));
    }
    // For client 5 of 20 the progress text ends in "5/20 - 25,00 %".
    const DormantSearch search = SearchDormantClients([](int n, int total) {
        fvoreliProgress(QStringLiteral("Recherche des clients à transférer... ") + QString::number(n) + u'/' +
                        QString::number(total) + QStringLiteral(" - ") + fvoreliPercent(n, total));
    });
    // Taken down before the outcome is examined, so no message box opens while the search progress
    // is still displayed.
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    // Only Listed goes on to fill the list. NotUsed ends silently, the two others show the message
    // the search prepared.
    switch (search.outcome) {
    case DormantSearchOutcome::NotUsed:
        return false;
    case DormantSearchOutcome::BankDetails:
        platform::ui::MsgBox(search.message, platform::ui::vbInformation, QStringLiteral("Virements CDCNet-EDI"));
        return false;
    case DormantSearchOutcome::Ambiguous:
        platform::ui::MsgBox(search.message, platform::ui::vbInformation, Caption());
        return false;
    case DormantSearchOutcome::Listed:
        break;
    }
    // Kept beyond this method: execute() passes these clients to ExecuteDormantActions together
    // with the chosen actions.
    dormant_ = search.clients;
    // Same arguments as in InitGen, read again now that the search is over. It has to come before
    // the loop that adds the clients.
    if (function_ == vorelifunction::DormantOfTheDay)
        List().init(voreliListMode::Dormant, OfficeFolders().Voreli, ReadPref(Pref::DateComptable),
                    GetLastNoEcr(false, QString(), true), VoreliMinimumPerDay(function_));
    for (const DormantClient& client : dormant_)
        List().CptConsignationsAdd(client);
    for (QPushButton* button : {Command6, Command2, Command5})
        button->show();
    PictApp->Show();
    SetCaption(title_ + u' ' + QString::number(List().itemsCount()) + QStringLiteral(" client(s) à traiter"));
    Command1->setText(QStringLiteral("Exécuter ces actions..."));
    // An empty list is announced with the search's limit date in the title, then false keeps the
    // window from being shown.
    if (List().itemsCount() == 0) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a aucun client à virer au DO !"), platform::ui::vbInformation,
                             title_ + u'(' + search.limit.toString(QStringLiteral("dd/MM/yyyy")) + u')');
        return false;
    }
    return true;
}

// Migration counterpart of initDormant. Missing bank details stop it before anything is listed,
// whereas an empty result or a balance mismatch is reported after the list and caption are filled.
bool FVoreli::initMigration()
{
    title_ = Caption();
    // The lambda bounds the life of the ScopedProgress object: it is destroyed on return, before
    // any of the message boxes below.
    const MigrationSearch search = [this] {
        const ScopedProgress progress(title_, QStringLiteral("Recherche des clients à transférer..."));
        return SearchMigrationAccounts();
    }();
    if (search.outcome == MigrationOutcome::BankDetails) {
        platform::ui::MsgBox(search.message, platform::ui::vbInformation, QStringLiteral("Virements CDCNet-EDI"));
        return false;
    }
    migration_ = search.accounts;
    for (const MigrationAccount& account : migration_)
        List().CptTransfertDOAdd(account);
    SetCaption(title_ + u' ' + QString::number(List().itemsCount()) + QStringLiteral(" client(s) à traiter"));
    for (QPushButton* button : {Command2, Command3, Command6})
        button->show();
    Command4->hide();
    PictApp->Show();
    Command1->setText(QStringLiteral("Transférer les clients sélectionnés..."));
    if (search.outcome == MigrationOutcome::None) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a aucun client à transférer !"), platform::ui::vbInformation, title_);
        return false;
    }
    if (search.outcome == MigrationOutcome::BalanceMismatch) {
        platform::ui::MsgBox(search.message, platform::ui::vbCritical, QStringLiteral("Migration impossible"));
        // A mismatch blocks the migration unless Control is held as the box closes and
        // AskTechIntervention then accepts.
        return platform::ui::IsControlDown() && AskTechIntervention(QString(), 0);
    }
    return true;
}

void FVoreli::FocusApp()
{
    PictApp->FocusApp();
}

// The button text is derived from the filter's state after the toggle, and action() quotes that
// text when it refuses to run on a filtered list. Focus goes to the list only when the filter has
// just been closed.
void FVoreli::toggleFilter()
{
    PictApp->ShowHideFiltre();
    Command2->setText(PictApp->FilterShown() ? QStringLiteral("Afficher tout...") : QStringLiteral("Rechercher..."));
    if (!PictApp->FilterShown())
        FocusApp();
}

void FVoreli::openAccount(qint32 num)
{
    platform::ui::SetHourglass(true);
    // Remembered so that RefreshCPT knows which row to reread when this window becomes active
    // again.
    lastOpened_ = num;
    OpenFicheCpt(num, 0, 2, false, false);
    platform::ui::SetHourglass(false);
}

// Rereads the last opened account and passes its current code, label and reference parts to the
// list. Zero means none was opened yet. If the record no longer exists, the list row is left as it
// was.
void FVoreli::RefreshCPT()
{
    if (lastOpened_ == 0)
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {lastOpened_});
    if (!rs.Eof()) {
        const QPair<QString, QString> refs = SplitDormantRef(ValueText(rs.Value(u"REF")));
        List().CptConsignationsRefresh(lastOpened_, GetCptCode(rs), ValueText(rs.Value(u"LIB")),
                                       ValueText(rs.Value(u"AFF")), refs.first, refs.second);
    }
    rs.Close();
}

// Back from the account opened from the list: what was saved there shows in the list.
void FVoreli::changeEvent(QEvent* event)
{
    platform::ui::Window::changeEvent(event);
    // Qt sends ActivationChange both when a window gains and when it loses activation; the second
    // test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RefreshCPT();
}

// The text passes through the hidden line edit because the label box works on such a widget. The
// picker's result is read back from it, then the list receives the automatic labels afresh.
void FVoreli::completeLabel(const QString& text)
{
    tbLibAuto->setText(text);
    LineEditLabelBox box(*tbLibAuto);
    PickLibAuto(box);
    PictApp->LibAutoCompleted(tbLibAuto->text());
    List().ListLibAutoSet(VoreliLibAutoText());
}

// True only if the user agrees. A single incomplete action blocks the whole run, and any
// management account replaces the ordinary yes/no question with the red alert.
bool FVoreli::confirmDormant(const VoreliActionSet& set)
{
    QList<DormantAction> actions;
    // execute() builds its actions from the same set in the same way, so what is counted and
    // confirmed here is what is carried out.
    for (const VoreliAction& a : set.items)
        actions.append({a.code, a.date, a.reason, a.num});
    const DormantActionCounts counts = CountDormantActions(actions);
    if (counts.incomplete > 0) {
        platform::ui::MsgBox(DormantIncompleteMessage(counts.incomplete), platform::ui::vbExclamation, title_);
        return false;
    }
    const QString confirmation = DormantConfirmation(counts);
    if (counts.management > 0)
        return AskAlerteRouge(title_ + QStringLiteral(" - COMPTES DE GERANCE PRESENTS !!!"), confirmation,
                              QStringLiteral("Exécuter ces actions")) == platform::ui::vbYes;
    return platform::ui::MsgBox(confirmation, platform::ui::vbYesNo | platform::ui::vbQuestion, title_) ==
           platform::ui::vbYes;
}

// Goes from the list's choices to their execution. Every refusal returns before anything is
// printed or hidden, leaving the window open for correction.
void FVoreli::action()
{
    if (PictApp->FilterShown()) {
        platform::ui::MsgBox(QStringLiteral("La liste doit tout d'abord être affichée en totalité. Pour ce faire, veuillez "
                                            "cliquer dans le bouton '") +
                                 Command2->text() + u'\'',
                             platform::ui::vbExclamation, Command1->text());
        return;
    }
    const int mode = List().Mode();
    const QString refusal = List().ActionRefusal();
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbExclamation, title_);
        return;
    }
    std::optional<VoreliActionSet> set = List().GetActionData(mode);
    // Nothing chosen ends the action without a message.
    if (!set || set->count() == 0)
        return;
    // Both branches yield true when the user has not confirmed: the dormant one negates
    // confirmDormant, the migration one compares the answer with Yes.
    if (set->kind == voreliListMode::Dormant ? !confirmDormant(*set)
                                             : platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment transférer ") +
                                                                        QString::number(set->count()) +
                                                                        QStringLiteral(" client(s) de l'ancien compte DO "
                                                                                       "vers le nouveau ?"),
                                                                    platform::ui::vbYesNo | platform::ui::vbQuestion,
                                                                    title_) != platform::ui::vbYes)
        return;
    // The flag is up only for this call, so printing from the button runs with it down. The list
    // is printed before processing starts and while the window is still visible.
    autoPrint_ = true;
    ImprListe();
    autoPrint_ = false;
    hide();
    if (ProgressWindow* progress = InstalledProgressWindow()) {
        progress->Show(title_);
        progress->SetText(title_);
    }
    execute(*set);
    // Receives the same set that was executed, before the window is unloaded.
    List().ActionCompleted(*set);
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    Unload();
}

// Needs a non-empty set, which action() guarantees, because the progress callback always picks an
// item from it.
void FVoreli::execute(const VoreliActionSet& set)
{
    const auto progress = [&set](int i, int total) {
        // The step number counts from 1 and is clamped to the items: with 3 items, step 1 reads
        // item 0 and step 4 would still read item 2.
        const VoreliAction& a = set.items.at(qBound(0, i - 1, set.count() - 1));
        fvoreliProgress(QStringLiteral("Traitement en cours...") + fvoreliPercent(i, total) + u'\n' + a.text1 + u' ' +
                        a.text2);
    };
    if (set.kind == voreliListMode::Dormant) {
        QList<DormantAction> actions;
        for (const VoreliAction& a : set.items)
            actions.append({a.code, a.date, a.reason, a.num});
        ExecuteDormantActions(dormant_, actions, progress);
        return;
    }
    QList<qint32> selected;
    for (const VoreliAction& a : set.items)
        selected.append(a.num);
    // The upload happens only when ExecuteMigration returns true.
    if (ExecuteMigration(migration_, selected, progress))
        UploadVoreliLog(QStringLiteral("MIGRATION FAITE"));
}

// The compulsory run of the day ends only through its action button.
void FVoreli::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // Closing is questioned only when it comes from the control menu, during a mandatory dormant
    // run, outside tech mode. Other unload modes, such as those started by code, pass straight
    // through.
    if (mode != platform::ui::UnloadMode::ControlMenu || function_ == vorelifunction::OldToNew || !VoreliMandatory()
        || IsTechMode())
        return;
    // With the parameter at 1 the message still appears, but the close goes ahead.
    const bool ignored = platform::Val(ReadProgramParam(QStringLiteral("AUDIT2021_IGNORE_OBLIGATION_VRT_DO"), QString())) == 1;
    platform::ui::MsgBox(VoreliCloseRefusal(Command1->text(), ignored), platform::ui::vbExclamation, QStringLiteral("Fermer"));
    cancel = !ignored;
}

// Can run twice without harm: zeroing lockRecord_ prevents a second release. That matters because
// action() unloads the window and OpenFVoreli calls Unload again afterwards.
void FVoreli::Unloaded()
{
    SetVoreliMandatory(false);
    lastOpened_ = 0;
    if (lockRecord_ != 0)
        UnlockRec(lockRecord_);
    lockRecord_ = 0;
}

// The caption must be set before InitFonction, which copies it into title_ and uses it in its
// messages. The window lives on the stack for the length of the modal display, and the final
// Unload also covers an opening refused after the lock was taken.
void OpenFVoreli(int function, const QString& caption)
{
    FVoreli window;
    window.SetCaption(caption);
    window.Load();
    if (window.InitFonction(function)) {
        window.Show(platform::ui::ShowMode::Modal);
    }
    window.Unload();
}

} // namespace kvb
