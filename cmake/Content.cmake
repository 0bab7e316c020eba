# Bakes content/ into the folder "content" beside the programs, one rule a file, so that only what changed is redone.

set(content_in ${PROJECT_SOURCE_DIR}/content)
set(content_out ${PROJECT_BINARY_DIR}/content)
set(baked "")

# Runs COMMAND SOURCE TARGET for every file that matches the pattern, with ARGUMENTS after them for the SOURCES named.
function(korvex_bake pattern extension)
    cmake_parse_arguments(PARSE_ARGV 2 bake "" "" "COMMAND;DEPENDS;SOURCES;ARGUMENTS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_in} ${content_in}/${pattern})
    foreach(source IN LISTS sources)
        cmake_path(REPLACE_EXTENSION source LAST_ONLY ${extension} OUTPUT_VARIABLE target)
        set(arguments "")
        if(source IN_LIST bake_SOURCES)
            set(arguments ${bake_ARGUMENTS})
        endif()
        add_custom_command(OUTPUT ${content_out}/${target}
            COMMAND ${bake_COMMAND} ${content_in}/${source} ${content_out}/${target} ${arguments}
            DEPENDS ${content_in}/${source} ${bake_DEPENDS}
            COMMENT "Baking ${source}" VERBATIM)
        list(APPEND baked ${content_out}/${target})
    endforeach()
    set(baked ${baked} PARENT_SCOPE)
endfunction()

set(bakers ${PROJECT_SOURCE_DIR}/tools/bake)
file(GLOB sound_bakers CONFIGURE_DEPENDS ${bakers}/sound*)
# The backdrops that cover the screen are drawn 2048 pixels wide, and baked at the width that a screen of 1280x720 shows
# them at; the fight's, which spares a tenth for its slide, stretches that by a tenth. A larger screen draws them a
# little softer, which suits scenery behind the cars and the panels.
set(screen_backdrops arena_1 arena_2 arena_3 arena_4 loading reveal workshop)
list(TRANSFORM screen_backdrops PREPEND art/backdrops/)
list(TRANSFORM screen_backdrops APPEND .svg)
korvex_bake(*.svg png COMMAND ${bakers}/art.sh DEPENDS ${bakers}/art.sh ${bakers}/layers.sh ${CMAKE_CURRENT_LIST_FILE}
    SOURCES ${screen_backdrops} ARGUMENTS 1280x732)
# The list of what that bakes, compiled into the game, so that its start knows every picture that should be there.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${content_in}/art ${content_in}/art/*.svg)
list(TRANSFORM drawings PREPEND ${content_in}/art/ OUTPUT_VARIABLE drawing_paths)
set(baked_pictures ${PROJECT_BINARY_DIR}/generated/BakedPictures.cpp)
add_custom_command(OUTPUT ${baked_pictures}
    COMMAND ${bakers}/pictures.sh ${content_in}/art ${baked_pictures} ${drawings}
    DEPENDS ${drawing_paths} ${bakers}/pictures.sh ${bakers}/layers.sh
    COMMENT "Listing the pictures of content/art" VERBATIM)
korvex_bake(*.recipe wav COMMAND ${bakers}/sound.sh DEPENDS ${sound_bakers})
korvex_bake(*.json json COMMAND ${CMAKE_COMMAND} -E copy)

find_file(KORVEX_FONT Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
configure_file(${KORVEX_FONT} ${content_out}/font.ttf COPYONLY)

add_custom_target(content ALL DEPENDS ${baked})
