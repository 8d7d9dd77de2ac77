# Installs the icon set and bakes the glyphs that the game names. The search runs on every build, takes a moment and
# writes only the glyphs that are new.

find_program(NODE NAMES node nodejs REQUIRED)
find_program(NPM npm REQUIRED)

set(icon_tool ${PROJECT_SOURCE_DIR}/tools/bake/icons)
set(icon_packages ${PROJECT_BINARY_DIR}/icon_packages)

add_custom_command(OUTPUT ${icon_packages}/installed
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_packages}
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_tool}/package.json ${icon_tool}/package-lock.json ${icon_packages}
  COMMAND ${NPM} ci --prefix ${icon_packages} --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLMERE_BAKED_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${icon_packages}/installed
  DEPENDS ${icon_tool}/package-lock.json
  COMMENT "Installing the icon set")

add_custom_target(bake_icons
  COMMAND ${NODE} ${icon_tool}/bake_icons.js ${icon_packages}/node_modules/@iconify-json/game-icons/icons.json
    ${QUILLMERE_BAKED_DIR}/icons content src tests
  DEPENDS ${icon_packages}/installed
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking icons")
add_dependencies(bake bake_icons)
