# qarvo convert never writes over a project unless told to: a file of the
# current layout is reported and left alone, an older file named .kv8d is
# converted only with --in-place, a file with a typo is not converted.
include(${CMAKE_CURRENT_LIST_DIR}/cli_test_functions.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(COPY "${EXAMPLE}" DESTINATION "${WORK}")
get_filename_component(current "${EXAMPLE}" NAME)
file(READ "${WORK}/${current}" before)
qarvo(convert "${current}")
expect_failure(1 "already in the current layout")
qarvo(convert "${current}" -o other.kv8d)
expect_failure(1 "already in the current layout")
file(READ "${WORK}/${current}" after)
if(NOT before STREQUAL after OR EXISTS "${WORK}/other.kv8d")
  message(FATAL_ERROR "convert wrote a current-layout project")
endif()

file(COPY_FILE "${OLDER}" "${WORK}/older.kv8d")
qarvo(convert older.kv8d --from 6.0)
expect_failure(1 "would replace it")
qarvo(convert older.kv8d --from 6.0 --in-place)
expect_success("convert --in-place")
qarvo(check older.kv8d)
expect_success("check of the converted project")

file(READ "${OLDER}" older)
string(REPLACE "\n" "\nX" typo "${older}")
file(WRITE "${WORK}/typo.kvd" "${typo}")
qarvo(convert typo.kvd --from 6.0)
if(code EQUAL 0 OR EXISTS "${WORK}/typo.kv8d")
  message(FATAL_ERROR "a project with a typo was converted: ${out}${err}")
endif()
