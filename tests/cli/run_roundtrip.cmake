# Runs PROGRAM with ARGS and --json, feeds that state back with --state, and checks that both runs print the
# same JSON and the same results and report.
set(state "${WORKDIR}/${NAME}.json")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600 ${PROGRAM} ${ARGS} --json
                RESULT_VARIABLE status OUTPUT_VARIABLE first ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "first run: exit status ${status}\n${err}")
endif()
file(WRITE "${state}" "${first}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600 ${PROGRAM} prepare --state "${state}" --json
                RESULT_VARIABLE status OUTPUT_VARIABLE second ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "run from the state: exit status ${status}\n${err}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the state did not round-trip:\nfirst:\n${first}\nsecond:\n${second}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600 ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE plainFirst)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600 ${PROGRAM} prepare --state "${state}"
                OUTPUT_VARIABLE plainSecond)
if(NOT plainFirst STREQUAL plainSecond OR plainFirst STREQUAL "")
  message(FATAL_ERROR "the printed results differ:\n${plainFirst}\n---\n${plainSecond}")
endif()
