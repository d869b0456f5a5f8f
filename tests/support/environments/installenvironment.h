// A test program installs the windows a program installs at start-up, once for the whole run.
#pragma once

#include <gtest/gtest.h>

namespace kvbtest {

template <void (*Install)()>
class InstallEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Install(); }
};

} // namespace kvbtest
