#pragma once

#include "tests/support/RunFixture.h"

namespace controllertest {

// The run fixture lives in tests/support; this name stays for the tests that reach it from here.
using testsupport::RunFixture;

} // namespace controllertest
