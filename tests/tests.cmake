# Every folder under tests/ that holds .cpp files becomes one test executable,
# named after its path (tests/engine/core -> test_engine_core). The support
# libraries of tests/support (support.cmake) are linked into all of them
# (tests/stage/* link only the engine stand-in and the file helpers, the others
# the whole system and the headless game); tests/fuzz is built separately.
find_package(GTest REQUIRED)
include(GoogleTest)

set(TESTS_ROOT ${PROJECT_SOURCE_DIR}/tests)

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${TESTS_ROOT}/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/(support|fuzz|fixtures)/")
set(TEST_DIRS "")
foreach(src IN LISTS TEST_SOURCES)
  get_filename_component(dir ${src} DIRECTORY)
  list(APPEND TEST_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES TEST_DIRS)

set(QV_TEST_ENV
  "SDL_VIDEODRIVER=dummy"
  "SDL_AUDIODRIVER=dummy"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
  "LSAN_OPTIONS=suppressions=${TESTS_ROOT}/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

foreach(dir IN LISTS TEST_DIRS)
  file(RELATIVE_PATH rel ${TESTS_ROOT} ${dir})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(test_${name} ${dir_sources})
  # The engine stand-in's own tests link only the engine stand-in.
  if(rel MATCHES "^stage")
    target_link_libraries(test_${name} PRIVATE stage qv_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  else()
    target_link_libraries(test_${name} PRIVATE qv qv_headless_game GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  # The GUI toolkit's and the overlays' tests run on the media tests' launched program.
  if(rel STREQUAL "engine/gui" OR rel STREQUAL "gamegfx")
    target_sources(test_${name} PRIVATE ${TESTS_ROOT}/engine/media/media_test_support.cpp)
  endif()
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${QV_TEST_ENV}")
endforeach()

# The executable's headless run, with a writable folder it creates itself.
add_test(NAME ironvaunt_headless_run
  COMMAND ironvaunt --headless --frames 5 --writable ${PROJECT_BINARY_DIR}/test_tmp/ironvaunt_headless_run)
set_tests_properties(ironvaunt_headless_run PROPERTIES ENVIRONMENT "${QV_TEST_ENV}")

# The command-line tests run the executable itself.
if(TARGET test_platform)
  add_dependencies(test_platform ironvaunt)
endif()
# The kill test runs the self-playing executable.
if(TARGET test_app)
  add_dependencies(test_app ironvaunt_selfplay)
endif()

# The rules reach nothing of the roots, the application, the drawing or the platform; the
# second test proves the check fails on such an include.
add_test(NAME game_include_check
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-game-includes ${PROJECT_SOURCE_DIR})
add_test(NAME game_include_check_cases
  COMMAND bash ${TESTS_ROOT}/scripts/check_game_includes_test.sh)
