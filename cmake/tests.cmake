# The tests and the tools that drive the game.

find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(quillmere-tests tests/main.cpp)
quillmere_add_folders(quillmere-tests tests)
target_include_directories(quillmere-tests PRIVATE tests tools)
target_precompile_headers(quillmere-tests PRIVATE ${QUILLMERE_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(quillmere-tests PRIVATE quillmere_game GTest::gmock PkgConfig::PLATFORM_LIBRARIES)
add_dependencies(quillmere-tests bake)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/tests SYMBOLIC)
gtest_discover_tests(quillmere-tests DISCOVERY_MODE PRE_TEST)
