# Fails unless LIBRARY exports the public interface and nothing else, and, if it is a DLL, needs
# only DLLs that come with Windows.

set(expected_count 128)

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  if(listing MATCHES "DLL Name: (lib[^\n]*)")
    message(FATAL_ERROR "${LIBRARY} needs ${CMAKE_MATCH_1}")
  endif()
  string(REGEX MATCH "Name Pointer. Table\n(\t[^\n]*\n)*" listing "${listing}")
  string(REGEX REPLACE "Name Pointer. Table\n|\t\\[ *[0-9]+\\] " "" listing "${listing}")
else()
  execute_process(COMMAND ${NM} --dynamic --defined-only --just-symbols ${LIBRARY}
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
endif()

string(REGEX MATCHALL "[^\n]+" symbols "${listing}")
list(LENGTH symbols count)
list(FILTER symbols EXCLUDE REGEX "^(_ZN6Tessra[0-9]+)?TVX")
if(symbols OR NOT count EQUAL expected_count)
  message(FATAL_ERROR "${count} exports where ${expected_count} are expected. Not public: ${symbols}")
endif()
