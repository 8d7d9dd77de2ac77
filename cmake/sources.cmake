# Adds to `target` every source file below the given folders, except the `main.cpp` of an executable.
# With QUILLMERE_UNITY the files of one folder are compiled as one unit.
function(quillmere_add_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|^tests/fuzz/")
  if(NOT QUILLMERE_UNITY)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()

  set(units "")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    string(REPLACE "/" "_" unit ${folder})
    list(APPEND units ${unit})
    # Relative includes keep the unit's text, and so its place in the compiler cache, the same in every checkout.
    string(APPEND text_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${text_${unit}}")
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
  endforeach()
  target_compile_options(${target} PRIVATE -iquote ${PROJECT_SOURCE_DIR}
    $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# A static library made of whole folders.
function(quillmere_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" FOLDERS)
  add_library(${target} STATIC)
  quillmere_add_folders(${target} ${arg_FOLDERS})
  target_precompile_headers(${target} PRIVATE ${QUILLMERE_COMMON_HEADERS})
endfunction()
