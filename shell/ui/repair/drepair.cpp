#include "shell/ui/repair/drepair.h"

#include "core/files/progress/progresswindow.h"
#include "core/settings/componentfolder.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/processes/process.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "schema/rebuild/rebuildblocking.h"
#include "schema/rebuild/rebuilddb.h"
#include "shell/quit/quitsignal.h"
#include "shell/repair/startuprepair.h"
#include "shell/ui/login/userwinplace.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

namespace {

// The height the consultation build takes off with the database tools.
constexpr int drepairToolsHeight = 3960;
const QString drepairParent = QStringLiteral("..");

QString drepairTitle()
{
    return QStringLiteral("Message");
}

// The progress window of the program, when one is installed.
void drepairProgress(const QString& caption, const QString& text)
{
    if (ProgressWindow* progress = InstalledProgressWindow()) {
        progress->Show(caption);
        progress->SetText(text);
    }
}

void drepairProgressEnd(const QString& text)
{
    if (ProgressWindow* progress = InstalledProgressWindow()) {
        progress->SetText(text);
        progress->Unload();
    }
}

} // namespace

DRepair::DRepair(const QString& dataFolder, std::function<void()> endProgram)
    : Window(QStringLiteral("DRepair"))
    , PictRepair(new QFrame(this))
    , Drive1(new QComboBox(PictRepair))
    , Dir1(new QListWidget(PictRepair))
    , File1(new QListWidget(PictRepair))
    , Label2(new QLabel(QStringLiteral("Chemin actuel :"), this))
    , Label3(new QLabel(this))
    , PictFocus(new QWidget(this))
    , dataFolder_(platform::WithTrailingBackslash(dataFolder))
    , endProgram_(std::move(endProgram))
{
    PictRepair->setObjectName(QStringLiteral("PictRepair"));
    PictRepair->setFrameShape(QFrame::Box);
    Label1.Add(0, new QLabel(QStringLiteral("Réparation d'une base de données :"), PictRepair));
    Label1.Add(1, new QLabel(QStringLiteral("Configuration du chemin des DLL :"), this));
    const char* captions[] = {"Compacter", "Réparer", "Les deux", "Reconstruire",
                              "Repartir de la copie avant mise à jour et \"Recontruire\" cette copie...", "Modifier..."};
    for (int index = 0; index < 6; ++index)
        Command1.Add(index, new QPushButton(QString::fromUtf8(captions[index]),
                                            index < 5 ? static_cast<QWidget*>(PictRepair) : this));

    PlaceInTwips(*PictRepair, 120, 120, 7200, 3840);
    PlaceInTwips(Label1[0], 120, 60, 4000, 255);
    PlaceInTwips(*Drive1, 120, 360, 3360, 315);
    PlaceInTwips(*Dir1, 120, 720, 3360, 2280);
    PlaceInTwips(*File1, 3600, 360, 3480, 2640);
    PlaceInTwips(Command1[0], 120, 3120, 1560, 375);
    PlaceInTwips(Command1[1], 1800, 3120, 1560, 375);
    PlaceInTwips(Command1[2], 3480, 3120, 1560, 375);
    PlaceInTwips(Command1[3], 5160, 3120, 1920, 375);
    PlaceInTwips(Command1[4], 120, 3480, 6960, 315);
    PlaceInTwips(Label1[1], 120, 4080, 4000, 255);
    PlaceInTwips(*Label2, 120, 4380, 1400, 255);
    PlaceInTwips(*Label3, 1560, 4380, 5760, 255);
    PlaceInTwips(Command1[5], 5880, 4680, 1440, 375);
    PlaceInTwips(*PictFocus, 0, 0, 15, 15);
    setFixedSize(platform::ui::TwipsToPixelsX(7440), platform::ui::TwipsToPixelsY(5220));
    PictFocus->setFocusPolicy(Qt::StrongFocus);

    for (int index : Command1.Indices())
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString name = item->text();
        SetDir1Path(name == drepairParent ? platform::FolderOfPath(platform::WithoutTrailingBackslash(dir1Path_))
                                          : dir1Path_ + name + QLatin1Char('\\'));
    });
}

void DRepair::OnLoad()
{
    ApplyFormLook(*this);
    SetCaption(StartupRepairCaption(ProgramExeName()));
    if (StartupRepairConsultationBuild(ProgramExeName())) {
        PictRepair->hide();
        const int shift = platform::ui::TwipsToPixelsY(drepairToolsHeight);
        for (QWidget* control : std::initializer_list<QWidget*>{&Label1[1], Label2, Label3, &Command1[5]})
            control->move(control->x(), control->y() - shift);
        setFixedSize(width(), height() - shift);
    }
    Label3->setText(platform::ShownPath(GetDllFolder()));
    // The data folder's drive, its folder and its files, "KVB.MDB" selected when listed.
    Drive1->blockSignals(true);
    // A data folder without a drive letter lies under the root of the workstation's paths.
    Drive1->addItem(dataFolder_.size() > 1 && dataFolder_.at(1) == QLatin1Char(':') ? dataFolder_.left(2)
                                                                                  : QStringLiteral("\\"));
    Drive1->blockSignals(false);
    SetDir1Path(dataFolder_);
    platform::ui::SetHourglass(false);
    PictFocus->setFocus();
}

