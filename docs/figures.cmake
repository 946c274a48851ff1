cmake_policy(SET CMP0057 NEW)
# Draws the manuals' figures with the programs themselves: copies the
# examples into a work folder, runs them with `qarvo run`, then draws graphs
# with `qarvo plot` and elevation drawings with `qarvo draw`. Any failure
# stops the build, so that a manual never shows an out-of-date figure.
# Usage: cmake -DQARVO=... -DEXAMPLES=... -DWORK=... -DFIGURES=... -P figures.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${FIGURES})

# project: the graphs drawn from it
set(graphs_sand-over-clay mSkin mTip mTotal mCombine dCombine mAxial CombinedSettlement1
    Tzcurvesaveraged Qwcurvesaveraged mload)
set(graphs_design-charts-lrfd DesignChart1)
set(graphs_rock-socket-si mTotal mAxial)
set(graphs_weak-rock mCombine mAxial)
set(graphs_uplift-belled-lrfd dCombine)
set(drawn sand-over-clay rock-socket-si uplift-belled-lrfd)

foreach(project IN ITEMS sand-over-clay design-charts-lrfd rock-socket-si weak-rock uplift-belled-lrfd)
  file(COPY ${EXAMPLES}/${project}.kv8d DESTINATION ${WORK})
  execute_process(COMMAND ${QARVO} run ${project}.kv8d WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qarvo run ${project}.kv8d: ${out}${err}")
  endif()
  set(options)
  foreach(graph IN LISTS graphs_${project})
    list(APPEND options --graph ${graph})
  endforeach()
  execute_process(COMMAND ${QARVO} plot ${project}.kv8d ${options} --size 1200x900 -o ${FIGURES}
                  WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  if(project IN_LIST drawn)
    execute_process(COMMAND ${QARVO} draw ${project}.kv8d -o ${FIGURES}/${project}-elevation.png
                            --size 800x1000
                    WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  endif()
endforeach()
# The excerpt of the report that the first-project chapter reads.
file(COPY ${WORK}/sand-over-clay.kv8o DESTINATION ${FIGURES})
