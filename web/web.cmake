# The browser build of `glacium`: index.html, .js, .wasm and the packed assets and content.
set_target_properties(glacium PROPERTIES OUTPUT_NAME index SUFFIX .html)
set(WEB_PACKED ${CMAKE_BINARY_DIR}/packed)
# The game catches the exceptions of the JSON and command line libraries: with the browser's own
# wasm exceptions, which cost far less code than JS-emulated ones. (They would run the destructors
# of main's frame if the main loop unwound it; main returns instead and leaves the runtime alive.)
target_compile_options(glacium_engine PUBLIC -fwasm-exceptions
                       -Wno-deprecated-experimental-coroutine)
# The download is what a pupil waits for: code that runs when a scene, a menu or the content is
# loaded is built for size. The code of every frame keeps the release build's speed, as -Oz
# there makes a frame's work half as long again.
file(GLOB WEB_LOAD_TIME_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/menus/*.cpp
     ${CMAKE_SOURCE_DIR}/shop/*.cpp ${CMAKE_SOURCE_DIR}/quiz/*.cpp
     ${CMAKE_SOURCE_DIR}/devtools/*.cpp ${CMAKE_SOURCE_DIR}/locale/*.cpp
     ${CMAKE_SOURCE_DIR}/progress/*.cpp ${CMAKE_SOURCE_DIR}/tutorial/*.cpp)
set_source_files_properties(${WEB_LOAD_TIME_SOURCES} PROPERTIES COMPILE_OPTIONS -Oz)
target_include_directories(glacium_engine PUBLIC ${CMAKE_SOURCE_DIR}/web/compat)
target_sources(glacium PRIVATE ${CMAKE_SOURCE_DIR}/web/browser_test_hooks.cpp
                               ${CMAKE_SOURCE_DIR}/web/accessible_page_calls.cpp)
target_link_options(glacium PRIVATE
  --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  # One option with its file: CMake drops a flag that is given twice.
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/accessible_page.js"
  "SHELL:--preload-file ${WEB_PACKED}/assets@${GLACIUM_DATA_ROOT}/assets"
  "SHELL:--preload-file ${WEB_PACKED}/content@${GLACIUM_DATA_ROOT}/content"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  # The packaged toolchain's HTML minifier step fails; the page is small as written.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL's audio calls these; autoResumeAudioContext starts sound at the first touch or key.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  -sENVIRONMENT=web
  # The linker's own passes shrink the whole program without slowing a frame.
  -fwasm-exceptions -Oz)
set_property(TARGET glacium APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/pre.js
  ${CMAKE_SOURCE_DIR}/web/accessible_page.js)

# The packed data: what the game reads, with the fonts cut to the letters of its texts.
file(GLOB_RECURSE WEB_PACKED_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*
     ${CMAKE_SOURCE_DIR}/content/*)
find_program(NODE node REQUIRED)
add_custom_command(OUTPUT ${WEB_PACKED}.stamp
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/web/pack_data.mjs ${CMAKE_SOURCE_DIR} ${WEB_PACKED}
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_PACKED}.stamp
  DEPENDS ${WEB_PACKED_FILES} ${CMAKE_SOURCE_DIR}/web/pack_data.mjs
  COMMENT "Packing the assets and content for the browser")
add_custom_target(web_data DEPENDS ${WEB_PACKED}.stamp)
add_dependencies(glacium web_data)
set_property(TARGET glacium APPEND PROPERTY LINK_DEPENDS ${WEB_PACKED}.stamp)
