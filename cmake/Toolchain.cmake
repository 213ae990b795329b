# How everything is compiled, and where it goes. The build tree has the layout of an installed one.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
set(LH_INSTALLATION_DIRECTORY ${PROJECT_BINARY_DIR}/share/ledgerhawk)

find_package(PkgConfig REQUIRED)
# Debian's own interpreter is the one that sees the python3-* packages.
find_program(LH_PYTHON python3 HINTS /usr/bin REQUIRED)

find_program(LH_CCACHE ccache)
if(LH_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${LH_CCACHE})
endif()
find_program(LH_MOLD mold)
if(LH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports the last two falsely inside std::string and std::optional. Unique symbols would keep the module
    # from being unloaded.
    add_compile_options(-fno-gnu-unique -Wno-restrict -Wno-maybe-uninitialized)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Some of the host's form functions, as their interface is given, end their fixed arguments with a 16-bit value
    # before the variable ones; the x86-64 calling convention passes it in a full slot, which va_start relies on.
    add_compile_options(-Wno-varargs)
endif()

if(LH_FUZZ)
    # Every area is instrumented for the fuzzer's coverage; only the fuzz targets bring the fuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(LH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
