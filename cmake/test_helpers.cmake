# Classes register themselves from static initialisers; a plain static link would drop the object
# files nobody references by symbol. Every executable therefore links project libraries whole.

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

# add_project_library(name sources...): a static library whose objects are always kept.
function(add_project_library name)
  add_library(${name} STATIC ${ARGN})
  export_own_folder(${name} PUBLIC)
  target_link_libraries(${name} PUBLIC project_options)
  set_property(GLOBAL APPEND PROPERTY PROJECT_LIBRARIES ${name})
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
  set_property(GLOBAL APPEND PROPERTY PROJECT_EXECUTABLES ${name})
endfunction()

# add_test_binary(name SOURCES... LIBS...): one GoogleTest binary per library.
function(add_test_binary name)
  if(GAME_FUZZ)
    return()  # the fuzz build has no GoogleTest
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_project_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# Called once at the end of the top-level file, when every target exists.
function(link_project_libraries_whole)
  get_property(libs GLOBAL PROPERTY PROJECT_LIBRARIES)
  get_property(exes GLOBAL PROPERTY PROJECT_EXECUTABLES)
  foreach(exe IN LISTS exes)
    foreach(lib IN LISTS libs)
      set_property(TARGET ${exe} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endforeach()
  endforeach()
endfunction()
