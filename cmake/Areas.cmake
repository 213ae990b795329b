# An area is a folder with a CMakeLists.txt, and one target. Sources are found, not listed.

# Adds the named folders, or without names every folder below this one that has a CMakeLists.txt.
function(lh_add_subdirectories)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns *)
    endif()
    foreach(pattern IN LISTS patterns)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# lh_area(<target> <STATIC|SHARED|OBJECT> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Builds every source below this folder. Its headers are included by their path from the project's root
# ("office/workbook/sheet.h"), but only targets that link the area can see them: the include directory holds nothing
# but a link to this folder.
function(lh_area target kind)
    cmake_parse_arguments(PARSE_ARGV 2 area "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        # An area declared before its first source still builds, so that the tree stays green while lanes fill it.
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty_area.cpp)
        file(WRITE ${sources} "")
    endif()
    add_library(${target} ${kind} ${sources})
    target_link_libraries(${target} PUBLIC ${area_PUBLIC} PRIVATE ${area_PRIVATE})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(view ${PROJECT_BINARY_DIR}/areas/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})

    if(kind STREQUAL "SHARED")
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
        if(NOT LH_FUZZ)
            # Under clang's sanitizers a shared library takes their runtime from the program that loads it.
            target_link_options(${target} PRIVATE LINKER:--no-undefined)
        endif()
        install(TARGETS ${target} LIBRARY DESTINATION lib)
    endif()
endfunction()

# lh_tests(<target> <libraries>...)
#
# Builds every source below this folder into one test program. Each test runs in a process of its own.
function(lh_tests target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
