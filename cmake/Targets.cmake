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

function(_vorlex_use_moc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # The moc step depends only on the files that it has seen, so it would miss a header that has just been added.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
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

# vorlex_library(<name> [QML_MODULE <uri> [QML_BASES <uri>...]] [EXCLUDE <directory>...] [LINKS <target>...])
# A library that uses Qt. With QML_MODULE, its QML files and its QML_ELEMENT classes form that module. QML_BASES
# are the modules that its classes derive from, which qmllint has to be told.
function(vorlex_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE" "QML_BASES;EXCLUDE;LINKS")
    vorlex_plain_library(${name} EXCLUDE ${arg_EXCLUDE} LINKS vorlex_qt ${arg_LINKS})
    _vorlex_use_moc(${name})
    target_precompile_headers(${name} REUSE_FROM vorlex_precompiled)
    if(arg_QML_MODULE)
        _vorlex_add_qml_module(${name} ${arg_QML_MODULE} "${arg_QML_BASES}" "${arg_EXCLUDE}")
    endif()
endfunction()

function(_vorlex_add_qml_module name uri bases excluded)
    _vorlex_collect(qml_files ENDINGS qml EXCLUDE ${excluded})
    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} pragma REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(pragma)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    string(REPLACE "." "/" module_path ${uri})
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_CACHEGEN
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path} IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${bases} QML_FILES ${qml_files})

    # The generated type registration includes each header by its base name.
    _vorlex_collect(headers ENDINGS h EXCLUDE ${excluded})
    list(TRANSFORM headers REPLACE "[^/]+$" ".")
    list(REMOVE_DUPLICATES headers)
    list(TRANSFORM headers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    string(TOLOWER ${name}_qmltyperegistrations.cpp registration)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${registration} APPEND PROPERTY INCLUDE_DIRECTORIES ${headers})

    # A static module exists only in the programs that link its plug-in.
    target_link_libraries(${name} INTERFACE ${name}plugin)
endfunction()

# vorlex_tests(<name> [EXCLUDE <directory>...] [LINKS <target>...])
# A test program on the fixtures in tests/support.
function(vorlex_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE;LINKS")
    _vorlex_collect(sources ENDINGS h cpp EXCLUDE ${arg_EXCLUDE})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE vorlex_test_support ${arg_LINKS})
    _vorlex_use_moc(${name})
    target_precompile_headers(${name} REUSE_FROM vorlex_test_precompiled)
    add_dependencies(${name} vorlex_resources)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# vorlex_feature(<name> QML_MODULE <uri> [QML_BASES <uri>...] [EXCLUDE <directory>...] [LINKS <target>...])
# The library of a feature folder.
function(vorlex_feature name)
    vorlex_library(${name} ${ARGN} QML_BASES Vorlex.Engine Vorlex.Core Vorlex.Ui)
    target_link_libraries(${name} PUBLIC vorlex_ui)
    target_link_libraries(vorlex_features INTERFACE ${name})
endfunction()
