# The generate command of arvenna-map, kept apart until it joins the rest of
# the tool: its library and a stand-in program, arvenna-map-generate.
add_library(arvenna_generate_command STATIC ${CMAKE_CURRENT_LIST_DIR}/GenerateCommand.cpp)
target_include_directories(arvenna_generate_command PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(arvenna_generate_command PUBLIC arvenna_generate arvenna_files arvenna_core)

add_executable(arvenna-map-generate ${CMAKE_CURRENT_LIST_DIR}/GenerateMain.cpp)
target_link_libraries(arvenna-map-generate PRIVATE arvenna_generate_command)
set_target_properties(arvenna-map-generate PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARVENNA_APP_DIR})
add_dependencies(arvenna-map-generate arvenna_assets)
