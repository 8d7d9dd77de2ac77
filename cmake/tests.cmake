# The tests and the tools that drive the game.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# An object library, because fixtures register themselves and nothing refers to them.
add_library(quillmere_tools OBJECT)
quillmere_add_folders(quillmere_tools tools/support tools/pilot)
target_include_directories(quillmere_tools PUBLIC tools)
target_precompile_headers(quillmere_tools PRIVATE ${QUILLMERE_COMMON_HEADERS})
target_link_libraries(quillmere_tools PUBLIC quillmere_game)

add_executable(quillmere-pilot tools/pilot/main.cpp)
target_link_libraries(quillmere-pilot PRIVATE quillmere_tools)
add_dependencies(quillmere-pilot bake)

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

# Each journey is a case, and one more for each option on its "# Also with:" line.
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.pilot)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${journeys})
foreach(journey IN LISTS journeys)
  cmake_path(GET journey STEM name)
  add_test(NAME Journey.${name} COMMAND quillmere-pilot ${journey})
  file(STRINGS ${journey} also REGEX "^# Also with:")
  string(REGEX MATCHALL "--[a-z]+" options "${also}")
  foreach(option IN LISTS options)
    add_test(NAME Journey.${name}${option} COMMAND quillmere-pilot ${option} ${journey})
  endforeach()
endforeach()

add_test(NAME Gallery COMMAND quillmere-pilot --gallery ${PROJECT_BINARY_DIR}/gallery)
add_test(NAME Gallery.Small COMMAND quillmere-pilot --size 800x600 --gallery ${PROJECT_BINARY_DIR}/gallery-small)
# The largest interface size that a wide window has room for.
add_test(NAME Gallery.LargerInterface COMMAND quillmere-pilot --interface -2 --gallery ${PROJECT_BINARY_DIR}/gallery-larger)
# Every language at the three window sizes, in optimised builds: a run takes from half a minute at 800x600 to a minute
# and a half at 1920x1080.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME Gallery.Large COMMAND quillmere-pilot --size 1920x1080 --gallery ${PROJECT_BINARY_DIR}/gallery-large)
  foreach(language IN ITEMS Japanese Chinese-Simplified Chinese-Traditional Portuguese-Brazilian)
    string(TOLOWER ${language} folder)
    add_test(NAME Gallery.${language} COMMAND quillmere-pilot --language ${folder}
      --gallery ${PROJECT_BINARY_DIR}/gallery-${folder})
    add_test(NAME Gallery.${language}.Small COMMAND quillmere-pilot --language ${folder} --size 800x600
      --gallery ${PROJECT_BINARY_DIR}/gallery-${folder}-small)
    add_test(NAME Gallery.${language}.Large COMMAND quillmere-pilot --language ${folder} --size 1920x1080
      --gallery ${PROJECT_BINARY_DIR}/gallery-${folder}-large)
  endforeach()
endif()

add_test(NAME Monkey COMMAND quillmere-pilot --seed 1 --monkey 300)
# The whole game of one seed, through the credits and a first visit beyond the mists; it fails on a missed figure.
# Unoptimised builds, the sanitizers' among them, play its first five dungeons only, which keeps their run short.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME Campaign COMMAND quillmere-pilot --seed 1 --campaign)
else()
  add_test(NAME Campaign COMMAND quillmere-pilot --seed 1 --campaign --until dungeon5)
endif()
set_tests_properties(Campaign PROPERTIES TIMEOUT 3600)
add_test(NAME KilledWhileSaving COMMAND quillmere-pilot --seed 1 --kill-while-saving 10)

add_test(NAME Pilot.AFailedScriptFailsTheRun
  COMMAND sh -c "! echo 'expect menu Nowhere' | $<TARGET_FILE:quillmere-pilot> -")

find_package(X11 REQUIRED)
add_executable(close-window tests/executable/close_window/main.cpp)
target_link_libraries(close-window PRIVATE X11::X11)
add_executable(window-manager-mark tests/executable/window_manager_mark/main.cpp)
target_link_libraries(window-manager-mark PRIVATE X11::X11)
foreach(case StartsAndClosesFromItsWindow SaysSoWithoutADisplay NamesTheFileAndLineOfBrokenContent
    FillsTheScreenWithoutAWindowManager FillsTheScreenAtOnceFromAWindowWithoutAWindowManager
    StaysAWindowWhereFullScreenCannotBeHad AsksForFullScreenOnlyWhereAWindowManagerRuns
    LeavesFullScreenWithinTheWorkArea ReachesItsTitlePastSpecialFiles ItsErrorWindowEndsWithIt)
  add_test(NAME Executable.${case}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/executable/desktop_test.sh ${case} ${PROJECT_BINARY_DIR})
endforeach()
