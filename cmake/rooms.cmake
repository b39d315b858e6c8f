# add_room(NAME [USES room...]): a library of the sources in the folder NAME.
#
# A room is included as "NAME/file.h" through a folder that holds links to its headers alone. So
# a source can include the rooms that it uses, and no others.
function(add_room folder)
    cmake_parse_arguments(room "" "" USES ${ARGN})
    string(REPLACE / _ target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h)

    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${includes}/${folder})
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${includes}/${header} SYMBOLIC)
    endforeach()

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${room_USES})
endfunction()

# embed(TARGET HEADER FUNCTION FOLDER pattern...): builds text files into a room.
#
# "embedded/HEADER" declares embedded::FUNCTION(name), which gives the text of FOLDER/name.
function(embed target header function folder)
    list(TRANSFORM ARGN PREPEND ${folder}/)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${folder} ${ARGN})
    set(branches "")
    foreach(name IN LISTS names)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${name})
        file(READ ${folder}/${name} text)
        string(APPEND branches "    if (name == \"${name}\") return R\"~~(${text})~~\";\n")
    endforeach()
    set(generated ${PROJECT_BINARY_DIR}/generated/${target})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.h.in ${generated}/embedded/${header} @ONLY)
    target_include_directories(${target} SYSTEM PRIVATE ${generated})
endfunction()
