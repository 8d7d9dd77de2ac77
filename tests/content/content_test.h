#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/platform/content_folders.h"
#include "support/rules_world.h"

namespace qm {

/// The rules started on its real content, which is read once for all tests. A mistake that the loader can see (an
/// unknown field or id, a duplicate) fails every one of them with its file and line; the tests check what it cannot.
class ContentTest : public testing::Test, public RulesWorld {
 protected:
  template <typename Record>
  static std::vector<const Record*> All() {
    return Definitions::Current().All<Record>();
  }

  template <typename Record>
  static const Record* Find(std::string_view id) {
    return Definitions::Current().Find<Record>(id);
  }

  /// The record's file, line and id, for `SCOPED_TRACE` and failure messages.
  static const std::string& Where(const void* record) { return Definitions::Current().Where(record); }

  /// The real texts, in place of the keys that stand for themselves in tests of the rules.
  Localization texts{ContentFolder() / "text"};
};

}  // namespace qm
