# Shared build settings for every library, executable and test of the project.

add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Wformat=2)
target_compile_definitions(velmora_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_STRICT_ITERATORS)
if(VELMORA_WERROR)
  target_compile_options(velmora_options INTERFACE -Werror)
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(velmora_options INTERFACE -fsanitize=address,undefined)
endif()
if(VELMORA_FUZZ)
  # Coverage for the fuzzer in every library; the fuzz targets link the fuzzer itself.
  target_compile_options(velmora_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(velmora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# velmora_library(<name> <folder> DEPENDS <libs...>)
# moc runs again only for the headers that it read the last time: a header added to a
# folder that was built before would never reach it. When the globbed headers change,
# the stamp of the target's moc step goes, so that the next build runs it anew.
function(velmora_rerun_moc_on_new_headers name sources)
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  string(JOIN "\n" listed ${headers})
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.txt)
  set(before "")
  if(EXISTS ${record})
    file(READ ${record} before)
  endif()
  if(NOT before STREQUAL listed)
    file(WRITE ${record} "${listed}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# One library per folder of src/; its sources are every .cpp of the folder
# (and of the back-end subfolder given by BACKEND, and of the SUBFOLDERS), and the
# folder's resource files (.qrc), which its code loads with Q_INIT_RESOURCE.
function(velmora_library name folder)
  cmake_parse_arguments(ARG "" "BACKEND" "DEPENDS;SUBFOLDERS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(sub ${ARG_SUBFOLDERS})
    file(GLOB more CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
    list(APPEND sources ${more})
  endforeach()
  if(ARG_BACKEND)
    file(GLOB backend CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_BACKEND}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_BACKEND}/*.h)
    list(APPEND sources ${backend})
  endif()
  add_library(${name} STATIC ${sources})
  velmora_rerun_moc_on_new_headers(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE velmora_options)
endfunction()

# velmora_tests(DEPENDS <libs...> [ONE_INSTANCE <tests...>])
# Every test_*.cpp of the folder becomes one Qt Test executable and one CTest test.
# ONE_INSTANCE names the tests that start the program's start window, which takes the
# lock that lets a user run one instance. On Windows that lock is a mutex of the whole
# session, which every test shares: those tests run one at a time there. Elsewhere each
# test keeps its lock in a runtime folder of its own.
function(velmora_tests)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ONE_INSTANCE" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  # A test of one system's back end ends in _posix or _windows and is built on that system alone.
  if(WIN32)
    list(FILTER tests EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER tests EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(source ${tests})
    get_filename_component(base ${source} NAME_WE)
    set(target ${folder}_${base})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} velmora_testsupport Qt6::Test velmora_options)
    add_test(NAME ${folder}/${base} COMMAND ${target})
    set_tests_properties(${folder}/${base} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TEMP=${CMAKE_CURRENT_BINARY_DIR}/tmp_${base}"
      TIMEOUT 300)
    if(WIN32 AND base IN_LIST ARG_ONE_INSTANCE)
      set_tests_properties(${folder}/${base} PROPERTIES RESOURCE_LOCK program-instance)
    endif()
  endforeach()
endfunction()
