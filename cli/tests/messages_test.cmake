# What qarvo says to the slips a new user makes, one case per slip: the
# exit status and the one line on standard error.
include(${CMAKE_CURRENT_LIST_DIR}/cli_test_functions.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a-folder")
file(COPY "${EXAMPLE}" "${OLDER}" DESTINATION "${WORK}")
get_filename_component(project "${EXAMPLE}" NAME)
get_filename_component(older "${OLDER}" NAME)

# Each case: the arguments (separated by |), the status and the line's
# pattern, separated by !.
set(cases
  "run|a-folder!1!a-folder: is a folder, not a project file"
  "run|--fast|${project}!2!qarvo run: unknown option --fast \\(qarvo help run\\)"
  "plot|${project}|--fast!2!qarvo plot: unknown option --fast \\(qarvo help plot\\)"
  "draw|${project}|-x|-o|x.png!2!qarvo draw: unknown option -x"
  "export|${project}|-o|x.csv!2!x.csv is not an .xlsx workbook"
  "convert|${older}!1!It reads as a 6.0 project file: give --from 6.0"
)
foreach(case IN LISTS cases)
  string(REPLACE "!" ";" case "${case}")
  list(GET case 0 arguments)
  list(GET case 1 status)
  list(GET case 2 pattern)
  string(REPLACE "|" ";" arguments "${arguments}")
  qarvo(${arguments})
  expect_failure(${status} "${pattern}")
endforeach()

# -h is --help for every command.
foreach(command IN ITEMS run check convert plot export draw)
  qarvo(${command} -h)
  expect_success("qarvo ${command} -h")
  if(NOT out MATCHES "^usage: qarvo ${command}")
    message(FATAL_ERROR "qarvo ${command} -h printed: ${out}")
  endif()
endforeach()
