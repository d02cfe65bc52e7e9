# SPDX-License-Identifier: MIT
# Builds for 32-bit x86 Linux with the host's g++ or clang++ -m32 (Debian:
# lib32stdc++-12-dev, libc6-dev-i386). Its programs run on the x86-64 host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

# g++ unless the build names another compiler (the i686-clang preset: clang++).
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER gcc)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER g++)
endif()
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)

# Debian's gcc-multilib would link /usr/include/asm to the kernel's x86
# headers, but it cannot be installed beside the cross compilers; a link in
# the build folder does the same for this build alone.
set(complex_demo_asm_dir "${CMAKE_BINARY_DIR}/i686-include")
if(NOT EXISTS "${complex_demo_asm_dir}/asm")
  file(MAKE_DIRECTORY "${complex_demo_asm_dir}")
  file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm "${complex_demo_asm_dir}/asm" SYMBOLIC)
endif()
# Quoted: the build folder's path may hold spaces.
string(APPEND CMAKE_C_FLAGS_INIT " -isystem \"${complex_demo_asm_dir}\"")
string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem \"${complex_demo_asm_dir}\"")

# Other projects' 32-bit libraries, not the host's 64-bit ones.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(FIND_LIBRARY_USE_LIB32_PATHS ON)
