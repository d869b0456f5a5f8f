// The demonstration office of the first start, opened from the year menu by the administrator.
#pragma once

#include "tests/app/programframefixture.h"

namespace kvbtest {

class DemoOfficeTest : public ProgramFrameTest {
protected:
    void SetUp() override
    {
        ProgramFrameTest::SetUp();
        start();
        // Another year asks the login again.
        logInAsAdministrator();
        frame->MenuClick(QStringLiteral("MenuExercice"), 2);
    }
};

} // namespace kvbtest
