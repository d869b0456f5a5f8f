#include "core/edi/component/csnquery.h"

#include "core/edi/component/componentsets.h"
#include "core/edi/component/officecodestool.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/prefs/yearprefs.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <exception>

namespace kvb {

namespace {

struct CsnAnswer {
    QString csn;
    QString error;
};

// A component that cannot be made or fails its call answers nothing, error text included. The
// component's files are put in place only when there is a component to use them: without one
// there is nothing to copy but failures.
CsnAnswer csnqueryAsk(const QString& crpcen, const QString& accountingDate)
{
    try {
        const std::unique_ptr<OfficeCodesTool> tool = CreateOfficeCodesTool();
        if (!tool)
            return {};
        InstallComponentSet(1);
        QString firstCode;
        QString csn;
        const QString error = tool->GetOfficeCodesCSN(crpcen, accountingDate, accountingDate, firstCode, csn);
        return {csn, error};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void QueryCodesCSN(platform::db::Database database, bool silent)
{
    if (database.isNothing())
        database = MainDb();
    const CsnAnswer answer = csnqueryAsk(ReadPref(Pref::Crpcen, database), ReadPref(Pref::DateComptable, database));
    const QString title = QStringLiteral("Interrogation WS-FICEN");
    if (!answer.error.isEmpty()) {
        if (!silent)
            platform::ui::MsgBox(answer.error, platform::ui::vbCritical, title);
        return;
    }
    if (!silent)
        platform::ui::MsgBox(QStringLiteral("N°CSN : ") + answer.csn, platform::ui::vbInformation, title);
    const double number = platform::Val(answer.csn);
    if (number > 0)
        WritePrefIn(database, Pref(17), platform::Format(number, QStringLiteral("000000")));
}

} // namespace kvb
