# Writes LIST: one line for each file in DIR, "size sha256 name", sorted by name. The launcher
# compares the game directory's copies with it, so that a copy is refreshed when its contents differ.
# Usage: cmake -DDIR=... -DLIST=... -P shipped_sums.cmake
file(GLOB names RELATIVE ${DIR} ${DIR}/*)
list(SORT names)
set(lines "")
foreach(name ${names})
  if(NOT IS_DIRECTORY ${DIR}/${name})
    file(SIZE ${DIR}/${name} size)
    file(SHA256 ${DIR}/${name} sum)
    string(APPEND lines "${size} ${sum} ${name}\n")
  endif()
endforeach()
file(WRITE ${LIST}.new "${lines}")
file(COPY_FILE ${LIST}.new ${LIST} ONLY_IF_DIFFERENT)
file(REMOVE ${LIST}.new)
