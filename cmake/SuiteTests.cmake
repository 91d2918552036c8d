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
