# The test support under tests/support, free of any test framework so that tests, benchmarks
# and fuzz targets link the same code:
#   qv_testsupport    temporary folders, file reading and writing, the fixture folder
#   qv_headless_game  a headless game (game root, map, type catalogue, hooks, game handler) and
#                     the computer opponent on it with a rules-only application
set(SUPPORT_ROOT ${PROJECT_SOURCE_DIR}/tests/support)
add_library(qv_testsupport STATIC ${SUPPORT_ROOT}/test_support.cpp ${SUPPORT_ROOT}/test_support.h)
target_include_directories(qv_testsupport PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(qv_testsupport PUBLIC
  QV_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
  QV_BUILD_DIR="${PROJECT_BINARY_DIR}")

add_library(qv_headless_game STATIC ${SUPPORT_ROOT}/headless_game.cpp ${SUPPORT_ROOT}/headless_game.h
  ${SUPPORT_ROOT}/headless_ai.cpp ${SUPPORT_ROOT}/headless_ai.h
  ${SUPPORT_ROOT}/scenario_start.cpp ${SUPPORT_ROOT}/scenario_start.h
  ${SUPPORT_ROOT}/soak.cpp ${SUPPORT_ROOT}/soak.h)
target_link_libraries(qv_headless_game PUBLIC qv qv_testsupport)

# The long soak of scripts/soak: the computer opponent alone for many turns (tests/support/soak.h).
if(IRONVAUNT_TESTS)
  add_executable(ironvaunt_soak ${SUPPORT_ROOT}/soak_main.cpp)
  target_link_libraries(ironvaunt_soak PRIVATE qv_headless_game)
endif()
