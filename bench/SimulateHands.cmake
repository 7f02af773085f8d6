# The whole-game simulation program (scripts/simulate), made by the test build for its short runs
# and by the benchmark build. Its human mode plays the whole program over the generated archive,
# run as a test fixture of tests/support/.
if(NOT TARGET simulate_hands)
  find_package(GTest REQUIRED)
  add_executable(simulate_hands ${PROJECT_SOURCE_DIR}/bench/SimulateHands.cpp ${PROJECT_SOURCE_DIR}/bench/HumanHands.cpp
                                ${PROJECT_SOURCE_DIR}/tests/support/HandSimulation.cpp
                                ${PROJECT_SOURCE_DIR}/tests/support/RandomHuman.cpp
                                ${PROJECT_SOURCE_DIR}/tests/support/ReferenceEvaluator.cpp
                                ${PROJECT_SOURCE_DIR}/tests/support/TableInvariants.cpp)
  target_link_libraries(simulate_hands PRIVATE yarlo_casino yarlo_platform_headless GTest::gtest)
  target_include_directories(simulate_hands PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(simulate_hands PRIVATE YARLO_POKER_ARCHIVE="${YARLO_DATA_DIR}/poker.prf"
                             YARLO_TEST_OUTPUT="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(simulate_hands yarlo_archives)
endif()
