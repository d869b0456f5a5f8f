#include "declarations/ui/profession/dradar.h"

#include "core/records/year/maindb.h"
#include "core/ui/forms/windows/formlook.h"
#include "declarations/radar/radarexport.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

DRadar::DRadar() : Window(QStringLiteral("DRadar"))
{
    SetCaption(QStringLiteral("Export XML des données RADAR"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Sélectionnez les données à exporter dans le dossier @1, puis cliquez sur "
                                       "\"Exporter la sélection\"."),
                        this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(List1);
    auto* buttons = new QHBoxLayout;
    for (const auto& [index, caption] :
         {std::pair{0, "Tout sélectionner"}, {1, "Tout désélectionner"}, {2, "Exporter la sélection"}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command2.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    buttons->addStretch();
    Command1 = new QPushButton(QStringLiteral("Fermer"), this);
    buttons->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
    layout->addLayout(buttons);
    resize(520, 420);
}

void DRadar::OnLoad()
{
    ApplyFormLook(*this);
    folder_ = RadarExportFolder();
    Label1->setText(Label1->text().replace(QStringLiteral("@1"), folder_));
    QDir().mkpath(platform::MapPath(folder_));
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RADAR ORDER BY FILE DESC"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        QString name = rs.Value("FILE").isNull() ? QString() : platform::CStr(rs.Value("FILE"));
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            name.chop(4);
        const QDate day = rs.Value("FILEDATE").isNull()
            ? QDate()
            : platform::DateOfSerial(platform::CDate(rs.Value("FILEDATE")).dateSerial());
        List1->addItem(day.toString(QStringLiteral("dd.MM.yyyy")) + u'\t' + name);
        List1->item(0)->setSelected(true);
    }
    rs.Close();
}

void DRadar::Command2_Click(int index)
{
    if (index == 0 || index == 1) {
        List1->setEnabled(false);
        for (int i = 0; i < List1->count(); ++i)
            List1->item(i)->setSelected(index == 0);
        List1->setEnabled(true);
        return;
    }
    QStringList names;
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->isSelected())
            names.append(List1->item(i)->text().section(u'\t', 1) + QStringLiteral(".txt"));
    }
    if (names.isEmpty())
        return;
    Hide();
    const QStringList failed = ExportRadarXml(folder_, names);
    QString message = QStringLiteral("L'export des données est terminé !");
    if (!failed.isEmpty())
        message += QStringLiteral("\r\n\r\nLes données des mois suivants n'ont pas pu être exportées : ") + failed.join(QStringLiteral(", "));
    platform::ui::MsgBox(message, failed.isEmpty() ? platform::ui::vbInformation : platform::ui::vbExclamation, Caption());
    QFile::remove(QDir(platform::MapPath(folder_)).filePath(QStringLiteral("RURUDA.TXT")));
    Unload();
}

void ShowDRadar()
{
    DRadar window;
    window.Load();
    window.Show(platform::ui::ShowMode::Modal);
    if (window.IsLoaded())
        window.Unload();
}

} // namespace kvb
