# `cmake --install build/release --prefix DIR` puts the game where it runs from: the program and
# its notification helper in bin/, the source assets and what the build generated in
# share/<game>/ (where the program looks, beside its bin/), and a desktop entry with an icon so
# the desktop's menu lists the game.
set(game_share share/${MIRTH_GAME_FOLDER})
install(TARGETS mirthhoofs mirthhoofs-notifier RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${game_share}/assets)
install(DIRECTORY ${MIRTH_GENERATED_DIR}/ DESTINATION ${game_share}/generated
        PATTERN ".generated" EXCLUDE PATTERN "test-screens" EXCLUDE PATTERN "AppIcon.png" EXCLUDE)
install(FILES ${MIRTH_GENERATED_DIR}/AppIcon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME ${MIRTH_GAME_FOLDER}.png)
# The entry names the program by its installed path, which only the install knows (--prefix).
install(CODE "
  set(MIRTH_GAME_NAME \"${MIRTH_GAME_NAME}\")
  set(MIRTH_GAME_FOLDER \"${MIRTH_GAME_FOLDER}\")
  set(MIRTH_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:mirthhoofs>\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${MIRTH_GAME_FOLDER}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/app/game.desktop.in\" \"\${entry}\" @ONLY)
")
