# Calibration of a case's trend load-settlement curve against a load test:
# the engine's trend pass fitted by GSL's nonlinear least squares, and the
# plain table and JSON the command line prints of it.
find_package(GSL REQUIRED)
add_library(qarvo_loadtest_calibration STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calibration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calibration_text.cpp
)
target_include_directories(qarvo_loadtest_calibration PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(qarvo_loadtest_calibration PUBLIC qarvo_engine_core PRIVATE GSL::gsl)

if(QARVO_BUILD_TESTS)
  add_executable(loadtest_calibration_tests ${CMAKE_CURRENT_LIST_DIR}/tests/calibration_test.cpp)
  target_link_libraries(loadtest_calibration_tests PRIVATE qarvo_loadtest_calibration GTest::gtest_main)
  target_compile_definitions(loadtest_calibration_tests PRIVATE
    QARVO_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
  gtest_discover_tests(loadtest_calibration_tests PROPERTIES LABELS unit)
endif()
