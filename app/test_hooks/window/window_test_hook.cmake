# The window test hook: a control channel for the test suite's screen sweep (tests/sweep), built
# into unoptimised builds with the tests only and never into a release. Included by
# app/CMakeLists.txt with the other area fragments, before the application library is assembled.
if(QUORVEL_BUILD_TESTS AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QUORVEL_WINDOW_TEST_HOOK_DEFAULT ON)
else()
  set(QUORVEL_WINDOW_TEST_HOOK_DEFAULT OFF)
endif()
option(QUORVEL_WINDOW_TEST_HOOK "Build the window test hook for the screen sweep" ${QUORVEL_WINDOW_TEST_HOOK_DEFAULT})
if(QUORVEL_WINDOW_TEST_HOOK AND QUORVEL_BUILD_TESTS)
  # The text-fit check comes from the tests' widget support (tests/support).
  quorvel_app_area(test_hooks DIRS test_hooks DEPS quorvel_screens quorvel_widget_test_support)
endif()