void DRepair::Drive1_Change()
{
    SetDir1Path(platform::WithTrailingBackslash(Drive1->currentText()));
}

void DRepair::SetDir1Path(const QString& folder)
{
    dir1Path_ = platform::WithTrailingBackslash(folder);
    Dir1->clear();
    if (platform::WithoutTrailingBackslash(dir1Path_).contains(QLatin1Char('\\')))
        Dir1->addItem(drepairParent);
    const QDir native(platform::MapPath(dir1Path_));
    Dir1->addItems(native.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    Dir1_Change();
}

void DRepair::Dir1_Change()
{
    File1->clear();
    const QStringList files = StartupRepairFiles(platform::MapPath(dir1Path_));
    File1->addItems(files);
    const int preferred = StartupRepairPreferredFile(files);
    if (preferred >= 0)
        File1->setCurrentRow(preferred);
}

QString DRepair::ChosenFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item == nullptr ? QString() : dir1Path_ + item->text();
}

void DRepair::Command1_Click(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 2: {
        const QString file = ChosenFile();
        if (file.isEmpty())
            return;
        platform::ui::SetHourglass(true);
        const StartupRepairOutcome outcome = RunStartupRepairTool(platform::MapPath(file), StartupRepairTool(index));
        platform::ui::SetHourglass(false);
        platform::ui::MsgBox(outcome.message, outcome.ok ? platform::ui::vbInformation : platform::ui::vbCritical,
                             drepairTitle());
        return;
    }
    case 3:
        if (!ChosenFile().isEmpty())
            rebuild(ChosenFile());
        return;
    case 4: restoreCopy(); return;
    case 5: startComponentTool(); return;
    default: return;
    }
}

// The others quit first; in every case the dialog then ends and start-up goes on.
void DRepair::rebuild(const QString& file)
{
    Hide();
    if (AskOtherPostsToQuit(true, false, QStringLiteral("d'une opération de maintenance"), false)) {
        platform::ui::SetHourglass(true);
        drepairProgress(QStringLiteral("Reconstruire"), QString());
        QString failure;
        try {
            CompactRepairDB(file, true);
        } catch (const platform::Error& error) {
            failure = error.description();
        }
        drepairProgressEnd(QStringLiteral("Terminé"));
        platform::ui::SetHourglass(false);
        if (failure.isEmpty())
            platform::ui::MsgBox(StartupRebuildOutcome(BlockingErrorText()), platform::ui::vbInformation, drepairTitle());
        else
            platform::ui::MsgBox(failure, platform::ui::vbCritical, drepairTitle());
    }
    // The maintenance is over: the other workstations may come back.
    WithdrawQuitSignal();
    Unload();
}

void DRepair::restoreCopy()
{
    const QListWidgetItem* item = File1->currentItem();
    if (item == nullptr)
        return;
    const QString copy = PreUpdateCopyPath(dataFolder_, item->text());
    const QFileInfo copyInfo(platform::MapPath(copy));
    if (!copyInfo.exists())
        return;
    const QString target = dataFolder_ + item->text();
    if (platform::ui::MsgBox(PreUpdateCopyQuestion(target, copy, copyInfo.lastModified()),
                             platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Copie"))
        != platform::ui::vbYes)
        return;
    platform::ui::SetHourglass(true);
    Hide();
    platform::ui::DoEvents();
    drepairProgress(QStringLiteral("Repartir de la copie..."), QStringLiteral("Copie en cours..."));
    platform::ui::DoEvents();
    const bool copied = RestorePreUpdateCopy(copyInfo.filePath(), platform::MapPath(target));
    drepairProgressEnd(QString());
    platform::ui::SetHourglass(false);
    if (!copied) {
        platform::ui::MsgBox(QStringLiteral("La copie de '") + copy + QStringLiteral("' a échoué !"),
                             platform::ui::vbCritical, drepairTitle());
        Unload();
        return;
    }
    rebuild(ChosenFile());
}

void DRepair::startComponentTool()
{
    const QString tool = ComponentFolderToolPath(dataFolder_);
    if (!QFileInfo::exists(platform::MapPath(tool))) {
        platform::ui::MsgBox(tool + QStringLiteral(" est introuvable !"), platform::ui::vbCritical, windowTitle());
        return;
    }
    const QString programFolder = platform::ToWindowsPath(platform::ProgramFolders::program());
    try {
        platform::StartDetached(platform::MapPath(tool),
                                {ComponentFolderToolArgument(programFolder, ProgramExeName(), ProgramIniPath())});
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(error.description(), platform::ui::vbCritical, windowTitle());
        return;
    }
    Hide();
    if (endProgram_)
        endProgram_();
    Unload();
}

bool ShowDRepair(const QString& dataFolder, const std::function<void()>& endProgram)
{
    bool ended = false;
    DRepair dialog(dataFolder, [&ended, &endProgram] {
        ended = true;
        if (endProgram)
            endProgram();
    });
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.IsLoaded())
        dialog.Unload();
    return !ended;
}

} // namespace kvb
