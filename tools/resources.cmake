# The resource folder next to the executables: the search folders, and the
# content our generator tools make at build time. Each generator writes its
# whole set and a stamp; it runs again only when the generator (and so the
# tables it links) changed.
set(IRONVAUNT_RESOURCES ${CMAKE_BINARY_DIR}/Resources)
set(IRONVAUNT_RESOURCE_FOLDERS
  Font Texture Texture/GUI Texture/C1S1 Sound Sound/Ambient Worldmap Gamestate Script)
foreach(folder IN LISTS IRONVAUNT_RESOURCE_FOLDERS)
  file(MAKE_DIRECTORY ${IRONVAUNT_RESOURCES}/${folder})
endforeach()
set(IRONVAUNT_STAMPS ${CMAKE_BINARY_DIR}/resource_stamps)
file(MAKE_DIRECTORY ${IRONVAUNT_STAMPS})

# The generators do heavy pixel and sample work: optimised in every build type
# and without the sanitizers, so that a Debug CI build stays quick.
function(ironvaunt_generator tool comment)
  if(NOT TARGET ${tool})
    return()
  endif()
  target_compile_options(${tool} PRIVATE -O2)
  if(IRONVAUNT_SANITIZE)
    target_compile_options(${tool} PRIVATE -fno-sanitize=all)
  endif()
  set(stamp ${IRONVAUNT_STAMPS}/${tool}.stamp)
  # Cairo's font lookup keeps its caches until exit, which the leak checker of
  # a sanitized build would count against the generator.
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${tool}> ${IRONVAUNT_RESOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool}
    COMMENT "${comment}")
  set_property(GLOBAL APPEND PROPERTY IRONVAUNT_RESOURCE_STAMPS ${stamp})
endfunction()

find_package(PkgConfig REQUIRED)
if(TARGET gen_sound)
  find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
  find_path(MP3LAME_INCLUDE_DIR lame/lame.h REQUIRED)
  target_link_libraries(gen_sound PRIVATE ${MP3LAME_LIBRARY})
  target_include_directories(gen_sound PRIVATE ${MP3LAME_INCLUDE_DIR})
endif()
if(TARGET gen_art)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  target_link_libraries(gen_art PRIVATE PkgConfig::CAIRO)
endif()
if(TARGET gen_scenario)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  # The drawing helpers of the picture generator serve the scenario pictures too.
  target_sources(gen_scenario PRIVATE ${PROJECT_SOURCE_DIR}/tools/gen_art/art.cpp)
  target_link_libraries(gen_scenario PRIVATE PkgConfig::CAIRO)
endif()
if(TARGET gen_font)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  target_link_libraries(gen_font PRIVATE PkgConfig::FREETYPE)
endif()

ironvaunt_generator(gen_sound "Synthesising the sounds")
ironvaunt_generator(gen_art "Painting the pictures")
ironvaunt_generator(gen_font "Drawing the fonts")
ironvaunt_generator(gen_scenario "Making the scenarios")
# The scenario generator edits a map node that loads the hex sheets.
if(TARGET gen_scenario AND TARGET gen_art)
  add_custom_command(OUTPUT ${IRONVAUNT_STAMPS}/gen_scenario.stamp APPEND DEPENDS ${IRONVAUNT_STAMPS}/gen_art.stamp)
endif()

get_property(IRONVAUNT_RESOURCE_OUTPUTS GLOBAL PROPERTY IRONVAUNT_RESOURCE_STAMPS)
add_custom_target(resources ALL DEPENDS ${IRONVAUNT_RESOURCE_OUTPUTS})
add_dependencies(ironvaunt resources)

# Tests that read the built resources need them first; the test targets are
# made after this file, hence the deferred call.
function(ironvaunt_resource_test_dependencies)
  foreach(test_target IN ITEMS test_stage_sdl test_tools test_platform)
    if(TARGET ${test_target})
      add_dependencies(${test_target} resources)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ironvaunt_resource_test_dependencies)
