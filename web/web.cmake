# The browser build of `glacium`: index.html, .js, .wasm and the packed assets and content.
set_target_properties(glacium PROPERTIES OUTPUT_NAME index SUFFIX .html)
# The game catches the exceptions of the JSON and command line libraries.
target_compile_options(glacium_engine PUBLIC -fexceptions -Wno-deprecated-experimental-coroutine)
target_include_directories(glacium_engine PUBLIC ${CMAKE_SOURCE_DIR}/web/compat)
target_sources(glacium PRIVATE ${CMAKE_SOURCE_DIR}/web/browser_test_hooks.cpp)
target_link_options(glacium PRIVATE
  --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${GLACIUM_DATA_ROOT}/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@${GLACIUM_DATA_ROOT}/content"
  "SHELL:--exclude-file *.py"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  # The packaged toolchain's HTML minifier step fails; the page is small as written.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL's audio calls these; autoResumeAudioContext starts sound at the first touch or key.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  -fexceptions)
set_property(TARGET glacium APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/pre.js)
file(GLOB_RECURSE WEB_PACKED_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*
     ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET glacium APPEND PROPERTY LINK_DEPENDS ${WEB_PACKED_FILES})
