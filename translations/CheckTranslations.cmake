# SPDX-License-Identifier: MIT
# Fails unless every .ts source holds a finished translation of every text in
# the sources, and none of a text the sources no longer have. lupdate runs on
# copies, so the check never changes the sources.
#   -DLUPDATE=<lupdate> -DOPTIONS=<its options> -DTS_FILES=<.ts...> -DSOURCES=<files...> -DWORK=<folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  # The file is searched whole: read as a list of lines, a text with a
  # bracket or a semicolon would join or split lines and hide entries.
  file(READ ${WORK}/${name} content)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(unfinished|vanished|obsolete)\""
         entries "${content}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "[ \t\r\n]+" " " entry "${entry}")
    string(APPEND failed "  ${name}: ${entry}\n")
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Texts without a finished translation (run the <program>_lupdate target, "
                      "translate in linguist or the .ts file, drop what is gone):\n${failed}")
endif()
message(STATUS "Every text has a finished translation in: ${TS_FILES}")
