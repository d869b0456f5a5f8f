#include "closing/ui/changementdate.h"

#include "core/ini/rentproglink.h"

#include <QDate>
#include <QLabel>

namespace kvb {

bool OpenChangementDate(QString& dateText, const DateChangeHost& host, bool* monthChanged)
{
    dDate dialog;
    dialog.host = host;
    dialog.Load();
    if (host.advanceMode) {
        dialog.SetCaption(QStringLiteral("Saisie d'avance"));
        dialog.Label1->setText(QStringLiteral("Saisie d'avance en date du :"));
    }
    const QString shown = QDate::fromString(dateText.trimmed(), QStringLiteral("d/M/yyyy")).toString(QStringLiteral("dd/MM/yyyy"));
    dialog.DateOri = shown;
    dialog.Label2->setText(shown);
    dialog.MaintainCommand();
    dialog.Show(platform::ui::ShowMode::Modal);

    bool result = false;
    if (dialog.res == QLatin1String("1")) {
        dateText = dialog.Label2->text();
        result = CheckRentProgDate(dateText);
    }
    if (monthChanged != nullptr)
        *monthChanged = dialog.bChgtMois;
    dialog.Unload();
    return result;
}

} // namespace kvb
