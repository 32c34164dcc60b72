# Fails when `make run` would build more than the program and what it carries (its baked
# pictures and sound module come with it as dependencies): the tests and benchmarks are for
# `make test` and `make bench`, and building them first delays every start.
# Run as: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -P check_make_run.cmake
execute_process(COMMAND make --no-print-directory -n -C ${SOURCE_DIR} run BUILD=${BUILD_DIR} JOBS=1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make -n run failed: ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(builds 0)
foreach(line IN LISTS lines)
  if(line MATCHES "cmake --build")
    math(EXPR builds "${builds} + 1")
    if(NOT line MATCHES "--target quorvane$")
      message(FATAL_ERROR "make run builds more than the program: ${line}")
    endif()
  endif()
endforeach()
if(NOT builds EQUAL 1)
  message(FATAL_ERROR "make run builds ${builds} times:\n${out}")
endif()
