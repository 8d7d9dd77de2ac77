/*
 * Turns compiler type names into readable ones for the error that an empty `Ref` throws when it is
 * followed.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace qm {

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence `std::free`; it is null on failure, and the
  // raw name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // `Ref` passes the type of a pointer, so the star goes too: "qm::Sprite*" becomes "Sprite".
  return Replaced(Replaced(readable ? readable.get() : type.name(), "qm::", ""), "*", "");
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  throw Error("followed a reference to a {} that is not there", TypeName(pointerType));
}

}  // namespace qm
