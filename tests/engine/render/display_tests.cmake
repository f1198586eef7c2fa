# Render tests that need a display: the screenshot checks run in a virtual X server, and the
# windowed executable is checked for its screenshot and for its message when there is no display.
target_compile_definitions(test_engine_render PRIVATE
  ZD_RENDER_TEST_CONTENT="${CMAKE_CURRENT_LIST_DIR}/content")

find_program(ZD_XVFB_RUN xvfb-run)
if(ZD_XVFB_RUN)
  add_test(NAME render_screenshot_regions
    COMMAND ${ZD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
            $<TARGET_FILE:test_engine_render> --gtest_filter=ScreenshotTest.*)
  add_test(NAME render_app_screenshot
    COMMAND ${CMAKE_COMMAND} -DXVFB_RUN=${ZD_XVFB_RUN} -DGAME=${ZD_GAME_COMMAND}
            -DCONTENT=${CMAKE_CURRENT_LIST_DIR}/content -DOUT=${CMAKE_CURRENT_BINARY_DIR}/render_app_screenshot.png
            -DDATA=${CMAKE_CURRENT_BINARY_DIR}/render_app_screenshot_data
            -P ${CMAKE_CURRENT_LIST_DIR}/app_screenshot.cmake)
  set_tests_properties(render_screenshot_regions render_app_screenshot PROPERTIES TIMEOUT 300)
endif()
# Each run keeps its saves in a data directory of its own: a game locks the one it uses.
add_test(NAME render_app_without_display
  COMMAND ${CMAKE_COMMAND} -DGAME=${ZD_GAME_COMMAND} -DCONTENT=${CMAKE_CURRENT_LIST_DIR}/content
          -DDATA=${CMAKE_CURRENT_BINARY_DIR}/render_app_without_display_data
          -P ${CMAKE_CURRENT_LIST_DIR}/app_without_display.cmake)
