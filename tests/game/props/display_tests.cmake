# The props' screenshots need a display: they run in a virtual X server and leave their
# pictures in this build folder.
find_program(ZD_XVFB_RUN xvfb-run)
if(ZD_XVFB_RUN)
  add_test(NAME props_screenshots
    COMMAND ${ZD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:test_game_props> --gtest_filter=PropsScreenshotTest.*)
  set_tests_properties(props_screenshots PROPERTIES TIMEOUT 300 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endif()
