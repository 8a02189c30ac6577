# The resource folder next to the executables: the search folders, and the
# content our generator tools make at build time.
set(IRONVAUNT_RESOURCES ${CMAKE_BINARY_DIR}/Resources)
set(IRONVAUNT_RESOURCE_FOLDERS
  Font Texture Texture/GUI Texture/C1S1 Sound Sound/Ambient Worldmap Gamestate Script)
foreach(folder IN LISTS IRONVAUNT_RESOURCE_FOLDERS)
  file(MAKE_DIRECTORY ${IRONVAUNT_RESOURCES}/${folder})
endforeach()

set(IRONVAUNT_RESOURCE_OUTPUTS "")

if(TARGET gen_sound)
  find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
  find_path(MP3LAME_INCLUDE_DIR lame/lame.h REQUIRED)
  target_link_libraries(gen_sound PRIVATE ${MP3LAME_LIBRARY})
  target_include_directories(gen_sound PRIVATE ${MP3LAME_INCLUDE_DIR})
  set(sound_outputs ${IRONVAUNT_RESOURCES}/Sound/theme.mp3 ${IRONVAUNT_RESOURCES}/Sound/tap.mp3)
  add_custom_command(OUTPUT ${sound_outputs}
    COMMAND gen_sound ${IRONVAUNT_RESOURCES}
    DEPENDS gen_sound
    COMMENT "Synthesising the sounds")
  list(APPEND IRONVAUNT_RESOURCE_OUTPUTS ${sound_outputs})
endif()

if(TARGET gen_art)
  set(art_outputs ${IRONVAUNT_RESOURCES}/Texture/demo_atlas.png ${IRONVAUNT_RESOURCES}/Texture/demo_atlas.plist)
  add_custom_command(OUTPUT ${art_outputs}
    COMMAND gen_art ${IRONVAUNT_RESOURCES}
    DEPENDS gen_art
    COMMENT "Painting the demo atlas")
  list(APPEND IRONVAUNT_RESOURCE_OUTPUTS ${art_outputs})
endif()

if(TARGET gen_font)
  # name:option:value...
  set(font_recipes demo_22:--size:22:--outline:2 demo_14:--size:14)
  foreach(recipe IN LISTS font_recipes)
    string(REPLACE ":" ";" parts "${recipe}")
    list(POP_FRONT parts font_name)
    set(font_outputs ${IRONVAUNT_RESOURCES}/Font/${font_name}.fnt ${IRONVAUNT_RESOURCES}/Font/${font_name}.png)
    add_custom_command(OUTPUT ${font_outputs}
      COMMAND gen_font --output ${IRONVAUNT_RESOURCES}/Font/${font_name} ${parts}
      DEPENDS gen_font
      COMMENT "Drawing the font ${font_name}")
    list(APPEND IRONVAUNT_RESOURCE_OUTPUTS ${font_outputs})
  endforeach()
endif()

add_custom_target(resources ALL DEPENDS ${IRONVAUNT_RESOURCE_OUTPUTS})
add_dependencies(ironvaunt resources)

# Tests that read the built resources need them first; the test targets are
# made after this file, hence the deferred call.
function(ironvaunt_resource_test_dependencies)
  foreach(test_target IN ITEMS test_stage_sdl)
    if(TARGET ${test_target})
      add_dependencies(${test_target} resources)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ironvaunt_resource_test_dependencies)
