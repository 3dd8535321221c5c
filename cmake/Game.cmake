# The game, in layers. Each layer is a library that links only the layers below it:
#   mirth_base         core/: save, wallet, tables, localisation, sound, widgets, effects, the pop-up stack
#   mirth_rooms        rooms/: rooms, items, roster, trips, the active pet, the reveal, the room camera
#   mirth_progression  mirth_pets  mirth_minigames  mirth_services   one library per subsystem
#   mirth_shell        shell/: the main canvas, the main menu, the start-up; composes everything
# Where a lower layer must reach an upper one, it raises an event or asks through an interface that
# the upper layer fills. Every build checks that no include runs upward or sideways
# (tools/include_graph.py --check, reading the rules written below from these link lists), and
# that no include cycle appears beyond those tools/known_include_cycles.txt still lists.
# A new source file in a layer's folders is picked up.

set(MIRTH_GAME_LAYER_RULES ${CMAKE_BINARY_DIR}/game_layers.txt)
file(WRITE ${MIRTH_GAME_LAYER_RULES} "")

# mirth_game_layer(<name> FOLDERS <folder>... LINKS <library>...)
function(mirth_game_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;LINKS" ${ARGN})
  mirth_library(${name} RECURSIVE DIRS ${L_FOLDERS} LIBS ${L_LINKS})
  set_property(GLOBAL APPEND PROPERTY MIRTH_GAME_FOLDERS ${L_FOLDERS})
  set_property(GLOBAL APPEND PROPERTY MIRTH_GAME_LAYERS ${name})
  string(REPLACE ";" "," folders "${L_FOLDERS}")
  string(REPLACE ";" "," links "${L_LINKS}")
  file(APPEND ${MIRTH_GAME_LAYER_RULES} "${name}\t${folders}\t${links}\n")
endfunction()

mirth_game_layer(mirth_base FOLDERS core LINKS engine mirth_texts)
mirth_game_layer(mirth_rooms FOLDERS rooms LINKS mirth_base)
mirth_game_layer(mirth_pets FOLDERS pets LINKS mirth_rooms)
mirth_game_layer(mirth_minigames FOLDERS minigames LINKS mirth_base)
mirth_game_layer(mirth_progression FOLDERS progression LINKS mirth_rooms)
mirth_game_layer(mirth_services FOLDERS services LINKS mirth_rooms mirth_pets)
mirth_game_layer(mirth_shell FOLDERS shell
  LINKS mirth_base mirth_rooms mirth_pets mirth_minigames mirth_progression mirth_services)

# The whole game, for the program.
add_library(mirth_game INTERFACE)
target_link_libraries(mirth_game INTERFACE mirth_shell)

get_property(game_folders GLOBAL PROPERTY MIRTH_GAME_FOLDERS)
set(game_files)
foreach(dir ${game_folders})
  file(GLOB_RECURSE dir_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_files ${dir_files})
endforeach()
set(layers_checked ${CMAKE_BINARY_DIR}/game_layers.checked)
add_custom_command(
  OUTPUT ${layers_checked}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/include_graph.py --check ${MIRTH_GAME_LAYER_RULES}
          --known ${PROJECT_SOURCE_DIR}/tools/known_include_cycles.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${layers_checked}
  DEPENDS ${game_files} ${MIRTH_GAME_LAYER_RULES} ${PROJECT_SOURCE_DIR}/tools/include_graph.py
          ${PROJECT_SOURCE_DIR}/tools/known_include_cycles.txt
  COMMENT "Checking that no game include runs upward and no new include cycle appears"
  VERBATIM)
add_custom_target(mirth_game_layers DEPENDS ${layers_checked})
get_property(game_layers GLOBAL PROPERTY MIRTH_GAME_LAYERS)
foreach(layer ${game_layers})
  add_dependencies(${layer} mirth_game_layers)
endforeach()
