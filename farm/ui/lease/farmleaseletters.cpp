#include "farm/letters/farmleaseletter.h"
#include "farm/ui/lease/farmleaseletters.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/farmreminder.h"

#include <QDir>
#include <utility>
#include <vector>

namespace kvb::farm {

namespace {

FarmLeaseLetterRoutine& farmleaselettersRoutine()
{
    static FarmLeaseLetterRoutine routine;
    return routine;
}

// Appends the letter written, or says why none could be.
void farmleaselettersTake(RtfOutputDoc& doc, const FarmLeaseLetterRequest& request, const RentLetterResult& result)
{
    if (!result.fault.isEmpty())
        platform::ui::MsgBox(result.fault, platform::ui::vbExclamation, QStringLiteral("Courrier"));
    else if (result.due)
        AppendRtfLetter(doc, request.outputPath, ++doc.letters);
}

} // namespace

void InstallFarmLeaseLetters()
{
    InstallFarmLeaseLetterRoutine([](const FarmLeaseLetterRequest& asked) {
        // A tenant's first lease (or his only one) starts the group's totals and detail.
        if (asked.groupIndex == 0 || (asked.groupIndex == 1 && !asked.lastOfGroup))
            ResetFarmLetterGroup();
        kvb::FarmLeaseLetterRequest letter;
        letter.lease = asked.lease;
        letter.outputPath = asked.outputPath;
        letter.mode = asked.mode;
        letter.templateName = asked.templateName;
        letter.tiers = asked.tiers;
        letter.dueDate = asked.date;
        letter.addTenantBalance = asked.addTenantBalance;
        letter.lastOfGroup = asked.lastOfGroup;
        letter.groupIndex = asked.groupIndex;
        const FarmLeaseLetterResult made = LettreBailFerm(letter);
        return RentLetterResult{made.written, made.fault};
    });
}

FarmLeaseLetterRoutine InstallFarmLeaseLetterRoutine(FarmLeaseLetterRoutine routine)
{
    return std::exchange(farmleaselettersRoutine(), std::move(routine));
}

bool FarmLeaseLetterRoutineInstalled()
{
    return bool(farmleaselettersRoutine());
}

int FarmLetterMode(int answer, bool allLeases)
{
    switch (answer) {
    case 1:
        return 1;
    case 2:
        return 11;
    case 3:
        return allLeases ? 21 : 2;
    case 4:
        return FarmReminderMode;
    default:
        return answer >= 1000 ? answer : 0;
    }
}

bool FarmLeaseLetters(FarmLeaseLetterRequest request, qint32 tenant, bool group)
{
    if (request.mode <= 0)
        return false;
    const FarmLeaseLetterRoutine routine = farmleaselettersRoutine();
    if (request.mode != FarmReminderMode && !routine)
        return false;
    platform::ui::Hourglass wait;
    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return false;
    request.outputPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    if (request.mode == FarmReminderMode) {
        farmleaselettersTake(doc, request, LettreRelanceFerm(tenant, request.outputPath));
    } else if (!group) {
        request.lastOfGroup = false;
        request.groupIndex = -10;
        farmleaselettersTake(doc, request, routine(request));
    } else {
        // The tenant's leases make one letter, written out with the last of them.
        request.mode = request.mode == 21 ? 2 : 1;
        std::vector<qint32> leases;
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT BAILFERM.NUM FROM BAILFERM, CPT AS CPT1, CPT AS CPT2 WHERE NUMLOC=CPT1.NUM AND NUMPROP=CPT2.NUM "
                           "AND NUMLOC=? AND TERMINE=0 ORDER BY NINI DESC, NOBAIL"),
            platform::db::dbOpenSnapshot, {tenant});
        for (; !rs.Eof(); rs.MoveNext())
            leases.push_back(qint32(RowNumber(rs, "NUM")));
        rs.Close();
        int counter = 0;
        for (std::size_t at = 0; at < leases.size(); ++at) {
            request.lease = leases[at];
            request.lastOfGroup = at + 1 == leases.size();
            if (!request.lastOfGroup)
                ++counter;
            request.groupIndex = counter;
            const RentLetterResult result = routine(request);
            if (request.lastOfGroup || !result.fault.isEmpty())
                farmleaselettersTake(doc, request, result);
        }
    }
    CloseRtfDoc(doc);
    if (doc.letters > 0)
        ShowRtfDocument(doc.path);
    return doc.letters > 0;
}

} // namespace kvb::farm
