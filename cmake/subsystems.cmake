# One static library per subsystem folder of src/, found by globbing, so that a new
# source file needs no edit here. Subsystems call each other both ways through
# their ports, so every program links all of them as one rescanned group.

# In layer order: a test program links its own subsystem and those below it, so that work
# in progress higher up cannot break the tests of a lower layer.
set(QUORVANE_SUBSYSTEMS platform model analysis drawing labview editing labedit diagram junctions board house shell)
set(QUORVANE_LIBS "")
set(QUORVANE_TABLE_LIBS "")

# Sources in a folder named tables/ only register themselves with a registry when the program
# starts; nothing calls them by name, so they form a library of their own that every program
# links whole, once, ahead of the subsystem libraries.
foreach(sub IN LISTS QUORVANE_SUBSYSTEMS)
  file(GLOB_RECURSE sub_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
  list(FILTER sub_sources EXCLUDE REGEX "/main\\.cpp$")
  # The sound device's library is built on its own below.
  list(FILTER sub_sources EXCLUDE REGEX "/platform/audio/")
  set(table_sources ${sub_sources})
  list(FILTER table_sources INCLUDE REGEX "/tables/[^/]*\\.cpp$")
  list(FILTER sub_sources EXCLUDE REGEX "/tables/[^/]*\\.cpp$")
  if(NOT sub_sources)
    continue()
  endif()
  add_library(q_${sub} STATIC ${sub_sources})
  target_include_directories(q_${sub} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(q_${sub} PUBLIC Eigen3::Eigen)
  list(APPEND QUORVANE_LIBS q_${sub})
  set(QUORVANE_TABLES_OF_${sub} "")
  if(table_sources)
    add_library(q_${sub}_tables STATIC ${table_sources})
    target_include_directories(q_${sub}_tables PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(q_${sub}_tables PUBLIC Eigen3::Eigen)
    set(QUORVANE_TABLES_OF_${sub} "$<LINK_LIBRARY:WHOLE_ARCHIVE,q_${sub}_tables>")
    list(APPEND QUORVANE_TABLE_LIBS "${QUORVANE_TABLES_OF_${sub}}")
  endif()
endforeach()

# The lab analysis orders the pivots of its nodal matrices with AMD and factorises them itself;
# those whose factor fills densely go to the supernodal Cholesky of CHOLMOD on the BLAS (both
# SuiteSparse; CHOLMOD is opened when first needed, not linked).
target_include_directories(q_analysis PRIVATE ${AMD_INCLUDE_DIR})
target_link_libraries(q_analysis PUBLIC ${AMD_LIBRARY})

# Only the platform layer talks to Qt, the font libraries, libsodium and giflib.
set_target_properties(q_platform PROPERTIES AUTOMOC ON)
target_link_libraries(q_platform PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg PkgConfig::SODIUM PkgConfig::FONTS GIF::GIF)

# The sound device's side of the looping sounds: a library of its own beside the programs, opened
# on the first sound played, so that no program loads Qt's multimedia library (and the audio,
# codec and network libraries it needs) when it starts.
add_library(quorvane_audio MODULE ${CMAKE_SOURCE_DIR}/src/platform/audio/audio_module.cpp)
target_include_directories(quorvane_audio PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(quorvane_audio PRIVATE Qt6::Core Qt6::Multimedia)
set_target_properties(quorvane_audio PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                                                CXX_VISIBILITY_PRESET hidden)
add_dependencies(q_platform quorvane_audio)

# The pictures, sounds and help that the program carries.
file(GLOB_RECURSE carried_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources
     ${CMAKE_SOURCE_DIR}/resources/*)
list(FILTER carried_files EXCLUDE REGEX "(^|/)\\.|README")
if(carried_files)
  set(carried_abs "")
  foreach(f IN LISTS carried_files)
    list(APPEND carried_abs ${CMAKE_SOURCE_DIR}/resources/${f})
  endforeach()
  qt_add_resources(q_platform "carried" PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/resources FILES ${carried_abs})
endif()

set(QUORVANE_LINK "$<LINK_GROUP:RESCAN,${QUORVANE_LIBS}>")
string(REPLACE ";" "," QUORVANE_LINK "${QUORVANE_LINK}")

function(quorvane_link target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${QUORVANE_TABLE_LIBS} ${QUORVANE_LINK} Eigen3::Eigen
                        Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg PkgConfig::SODIUM PkgConfig::FONTS GIF::GIF)
endfunction()

# The program.
add_executable(quorvane ${CMAKE_SOURCE_DIR}/src/shell/main.cpp)
quorvane_link(quorvane)

# Command-line tools for tests and for checking files by hand: tools/NAME/*.cpp -> bin/NAME.
file(GLOB tool_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*)
foreach(dir IN LISTS tool_dirs)
  if(IS_DIRECTORY ${dir})
    get_filename_component(tool ${dir} NAME)
    file(GLOB tool_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(tool_sources)
      add_executable(${tool} ${tool_sources})
      quorvane_link(${tool})
    endif()
  endif()
endforeach()

# The lab's fixed-size SVG pictures rasterised at build time (tools/picturebake) into a source of
# arrays, carried by the program and the start-up benchmark, so that starting renders none of them,
# opens none of the fonts of their captions and draws them from where they lie in the program's data.
# Other programs render the SVGs when first drawn, to the same pixels.
set(baked_dir ${CMAKE_BINARY_DIR}/baked)
add_custom_command(OUTPUT ${baked_dir}/baked_pictures.cpp
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${baked_dir}
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                           LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0
                           $<TARGET_FILE:picturebake> ${baked_dir}
                   DEPENDS picturebake
                   COMMENT "Rasterising the lab's pictures"
                   VERBATIM)
add_library(q_baked OBJECT ${baked_dir}/baked_pictures.cpp)
target_include_directories(q_baked PRIVATE ${CMAKE_SOURCE_DIR}/src)
if(NOT MSVC)
  # The debugger has nothing to show in the pixels; their debug information would double the file.
  target_compile_options(q_baked PRIVATE -g0)
endif()
target_link_libraries(quorvane PRIVATE q_baked)

# One program per file of a folder, FOLDER/NAME.cpp -> bin/PREFIX_NAME, all built by the target
# GROUP; LIBS and LINK_OPTIONS are given to each.
function(quorvane_programs_per_file folder prefix group)
  cmake_parse_arguments(ARG "" "" "LIBS;LINK_OPTIONS" ${ARGN})
  add_custom_target(${group})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${prefix}_${name} ${src})
    quorvane_link(${prefix}_${name})
    target_link_libraries(${prefix}_${name} PRIVATE ${ARG_LIBS})
    target_link_options(${prefix}_${name} PRIVATE ${ARG_LINK_OPTIONS})
    add_dependencies(${group} ${prefix}_${name})
  endforeach()
endfunction()

# Fuzz targets: fuzz/NAME.cpp -> bin/fuzz_NAME. In a fuzz build (`make fuzz`) each is a libFuzzer
# program; in every other build each is linked with a driver that runs it once over the files it
# is given, and a test runs it over its seeds and the test data, so that a target that stops
# building or crashes on what it was seeded with fails the tests, not the next fuzzing run.
if(QUORVANE_FUZZ)
  quorvane_programs_per_file(fuzz fuzz fuzz_targets LINK_OPTIONS -fsanitize=fuzzer)
else()
  add_library(q_fuzz_input_driver OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/input_driver.cpp)
  quorvane_programs_per_file(fuzz fuzz fuzz_targets LIBS q_fuzz_input_driver)
  set(fuzz_seed_folders ${CMAKE_SOURCE_DIR}/fuzz/seeds ${CMAKE_SOURCE_DIR}/tests/labview/data
                        ${CMAKE_SOURCE_DIR}/tests/board/data ${CMAKE_SOURCE_DIR}/tests/house/data)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(src IN LISTS fuzz_sources)
    get_filename_component(name ${src} NAME_WE)
    add_test(NAME FuzzTargetRunsItsSeeds.${name} COMMAND fuzz_${name} ${fuzz_seed_folders})
    set_tests_properties(FuzzTargetRunsItsSeeds.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                                   TIMEOUT 600)
  endforeach()
  # The targets pass over a text the reader refuses: each seed must read whole, or the fuzzing
  # starts from less than it was written for.
  add_test(NAME FuzzSeedsReadWhole
           COMMAND ${CMAKE_COMMAND} -DSCENETOOL=$<TARGET_FILE:scenetool> "-DFOLDERS=${fuzz_seed_folders}"
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_seeds.cmake)
  set_tests_properties(FuzzSeedsReadWhole PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Tests: tests/SUB/**.cpp -> bin/test_SUB, one GoogleTest program per subsystem.
file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(q_test_support STATIC ${support_sources})
target_include_directories(q_test_support PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(q_test_support PUBLIC GTest::gtest GTest::gmock)
target_link_libraries(q_test_support PRIVATE q_platform)
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/test_paths.cpp PROPERTIES COMPILE_DEFINITIONS
                            "QUORVANE_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\";QUORVANE_BIN_DIR=\"${CMAKE_BINARY_DIR}/bin\"")

# A test's time allowed: the random user's runs in the sanitized build, several times slower than
# the plain one, take minutes each on a loaded machine.
if(QUORVANE_SANITIZE)
  set(test_timeout 1800)
else()
  set(test_timeout 600)
endif()
foreach(sub IN LISTS QUORVANE_SUBSYSTEMS)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/*.cpp)
  if(NOT test_sources)
    continue()
  endif()
  add_executable(test_${sub} ${test_sources})
  set(below "")
  set(below_tables "")
  foreach(s IN LISTS QUORVANE_SUBSYSTEMS)
    if(TARGET q_${s})
      list(APPEND below q_${s})
      list(APPEND below_tables ${QUORVANE_TABLES_OF_${s}})
    endif()
    if(s STREQUAL sub)
      break()
    endif()
  endforeach()
  string(REPLACE ";" "," below_group "$<LINK_GROUP:RESCAN,${below}>")
  target_include_directories(test_${sub} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(test_${sub} PRIVATE ${below_tables} ${below_group} Eigen3::Eigen Qt6::Core Qt6::Gui Qt6::Widgets
                        Qt6::Svg PkgConfig::SODIUM PkgConfig::FONTS GIF::GIF)
  target_include_directories(test_${sub} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${sub} PRIVATE q_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${sub} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${test_timeout})
endforeach()

# Benchmarks: bench/*.cpp -> bin/bench_NAME; `make bench` builds them, no test runs them.
if(QUORVANE_BENCH)
  find_package(benchmark REQUIRED)
  quorvane_programs_per_file(bench bench benchmarks LIBS benchmark::benchmark)
  target_link_libraries(bench_startup PRIVATE q_baked)
  # The drag in the program's window: the program's baked pictures, and the X server's own
  # connection for the pointer's events.
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  target_link_libraries(bench_window_drag PRIVATE q_baked PkgConfig::XCB)
endif()

# `make run` builds the program only.
add_test(NAME MakeRunBuildsOnlyTheProgram
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -P ${CMAKE_SOURCE_DIR}/cmake/check_make_run.cmake)

# Layers include only downward, in the order of QUORVANE_SUBSYSTEMS.
add_test(NAME LayersIncludeOnlyDownward
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DLAYERS=${QUORVANE_SUBSYSTEMS}"
                 -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
