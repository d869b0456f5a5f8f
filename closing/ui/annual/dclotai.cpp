#include "closing/ui/annual/dclotai.h"

#include "closing/yearend/yearendrun.h"
#include "core/settings/globalsettings.h"
#include "print/job/printjobstate.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/reportentries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The boxes the property-management edition hides: it keeps neither the audit, the annex
// documents, the fee statistics nor the dashboard.
bool dclotaiPropertyHidden(int index)
{
    return (index >= yearenddoc::Audit && index <= yearenddoc::FeeSurvey) || index == yearenddoc::Dashboard;
}

} // namespace

DClotAI::DClotAI() : Window(QStringLiteral("DClotAI")), Frame1(new QGroupBox(QStringLiteral("Editions"), this))
{
    setWindowTitle(YearEndPrintsTitle);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    auto* grid = new QGridLayout(Frame1);
    const bool archiveMode = ArchiveCapture().ArchiveCaptureMode;
    for (int index = 0; index < YearEndDocumentCount; ++index) {
        auto* box = new QCheckBox(Frame1);
        box->setObjectName(QStringLiteral("Check1_%1").arg(index));
        Check1.Add(index, box);
        auto* label = new QLabel(YearEndDocumentLabel(index, archiveMode), Frame1);
        label->setObjectName(QStringLiteral("Label1_%1").arg(index));
        label->setBuddy(box);
        Label1.Add(index, label);
        grid->addWidget(box, index, 0);
        grid->addWidget(label, index, 1);
    }
    for (int index : {0, 1}) {
        auto* box = new QCheckBox(QStringLiteral("Un compte par page"), Frame1);
        box->setObjectName(QStringLiteral("Check2_%1").arg(index));
        Check2.Add(index, box);
        grid->addWidget(box, index, 2);
    }
    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> captions[] = {{0, "Ok"}, {1, "Annuler"}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
    }
    layout->addLayout(buttons);
}

void DClotAI::OnLoad()
{
    res = QStringLiteral("1");
    for (int index = 0; index < YearEndDocumentCount; ++index) {
        const bool offered = YearEndDocumentOffered(index);
        Check1[index].setChecked(offered);
        Check1[index].setEnabled(offered && index != yearenddoc::Dashboard);
        Label1[index].setEnabled(offered);
    }
    Check2[0].setChecked(false);
    Check2[1].setChecked(false);
    if (Settings().RentEdition) {
        for (int index = 0; index < YearEndDocumentCount; ++index) {
            if (dclotaiPropertyHidden(index)) {
                Check1[index].setChecked(false);
                Check1[index].hide();
                Label1[index].hide();
            }
        }
        adjustSize();
    }
}

YearEndChoices DClotAI::Choices() const
{
    YearEndChoices choices;
    for (int index = 0; index < YearEndDocumentCount; ++index)
        choices.documents[size_t(index)] = Check1[index].isChecked();
    choices.onePerPage = {Check2[0].isChecked(), Check2[1].isChecked()};
    return choices;
}

void DClotAI::Command1_Click(int index)
{
    res = QString::number(index);
    Hide();
}

void DClotAI::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        res = QStringLiteral("1");
        Hide();
    }
}

void RunClosingPrints(const QString& databasePath)
{
    DClotAI dialog;
    dialog.Load();
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.res == QLatin1String("0")) {
        const YearEndChoices choices = dialog.Choices();
        const YearEndReports reports{.ledger =
                                         [](int accountType, bool onePerPage) {
                                             int type = accountType;
                                             return PrintGrandLivre(type, false, accountType, 0, onePerPage);
                                         },
                                     .balance =
                                         [](int accountType) {
                                             int type = accountType;
                                             return PrintBalance(balancekind::Balance, type, false, accountType);
                                         }};
        RunYearEndPrints(choices, databasePath, reports);
    }
    dialog.Unload();
}

} // namespace kvb
