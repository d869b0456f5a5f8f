// The browser choice on the "Signalétique" page of "Paramètres généraux": the default browser
// shown, or a browser of its own, the same on every post (a parameter) or set on each post
// (the workstation's KVB.INI). Any post may change it.
#include "shell/ui/params/param.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstationenv.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace kvb {

namespace {

const QString paramBrowserIniKey = QStringLiteral("NAVIGATEUR");

} // namespace

void Param::buildBrowserChoice(QFormLayout& frame)
{
    auto* standard = new QLineEdit(frame.parentWidget());
    standard->setReadOnly(true);
    Text1.Add(17, standard);
    frame.addRow(QStringLiteral("Navigateur internet par défaut"), standard);
    const char* const captions[] = {"Utiliser un navigateur spécifique, le même sur tous les postes",
                                    "Utiliser un navigateur spécifique, défini individuellement sur chaque poste "};
    for (int index : {0, 1}) {
        auto* check = new QCheckBox(QString::fromUtf8(captions[index]), frame.parentWidget());
        Check6.Add(index, check);
        frame.addRow(check);
        connect(check, &QCheckBox::toggled, this, [this, index] { Check6_Click(index); });
    }
    auto* specific = new QLineEdit(frame.parentWidget());
    Text1.Add(18, specific);
    frame.addRow(QStringLiteral("Navigateur internet spécifique"), specific);
    specific->setEnabled(false);
}

void Param::Check6_Click(int index)
{
    if (browserGuard_)
        return;
    if (Check6[index].isChecked()) {
        browserGuard_ = true;
        Check6[1 - index].setChecked(false);
        browserGuard_ = false;
    }
    QLineEdit& specific = Text1[18];
    auto* frame = static_cast<QFormLayout*>(specific.parentWidget()->layout());
    QWidget* label = frame->labelForField(&specific);
    const int chosen = Check6[0].isChecked() ? 0 : Check6[1].isChecked() ? 1 : -1;
    if (chosen < 0) {
        specific.clear();
        specific.setEnabled(false);
        if (label != nullptr)
            label->setEnabled(false);
        return;
    }
    specific.setEnabled(true);
    if (label != nullptr)
        label->setEnabled(true);
    if (specific.text().isEmpty())
        specific.setText(chosen == 0 ? ReadPref(Pref::NavigateurInternet) : ReadProgramParam(paramBrowserIniKey, QString()));
    specific.selectAll();
    if (isActiveWindow())
        specific.setFocus();
}

void Param::loadBrowserChoice()
{
    Text1[17].setText(GetBrowserCmd());
    Check6[0].setChecked(ReadPref(Pref::NavigateurCommun).trimmed() == QLatin1String("1"));
    Check6[1].setChecked(ReadPref(Pref::NavigateurIndividuel).trimmed() == QLatin1String("1"));
    Check6_Click(0);
}

void Param::saveBrowserChoice()
{
    const QString specific = Text1[18].text();
    WritePref(Pref::NavigateurInternet, Check6[0].isChecked() ? specific : QString());
    WriteProgramParam(paramBrowserIniKey, Check6[1].isChecked() ? specific : QString());
    WritePref(Pref::NavigateurCommun, Check6[0].isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WritePref(Pref::NavigateurIndividuel, Check6[1].isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace kvb
