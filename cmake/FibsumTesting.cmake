# Test helpers: GoogleTest from the system, or from Debian's source package when cross-building.
if(CMAKE_CROSSCOMPILING)
    # No prebuilt GoogleTest exists for the target: build Debian's source copy with our compiler.
    set(FIBSUM_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for cross builds")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${FIBSUM_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest 1.11 and later name their targets GTest::gtest and GTest::gtest_main themselves.
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# fibsum_add_gtest(<name> SOURCES ... LIBRARIES ...): a GoogleTest executable with the project's
# warnings, registered test by test so that a failing row shows under its own name.
function(fibsum_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    fibsum_set_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
        # Each test process under an emulator costs a second or so: run the binary once.
        add_test(NAME ${name} COMMAND ${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
    endif()
endfunction()
