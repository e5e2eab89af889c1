# The scripted player lives with the screen tests; without them there is no whole run to time.
if(TARGET scripted_player)
    target_link_libraries(mainroad_bench PRIVATE scripted_player)
else()
    set_target_properties(mainroad_bench PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
