set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Option structs are filled with designated initialisers that leave most fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# Precompiled headers make a build from nothing much faster, and ccache a build that is repeated. They do not mix.
option(PASSLANE_PRECOMPILE "Precompile the library headers instead of using ccache" OFF)
find_program(CCACHE ccache)
if(CCACHE AND NOT PASSLANE_PRECOMPILE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

if(EMSCRIPTEN)
    # Its library has coroutines only under std::experimental.
    add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()

if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize=address")
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries($<TARGET_OBJECTS:sanitizer_defaults>)
endif()
