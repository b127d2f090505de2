# The layers' include paths, and the warnings every target of ours compiles with.
#
# Includes are written from the root ("runtime/tvorpex.h"), but no target sees
# the root. Each folder offers an INTERFACE target <name> whose include folder
# (in the build tree) holds a single link named after the folder, so linking it
# makes "<folder>/..." includable and nothing else. A library links the headers
# of the layers it may use, PUBLIC where its own headers include them; an
# include past its layer then fails as a missing file. The rule they encode:
# effect -> runtime -> adapter -> platform, transform depends on nothing, and
# platform/ knows nothing of the other folders.

# pq_folder_headers(name): the headers of the calling folder, as target name.
function(pq_folder_headers name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  # Made again when it points elsewhere, as after the source tree has moved.
  set(link ${root}/${folder})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} target)
    if(NOT target STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  endif()
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${root})
endfunction()

# Warnings are fixed, not silenced; PQ_WERROR (on in the CI presets) makes
# them stop the build. Third-party code built here (GoogleTest in the win32
# build) does not link this.
add_library(pq_warnings INTERFACE)
target_compile_options(pq_warnings INTERFACE -Wall -Wextra -Wshadow $<$<BOOL:${PQ_WERROR}>:-Werror>)
