# One libFuzzer executable for each tests/fuzz/*_fuzzer.cpp. Needs Clang; see the `fuzz` preset.

# Coverage steers the fuzzer, so only the code that reads the player's files and lays out texts reports it.
target_compile_options(quillmere_game PRIVATE -fsanitize=fuzzer-no-link)
set_source_files_properties(${PROJECT_BINARY_DIR}/units/src_engine_storage.cpp
  ${PROJECT_BINARY_DIR}/units/src_engine_render_text.cpp
  PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link SKIP_PRECOMPILE_HEADERS ON)

add_library(quillmere_fuzz_world STATIC tools/support/rules_world.cpp)
target_include_directories(quillmere_fuzz_world PUBLIC tests tools)
target_link_libraries(quillmere_fuzz_world PUBLIC quillmere_game ZLIB::ZLIB)

add_custom_target(fuzzers)
foreach(name save_document game_document clipboard_text options_file rich_text)
  add_executable(fuzz-${name} tests/fuzz/${name}_fuzzer.cpp)
  target_link_libraries(fuzz-${name} PRIVATE quillmere_fuzz_world)
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz-${name})
endforeach()
