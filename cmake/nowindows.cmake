# Run as a script (-DROOT=<sources> -P): fails naming each source of a logic library, outside every
# ui/ folder, that includes a header of Qt Widgets, PrintSupport or Charts, or a header of a ui/ folder.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
list(FILTER files EXCLUDE REGEX "^(build|tests|bench|app|\\.git)/|(^|/)ui/")
set(faults "")
foreach(file ${files})
  file(STRINGS ${ROOT}/${file} lines REGEX "^#include [<\"](Qt(Widgets|PrintSupport|Charts)/|[^\">]*/ui/)")
  foreach(line ${lines})
    string(APPEND faults "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Logic sources that include windows:${faults}")
endif()
