# suite_add_tests(<prefix> LIBS <libs...> [DIR <dir>] [DATA <fixture dir>])
# Every tests/*.cpp file of a component becomes one GoogleTest program, so a
# broken test file only takes its own program down.
function(suite_add_tests prefix)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR;DATA" "LIBS;SOURCES" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  if(NOT ARG_DATA)
    set(ARG_DATA ${ARG_DIR}/data)
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${src} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/testsupport)
    target_compile_definitions(${target} PRIVATE
      SUITE_TEST_DATA="${ARG_DATA}/"
      SUITE_SYSTEM_PYTHON="/usr/bin/python3"
      SUITE_TEST_SUPPORT="${PROJECT_SOURCE_DIR}/cmake/testsupport/")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_OUTPUT_DIRECTORY})
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()

# suite_bench_library(<target>): the benchmarks under bench/ link this library.
function(suite_bench_library target)
  set_property(GLOBAL APPEND PROPERTY SUITE_BENCH_LIBS ${target})
endfunction()

# suite_add_fuzzers(<prefix> LIBS <libs...> [DIR <dir>])
# Every <dir>/*.cpp (default: the component's tests/fuzz) is a libFuzzer target
# <prefix>_fuzz_<stem> over one reader, with its seed inputs in
# <dir>/seeds/<stem>/. They are built only when the compiler offers libFuzzer
# (clang's -fsanitize=fuzzer); with any other compiler none is built. A
# campaign is a clang build of the tree with
#   -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
# and a run of e.g. `build/fuzz/<target> -max_total_time=600 <corpus> <seeds>`.
# The seeds of every target also run once as a test, so an input that once
# crashed a reader is read again on every build that has the targets.
option(SUITE_BUILD_FUZZERS "Build the reader fuzz targets when the compiler offers libFuzzer" ON)
if(SUITE_BUILD_FUZZERS AND SUITE_BUILD_TESTS)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=fuzzer")
  check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
]] SUITE_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

function(suite_add_fuzzers prefix)
  if(NOT SUITE_HAVE_LIBFUZZER)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz)
  endif()
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(src ${fuzz_sources})
    get_filename_component(stem ${src} NAME_WE)
    set(target ${prefix}_fuzz_${stem})
    add_executable(${target} ${src})
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/testsupport)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    if(IS_DIRECTORY ${ARG_DIR}/seeds/${stem})
      add_test(NAME ${target}.seeds COMMAND ${target} -runs=0 ${ARG_DIR}/seeds/${stem})
    endif()
  endforeach()
endfunction()
