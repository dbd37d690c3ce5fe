# Precompiles the headers that nearly every file of the target includes, and any further ones named.
function(passlane_precompile target)
    if(PASSLANE_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <functional> <map> <memory> <optional> <string>
                                  <vector> ${ARGN})
    endif()
endfunction()

# A static library of every source file below the calling folder, linked publicly to the remaining arguments.
function(passlane_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The program <folder>_tests from every source file below tests/<folder>, linked to the remaining arguments.
function(passlane_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
    passlane_precompile(${folder}_tests <gmock/gmock.h> <nlohmann/json.hpp>)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX ${folder}. NO_PRETTY_VALUES)
endfunction()
