# Shared build helpers: compiler flags, folders, tests run under Wine, and the C++ runtime beside the binaries.

function(qvx_apply_project_flags)
    add_compile_definitions(STRICT NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0600 _GLIBCXX_ASSERTIONS)
    # Many results are truncated quotients: SSE arithmetic keeps them identical in both architectures.
    # Class-library code asks possibly null objects for their handles (pWnd->GetSafeHwnd()), as that style
    # of code always has: the compiler must not conclude from such a call that the pointer is set.
    set(flags -Wall -Wextra -Werror -msse2 -mfpmath=sse -fstack-protector-strong -fno-delete-null-pointer-checks)
    if(QVX_ARCH STREQUAL win32)
        list(APPEND flags -mstackrealign)
    endif()
    set(cxxflags ${flags} -Wno-cast-function-type -Wno-missing-field-initializers)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cxxflags}>" "$<$<COMPILE_LANGUAGE:C>:${flags}>")
    add_link_options(-fstack-protector-strong)
endfunction()

# A folder takes part once it has a CMakeLists.txt of its own.
macro(qvx_add_folder dir)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endmacro()

# Wizard folders add their sources to this list of object libraries that make up qvxscan.dll.
function(qvx_wizard_objects target)
    set_property(GLOBAL APPEND PROPERTY QVX_WIZARD_OBJECTS ${target})
endfunction()

# qvx_add_test(NAME SOURCES ... [LIBS ...] [TIMEOUT seconds] [NO_MAIN] [SERIAL])
# Builds a GoogleTest program and runs it through Wine with its folder under tests/ as the CTest label.
# SERIAL runs it alone: suites that test keyboard focus lose it to the windows of suites beside them.
function(qvx_add_test name)
    cmake_parse_arguments(T "NO_MAIN;SERIAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" label "${rel}")
    add_executable(${name} ${T_SOURCES})
    if(T_NO_MAIN)
        target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} gtest_main gmock)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_BINARY_DIR}/wine-exec $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${T_TIMEOUT})
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()

# The class library, the wizard and the host share one C++ runtime: copy its DLLs beside the programs.
function(qvx_copy_runtime)
    if(QVX_ARCH STREQUAL win32)
        set(names libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll libssp-0.dll)
    else()
        set(names libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    endif()
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    foreach(name ${names})
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}")
            find_file(found_${name} ${name} PATHS /usr/${QVX_TRIPLE}/lib /usr/lib/gcc/${QVX_TRIPLE}
                      PATH_SUFFIXES 12-posix NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
            set(path ${found_${name}})
        endif()
        if(EXISTS "${path}")
            file(COPY ${path} DESTINATION ${CMAKE_BINARY_DIR}/bin)
        endif()
    endforeach()
    if(QVX_ARCH STREQUAL win32)
        set(QVX_DEFAULT_WINE wine)
    else()
        set(QVX_DEFAULT_WINE /usr/lib/wine/wine64)
    endif()
    configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-exec.in ${CMAKE_BINARY_DIR}/wine-exec @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# qvx_wizard_folder(target): an object library of every .cpp below the current folder (core/entry, the
# library entry, excepted), linked against the class library and the Win32 libraries the wizard uses.
function(qvx_wizard_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/core/entry/")
    if(NOT sources)
        return()
    endif()
    add_library(${target} OBJECT ${sources})
    # The wizard's own code, and the tests that link it statically, see its exported classes as exports.
    target_compile_definitions(${target} PUBLIC QVXSCAN_BUILD)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR}/resources
                               ${CMAKE_SOURCE_DIR})
    foreach(lib classlib hlvctl hlvui)
        if(TARGET ${lib})
            target_link_libraries(${target} PUBLIC ${lib})
        endif()
    endforeach()
    target_link_libraries(${target} PUBLIC ${QVX_WIN32_LIBS})
    # Every wizard unit defines or calls the module's exported classes from inside the module.
    target_compile_definitions(${target} PRIVATE QVXSCAN_BUILD)
    qvx_wizard_objects(${target})
endfunction()

set(QVX_WIN32_LIBS user32 gdi32 kernel32 advapi32 shell32 shlwapi comctl32 comdlg32 winspool version winmm ole32
    oleaut32 uuid CACHE INTERNAL "")
