# lh_embed_resources(<target> <folder>)
#
# Compiles the resource sources of the folder (relative to the calling CMakeLists.txt) into the target's exported
# resource directory, through which the platform finds the target's resources by its instance handle.
function(lh_embed_resources target folder)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE sources)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${sources}/*)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND lh_resource_compiler ${output} ${sources}
        DEPENDS lh_resource_compiler ${inputs}
        COMMENT "Compiling the resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    if(LH_SANITIZE)
        # Every binary exports a directory under the same name; instrumented, two of them in one process would be
        # taken for one definition given twice. The file holds only constant data.
        set_source_files_properties(${output} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -fno-sanitize=address)
    endif()
    target_link_libraries(${target} PRIVATE platform_headers)
endfunction()
