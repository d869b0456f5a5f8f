#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace kvbtest {

DialogScript::DialogScript() : installed_(*this)
{
    SetFailureHook([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
}

DialogScript::~DialogScript()
{
    VerifyAllUsed();
}

} // namespace kvbtest
