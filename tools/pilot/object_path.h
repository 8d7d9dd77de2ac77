#pragma once

#include <string_view>
#include <vector>

namespace qm {

class Object;

/// The visible objects of the current scene that a path names. A path lists object names from the outside in and may
/// leave out any of those in between: "title/slots/open". `slot[2]` is the third `slot` found, in the order of the
/// scene.
std::vector<Object*> FindObjects(std::string_view path);

/// Throws unless there is exactly one, listing the candidates.
Object& FindObject(std::string_view path);

}  // namespace qm
