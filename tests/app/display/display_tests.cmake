# The lobby drawn in a virtual X server large enough for both screen shapes it is checked at.
find_program(ZD_XVFB_RUN xvfb-run)
if(ZD_XVFB_RUN AND TARGET test_app)
  add_test(NAME lobby_display
    COMMAND ${ZD_XVFB_RUN} -a -s "-screen 0 2400x1080x24" $<TARGET_FILE:test_app> --gtest_filter=Screens/LobbyDisplayTest.*)
  set_tests_properties(lobby_display PROPERTIES TIMEOUT 300)
endif()

# The battle's pause menu and results, at a wide and a tall phone shape.
if(ZD_XVFB_RUN AND TARGET test_app)
  add_test(NAME battle_display
    COMMAND ${ZD_XVFB_RUN} -a -s "-screen 0 1920x2340x24" $<TARGET_FILE:test_app> --gtest_filter=BattleScreens/BattleDisplayTest.*)
  set_tests_properties(battle_display PROPERTIES TIMEOUT 600)
endif()

# Feedback of a grenade in the practice field, at a wide and a tall phone shape.
if(ZD_XVFB_RUN AND TARGET test_app)
  add_test(NAME feedback_display
    COMMAND ${ZD_XVFB_RUN} -a -s "-screen 0 1920x2340x24" $<TARGET_FILE:test_app> --gtest_filter=FeedbackScreens/FeedbackDisplayTest.*)
  set_tests_properties(feedback_display PROPERTIES TIMEOUT 300)
endif()
