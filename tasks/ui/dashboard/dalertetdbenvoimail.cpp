/*
 * Decides whether a day with negative funds coverage may be closed, by having the user send an
 * alert mail first. RunCoverageAlert is the entry: it loads the window, lets needAlerte measure
 * the run and fill the fields, and shows the window modally only when an alert is due. The buttons
 * leave their answer in bAlerteDone, which RunCoverageAlert turns into its result. alert_,
 * recipients_ and attachment_ carry what needAlerte prepared to the send button, so needAlerte has
 * to run before the window is shown.
 */
#include "tasks/ui/dashboard/dalertetdbenvoimail.h"

#include "core/files/progress/progresswindow.h"
#include "core/mail/mailsend.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/users/techintervention.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/job/printjobstate.h"
#include "print/output/pdfoutput.h"
#include "reports/annex/annexprint.h"
#include "tasks/ui/dashboard/dalertetdblistdest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

using platform::ui::MsgBox;

const QString dalertetdbenvoimailConfirmation =
    QStringLiteral("Si un message de sécurité de votre messagerie vous invitant à confirmer l'envoi de l'e-mail apparaît, cliquez dans "
                   "'Accepter'.");

} // namespace

// Builds the controls; the alert's own texts come later from needAlerte. Buttons 2 and 3 are
// created within the form and 0, 4 and 1 in the bottom row, so the loop that connects all five has
// to follow both.
DAlerteTDBEnvoiMail::DAlerteTDBEnvoiMail() : Window(QStringLiteral("DAlerteTDBEnvoiMail"))
{
    SetCaption(QStringLiteral("Couverture de fonds négative"));
    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < 3; ++index) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        Label1.Add(index, label);
        layout->addWidget(label);
    }
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Destinataires :"), this), 0, 0, Qt::AlignTop);
    List1 = new QListWidget(this);
    form->addWidget(List1, 0, 1);
    auto* change = new QPushButton(QStringLiteral("Modifier le(s) destinataire(s)..."), this);
    Command1.Add(2, change);
    form->addWidget(change, 0, 2, Qt::AlignTop);
    form->addWidget(new QLabel(QStringLiteral("Objet :"), this), 1, 0);
    TextSubject = new QLineEdit(this);
    TextSubject->setReadOnly(true);
    form->addWidget(TextSubject, 1, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Message :"), this), 2, 0, Qt::AlignTop);
    TextBody = new QPlainTextEdit(this);
    TextBody->setReadOnly(true);
    form->addWidget(TextBody, 2, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Pièce jointe :"), this), 3, 0);
    TextAttachment = new QLineEdit(this);
    TextAttachment->setReadOnly(true);
    form->addWidget(TextAttachment, 3, 1);
    auto* open = new QPushButton(QStringLiteral("..."), this);
    Command1.Add(3, open);
    form->addWidget(open, 3, 2);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    for (const auto& [index, caption] : {std::pair{0, "Clôturer et envoyer l'e-mail d'alerte"}, {4, "Clôturer SANS envoyer l'e-mail d'alerte"},
                                         {1, "Ne pas clôturer"}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command1.Add(index, button);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    for (const int index : {0, 1, 2, 3, 4})
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    // Stays hidden until ControlReleased shows it.
    Command1[4].hide();
    resize(640, 440);
}

int DAlerteTDBEnvoiMail::needAlerte()
{
    ApplyFormLook(*this);
    // The accounting date is stored as text: "05/03/2024" is read as 5 March 2024.
    const CoverageRun run = ReadCoverageRun(QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy")));
    const int state = CoverageAlertState(run.days);
    if (state == 0)
        return 0;
    directoryName_ = ChamberDirectoryName();
    // Only state 2 fetches the Chamber directory; a short alert passes an empty string in its
    // place.
    alert_ = PrepareCoverageAlert(run, state == 2 ? FetchChamberDirectory() : QString());
    Label1[0].setText(alert_.label0);
    Label1[1].setText(alert_.label1);
    Label1[1].setVisible(run.days > 1);
    Label1[2].setText(alert_.label2);
    loadDest();
    TextSubject->setText(alert_.subject);
    TextBody->setPlainText(alert_.body);
    if (state == 2) {
        attachDashboardPage();
    } else {
        // attachment_ stays empty in this branch, so button 0 passes an empty path to
        // SendMailMapi.
        TextAttachment->setText(QStringLiteral("(aucune)"));
        TextAttachment->setStyleSheet(QStringLiteral("color: grey"));
        Command1[3].hide();
    }
    // Already true before a button is pressed, so the flag alone does not prove an answer;
    // RunCoverageAlert also checks that the window is still loaded.
    bAlerteDone = true;
    return state;
}

void DAlerteTDBEnvoiMail::attachDashboardPage()
{
    // A slash would be read as a folder separator, so 05/03/2024 becomes "Page 1 du TDB du
    // 05.03.2024.PDF".
    const QString name = QStringLiteral("Page 1 du TDB du ") + QString(ReadPref(Pref::DateComptable)).replace(u'/', u'.') + QStringLiteral(".PDF");
    attachment_ = QDir(platform::ProgramFolders::work()).filePath(name);
    const int page = TdbFirstPage();
    // A file left by an earlier run for the same date would pass the existence test below even if
    // this conversion failed.
    QFile::remove(attachment_);
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(QStringLiteral("Conversion PDF de la page 1 du tableau de bord\u00A0"));
        progress->SetText(QStringLiteral("Conversion de l'édition en PDF..."));
    }
    try {
        ConvertPrintJobToPdf(attachment_, QStringLiteral("Conversion de l'édition en PDF..."), page == 0, page, page);
    } catch (...) {
        // The mail goes without it: the Chamber still learns of the run.
    }
    // Placed after the catch so that the progress window also goes away when the conversion
    // throws.
    if (progress)
        progress->Unload();
    // The file on disk decides whether there is an attachment; an empty attachment_ then disables
    // button 3 and is what the mail receives.
    if (!QFile::exists(attachment_))
        attachment_.clear();
    TextAttachment->setText(attachment_.isEmpty() ? QStringLiteral("(aucune)") : name);
    Command1[3].setEnabled(!attachment_.isEmpty());
}

// Runs from needAlerte and again after button 2, always from the state and Chamber address held in
// alert_, so alert_ must be filled first.
void DAlerteTDBEnvoiMail::loadDest()
{
    recipients_ = LoadAlertRecipients(alert_.state, alert_.chamberAddress);
    List1->clear();
    List1->addItems(recipients_.items);
}

void DAlerteTDBEnvoiMail::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    // The Chamber check belongs to state 2 and speaks once, however often the window is shown
    // again.
    if (firstActivationDone_ || alert_.state != 2)
        return;
    firstActivationDone_ = true;
    const QString where = QStringLiteral("\r\n(") + directoryName_ + u')';
    QString problem;
    if (alert_.directoryFound && !alert_.chamberFound)
        problem = QStringLiteral("L'adresse e-mail de la Chambre (CRPCEN ") + CrpcenOnFiveDigits() + QStringLiteral(") est absente de l'annuaire !") + where;
    else if (!alert_.directoryFound)
        problem = QStringLiteral("L'annuaire des adresses e-mail des Chambres est inaccessible !") + where;
    if (problem.isEmpty())
        return;
    // Nothing here enables the button again, not even a change of recipients: what remains is to
    // leave the day open or to use button 4.
    Command1[0].setEnabled(false);
    MsgBox(problem, platform::ui::vbCritical, QStringLiteral("Envoi d'alerte par e-mail à la Chambre impossible"));
}

void DAlerteTDBEnvoiMail::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // valid dates from the last loadDest, so a correction made through button 2 counts at
        // once.
        if (!recipients_.valid) {
            MsgBox(QStringLiteral("La clôture journalière est impossible tant que la liste des destinataires de l'e-mail d'alerte présente une "
                                  "adresse manquante ou invalide !"),
                   platform::ui::vbCritical, QStringLiteral("Clôture journalière impossible !"));
            return;
        }
        MsgBox(dalertetdbenvoimailConfirmation, platform::ui::vbInformation, QStringLiteral("Message de confirmation"));
        // A failed send leaves the flag false and the window open, so the user can try again or
        // give up the closing.
        bAlerteDone = SendMailMapi(attachment_, recipients_.to, alert_.subject, alert_.body, false, recipients_.cc);
        if (bAlerteDone)
            Hide();
        return;
    case 1:
        bAlerteDone = false;
        Hide();
        return;
    case 2:
        // The call returns once the recipients window is closed, so the reload picks up its
        // changes.
        ShowAlertRecipients();
        loadDest();
        return;
    case 3: {
        if (attachment_.isEmpty())
            return;
        const QString copy = DesktopFile(QFileInfo(attachment_).fileName());
        // QFile::copy refuses to overwrite, so an earlier copy on the desktop has to go first. The
        // desktop gets a copy and attachment_ stays the file that is mailed.
        QFile::remove(copy);
        QFile::copy(attachment_, copy);
        platform::OpenWithDesktop(copy);
        return;
    }
    case 4:
        bAlerteDone = true;
        Hide();
        return;
    default:
        return;
    }
}

void DAlerteTDBEnvoiMail::ControlReleased()
{
    if (Command1[4].isVisible()) {
        Command1[4].hide();
        return;
    }
    if (AskTechIntervention(QStringLiteral("***"), 1))
        Command1[4].show();
}

void DAlerteTDBEnvoiMail::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        ControlReleased();
    Window::keyReleaseEvent(event);
}

// The order matters: needAlerte fills alert_, which showEvent reads as soon as the window appears.
// With state 0 the window is never shown and the answer stays true.
bool RunCoverageAlert()
{
    DAlerteTDBEnvoiMail window;
    window.Load();
    bool close = true;
    if (window.needAlerte() != 0) {
        if (QWidget* main = platform::ui::MainWindow())
            CentreForm(*main, window);
        window.Show(platform::ui::ShowMode::Modal);
        // The buttons only hide the window, so it is still loaded after an answer. If it was
        // unloaded instead, the day stays open, although needAlerte had set bAlerteDone to true.
        close = window.IsLoaded() && window.bAlerteDone;
    }
    if (window.IsLoaded())
        window.Unload();
    return close;
}

} // namespace kvb
