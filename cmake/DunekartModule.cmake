# dunekart_module(<Name> [DEPS <modules>...] [LIBS <targets>...])
# A module is a static library built from Private/**/*.cpp with Public/ as its interface.
# Headers that declare reflected types get their generated code from the header tool.
include(${CMAKE_CURRENT_LIST_DIR}/HeaderTool.cmake)

function(dunekart_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
  target_compile_definitions(${name} PUBLIC DUNEKART_ROOT_DIR="${DUNEKART_ROOT_DIR}")
  dunekart_reflect(${name})
  # Fixtures in TestSupport/ serve the tests of this module and of every module above it.
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/TestSupport)
    set_property(GLOBAL PROPERTY DUNEKART_TEST_SUPPORT_${name} ${CMAKE_CURRENT_SOURCE_DIR}/TestSupport)
  endif()

  # Remember the module closure (dependencies first) so executables can link every module whole.
  set(closure "")
  foreach(dep ${ARG_DEPS})
    get_property(dep_closure GLOBAL PROPERTY DUNEKART_CLOSURE_${dep})
    list(APPEND closure ${dep_closure})
  endforeach()
  list(APPEND closure ${name})
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY DUNEKART_CLOSURE_${name} "${closure}")
endfunction()

# Links the modules and everything they depend on as whole archives: modules register their reflected types, console
# variables and module factories from static initialisers, which an ordinary static link would drop.
function(dunekart_link_modules target)
  set(closure "")
  foreach(module ${ARGN})
    get_property(module_closure GLOBAL PROPERTY DUNEKART_CLOSURE_${module})
    list(APPEND closure ${module_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(files "")
  foreach(module ${closure})
    list(APPEND files $<TARGET_FILE:${module}>)
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${ARGN})
  add_dependencies(${target} ${closure})
endfunction()

# dunekart_tests(<Module> [LIBS <targets>...]): Tests/*.cpp as one GoogleTest executable <Module>Tests.
function(dunekart_tests name)
  if(NOT DUNEKART_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}Tests ${sources})
  target_include_directories(${name}Tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private ${CMAKE_CURRENT_SOURCE_DIR}/Tests)
  get_property(closure GLOBAL PROPERTY DUNEKART_CLOSURE_${name})
  foreach(module ${closure})
    get_property(support GLOBAL PROPERTY DUNEKART_TEST_SUPPORT_${module})
    if(support)
      target_include_directories(${name}Tests PRIVATE ${support})
    endif()
  endforeach()
  dunekart_link_modules(${name}Tests ${name})
  target_link_libraries(${name}Tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}Tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()
