# The WebAssembly build: no Qt, no native tests or benchmarks, exceptions on, and the few
# header-only libraries from the host that emscripten's sysroot lacks.
set(FLOWSIZER_GUI OFF)
set(FLOWSIZER_TESTS OFF)
set(FLOWSIZER_BENCH OFF)
set(FLOWSIZER_FUZZ OFF)

add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Only these folders of /usr/include join the include path: the whole of it would bring the
# host's C library in front of emscripten's.
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder nlohmann fast_float fmt)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/bootstrap")
    endif()
    file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()
add_library(flowsizer_web_headers INTERFACE)
target_include_directories(flowsizer_web_headers SYSTEM INTERFACE ${web_headers})
target_compile_definitions(flowsizer_web_headers INTERFACE FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json ALIAS flowsizer_web_headers)
