#include "core/ui/referencepickers.h"

#include "core/ui/dcommunaiss.h"
#include "core/ui/dcp.h"
#include "core/places/sidedatabases.h"

namespace kvb {

namespace {

bool pickersOpen(const platform::db::Database& db)
{
    return !db.isNothing() && db.IsOpen();
}

} // namespace

int PickCodePostal(const QString& kind, QString& text, QString& postcode, QString& commune)
{
    if (!pickersOpen(PostcodeDb()))
        return 0;
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    DCP dialog;
    dialog.Load();
    const bool found = dialog.myFind(kind, text, postcode, commune);
    dialog.Unload();
    return found ? -1 : 0;
}

bool PickCpCommune(QString& postcode, QString& commune)
{
    if (!pickersOpen(PostcodeDb()))
        return false;
    DCP dialog;
    dialog.Load();
    dialog.OpenData1(QStringLiteral("CP=?"), {QStringLiteral("999")}, QString());
    dialog.retVal = 0;
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool chosen = dialog.retVal > 0;
    if (chosen) {
        postcode = dialog.CurrentCp();
        commune = dialog.CurrentCommune();
    }
    dialog.Unload();
    return chosen;
}

int PickCommuNaiss(QString& department, QString& commune, QString& inseeCode, bool showAll)
{
    if (!pickersOpen(CommuNaissDb()))
        return 0;
    DCommuNaiss dialog;
    dialog.Load();
    const bool found = dialog.myFind(department, commune, inseeCode, showAll);
    dialog.Unload();
    return found ? -1 : 0;
}

} // namespace kvb
