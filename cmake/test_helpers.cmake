# Classes register themselves from static initialisers; a plain static link would drop the object
# files nobody references by symbol. Every executable therefore links project libraries whole.

# add_project_library(name sources...): a static library whose objects are always kept.
function(add_project_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC project_options)
  set_property(GLOBAL APPEND PROPERTY PROJECT_LIBRARIES ${name})
endfunction()

# add_project_executable(name sources...)
function(add_project_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE project_options)
  set_property(GLOBAL APPEND PROPERTY PROJECT_EXECUTABLES ${name})
endfunction()

# add_test_binary(name SOURCES... LIBS...): one GoogleTest binary per library.
function(add_test_binary name)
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
