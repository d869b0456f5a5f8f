// The entry window's office of the dormant accounts' follow-up (the deposit office's follow-up day),
// the deposit journals' bank details complete.
#pragma once

#include "tests/entry/deposit/depositfixture.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"

#include "core/settings/globalsettings.h"

namespace kvbtest {

class VoreliOffice : public DepositOffice<AutoEntryTest> {
protected:
    void SetUp() override
    {
        DepositOffice::SetUp();
        dormantFollowUpDay();
        kvb::Settings().EdiSubscriber = true;
        for (const qint32 journal : {oldDo, newDo})
            db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678', BQ_CLE='90' WHERE NUM=?",
                       {journal});
    }
};

} // namespace kvbtest
