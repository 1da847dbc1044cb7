# zarna_add_gtest(name SOURCES a.cpp ... LIBS lib ...)
# Builds a GoogleTest program outside the program folder and registers its tests with CTest.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

set(ZARNA_TEST_DIR ${CMAKE_BINARY_DIR}/tests)

function(zarna_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZARNA_TEST_DIR})
  target_compile_definitions(${name} PRIVATE
    ZARNA_PROGRAM_DIR="${ZARNA_PROGRAM_DIR}"
    ZARNA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${ZARNA_TEST_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
