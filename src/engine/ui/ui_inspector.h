#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// Questions that a test driver asks about what is on the screen. None of them needs a graphics context.
namespace qm {

class Object;

/// A line for each text, button and text field that can be seen: its path, its box in pixels and what it says.
std::string DumpWidgets();

/// Without their tags, back to front.
std::vector<std::string> VisibleTexts();

/// What a player would see as broken: text that overflows its box or the screen, a button off the screen, a raw text
/// key, an unfilled placeholder, a character that no font has, a pop-up over something that could be pressed or that
/// must stay in view: what is marked so, and the widgets of `keptInView`. A pop-up may come up over any screen, so
/// those that are not showing are checked where they would show. A text is also checked for lines broken against the
/// rules of its language or away from the end of a phrase, for a figure parted from its unit, and for being cut short
/// while it could still shrink.
std::vector<std::string> AuditWidgets(const std::vector<Object*>& keptInView = {});

/// Scrolls the widget into view. Empty when a press at `PressPoint` then reaches it.
std::string WhyNotPressable(Object& object);

/// The middle of the widget; if that is covered, another point of it that is not.
Vec2 PressPoint(Object& object);

}  // namespace qm
