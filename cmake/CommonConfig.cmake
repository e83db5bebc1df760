# Compiler settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
# compile_commands.json in the build tree, for clangd and clang-tidy.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Sanitizers for a checking build: "address,undefined" or "thread" (they do not mix).
set(LANZETONG_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined or thread")
# libFuzzer programs of the parsers in fuzz/ (clang only); they run under ASan and UBSan.
option(LANZETONG_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(LANZETONG_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LANZETONG_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT LANZETONG_SANITIZE)
    set(LANZETONG_SANITIZE address,undefined)
  endif()
endif()

add_library(lanzetong_common INTERFACE)
# Designated initializers that leave members at their defaults are intended.
target_compile_options(lanzetong_common INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
target_compile_definitions(lanzetong_common INTERFACE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
if(LANZETONG_SANITIZE)
  set(_sanitize ${LANZETONG_SANITIZE})
  # GCC leaves float-to-integer overflow out of "undefined"; values read from files can
  # hold any double, so it is checked too.
  if(_sanitize MATCHES "undefined")
    string(APPEND _sanitize ",float-cast-overflow")
  endif()
  # Every report ends the program, so a test with one fails.
  target_compile_options(lanzetong_common INTERFACE
    -fsanitize=${_sanitize} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(lanzetong_common INTERFACE -fsanitize=${_sanitize})
endif()
if(LANZETONG_FUZZ)
  target_compile_options(lanzetong_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
