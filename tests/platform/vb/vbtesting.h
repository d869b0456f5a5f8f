// Helpers of the VB runtime tests: the error a call raises (shared by every test) and readable
// QStrings in failures.
#pragma once

#include "tests/support/errornumber.h"
#include "tests/support/qstringprint.h"

using kvbtest::ErrorOf;
