# Warnings and sanitizers for the project's own code.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Werror)
# g++ 12 at -O3 reports -Wrestrict inside libstdc++'s own std::string copies (operator+, assignment from a
# literal) where no overlap can occur; the diagnostic is unreliable in that version only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_options INTERFACE -Wno-restrict)
endif()
if(PIZZERIA_SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# The sanitizer build links every test program against one copy of the game: as static libraries each of
# its ~60 programs would carry the whole game with its debug information (about 700 MB each, 40 GB in all).
option(PIZZERIA_SHARED_LIBS "Build the engine and game libraries as shared libraries" OFF)
if(PIZZERIA_SHARED_LIBS)
  set(PIZZERIA_LIBRARY_KIND SHARED)
else()
  set(PIZZERIA_LIBRARY_KIND STATIC)
endif()

# A library made of every source under a folder, so adding a file needs no build edit. FILES adds
# single sources of another folder, EXCLUDE leaves single sources out (paths from the calling folder).
function(pizzeria_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;FILES;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  foreach(file IN LISTS ARG_FILES)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "namespace { [[maybe_unused]] int ${name}_empty = 0; }\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} ${PIZZERIA_LIBRARY_KIND} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE project_options)
endfunction()

if(PIZZERIA_FUZZ)
  # Coverage for libFuzzer in every project library, under AddressSanitizer; the fuzz programs add the
  # driver. UndefinedBehaviorSanitizer stays out of this build: clang 14 cannot emit coroutines with both
  # it and coverage ("cannot represent a difference across sections"); the sanitizer test run has it.
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address)
endif()
