# Lays out the program folder beside the built program: every file of the source's
# programfolder/, except that the two settings files a user changes there (config.txt,
# which SAVE writes, and cost.txt) are never overwritten once the user has changed them.
# A settings file is replaced by the shipped one only when it is missing or still holds
# the copy an earlier layout put there (recorded in RECORD) or an earlier shipped version.
#
#   cmake -DSOURCE=<source programfolder> -DFOLDER=<built programfolder>
#         -DRECORD=<folder of the shipped copies last laid out> -P lay-out-program-folder.cmake
cmake_minimum_required(VERSION 3.21)

foreach(v SOURCE FOLDER RECORD)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "lay-out-program-folder.cmake needs -D${v}=...")
  endif()
endforeach()

set(SETTINGS_FILES config.txt cost.txt)
# The settings files as shipped before layouts kept a record of them.
set(EARLIER_SHIPPED_config.txt dead4b6494f0db912c4f2630444b3d8bff42404b72fb52b51e92c78a9f6ba670)
set(EARLIER_SHIPPED_cost.txt "")

file(MAKE_DIRECTORY ${FOLDER} ${RECORD})
file(COPY ${SOURCE}/ DESTINATION ${FOLDER} PATTERN config.txt EXCLUDE PATTERN cost.txt EXCLUDE)

foreach(name ${SETTINGS_FILES})
  set(shipped ${SOURCE}/${name})
  set(installed ${FOLDER}/${name})
  set(record ${RECORD}/${name})
  set(replace FALSE)
  if(NOT EXISTS ${installed})
    set(replace TRUE)
  else()
    file(SHA256 ${installed} hinstalled)
    file(SHA256 ${shipped} hshipped)
    set(hrecord "")
    if(EXISTS ${record})
      file(SHA256 ${record} hrecord)
    endif()
    if(hinstalled STREQUAL hshipped OR hinstalled STREQUAL hrecord OR hinstalled IN_LIST EARLIER_SHIPPED_${name})
      set(replace TRUE)
    else()
      message(STATUS "Kept the ${name} saved in ${FOLDER}; the shipped one is ${shipped}")
    endif()
  endif()
  if(replace)
    file(COPY_FILE ${shipped} ${installed} ONLY_IF_DIFFERENT)
    file(COPY_FILE ${shipped} ${record} ONLY_IF_DIFFERENT)
  endif()
endforeach()
