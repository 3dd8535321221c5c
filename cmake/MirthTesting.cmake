include(GoogleTest)

# Every test and benchmark program links the whole game, so their debug info filled gigabytes per
# build; an assertion names its file and line without it. Sanitizer reports keep their line tables.
function(mirth_link_without_debug_info target)
  if(NOT MIRTH_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# mirth_add_test(NAME target SOURCES a.cpp b.cpp LIBS lib...)
# One test program per area; its cases are registered with ctest one by one.
function(mirth_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  mirth_link_without_debug_info(${T_NAME})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MIRTH_ASSETS=${PROJECT_SOURCE_DIR}/assets;MIRTH_GENERATED=${MIRTH_GENERATED_DIR}")
endfunction()

# mirth_add_bench(NAME target SOURCES a.cpp LIBS lib...)
function(mirth_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  mirth_link_without_debug_info(${B_NAME})
  target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
endfunction()
