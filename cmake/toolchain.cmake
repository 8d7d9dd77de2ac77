# Compiler and linker settings shared by every target.

# Game formulas must round the same way on every processor, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)

# When optimising, GCC 12 sees faults that are not there in every counted reference and moved variant. The sanitizers
# watch for the real ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-use-after-free -Wno-maybe-uninitialized -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(QUILLMERE_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
  <optional> <ranges> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <pugixml.hpp>)
