#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "support/captured_log.h"
#include "support/rules_world.h"

namespace qm {

/// Base of the tests of the game's rules. Each brings its own small definitions, so that rebalancing the real content
/// never breaks it.
class RulesTest : public testing::Test, public RulesWorld {
 protected:
  explicit RulesTest(std::string_view toml = "") : RulesWorld(toml) {}
};

}  // namespace qm
