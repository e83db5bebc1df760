# Compiler settings shared by every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(LANZETONG_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(lanzetong_common INTERFACE)
# Designated initializers that leave members at their defaults are intended.
target_compile_options(lanzetong_common INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
target_compile_definitions(lanzetong_common INTERFACE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
if(LANZETONG_ASAN)
  target_compile_options(lanzetong_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(lanzetong_common INTERFACE -fsanitize=address,undefined)
endif()
