# The kinds of target that the project is made of. Each takes all the sources below its directory, so adding a file
# needs no change to a CMakeLists.txt.

include(GoogleTest)

# Collects the files with the given endings below the current directory, without the sub-directories in EXCLUDE.
function(_vorlex_collect result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENDINGS;EXCLUDE")
    list(TRANSFORM arg_ENDINGS PREPEND "*.")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_ENDINGS})
    foreach(directory IN LISTS arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "^${directory}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# vorlex_plain_library(<name> [EXCLUDE <directory>...] [LINKS <target>...])
# A library without Qt.
function(vorlex_plain_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;LINKS")
    _vorlex_collect(sources ENDINGS h cpp EXCLUDE ${arg_EXCLUDE})
    list(REMOVE_ITEM sources main.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# vorlex_plain_tests(<name> [EXCLUDE <directory>...] [LINKS <target>...])
# A test program without Qt.
function(vorlex_plain_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;LINKS")
    _vorlex_collect(sources ENDINGS h cpp EXCLUDE ${arg_EXCLUDE})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
