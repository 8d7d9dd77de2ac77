#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // A test that means to provoke a warning or an error catches it with a CapturedLog.
  const qm::Log::Redirect failOnProblems([](qm::LogLevel level, std::string_view line) {
    if (level != qm::LogLevel::Info) ADD_FAILURE() << "logged " << qm::Log::Prefix(level) << line;
  });
  return RUN_ALL_TESTS();
}
