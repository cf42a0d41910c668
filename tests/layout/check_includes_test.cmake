# The include check on a small tree with one fault of each kind (broken_tree/): it fails, and
# names each broken include; what the rules allow it leaves unnamed.
# cmake -DCHECK=<check_includes.cmake> -DTREE=<broken_tree> -P this file
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TREE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
# The message is wrapped: read it as one line.
string(REGEX REPLACE "[ \n]+" " " out "${out}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a broken tree:\n${out}")
endif()
foreach(expected
    "platform/core/engine.h includes level/clock.h: platform/ includes only platform/"
    "level/clock.h includes scenes/kit.h: the game's folders include no scenes/ or app/"
    "level/ and scenes/ include each other"
    "race/ and tasks/ include each other: race/timer.h includes tasks/lot.h, and tasks/lot.h includes race/timer.h"
    "tasks/crash.cpp includes <btBulletDynamicsCommon.h>: Bullet is read only in platform/physics/bullet/"
    "tasks/crash.cpp includes platform/physics/bullet/backend.h: the Bullet backend is included only in app/")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${expected}\":\n${out}")
  endif()
endforeach()
foreach(allowed "app/main.cpp" "backend.h includes <")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check named \"${allowed}\", which the rules allow:\n${out}")
  endif()
endforeach()
