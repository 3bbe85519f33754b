# Checks that no folder of src/ includes a header of a higher layer.
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
# Layers, lowest first; a folder may include its own headers and those of the
# folders before it.
set(layers rules storage data widgets bets draws stats reports shell main)

set(owner_of_header "")
foreach(layer IN LISTS layers)
  file(GLOB headers RELATIVE "${SOURCE_DIR}/src/${layer}" "${SOURCE_DIR}/src/${layer}/*.h")
  foreach(h IN LISTS headers)
    set(owner_${h} ${layer})
  endforeach()
endforeach()

set(failures "")
set(index 0)
foreach(layer IN LISTS layers)
  file(GLOB sources "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
  foreach(src IN LISTS sources)
    file(STRINGS "${src}" lines REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(DEFINED owner_${header})
        list(FIND layers ${owner_${header}} header_index)
        if(header_index GREATER index)
          file(RELATIVE_PATH rel "${SOURCE_DIR}" "${src}")
          list(APPEND failures "${rel} includes ${header} of src/${owner_${header}}")
        endif()
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that reach a higher layer:\n  ${text}")
endif()
message(STATUS "Layering holds")
