# Fuzz targets: every .cpp in tests/fuzz is one libFuzzer executable fuzz_<name>, linked with
# the system library and the headless game of tests/support. They need clang and a build tree
# of their own (tests/fuzz/run makes one); there the libraries get the fuzzer's coverage
# instrumentation and the sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "IRONVAUNT_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

set(QV_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
foreach(library IN ITEMS stage qv qv_testsupport qv_headless_game)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${QV_FUZZ_SANITIZERS})
  target_link_options(${library} INTERFACE -fsanitize=address,undefined)
endforeach()

find_package(ZLIB REQUIRED)
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp)
foreach(src IN LISTS FUZZ_SOURCES)
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${QV_FUZZ_SANITIZERS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${name} PRIVATE qv qv_headless_game ZLIB::ZLIB)
endforeach()

# The seeds that only the system's own writers make (the stored values and records of a run),
# written by tests/fuzz/run before the targets start.
add_executable(fuzz_seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/fuzz_seeds.cpp)
target_compile_options(fuzz_seeds PRIVATE ${QV_FUZZ_SANITIZERS})
target_link_options(fuzz_seeds PRIVATE -fsanitize=address,undefined)
target_link_libraries(fuzz_seeds PRIVATE qv qv_headless_game)
