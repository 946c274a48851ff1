# qarvo report on an English and an SI example: refused before a run and
# after a change, written with --run; the PDF's text read back holds the
# title block, the layer tables, the summary values as the run's text
# report gives them, the settlement at the design load read by hand from
# the report's curve, and the warnings; every font is embedded and the page
# count is stable; the HTML embeds its figures as SVG; the ODT converts.
include(${CMAKE_CURRENT_LIST_DIR}/cli_test_functions.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${EXAMPLES}/design-load-gravel.kv8d" "${EXAMPLES}/diameter-sweep-si.kv8d" DESTINATION "${WORK}")

function(pdf_text pdf)
  execute_process(COMMAND "${PDFTOTEXT}" -layout "${pdf}" - OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pdftotext could not read ${pdf}")
  endif()
  string(REGEX REPLACE "[ \t]+" " " text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

function(expect_text what)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${what} lacks \"${line}\":\n${text}")
    endif()
  endforeach()
endfunction()

# Each pattern matches within one line of the text.
function(expect_pattern what)
  foreach(pattern IN LISTS ARGN)
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "${what} lacks a line like ${pattern}:\n${text}")
    endif()
  endforeach()
endfunction()

# The words of the text report's capacity row at depth `depth`.
function(report_row report depth)
  file(STRINGS "${WORK}/${report}" lines REGEX "^ +${depth} ")
  list(GET lines 0 line)
  string(STRIP "${line}" line)
  string(REGEX REPLACE " +" ";" words "${line}")
  set(words "${words}" PARENT_SCOPE)
endfunction()

function(page_count pdf)
  execute_process(COMMAND "${PDFINFO}" "${pdf}" OUTPUT_VARIABLE info)
  string(REGEX MATCH "Pages: +([0-9]+)" found "${info}")
  set(pages "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# --- English: a length for a 400 ton design load ---
qarvo(report design-load-gravel.kv8d -o gravel.pdf)
expect_failure(1 "has no results yet: run it first")
qarvo(report design-load-gravel.kv8d -o gravel.pdf --run --prepared-by "A. Engineer")
expect_success("qarvo report --run")
pdf_text("${WORK}/gravel.pdf")
report_row(design-load-gravel.kv8o "61\\.0")
list(GET words 2 QS)
list(GET words 3 QB)
list(GET words 4 QU)
list(GET words 6 QDN)
list(GET words 1 volume)
expect_text("the English report"
  "Gravelly sand over gravel, length for a 400 ton design load (ASD)"
  "Prepared by A. Engineer" "Checked by ______"
  "Layer 1: gravelly sand (Rollins et al), 0 to 30 ft" "Layer 2: gravel (Rollins et al), 30 to 100 ft"
  "Length for the design load (ft) 61.00"
  "QS (tons) ${QS}" "QB (tons) ${QB}" "QU (tons) ${QU}" "Allowable QDN (tons) ${QDN}" "Volume (cu yd) ${volume}"
  # The report's trend rows (375.29 t, 0.10736 in) and (529.26 t, 0.17162 in):
  # 0.10736 + 24.71 x 0.06426 / 153.97 = 0.118 in at 400 tons.
  "Settlement, trend (in) 0.118" "Settlements at the design load of 400.00 tons"
  "The run gave no warning and no error." "Methods" "page 1 of")
execute_process(COMMAND "${PDFFONTS}" "${WORK}/gravel.pdf" OUTPUT_VARIABLE fonts)
string(REGEX MATCHALL "\n[^\n]*(CID TrueType|Type 1|TrueType|Type 3)[^\n]*" font_lines "${fonts}")
list(LENGTH font_lines font_count)
if(font_count EQUAL 0)
  message(FATAL_ERROR "pdffonts lists no font:\n${fonts}")
endif()
foreach(font IN LISTS font_lines)
  if(NOT font MATCHES " yes (yes|no) ")
    message(FATAL_ERROR "a font is not embedded:${font}")
  endif()
endforeach()
page_count("${WORK}/gravel.pdf")
set(first_pages "${pages}")
qarvo(report design-load-gravel.kv8d -o gravel.pdf)
expect_success("qarvo report again")
page_count("${WORK}/gravel.pdf")
if(NOT pages EQUAL first_pages OR pages LESS 4)
  message(FATAL_ERROR "the report has ${pages} pages, first ${first_pages}")
endif()

# A project saved after its run is refused, and nothing is written.
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
file(TOUCH "${WORK}/design-load-gravel.kv8d")
qarvo(report design-load-gravel.kv8d -o changed.pdf)
expect_failure(1 "was changed after its last run")
if(EXISTS "${WORK}/changed.pdf")
  message(FATAL_ERROR "a refused report left a file")
endif()

# --- SI: a rock socket at its allowable capacity, in HTML and ODT too ---
qarvo(report diameter-sweep-si.kv8d -o sweep.pdf --run)
expect_success("qarvo report of the SI example")
pdf_text("${WORK}/sweep.pdf")
report_row(diameter-sweep-si.kv8o "14\\.9")
list(GET words 4 QU)
list(GET words 6 QDN)
expect_text("the SI report" "Units SI (kN, m)" "Diameter (m) 0.900" "Length (m) 15.000" "QU (kN) ${QU}")
# A narrow column may wrap the unit of a heading onto the next line.
expect_pattern("the SI report" "Allowable QDN[^\n]* ${QDN} "
  # The report's rock-tip rows (2976 kN, 4.206 mm) and (3719 kN, 6.309 mm):
  # 3108.66 kN gives 4.58 mm.
  "Settlement, trend[^\n]* 4.58 ")
qarvo(report diameter-sweep-si.kv8d -o sweep.html)
expect_success("qarvo report as HTML")
file(READ "${WORK}/sweep.html" html)
string(REGEX MATCHALL "data:image/svg\\+xml;base64," svgs "${html}")
list(LENGTH svgs svg_count)
if(svg_count LESS 3 OR NOT html MATCHES "Sand, shale, decomposed rock")
  message(FATAL_ERROR "the HTML report holds ${svg_count} SVG figures")
endif()
qarvo(report diameter-sweep-si.kv8d -o sweep.odt)
expect_success("qarvo report as ODT")
if(SOFFICE)
  execute_process(COMMAND "${SOFFICE}" --headless --convert-to pdf --outdir "${WORK}/odt" "${WORK}/sweep.odt"
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  pdf_text("${WORK}/odt/sweep.pdf")
  expect_text("the ODT report converted to PDF" "Sand, shale, decomposed rock" "Appendix: tables")
endif()

# --- a run with a warning says so on its first page and lists it ---
file(READ "${EXAMPLES}/sand-over-clay.kv8d" project)
string(REPLACE "\n2 10 50 2.5 2.5\n" "\n2 10 68 2.5 2.5\n" project "${project}")
file(WRITE "${WORK}/deep.kv8d" "${project}")
qarvo(report deep.kv8d -o deep.pdf --run)
expect_success("qarvo report of a shaft too deep for its profile")
execute_process(COMMAND "${PDFTOTEXT}" -l 1 -layout "${WORK}/deep.pdf" - OUTPUT_VARIABLE text)
string(REGEX REPLACE "[ \t]+" " " text "${text}")
expect_text("the first page" "The run gave 1 warning and 0 errors")
pdf_text("${WORK}/deep.pdf")
expect_text("the warnings" "Warning (case 1): INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR")

# --- a load test kept beside the project: its section and its curve ---
file(COPY "${EXAMPLES}/sand-over-clay.kv8d" "${EXAMPLES}/sand-over-clay.loadtest.csv" DESTINATION "${WORK}")
qarvo(loadtest attach sand-over-clay.kv8d sand-over-clay.loadtest.csv)
expect_success("qarvo loadtest attach")
qarvo(report sand-over-clay.kv8d -o tested.pdf --run)
expect_success("qarvo report of a project with a load test")
pdf_text("${WORK}/tested.pdf")
expect_text("the load test section" "Load tests" "TS-1 test shaft" "A static test from sand-over-clay.loadtest.csv"
            "Davisson o")
expect_pattern("the load test section" "Davisson o.*set limit 523\\.3 0\\.5357")
expect_pattern("the load test section" "Hansen 80 % 582\\.5 1\\.423 r² 0\\.9905, points 7-14")
