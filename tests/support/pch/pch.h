// The tests' precompiled header: the windows' headers and GoogleTest, which nearly every test includes.
#pragma once
#include "platform/ui/pch/pch.h"

#include <gtest/gtest.h>
