#pragma once

#include <string_view>

/// The actions that the engine itself listens to. The game's own are listed with them in content/input/controls.toml.
namespace qm::PointerAction {

inline constexpr std::string_view kHorizontal = "CursorHorizontal";
inline constexpr std::string_view kVertical = "CursorVertical";
inline constexpr std::string_view kScroll = "CursorScroll";
inline constexpr std::string_view kPress = "MenuConfirm";

}  // namespace qm::PointerAction
