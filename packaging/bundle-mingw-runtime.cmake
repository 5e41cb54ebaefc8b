# Install-time step of the Windows package: copies next to fibsum.exe each DLL that the program
# needs and that comes with the mingw-w64 toolchain (libstdc++, libgcc, winpthread), following
# their own imports too. A statically linked fibsum.exe needs none, and none is copied. Imports
# that the toolchain does not have (KERNEL32.dll, USER32.dll, ...) belong to Windows itself;
# scripts/check-packaging checks each of them against the list of Windows system DLLs.
#
# Set before this script runs (packaging/CMakeLists.txt does so with install(CODE)):
#   FIBSUM_OBJDUMP  the toolchain's objdump
#   FIBSUM_CXX      the toolchain's C++ compiler, asked where a DLL lives (-print-file-name)
#   FIBSUM_EXE      the built fibsum.exe

# An install script runs without the project's policies (IN_LIST, for one): set them here.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

function(fibsum_bundle_mingw_runtime)
    foreach(required IN ITEMS FIBSUM_OBJDUMP FIBSUM_CXX FIBSUM_EXE)
        if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
            message(FATAL_ERROR "bundle-mingw-runtime.cmake: ${required} is not set")
        endif()
    endforeach()

    set(pending "${FIBSUM_EXE}")
    set(seen "")
    while(pending)
        list(POP_FRONT pending binary)
        execute_process(COMMAND "${FIBSUM_OBJDUMP}" -p "${binary}"
            OUTPUT_VARIABLE dump RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${FIBSUM_OBJDUMP} -p ${binary} failed (${status})")
        endif()
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
        foreach(import IN LISTS imports)
            string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
            string(STRIP "${dll}" dll)
            string(TOLOWER "${dll}" key)
            if(key IN_LIST seen)
                continue()
            endif()
            list(APPEND seen "${key}")
            execute_process(COMMAND "${FIBSUM_CXX}" "-print-file-name=${dll}"
                OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
            if(status EQUAL 0 AND IS_ABSOLUTE "${found}" AND EXISTS "${found}")
                file(REAL_PATH "${found}" found)
                message(STATUS "Bundling ${dll} (${found})")
                file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE FILES "${found}"
                    RENAME "${dll}")
                list(APPEND pending "${found}")
            endif()
        endforeach()
    endwhile()
endfunction()

fibsum_bundle_mingw_runtime()
cmake_policy(POP)
