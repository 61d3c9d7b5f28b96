# A layer is one folder of plain C++ built into one static library; its sources are
# picked up by glob so that adding a file needs no edit here.
function(karvel_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(karvel_${name} STATIC ${sources})
    target_include_directories(karvel_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(karvel_${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(karvel_${name} INTERFACE)
    target_include_directories(karvel_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(karvel_${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# The window tests see the same language, date format and time zone on every machine: the
# database language and the vkp header's date and time come from them.
set(KARVEL_TEST_LOCALE "LC_ALL=C.UTF-8;LANGUAGE=;TZ=UTC")

# One GoogleTest executable per test folder; each test case becomes a CTest test.
function(karvel_gtest_folder name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(karvel_${name}_tests ${sources})
  target_link_libraries(karvel_${name}_tests PRIVATE ${ARG_DEPENDS} karvel_test_support GTest::gtest_main)
  karvel_precompile(karvel_${name}_tests gtest)
  gtest_discover_tests(karvel_${name}_tests DISCOVERY_TIMEOUT 120)
endfunction()

# One Qt Test executable per file below tests/ui: QTEST_MAIN gives each file its own main.
function(karvel_qtest_folder name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    add_executable(${stem} ${source})
    set_target_properties(${stem} PROPERTIES AUTOMOC ON)
    target_link_libraries(${stem} PRIVATE ${ARG_DEPENDS} karvel_test_support Qt6::Test)
    karvel_precompile(${stem} qtest)
    # The windows are also tried in each of their languages, from the build's translations.
    add_dependencies(${stem} karvel_translations)
    add_test(NAME ${stem} COMMAND ${stem})
    # Qt keeps some process-lifetime allocations (fonts, platform plugin) that are not leaks of ours.
    set_tests_properties(${stem} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;KARVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};KARVEL_QM_DIR=${KARVEL_QM_DIR};${KARVEL_TEST_LOCALE}")
  endforeach()
endfunction()
