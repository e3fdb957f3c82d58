set(SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-adds would make a seeded game differ between processors. The last two switches silence false alarms
# that g++ 12 raises inside std::string and for designated initialisers.
add_compile_options(-pthread -Wall -Wextra -Werror -ffp-contract=off -Wno-restrict -Wno-missing-field-initializers)

if(SANITIZE)
  add_compile_options(-fsanitize=${SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # mold also pulls in library members that merely share an inline function with the program.
  add_link_options(-fuse-ld=mold -Wl,--gc-sections)
endif()

set(STANDARD_HEADERS <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)
