cmake_policy(SET CMP0057 NEW)
# Writes the help2man include file of qarvo(1): a COMMANDS section with the
# usage of every subcommand, as `qarvo help COMMAND` prints it, and the
# sections that --help has no room for.
# Usage: cmake -DQARVO=... -DOUT=... -P man_commands.cmake
execute_process(COMMAND ${QARVO} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n  ([a-z]+) " lines "${help}")
set(text "[COMMANDS]\n")
foreach(line IN LISTS lines)
  string(STRIP "${line}" command)
  execute_process(COMMAND ${QARVO} help ${command} OUTPUT_VARIABLE usage COMMAND_ERROR_IS_FATAL ANY)
  # roff: backslashes are escaped, and lines may not start with a control character.
  string(REPLACE "\\" "\\e" usage "${usage}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
  string(APPEND text ".SS ${command}\n.nf\n${usage}.fi\n")
endforeach()
string(APPEND text [=[
[EXIT STATUS]
0 when every project, image, workbook or file was handled and every run
finished normally (result 0); 1 when something failed (the message names the
file); 2 when the command line was wrong.
[RESULT CODES]
The result of a run, as qarvo run prints it: 0 normal; 1 the engine refused
the call; 2 a t\-z curve depth lies beyond the soil profile; 3 the run failed
inside the engine; 4 the shaft tip lies beyond the soil profile; 5 the run's
control file or one of its files could not be used; 6 the project data file
could not be read (the run notes and the report name the line and item); 7 no
depth of the profile reaches the design load.
[FILES]
A run of PROJECT.kv8d leaves beside it the report PROJECT.kv8o, the run notes
PROJECT.kv8r, the plot data PROJECT.kv8p and the t\-z listing PROJECT.kv8z.
The engine library is libQarvo2017_DLL.so beside the program or in
\&../lib/qarvo relative to it. The manuals are in /usr/share/doc/qarvo.
[SEE ALSO]
.BR qarvo2017 (1)
]=])
file(WRITE ${OUT} "${text}")
