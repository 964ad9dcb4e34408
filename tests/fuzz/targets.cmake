# The fuzz targets: every fuzz_*.cpp of this folder (VOR_FUZZ_TARGETS). The readers of the game's files
# run in the whole game on the scripted platform; a target of a backend's part runs on the sources
# in VOR_FUZZ_ALONE_<target> (with the libraries in VOR_FUZZ_LIBRARIES_<target>) and the seam alone.
set(VOR_FUZZ_ALONE_fuzz_terminal_input ${CMAKE_SOURCE_DIR}/src/platform/terminal/input_decoder.cpp
                                       ${CMAKE_SOURCE_DIR}/src/platform/terminal/input_queue.cpp)
set(VOR_FUZZ_ALONE_fuzz_console_font ${CMAKE_SOURCE_DIR}/src/platform/pixels/console_font.cpp)
set(VOR_FUZZ_LIBRARIES_fuzz_console_font ZLIB::ZLIB)

file(GLOB VOR_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp)
set(VOR_FUZZ_TARGETS)
foreach(source ${VOR_FUZZ_SOURCES})
  get_filename_component(target ${source} NAME_WE)
  if(target STREQUAL fuzz_console_font AND NOT VOR_WINDOW)
    continue()  # the window's font reader: no zlib without the window
  endif()
  list(APPEND VOR_FUZZ_TARGETS ${target})
endforeach()
