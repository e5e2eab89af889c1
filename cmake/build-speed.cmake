# What keeps a clean build short (README, "Build times"):
#  - ccache in front of the compilers when VANTORELS_CCACHE is on (the presets turn it on)
#    and ccache is installed; without it the build runs as before.
#  - precompiled headers of the heavy headers nearly every file reads (the engine, the
#    interface toolkit, the data manager, nlohmann-json, GoogleTest): VANTORELS_PCH.
#  - unity builds (VANTORELS_UNITY): a target's files compiled in batches, so the inline
#    functions and templates they share are generated once a batch, not once a file.
#  - the `check_headers` target compiles every header of src/ on its own, without them,
#    so a precompiled header never hides a missing include.

option(VANTORELS_CCACHE "Compile through ccache when it is installed" OFF)
option(VANTORELS_PCH "Precompile the headers nearly every file reads" ON)
option(VANTORELS_UNITY "Compile each library and suite in batches of files (unity build)" OFF)
set(VANTORELS_UNITY_BATCH 16 CACHE STRING "Files compiled together in one batch of a unity build")

if(VANTORELS_CCACHE)
    find_program(VANTORELS_CCACHE_PROGRAM ccache)
    if(VANTORELS_CCACHE_PROGRAM)
        # ccache caches a file compiled with a precompiled header only with these
        # sloppinesses (its manual, "Precompiled headers"); the header's own contents
        # are still part of the hash.
        set(launcher ${CMAKE_COMMAND} -E env
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            ${VANTORELS_CCACHE_PROGRAM})
        foreach(lang C CXX)
            # An outer launcher of the user's (distcc, a wrapper) stays; a plain ccache
            # one is replaced by the one above.
            if(NOT CMAKE_${lang}_COMPILER_LAUNCHER OR CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
                set(CMAKE_${lang}_COMPILER_LAUNCHER ${launcher})
            endif()
        endforeach()
        if(VANTORELS_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            # GCC's -include of a precompiled header needs this to preprocess for ccache.
            target_compile_options(vantorels_options INTERFACE -fpch-preprocess)
        endif()
    endif()
endif()

# The standard headers most files read; every precompiled header starts with them.
set(VANTORELS_PCH_STD
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant>
    <vector>)
# The engine and the interface toolkit: what the platform library and every screen read.
set(VANTORELS_PCH_PLATFORM
    ${VANTORELS_PCH_STD}
    <nlohmann/json.hpp>
    [["platform/engine/engine.h"]]
    [["platform/ui/builder.h"]]
    [["platform/ui/ui_system.h"]]
    [["platform/tween/tweens.h"]])
# The game adds the data manager, which most of its files read.
set(VANTORELS_PCH_GAME
    ${VANTORELS_PCH_PLATFORM}
    [["rules/ZNDataManager.h"]])

# vantorels_precompile(<target> PLATFORM|GAME): the target compiles with that set.
function(vantorels_precompile target set)
    if(VANTORELS_PCH)
        target_precompile_headers(${target} PRIVATE ${VANTORELS_PCH_${set}})
    endif()
endfunction()

# vantorels_precompile_tests(<target> PLATFORM|GAME|SDL): one precompiled header per
# set for all the suites (each would otherwise make its own, a few hundred MB apiece).
# A suite reuses it from `test_pch_<set>`, whose flags are the suites' own.
function(vantorels_precompile_tests target set)
    if(NOT VANTORELS_PCH)
        return()
    endif()
    string(TOLOWER "test_pch_${set}" base)
    if(NOT TARGET ${base})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/${base}.cpp
             CONTENT "// The file the suites' precompiled header is made for.\n")
        add_library(${base} OBJECT ${PROJECT_BINARY_DIR}/tests/${base}.cpp)
        if(set STREQUAL "SDL")
            # SDL's flags define macros the C library reads: a header of its own.
            target_link_libraries(${base} PRIVATE test_support game platform_sdl)
            set(headers ${VANTORELS_PCH_GAME})
        elseif(set STREQUAL "GAME")
            target_link_libraries(${base} PRIVATE test_support game)
            set(headers ${VANTORELS_PCH_GAME})
        else()
            target_link_libraries(${base} PRIVATE test_support)
            set(headers ${VANTORELS_PCH_PLATFORM})
        endif()
        target_precompile_headers(${base} PRIVATE ${headers} <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${base})
endfunction()

# vantorels_check_headers(): the `check_headers` target (not part of `all`; `make test`
# builds it) compiles one file per header of src/ and app/ that includes only that
# header, with the project's warnings and no precompiled header.
function(vantorels_check_headers)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/app/*.h)
    set(dir ${PROJECT_BINARY_DIR}/check_headers)
    set(sources "")
    foreach(header ${headers})
        string(MAKE_C_IDENTIFIER ${header} name)
        file(CONFIGURE OUTPUT ${dir}/${name}.cpp CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
        list(APPEND sources ${dir}/${name}.cpp)
    endforeach()
    add_library(check_headers OBJECT EXCLUDE_FROM_ALL ${sources})
    # The game's include folders and definitions, but none of its flags: no sanitizers,
    # nothing to optimise, only the warnings.
    target_include_directories(check_headers PRIVATE
        ${PROJECT_SOURCE_DIR}/app
        $<TARGET_PROPERTY:game,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:platform_sdl,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(check_headers PRIVATE
        $<TARGET_PROPERTY:vantorels_options,INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(check_headers PRIVATE -Wall -Wextra -Werror -O0 -g0)
    target_link_libraries(check_headers PRIVATE nlohmann_json::nlohmann_json)
    add_dependencies(check_headers gde_records)
endfunction()

# vantorels_unity(<target>...): those targets compile in batches of VANTORELS_UNITY_BATCH
# files, in the order their sources are listed (a folder's files together). A file whose
# file-local names clash with a neighbour's sets SKIP_UNITY_BUILD_INCLUSION and compiles
# alone. Call it after the target's precompiled header is set.
#
# Each target also gets `check_sources_<target>`, gathered by `check_sources` (not part of
# `all`): it parses every file of the target on its own, with the target's flags and
# precompiled header, so a file that leans on a neighbour's include or helper is found
# before a build without batches (the dev preset, the fuzz build) breaks on it.
function(vantorels_unity)
    if(NOT VANTORELS_UNITY)
        return()
    endif()
    if(NOT TARGET check_sources)
        add_custom_target(check_sources)
    endif()
    foreach(target ${ARGN})
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${VANTORELS_UNITY_BATCH})
        # GCC warns of a file-local type inside a type of a file that is not the one being
        # compiled, which in a batch is every file but the batch's own; `check_headers` and
        # `check_sources` still see it where it matters.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
        # A batch inlines more of std::string's concatenation into the tests, where GCC 12
        # at -O2 reports its known false out-of-bounds copies inside the library; the
        # sanitizer build checks those accesses for real.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
           AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
            target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
        endif()

        set(check check_sources_${target})
        # The sources, libraries and flags are read when the build is generated, so those
        # the target gets after this call count too.
        add_library(${check} OBJECT EXCLUDE_FROM_ALL
            "$<FILTER:$<TARGET_PROPERTY:${target},SOURCES>,INCLUDE,\\.cpp$>")
        target_link_libraries(${check} PRIVATE "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>")
        target_include_directories(${check} PRIVATE "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
        target_compile_definitions(${check} PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
        target_compile_options(${check} PRIVATE -fsyntax-only)
        get_target_property(pch ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        if(own)
            set(pch ${target})
        endif()
        if(pch)
            target_precompile_headers(${check} REUSE_FROM ${pch})
        endif()
        add_dependencies(${check} ${target})
        add_dependencies(check_sources ${check})
    endforeach()
endfunction()
