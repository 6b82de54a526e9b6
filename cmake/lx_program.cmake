# lx_add_program(<folder> <executable> [MENU_ITEM <n>]): one program of the
# suite. The folder's sources except main.cpp become the library lx_<folder>
# (run(host) and the steps), main.cpp (made when the folder has none) the
# executable, and tests/<folder>/*.cpp its test executable test_<folder>
# (made by tests/CMakeLists.txt from the list this keeps). MENU_ITEM is the
# main-menu item that starts it.
#
# These lines are the one list of the suite's programs: lx_write_program_list()
# makes from them the table the launcher and the main menu read
# (platform/suite_programs.h) and the one the key storm and the start-up
# fuzzer run (tests/storm/program_table.h).
function(lx_add_program folder executable)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MENU_ITEM" "")
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  add_library(lx_${folder} STATIC ${sources})
  target_include_directories(lx_${folder} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(lx_${folder} PUBLIC lx_reports lx_sections lx_screens lx_safekeeping lx_platform)
  # A program whose libraries live in folders of its own brings their rules.
  if(EXISTS ${dir}/CMakeLists.txt)
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${folder})
  endif()
  # A folder without a main.cpp gets the usual one: run() on the terminal.
  set(main ${dir}/main.cpp)
  if(NOT EXISTS ${main})
    set(main ${CMAKE_BINARY_DIR}/generated/${folder}_main.cpp)
    lx_write_if_changed(${main} "#include \"platform/terminal/terminal_runner.h\"\n#include \"${folder}/program.h\"\nint main(int argc, char** argv) { return lx::run_on_terminal(lx::${folder}::run, argc, argv); }\n")
  endif()
  add_executable(${executable} ${main})
  target_link_libraries(${executable} PRIVATE lx_${folder})
  # Installed side by side, so each finds the others beside itself.
  install(TARGETS ${executable} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY LX_PROGRAM_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY LX_PROGRAM_EXECUTABLES ${executable})
  if(DEFINED arg_MENU_ITEM)
    set_property(GLOBAL PROPERTY LX_MENU_ITEM_${arg_MENU_ITEM} ${executable})
  endif()
endfunction()

# Writes a generated file only when its text changed, so nothing rebuilds
# for a configure that changed nothing.
function(lx_write_if_changed path text)
  set(current "")
  if(EXISTS ${path})
    file(READ ${path} current)
  endif()
  if(NOT current STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

# After the last lx_add_program: the program list as C++ tables, in
# <build>/generated/ (on lx_platform's include path).
function(lx_write_program_list)
  get_property(folders GLOBAL PROPERTY LX_PROGRAM_FOLDERS)
  get_property(executables GLOBAL PROPERTY LX_PROGRAM_EXECUTABLES)
  list(LENGTH executables count)
  set(made "// Made by cmake/lx_program.cmake from the lx_add_program lines of the top\n// CMakeLists.txt: a program is added there, never here.\n")

  set(names "")
  foreach(executable ${executables})
    string(TOUPPER ${executable} name)
    string(APPEND names "    \"${name}.EXE\",\n")
  endforeach()
  set(sections "")
  set(section_count 0)
  foreach(item RANGE 1 ${count})
    get_property(executable GLOBAL PROPERTY LX_MENU_ITEM_${item})
    if(NOT executable)
      break()
    endif()
    string(TOUPPER ${executable} name)
    string(APPEND sections "    \"${name}.EXE\",\n")
    math(EXPR section_count "${section_count} + 1")
  endforeach()
  math(EXPR past_sections "${section_count} + 1")
  get_property(gap GLOBAL PROPERTY LX_MENU_ITEM_${past_sections})
  if(gap)
    message(FATAL_ERROR "lx_add_program: MENU_ITEM ${past_sections} without the items before it")
  endif()
  lx_write_if_changed(${CMAKE_BINARY_DIR}/generated/suite_list.h
"#pragma once
${made}
#include <array>
#include <string_view>

namespace lx::programs {

// Every program of the suite, by the name it is started with.
inline constexpr std::array<std::string_view, ${count}> kBuiltPrograms = {
${names}};

// Main-menu items 1 to ${section_count} start these, in order.
inline constexpr std::array<std::string_view, ${section_count}> kMenuSections = {
${sections}};

}  // namespace lx::programs
")

  set(includes "")
  set(entries "")
  foreach(folder executable IN ZIP_LISTS folders executables)
    string(TOUPPER ${executable} name)
    string(APPEND includes "#include \"${folder}/program.h\"\n")
    string(APPEND entries "    {\"${name}\", ${folder}::run},\n")
  endforeach()
  lx_write_if_changed(${CMAKE_BINARY_DIR}/generated/suite_entries.h
"#pragma once
${made}
#include <array>

${includes}
namespace lx::testing {

inline constexpr std::array<SuiteProgram, ${count}> kSuitePrograms = {{
${entries}}};

}  // namespace lx::testing
")
  target_include_directories(lx_platform PUBLIC ${CMAKE_BINARY_DIR}/generated)
endfunction()
