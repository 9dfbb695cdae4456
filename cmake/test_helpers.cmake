# Classes register themselves from static initialisers; a plain static link would drop the object
# files nobody references by symbol. Every executable therefore links project libraries whole, or, with
# GAME_SHARED_LIBS, loads them as shared libraries, which keep every object file.

# Each library's headers are reached as "<folder from the root>/<file>" through an include folder of its
# own that holds only a link to its source folder, so a file can include only the libraries it links.
function(export_own_folder name scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${name} ${scope} ${root})
endfunction()

# add_project_library(name sources...): a library whose objects are always kept, static unless
# GAME_SHARED_LIBS. With GAME_UNITY its sources compile in batches, so the headers they share are parsed
# once a batch.
function(add_project_library name)
  if(GAME_SHARED_LIBS)
    add_library(${name} SHARED ${ARGN})
  else()
    add_library(${name} STATIC ${ARGN})
  endif()
  if(GAME_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH})
    # A batched source is no main file to GCC, which then takes its local types for a header's.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  export_own_folder(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC project_options)
  set_property(GLOBAL APPEND PROPERTY PROJECT_LIBRARIES ${name})
endfunction()

# add_project_module(name SOURCES... USES... LINKS...): a shared library in bin/, beside the programs that load
# it at run time. It compiles against the headers of the USES libraries but links none of their code, which
# it takes from the program that loads it: one copy of the engine's state. LINKS are what it links itself.
function(add_project_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  target_link_libraries(${name} PRIVATE project_options ${ARG_LINKS})
  foreach(lib IN LISTS ARG_USES)
    # Both properties are read with those of everything the library links publicly.
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
endfunction()

# add_header_library(name): a library of headers only.
function(add_header_library name)
  add_library(${name} INTERFACE)
  export_own_folder(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE project_options)
endfunction()

# add_project_executable(name sources...)
function(add_project_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
  if(GAME_SHARED_LIBS)
    # A library only some static initialiser needs must still be loaded.
    target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  endif()
  set_property(GLOBAL APPEND PROPERTY PROJECT_EXECUTABLES ${name})
endfunction()

# The GoogleTest and standard headers every test file starts with, precompiled once for all test binaries.
# It is built with the flags the test binaries share; a binary whose flags differ gets -Winvalid-pch.
function(add_test_pch)
  add_library(test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
  target_link_libraries(test_pch PRIVATE project_options GTest::gtest)
  target_compile_definitions(test_pch PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(test_pch PRIVATE ${GAME_TEST_DEBUG_INFO})
  target_precompile_headers(test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <functional> <map> <memory> <optional> <set> <string> <unordered_map>
    <utility> <variant> <vector>)
endfunction()

# add_test_binary(name [COST N] SOURCES... LIBS...): one GoogleTest binary per library. Tests of a binary with a
# COST start before those without one, so long tests do not run alone at the end of a parallel run.
function(add_test_binary name)
  if(GAME_FUZZ)
    return()  # the fuzz build has no GoogleTest
  endif()
  cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
  add_project_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${GAME_TEST_DEBUG_INFO})
  if(NOT TARGET test_pch)
    add_test_pch()
  endif()
  target_precompile_headers(${name} REUSE_FROM test_pch)
  # Names from the parameter's name generator only: a printed parameter may hold addresses.
  set(cost)
  if(ARG_COST)
    set(cost PROPERTIES COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${cost})
endfunction()

# Called once at the end of the top-level file, when every target exists.
function(link_project_libraries_whole)
  if(GAME_SHARED_LIBS)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY PROJECT_LIBRARIES)
  get_property(exes GLOBAL PROPERTY PROJECT_EXECUTABLES)
  foreach(exe IN LISTS exes)
    foreach(lib IN LISTS libs)
      set_property(TARGET ${exe} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endforeach()
  endforeach()
endfunction()
