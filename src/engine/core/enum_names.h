#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/macros.h"

/// Gives an enumeration's members their names for content files and saves. Write it at namespace scope after the
/// enumeration: `QM_ENUM_NAMES(MusicState, Stopped, FadingIn, Playing, FadingOut);`
#define QM_ENUM_NAMES(Enum, ...)                                                                           \
  inline std::span<const ::qm::EnumMember<Enum>> MembersOf(std::type_identity<Enum>) {                     \
    static constexpr ::qm::EnumMember<Enum> kMembers[] = {QM_FOR_EACH(QM_ENUM_MEMBER, Enum, __VA_ARGS__)}; \
    return kMembers;                                                                                       \
  }                                                                                                        \
  static_assert(std::is_enum_v<Enum>)
#define QM_ENUM_MEMBER(Enum, member) {Enum::member, #member},

namespace qm {

template <typename Enum>
struct EnumMember {
  Enum value;
  std::string_view name;
};

template <typename Enum>
std::span<const EnumMember<Enum>> EnumMembers() {
  return MembersOf(std::type_identity<Enum>{});
}

/// Empty for a value that no member has.
template <typename Enum>
std::string_view EnumName(Enum value) {
  for (const auto& member : EnumMembers<Enum>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

/// The member of exactly that name.
template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& member : EnumMembers<Enum>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace qm
