# Writes the site's service worker (sw.js) from its template: every file of the site with the SHA-256
# of its contents, and a version made from them, so that each new build has a cache of its own.
# Usage: cmake -DSITE=dir -DTEMPLATE=file -P service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
set(VOR_SITE_FILES "")
foreach(name ${files})
  file(SHA256 ${SITE}/${name} sum)
  string(APPEND sums "${name} ${sum}\n")
  string(APPEND VOR_SITE_FILES "'${name}': '${sum}', ")
  if(name STREQUAL "index.html")
    string(APPEND VOR_SITE_FILES "'./': '${sum}', ")  # the site's address serves it
  endif()
endforeach()
string(SHA256 VOR_SITE_VERSION "${sums}")
string(SUBSTRING ${VOR_SITE_VERSION} 0 16 VOR_SITE_VERSION)
string(REGEX REPLACE ", $" "" VOR_SITE_FILES "${VOR_SITE_FILES}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
