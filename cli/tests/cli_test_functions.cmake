# What the command-line tests share: running qarvo in WORK and checking its
# exit status and standard error.

function(qarvo)
  execute_process(COMMAND "${QARVO}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Qt's own note about a session without XDG_RUNTIME_DIR (a CI user) is
  # the environment's, not the command's.
  string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" err "${err}")
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_success what)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} exited with ${code}: ${err}")
  endif()
endfunction()

# The last qarvo command must have failed with status `status` and one line
# naming `pattern`.
function(expect_failure status pattern)
  if(NOT code EQUAL status)
    message(FATAL_ERROR "qarvo exited with ${code}, not ${status}: ${out}${err}")
  endif()
  if(NOT err MATCHES "^[^\n]*${pattern}[^\n]*\n$")
    message(FATAL_ERROR "expected one line with '${pattern}' on standard error, got: ${err}")
  endif()
endfunction()

# Runs the analysis on ${project}, leaving its plot data beside it.
function(run_project)
  qarvo(run "${project}")
  expect_success("qarvo run")
endfunction()
