# The game itself. Its subsystems call one another's static services in every direction (the wallet
# reads the tutorial flags, the start-up asks the notification service, the reveal pays through the
# wallet...), so they build as one library; a new source file in any of these folders is picked up.
set(game_sources)
foreach(dir core rooms pets progression minigames services)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_sources ${dir_sources})
endforeach()

add_library(mirth_game STATIC ${game_sources})
target_include_directories(mirth_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(mirth_game PUBLIC engine mirth_texts)
