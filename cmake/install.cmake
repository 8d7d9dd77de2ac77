# What `cmake --install` puts under its prefix: the executable in bin, the content and the baked files in
# share/quillmere where the game looks for them, and a desktop entry with its icon by the freedesktop conventions.

install(TARGETS quillmere DESTINATION bin)
install(DIRECTORY content ${QUILLMERE_BAKED_DIR} DESTINATION share/quillmere)

# The icon is drawn by the game's own rasteriser, at the sizes that menus and task bars ask for.
set(icon_theme ${PROJECT_BINARY_DIR}/hicolor)
set(icon_sizes 16 24 32 48 64 128 256)
add_executable(app_icon tools/bake/app_icon/main.cpp)
target_link_libraries(app_icon PRIVATE quillmere_engine)
add_custom_command(OUTPUT ${icon_theme}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme}
  COMMAND app_icon ${PROJECT_SOURCE_DIR}/content/art/ui/app_icon.svg ${icon_theme} ${icon_sizes}
  COMMAND ${CMAKE_COMMAND} -E touch ${icon_theme}/stamp
  DEPENDS app_icon ${PROJECT_SOURCE_DIR}/content/art/ui/app_icon.svg
  COMMENT "Drawing the desktop icon")
add_custom_target(bake_app_icon DEPENDS ${icon_theme}/stamp)
add_dependencies(bake bake_app_icon)
install(DIRECTORY ${icon_theme}/ DESTINATION share/icons/hicolor PATTERN stamp EXCLUDE)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmere.svg)

# The entry names the installed executable by its full path, so that it works for any prefix, whether or not its bin
# is on the PATH. The prefix is known only when installing.
install(CODE "
  set(game \"\${CMAKE_INSTALL_PREFIX}/bin/quillmere\")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/quillmere.desktop.in
    \"\${CMAKE_INSTALL_PREFIX}/share/applications/quillmere.desktop\" @ONLY)
  message(STATUS \"Installing: \${CMAKE_INSTALL_PREFIX}/share/applications/quillmere.desktop\")
")
