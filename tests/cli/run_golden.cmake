# Runs PROGRAM with ARGS (a ;-list) and SOURCE_DATE_EPOCH fixed, saving the report to a file with --save,
# and compares that file byte for byte with EXPECTED.
set(saved "${WORKDIR}/${NAME}.txt")
file(REMOVE "${saved}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600 ${PROGRAM} ${ARGS} --save "${saved}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}\nstdout:\n${out}\nstderr:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${saved}" "${EXPECTED}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  file(READ "${saved}" got)
  message(FATAL_ERROR "the saved report differs from ${EXPECTED}:\n${got}")
endif()
