/*
 * Looks the text colours up by name in the current scene's library at each call.
 */
#include "frame/ui/text_color.h"

#include "engine/engine.h"
#include "engine/scene/scene_library.h"

namespace qm::TextColor {
namespace {

// `value()` throws when the optional is empty, so a scene's library must define each name that is
// asked for there.
Color Themed(std::string_view name) { return Engine::Current().CurrentScene().Library().FindColor(name).value(); }

}  // namespace

Color White() { return Themed("text-white"); }
Color Grey() { return Themed("text-grey"); }
Color Red() { return Themed("text-red"); }
Color Yellow() { return Themed("text-yellow"); }
Color Green() { return Themed("text-green"); }
Color LightBlue() { return Themed("text-lightblue"); }
Color Cyan() { return Themed("text-cyan"); }

}  // namespace qm::TextColor
