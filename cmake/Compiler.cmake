# Compiler settings, and the functions that turn a folder into a library or a program.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Designated initialisers may leave members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

option(KORVEX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KORVEX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    # Instrumented code makes g++ see uninitialised values inside the standard library.
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_package(fmt REQUIRED)

# Holds the precompiled standard headers that every target reuses.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/core.h>)

function(korvex_common target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    # SDL brings compiler flags of its own, which the precompiled header does not match.
    if(NOT target STREQUAL "platform")
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# A static library of every source file in the folder `name`; the other arguments are its links.
function(korvex_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} ${ARGN})
    korvex_common(${name})
endfunction()

function(korvex_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
    if(KORVEX_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakChecker.cpp)
    endif()
    korvex_common(${name})
endfunction()
