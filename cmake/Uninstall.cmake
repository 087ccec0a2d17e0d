# Removes what the last install from this build put in place (the files that
# install_manifest.txt lists), then the folders of our own that are left
# empty: share/pixolen, its help/ and share/doc/pixolen. Shared folders (the
# icon theme's, share/applications) stay, empty or not.
# cmake -DMANIFEST=build/install_manifest.txt -P cmake/Uninstall.cmake
# A staged install is taken back with the same DESTDIR as it was made with
# (the manifest holds the paths without it).
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from this build")
endif()
file(STRINGS "${MANIFEST}" installed)
set(folders)
foreach(listed IN LISTS installed)
  set(file "$ENV{DESTDIR}${listed}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  # Up from each file's folder while the folder is ours; rmdir refuses one that is not empty.
  while(folder MATCHES "/pixolen(/help)?$" AND IS_DIRECTORY "${folder}")
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE kept OUTPUT_QUIET ERROR_QUIET)
    if(kept)
      break()
    endif()
    message(STATUS "Removing ${folder}/")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
