# Every target of ours sees the project's headers through an include tree of
# its own, ${CMAKE_BINARY_DIR}/include/<target>/, spelled as from src/
# ("data/registry.h") but holding only the folders the target may use. An
# include of any other folder finds no header and fails to compile, in a
# header as much as in a source file: a header reached through the tree looks
# for its own relative includes in the tree too.
#
# The layers (docs/architecture.md), each with the folders below it:
set(quillbook_layer_platform platform)
set(quillbook_layer_platform_qt platform platform/qt)
set(quillbook_layer_data platform data)
set(quillbook_layer_ui platform platform/qt data ui)
set(quillbook_layer_all platform platform/qt data ui open admin find transfer app)

# quillbook_include_tree(<target> PRIVATE|PUBLIC|INTERFACE <folder>... [CHECK <folder>...])
# Links the headers of each src/<folder> into the target's tree. The CHECK
# folders are the target's own: one generated source includes each of their
# headers, so a header that no source of its own library includes is still
# compiled against that library's tree.
function(quillbook_include_tree target scope)
  cmake_parse_arguments(PARSE_ARGV 2 tree "" "" "CHECK")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${tree_UNPARSED_ARGUMENTS})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} ${root})

  if(tree_CHECK)
    set(text "// Generated: every header of ${target}, compiled against its own include tree.\n")
    foreach(folder ${tree_CHECK})
      file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
      foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        string(APPEND text "#include \"${folder}/${name}\"\n")
      endforeach()
    endforeach()
    set(check ${CMAKE_BINARY_DIR}/include/${target}_headers.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "${text}")
    target_sources(${target} PRIVATE ${check})
    set_source_files_properties(${check} PROPERTIES SKIP_AUTOGEN ON)
  endif()
endfunction()

# A relative include ("../app/main_window.h") in a source file is looked up
# beside that file before any include path, so no tree can hide what it
# names; scripts/check-includes refuses it, with the other rules, and the
# build runs that check before it compiles anything of ours.
file(GLOB_RECURSE quillbook_checked_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp
     ${PROJECT_SOURCE_DIR}/bench/*.h ${PROJECT_SOURCE_DIR}/bench/*.cpp
     ${PROJECT_SOURCE_DIR}/fuzz/*.h ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
     ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/include-check.stamp
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/include-check.stamp
  DEPENDS ${quillbook_checked_files} ${PROJECT_SOURCE_DIR}/scripts/check-includes
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Checking the direction of every include")
add_custom_target(quillbook_include_check DEPENDS ${CMAKE_BINARY_DIR}/include-check.stamp)
add_dependencies(quillbook_options quillbook_include_check)
