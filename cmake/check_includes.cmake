# Checks that every include runs downward through the rows of ARCHITECTURE.md: app/ and cli/ use the core;
# form/ uses the rows below it; report/ and database/ use calc/ and below; calc/ uses expr/ and data/; those
# two use text/ alone. No folder reaches up or sideways, and no core folder includes Qt. Run by ctest:
#   cmake -DSOURCE_DIR=<tree> -P check_includes.cmake
# A folder's own files may include anything in that folder; "brevant/" is the generated config.h.
cmake_minimum_required(VERSION 3.25)

set(allowed_text text)
set(allowed_data data text)
set(allowed_expr expr text)
set(allowed_calc calc expr data text)
set(allowed_report report calc expr data text brevant)
set(allowed_database database calc expr data text)
set(allowed_form form report database calc expr data text brevant)
set(allowed_cli cli form report database calc expr data text brevant)
set(allowed_app app form report database calc expr data text brevant)
set(core_folders text data expr calc report database form)
# Beside the folders: the one header of cli/ that app/ may include, the option library both programs link
# (brevant --print-label reads the options of brevant-calc label through it).
set(allowed_headers_app cli/labeloptions.h)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the source tree with -DSOURCE_DIR=...")
endif()

set(faults)
foreach(folder IN ITEMS text data expr calc report database form cli app)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"(([^/\"]+)/[^\"]*)\"")
        if(NOT CMAKE_MATCH_2 IN_LIST allowed_${folder} AND NOT CMAKE_MATCH_1 IN_LIST allowed_headers_${folder})
          list(JOIN allowed_${folder} "/, " allowed)
          list(APPEND faults "${source}: ${line} (${folder}/ may include only ${allowed}/)")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*\"[^/\"]+\"")
        list(APPEND faults "${source}: ${line} (include paths name their folder)")
      elseif(folder IN_LIST core_folders AND line MATCHES "#[ \t]*include[ \t]*<Q")
        list(APPEND faults "${source}: ${line} (the core does not use Qt)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run upward or sideways:\n  ${text}")
endif()
