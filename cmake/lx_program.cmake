# lx_add_program(<folder> <executable>): one program of the suite. The folder's
# sources except main.cpp become the library lx_<folder> (run(host) and the
# steps), main.cpp the executable, and tests/<folder>/*.cpp its test
# executable test_<folder> (made by tests/CMakeLists.txt from the list this
# keeps).
function(lx_add_program folder executable)
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  add_library(lx_${folder} STATIC ${sources})
  target_include_directories(lx_${folder} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(lx_${folder} PUBLIC lx_reports lx_common lx_safekeeping lx_platform)
  add_executable(${executable} ${dir}/main.cpp)
  target_link_libraries(${executable} PRIVATE lx_${folder})
  # Installed side by side, so each finds the others beside itself.
  install(TARGETS ${executable} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY LX_PROGRAM_FOLDERS ${folder})
endfunction()
