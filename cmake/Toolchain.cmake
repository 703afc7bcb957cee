# Compiler, linker and cache settings shared by every target.

option(VORLEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORLEX_FUZZ "Build with clang for libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs look for their data in ../resources, seen from their own directory.
set(VORLEX_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

# Designated initialisers that leave members at their defaults are the house style, and GCC 12 reports overlapping
# copies inside std::string that cannot happen (GCC bug 105329).
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# GCC's undefined-behaviour set leaves out a float converted to an integer that cannot hold it; outside input such as
# a JSON number can bring one.
if(VORLEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzz targets link libFuzzer itself; everything else only reports the coverage that it steers by. Clang warns of
# some things that GCC does not, which the other builds, and not a fuzzing run, are there to hold to account.
if(VORLEX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

# Quick, and indifferent to the order of static libraries, which the feature libraries rely on.
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
