# The web build uses Debian's libraries' headers, but must not see the system headers that lie beside them.
set(borrowed ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${borrowed})
foreach(library fmt glm nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${borrowed}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${borrowed})

add_library(fmt STATIC ${CMAKE_CURRENT_LIST_DIR}/web_fmt.cpp)
add_library(fmt::fmt ALIAS fmt)

foreach(target glm::glm nlohmann_json::nlohmann_json OpenAL::OpenAL PkgConfig::GLES)
    add_library(${target} INTERFACE IMPORTED)
endforeach()
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
