# vorlex_generated_resources(<name> SCRIPT <file> INTO <directory> [ARGUMENTS <argument>...])
# Fills a directory below the resource directory by running a Python script, whenever a script below the current
# directory has changed.
function(vorlex_generated_resources name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;INTO" "ARGUMENTS")
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS *.py)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT} ${VORLEX_RESOURCE_DIR}/${arg_INTO}
                ${arg_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${scripts}
        COMMENT "Generating ${arg_INTO}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
