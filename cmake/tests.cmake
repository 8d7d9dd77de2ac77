# The tests and the tools that drive the game.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# An object library, because fixtures register themselves and nothing refers to them.
add_library(quillmere_tools OBJECT)
quillmere_add_folders(quillmere_tools tools/support)
target_include_directories(quillmere_tools PUBLIC tools)
target_precompile_headers(quillmere_tools PRIVATE ${QUILLMERE_COMMON_HEADERS})
target_link_libraries(quillmere_tools PUBLIC quillmere_game)

add_executable(quillmere-bench tools/bench/main.cpp)
quillmere_add_folders(quillmere-bench tools/bench)
target_link_libraries(quillmere-bench PRIVATE quillmere_tools benchmark::benchmark)

add_executable(quillmere-tests tests/main.cpp)
quillmere_add_folders(quillmere-tests tests)
target_include_directories(quillmere-tests PRIVATE tests)
target_precompile_headers(quillmere-tests PRIVATE ${QUILLMERE_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(quillmere-tests PRIVATE quillmere_tools GTest::gmock PkgConfig::PLATFORM_LIBRARIES)
add_dependencies(quillmere-tests bake)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/tests SYMBOLIC)
gtest_discover_tests(quillmere-tests DISCOVERY_MODE PRE_TEST)
