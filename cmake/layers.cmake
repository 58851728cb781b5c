# One static library per source folder under src/, each built against only the
# folders it names: a folder's sources see the headers of its own folder and of
# the layers beneath it, nothing else, so an include that points upward does not
# compile. The view is a folder of symbolic links made at configure time.
set(ZENTAVO_LAYER_VIEWS ${PROJECT_BINARY_DIR}/layer-views)

function(zentavo_layer_view name)
  set(view ${ZENTAVO_LAYER_VIEWS}/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  set(ZENTAVO_VIEW ${view} PARENT_SCOPE)
endfunction()

# zentavo_layer(NAME loan USES forms desktools screen input platform)
# builds src/loan/*.cpp as zentavo_loan, linked to zentavo_forms and the rest.
# A BACKEND layer is an object library: an executable that links it gets its
# objects themselves, so the platform's calls into backend.h resolve to it. The
# backends are listed in the global property ZENTAVO_BACKENDS.
function(zentavo_layer)
  cmake_parse_arguments(LAYER "BACKEND" "NAME" "USES" ${ARGN})
  if(LAYER_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zentavo_layer: unknown arguments ${LAYER_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(LAYER_BACKEND)
    add_library(zentavo_${LAYER_NAME} OBJECT ${sources})
    set_property(GLOBAL APPEND PROPERTY ZENTAVO_BACKENDS ${LAYER_NAME})
  else()
    add_library(zentavo_${LAYER_NAME} STATIC ${sources})
  endif()
  zentavo_layer_view(${LAYER_NAME} ${LAYER_NAME} ${LAYER_USES})
  target_include_directories(zentavo_${LAYER_NAME} PRIVATE ${ZENTAVO_VIEW})
  # Users of this layer see what it sees: its own headers name the layers below.
  target_include_directories(zentavo_${LAYER_NAME} INTERFACE ${ZENTAVO_VIEW})
  foreach(used IN LISTS LAYER_USES)
    target_link_libraries(zentavo_${LAYER_NAME} PUBLIC zentavo_${used})
  endforeach()
endfunction()

# Every folder of src/ with a CMakeLists.txt of its own is a layer or a program.
function(zentavo_add_source_folders)
  file(GLOB children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
