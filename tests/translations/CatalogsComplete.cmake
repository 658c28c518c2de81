# Runs lupdate over the sources of every catalog of the build tree BUILD into
# copies of the catalog's .ts files under WORK, as a developer's update would,
# and fails naming each Spanish or English text that is missing or unfinished.
# The catalogs in the source tree are left as they are.
#
#   cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DLUPDATE=<lupdate>
#         -DGENERATOR=<Qt's GenerateLUpdateProject.cmake> -P CatalogsComplete.cmake

file(GLOB projects "${BUILD}/*/.lupdate/*_project.cmake")
if(NOT projects)
  message(FATAL_ERROR "no catalog projects under ${BUILD}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(unfinished "")
set(checked 0)
foreach(project IN LISTS projects)
  get_filename_component(name "${project}" NAME_WE)
  get_filename_component(folder "${project}" DIRECTORY)
  get_filename_component(folder "${folder}" DIRECTORY)
  set(lupdate_translations "")
  include("${project}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${project} -DOUT_FILE=${WORK}/${name}.json
            -P "${GENERATOR}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write the lupdate project of ${name}")
  endif()
  set(copies "")
  foreach(catalog IN LISTS lupdate_translations)
    get_filename_component(file "${catalog}" NAME)
    configure_file("${catalog}" "${WORK}/${file}" COPYONLY)
    list(APPEND copies "${WORK}/${file}")
  endforeach()
  execute_process(
    COMMAND "${LUPDATE}" -project "${WORK}/${name}.json" -ts ${copies} -no-obsolete
            -locations none
    WORKING_DIRECTORY "${folder}"
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  foreach(copy IN LISTS copies)
    math(EXPR checked "${checked} + 1")
    file(READ "${copy}" text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\""
           found "${text}")
    foreach(entry IN LISTS found)
      string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
      get_filename_component(file "${copy}" NAME)
      string(APPEND unfinished "\n  ${file}: ${source}")
    endforeach()
  endforeach()
endforeach()

if(unfinished)
  message(FATAL_ERROR "texts without their translation:${unfinished}")
endif()
message(STATUS "${checked} catalogs complete")
