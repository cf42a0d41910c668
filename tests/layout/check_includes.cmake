# The shape of src/, read from its includes (cmake -DSOURCE_DIR=<a src folder> -P this file):
#  - platform/ includes only platform/: the engine layer knows nothing of the game;
#  - the game's folders include nothing of scenes/ or app/: builders and the program stand on
#    them, not the other way round;
#  - no two folders include each other (a folder is one directory: scenes/level and scenes/race
#    are two);
#  - the Bullet backend (platform/physics/bullet/ and Bullet's own headers) is included only
#    inside it and where the game is composed (app/).
# Each broken rule is named with the include that breaks it, and the check fails.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_includes: give -DSOURCE_DIR=<the src folder>")
endif()

set(game_folders state menu level tasks race garage ads loading startup)
set(backend "platform/physics/bullet")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT sources)
set(faults "")
set(edges "")
foreach(file ${sources})
  get_filename_component(from "${file}" DIRECTORY)
  string(REGEX MATCH "^[^/]+" from_top "${file}")
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" included "${line}")
    # Bullet's own headers: only the backend reads them.
    if(line MATCHES "<(bt[A-Za-z]+\\.h|Bullet[A-Za-z]*/)" AND NOT from MATCHES "^${backend}(/|$)")
      string(APPEND faults "  ${file} includes <${included}>: Bullet is read only in ${backend}/\n")
    endif()
    if(NOT line MATCHES "\"" OR NOT EXISTS "${SOURCE_DIR}/${included}")
      continue()
    endif()
    get_filename_component(to "${included}" DIRECTORY)
    string(REGEX MATCH "^[^/]+" to_top "${included}")
    if(from_top STREQUAL "platform" AND NOT to_top STREQUAL "platform")
      string(APPEND faults "  ${file} includes ${included}: platform/ includes only platform/\n")
    endif()
    list(FIND game_folders "${from_top}" game)
    if(NOT game EQUAL -1 AND (to_top STREQUAL "scenes" OR to_top STREQUAL "app"))
      string(APPEND faults
        "  ${file} includes ${included}: the game's folders include no scenes/ or app/\n")
    endif()
    if(to MATCHES "^${backend}(/|$)" AND NOT from MATCHES "^${backend}(/|$)"
       AND NOT from_top STREQUAL "app")
      string(APPEND faults
        "  ${file} includes ${included}: the Bullet backend is included only in app/\n")
    endif()
    if(NOT from STREQUAL to)
      # One example include for each folder pair, to name a loop by.
      string(MAKE_C_IDENTIFIER "${from}>${to}" key)
      if(NOT DEFINED example_${key})
        set(example_${key} "${file} includes ${included}")
        list(APPEND edges "${from}>${to}")
      endif()
    endif()
  endforeach()
endforeach()

foreach(edge ${edges})
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 a)
  list(GET pair 1 b)
  if("${a}" STRLESS "${b}" AND "${b}>${a}" IN_LIST edges)
    string(MAKE_C_IDENTIFIER "${a}>${b}" there)
    string(MAKE_C_IDENTIFIER "${b}>${a}" back)
    string(APPEND faults "  ${a}/ and ${b}/ include each other: ${example_${there}}, and "
      "${example_${back}}\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The layout of ${SOURCE_DIR} is broken (docs/LAYOUT.md):\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "The layout holds over ${count} files of ${SOURCE_DIR}")
