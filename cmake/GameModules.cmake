# A delivered module links against the running app, so the app exports all of the shell, also what it never calls.
function(offer_shell_to_modules executable)
    target_link_libraries(${executable} PRIVATE Art Boot)
    foreach(layer Art Boot BootTools SDKPackage Engine)
        target_sources(${executable} PRIVATE $<TARGET_OBJECTS:${layer}>)
    endforeach()
    set_target_properties(${executable} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# add_game_module(game Game.cpp) builds libgame.so. It takes only headers from the shell: a copy of the shell's code
# would bring a second bus and a second log.
function(add_game_module name)
    add_library(${name} MODULE ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # Or a newer module, loaded after a reconnect, would inherit the older one's singletons.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
endfunction()
