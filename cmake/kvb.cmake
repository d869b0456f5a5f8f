# kvb_library(NAME DEPS ...): the logic library of a folder, made of the sources of the folder and of
# its capability subfolders, except its windows (ui/, kvb_ui_library). It shares the precompiled
# headers of Qt Core and Gui and never sees Qt Widgets, so a routine cannot open a window.
# A folder with no source yet is an interface target, so dependencies can be declared today.
function(kvb_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(.*/)?ui/")
  kvb_add_library(${name} kvb_pch "${sources}" "${ARG_DEPS}")
endfunction()

# kvb_ui_library(NAME DEPS ...): the windows of a folder, from its ui/ folder (the one calling this).
function(kvb_ui_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # The windows' precompiled header is a target of its own (kvb_pch_ui).
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/pch/")
  kvb_add_library(${name} kvb_pch_ui "${sources}" "${ARG_DEPS}")
endfunction()

function(kvb_add_library name pch sources deps)
  kvb_declares_meta_objects(meta "${sources}")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ${meta})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${deps} ${pch})
    target_precompile_headers(${name} REUSE_FROM ${pch})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps} ${pch})
  endif()
endfunction()

# kvb_declares_meta_objects(RESULT FILES): ON when one of the files declares a class or namespace moc
# must read, else OFF.
function(kvb_declares_meta_objects result files)
  foreach(file ${files})
    file(STRINGS ${file} declared REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
    if(declared)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# kvb_test(NAME LIBS ... ENVIRONMENTS ...): one test program per folder of tests/ (its subfolders
# mirror the library's), each suite a CTest case (cmake/gtestsuites.cmake, listed when CTest starts).
# Tests drive windows, so they all see the widgets; each environment E
# (tests/support/environments/Eenvironment.cpp) installs windows as the program does.
function(kvb_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;ENVIRONMENTS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  foreach(environment ${ARG_ENVIRONMENTS})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/environments/${environment}environment.cpp)
  endforeach()
  add_executable(${name} ${sources})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  kvb_declares_meta_objects(meta "${sources};${headers}")
  set_target_properties(${name} PROPERTIES AUTOMOC ${meta})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kvb_testing GTest::gtest kvb_pch_test)
  target_precompile_headers(${name} REUSE_FROM kvb_pch_test)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${suites} CONTENT
       "set(KVB_SUITES_PROGRAM \"$<TARGET_FILE:${name}>\")\nset(KVB_SUITES_NAME ${name})\ninclude(\"${PROJECT_SOURCE_DIR}/cmake/gtestsuites.cmake\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${suites})
endfunction()
