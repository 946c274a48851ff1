# qarvo import: the holes of a boring log listed, a hole made into a project
# that runs, with its review beside it; a layer of no known type refused
# until a map gives it one, and nothing written meanwhile.
include(${CMAKE_CURRENT_LIST_DIR}/cli_test_functions.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

qarvo(import "${FIXTURES}/clay_over_sand.ags" --list)
expect_success("import --list")
if(NOT out MATCHES "^BH1  CP  ground 35.20 m  depth 15.00 m[^\n]*\nBH2 ")
  message(FATAL_ERROR "import --list printed: ${out}")
endif()

qarvo(import "${FIXTURES}/clay_over_sand.ags" --hole BH1 -o bh1.kv8d --units english)
expect_success("import --hole BH1")
if(NOT out MATCHES "Layer 2: 15.748 to 49.2126 ft, sand" OR NOT EXISTS "${WORK}/bh1.import.txt")
  message(FATAL_ERROR "import --hole printed: ${out}")
endif()
qarvo(run bh1.kv8d)
expect_success("run of the imported project")

qarvo(import "${FIXTURES}/topsoil_hole.ags" --hole TP1 -o tp1.kv8d)
expect_failure(1 "hole TP1: no soil type for layer 1 \\(0.00 to 0.80 m, \"Dark brown TOPSOIL\", GEOL line 11\\)")
if(EXISTS "${WORK}/tp1.kv8d" OR EXISTS "${WORK}/tp1.import.txt")
  message(FATAL_ERROR "import wrote a project with a layer of no known type")
endif()

file(WRITE "${WORK}/map.csv" "match, type\n001, sand\n")
qarvo(import "${FIXTURES}/topsoil_hole.ags" --hole TP1 -o tp1.kv8d --map map.csv)
expect_success("import with a map")
if(NOT out MATCHES "legend code 001, rule \"001, sand\" of map.csv line 2")
  message(FATAL_ERROR "the review does not name the map's rule: ${out}")
endif()

file(WRITE "${WORK}/bad-map.csv" "match, type\nTOPSOIL, loam\n")
qarvo(import "${FIXTURES}/topsoil_hole.ags" --hole TP1 -o tp2.kv8d --map bad-map.csv)
expect_failure(1 "bad-map.csv line 2: \"loam\" is not a soil type")

qarvo(import "${FIXTURES}/clay_over_sand.ags" --hole BH7 -o bh7.kv8d)
expect_failure(1 "clay_over_sand.ags: the file has no hole BH7")
qarvo(import nosuch.ags --list)
expect_failure(1 "nosuch.ags: ")
qarvo(import "${FIXTURES}/clay_over_sand.ags" --hole BH1)
expect_failure(2 "name the project to write with -o")
qarvo(import "${FIXTURES}/clay_over_sand.ags" --list --hole BH1)
expect_failure(2 "give either --list or --hole ID")

# A layer table typed in a spreadsheet.
file(WRITE "${WORK}/b3.csv" "# hole: B-3\n# water table: 10 ft\ntop (ft), bottom (ft), type, N, cu (psf), unit weight (pcf)\n0, 20, clay, , 1500, 120\n20, 70, sand, 25, , 125\n")
qarvo(import b3.csv -o b3.kv8d --units english)
expect_success("import of a layer table")
if(NOT out MATCHES "Cohesion: 1500 lbs/ft\\^2 - b3.csv line 4, column cu \\(psf\\): 1500")
  message(FATAL_ERROR "the review of the layer table: ${out}")
endif()
qarvo(run b3.kv8d)
expect_success("run of the project from the layer table")
qarvo(import b3.csv --hole B-3 -o b3.kv8d)
expect_failure(2 "a layer table holds one profile")
