# dunekart_reflect(<target> [DIRS <dirs>...]): runs the reflection generator over the target's headers.
# The headers are every .h under DIRS (default: Public/ and Private/ of the current source dir); those declaring
# reflected types get <Header>.generated.h in ${DUNEKART_GENERATED_DIR}/<target>/, and the target gets the module's
# <target>.generated.cpp. The generator rewrites a file only when its content changes, so builds stay incremental.
# Which headers are reflected is decided when CMake configures; the first reflected type of a module must be in a
# new header or come with a re-configure.
set(DUNEKART_HEADERTOOL_DIR ${CMAKE_CURRENT_LIST_DIR}/../Engine/Source/Programs/HeaderTool)
set(DUNEKART_HEADERTOOL ${DUNEKART_HEADERTOOL_DIR}/headertool.py)

function(dunekart_reflect target)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/Public ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  endif()
  set(headers "")
  foreach(dir ${ARG_DIRS})
    if(EXISTS ${dir})
      file(GLOB_RECURSE dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
      list(APPEND headers ${dir_headers})
    endif()
  endforeach()

  set(out_dir ${DUNEKART_GENERATED_DIR}/${target})
  set(byproducts "")
  foreach(header ${headers})
    file(STRINGS ${header} markers REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_[A-Z_]*DELEGATE[A-Za-z_]*)[ \t]*\\(")
    if(markers)
      get_filename_component(base ${header} NAME_WE)
      list(APPEND byproducts ${out_dir}/${base}.generated.h)
    endif()
  endforeach()
  if(NOT byproducts)
    return()
  endif()

  set(unit ${out_dir}/${target}.generated.cpp)
  set(stamp ${out_dir}/${target}.headertool.stamp)
  set(roots "")
  foreach(dir ${ARG_DIRS})
    list(APPEND roots --include-root ${dir})
  endforeach()
  file(GLOB headertool_sources ${DUNEKART_HEADERTOOL_DIR}/reflection/*.py)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${unit} ${byproducts}
    COMMAND ${Python3_EXECUTABLE} -B ${DUNEKART_HEADERTOOL} --module ${target} --output ${out_dir} ${roots} --stamp ${stamp} ${headers}
    DEPENDS ${headers} ${DUNEKART_HEADERTOOL} ${headertool_sources}
    COMMENT "Generating reflection code for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp} ${unit})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
