# The texts that the code asks the locale for by their whole names, found in its sources by the build, so that the start
# can check that both locale files hold them. `game` compiles them in.
set(text_key_folders framework publisher game scenes)
set(text_key_sources "")
foreach(folder IN LISTS text_key_folders)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND text_key_sources ${sources})
endforeach()
set(text_keys ${PROJECT_BINARY_DIR}/generated/TextKeysInCode.inc)
add_custom_command(OUTPUT ${text_keys}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DFOLDERS=${text_key_folders}" -DOUTPUT=${text_keys}
        -P ${PROJECT_SOURCE_DIR}/cmake/ScanTextKeys.cmake
    DEPENDS ${text_key_sources} ${PROJECT_SOURCE_DIR}/cmake/ScanTextKeys.cmake
    COMMENT "Finding the texts that the code names" VERBATIM)
target_sources(game PRIVATE ${text_keys})
target_include_directories(game PRIVATE ${PROJECT_BINARY_DIR}/generated)
