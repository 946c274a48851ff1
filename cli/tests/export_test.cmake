# Runs qarvo export on a fresh copy of an example project in WORK and checks
# the workbook it writes or the error it reports. Called by CTest with
# -DQARVO=... -DCASE=... -DEXAMPLE=... -DWORK=... and, for the case that
# opens the workbook in a spreadsheet program, -DSOFFICE=...
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${EXAMPLE}" "${WORK}/sand-over-clay.kv8d")
set(project "${WORK}/sand-over-clay.kv8d")
set(book "${WORK}/book.xlsx")

include("${CMAKE_CURRENT_LIST_DIR}/cli_test_functions.cmake")

# The contents of part `part` of the workbook.
function(read_part part variable)
  execute_process(COMMAND unzip -p "${book}" "${part}" RESULT_VARIABLE unzipped OUTPUT_VARIABLE xml)
  if(NOT unzipped EQUAL 0)
    message(FATAL_ERROR "${book} holds no ${part}")
  endif()
  set(${variable} "${xml}" PARENT_SCOPE)
endfunction()

# The names of the workbook's sheets, in order.
function(sheet_names variable)
  read_part(xl/workbook.xml xml)
  string(REGEX MATCHALL "<sheet name=\"[^\"]*\"" sheets "${xml}")
  list(TRANSFORM sheets REPLACE "<sheet name=\"([^\"]*)\"" "\\1")
  set(${variable} "${sheets}" PARENT_SCOPE)
endfunction()

function(expect_written)
  expect_success("qarvo export")
  if(NOT out STREQUAL "${book}\n")
    message(FATAL_ERROR "qarvo export should print the workbook's path, printed: ${out}${err}")
  endif()
endfunction()

if(CASE STREQUAL "every_graph")
  run_project()
  qarvo(export sand-over-clay.kv8d -o "${book}")
  expect_written()
  # The ultimate, ASD/LRFD, load-settlement, t-z, Q-w and load distribution
  # graphs hold curves; the additional t-z curves and design charts do not.
  set(expected Legend)
  foreach(k RANGE 1 15)
    list(APPEND expected Page_${k} Plot_${k})
  endforeach()
  sheet_names(sheets)
  if(NOT sheets STREQUAL expected)
    message(FATAL_ERROR "sheets ${sheets}, expected ${expected}")
  endif()
elseif(CASE STREQUAL "calc_reads_the_numbers")
  run_project()
  qarvo(export "${project}" --graph mAxial --graph mSkin -o book.xlsx)
  expect_success("qarvo export")
  sheet_names(sheets)
  if(NOT sheets STREQUAL "Legend;Page_1;Plot_1;Page_2;Plot_2")
    message(FATAL_ERROR "two graphs give five sheets, not ${sheets}")
  endif()
  # Sheet 2 (Page_1, the averaged load-settlement curve) as comma-separated
  # text, values unformatted; soffice gets a profile of its own.
  execute_process(
    COMMAND "${SOFFICE}" --headless "-env:UserInstallation=file://${WORK}/soffice-profile"
            --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2"
            --outdir "${WORK}/csv" "${book}"
    RESULT_VARIABLE converted OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(csv "${WORK}/csv/book-Page_1.csv")
  if(NOT converted EQUAL 0 OR NOT EXISTS "${csv}")
    message(FATAL_ERROR "the spreadsheet program did not read the workbook: ${log}")
  endif()
  file(STRINGS "${csv}" rows)
  list(GET rows 0 caption)
  list(GET rows 3 name)
  list(GET rows 4 heading)
  if(NOT caption MATCHES "^Axial Load vs Settlement \\(averaged\\)," OR NOT name MATCHES "^Dia=3 ft,"
     OR NOT heading MATCHES "^X,Y,")
    message(FATAL_ERROR "the data sheet's head did not come through: ${caption} / ${name} / ${heading}")
  endif()
  # Every point of the curve reads back as the number written (the two
  # programs may write one number differently: 1.64E-05, 0.0000164).
  read_part(xl/worksheets/sheet2.xml xml)
  list(SUBLIST rows 5 -1 points)
  list(LENGTH points n)
  if(NOT n EQUAL 16)
    message(FATAL_ERROR "16 points expected on the data sheet, read ${n}")
  endif()
  set(pairs "")
  set(row 6)
  foreach(point IN LISTS points)
    string(REGEX MATCH "^([^,]*),([^,]*)" pair "${point}")
    set(readA "${CMAKE_MATCH_1}")
    set(readB "${CMAKE_MATCH_2}")
    foreach(column IN ITEMS A B)
      string(REGEX MATCH "<c r=\"${column}${row}\"[^>]*><v>([^<]*)</v>" cell "${xml}")
      string(APPEND pairs "${column}${row} ${CMAKE_MATCH_1} ${read${column}}\n")
    endforeach()
    math(EXPR row "${row} + 1")
  endforeach()
  file(WRITE "${WORK}/pairs.txt" "${pairs}")
  execute_process(
    COMMAND awk "function abs(v) { return v < 0 ? -v : v }
                 NF != 3 || abs($2 - $3) > 1e-12 * abs($2) { print $1 \": written \" $2 \", read back \" $3; bad = 1 }
                 END { exit bad }" "${WORK}/pairs.txt"
    RESULT_VARIABLE compared OUTPUT_VARIABLE differences)
  if(NOT compared EQUAL 0)
    message(FATAL_ERROR "numbers changed on the way:\n${differences}")
  endif()
elseif(CASE STREQUAL "without_output")
  run_project()
  qarvo(export "${project}")
  expect_failure(2 "name the workbook to write with -o")
elseif(CASE STREQUAL "unknown_graph")
  run_project()
  qarvo(export "${project}" -o "${book}" --graph mSkin --graph nosuchgraph)
  expect_failure(2 "'nosuchgraph' is not a graph")
elseif(CASE STREQUAL "graph_without_curves")
  run_project()
  qarvo(export "${project}" -o "${book}" --graph DesignChart1)
  expect_failure(1 "book\\.xlsx: not written, the graph 'Design Chart 1' holds no curves")
elseif(CASE STREQUAL "without_plot_data")
  qarvo(export "${project}" -o "${book}")
  expect_failure(1 "sand-over-clay\\.kv8p: no plot data file")
elseif(CASE STREQUAL "unwritable_workbook")
  run_project()
  qarvo(export "${project}" -o "${WORK}/no-such-folder/book.xlsx")
  expect_failure(1 "no-such-folder/book\\.xlsx: cannot be written")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
if(NOT CASE MATCHES "^(every_graph|calc_reads_the_numbers)$" AND EXISTS "${book}")
  message(FATAL_ERROR "no workbook should be written when qarvo export fails")
endif()
