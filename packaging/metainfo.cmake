# Writes the AppStream metainfo from its template.
#
# AppStream takes a screenshot only as a web (https) address: appstreamcli rejects a relative path
# or a file: URL ("web-url-expected"). So the <screenshots> element is written only when a
# screenshot URL is given (the cache variable FIBSUM_SCREENSHOT_URL, for the published
# docs/screenshot-linux.png); without one the metainfo carries no screenshot.
#
# Used by packaging/CMakeLists.txt through include(), and on its own, as the packaging check does:
#   cmake -DIN=<template> -DOUT=<file> [-DSCREENSHOT_URL=https://...] -P packaging/metainfo.cmake

function(fibsum_write_metainfo template output screenshot_url)
    set(FIBSUM_METAINFO_SCREENSHOTS "")
    if(NOT screenshot_url STREQUAL "")
        if(NOT screenshot_url MATCHES "^https://[^ <>\"]+$")
            message(FATAL_ERROR
                "The screenshot URL must be an https address, as AppStream wants: '${screenshot_url}'")
        endif()
        string(REPLACE "&" "&amp;" escaped_url "${screenshot_url}")
        string(CONCAT FIBSUM_METAINFO_SCREENSHOTS
            "  <screenshots>\n"
            "    <screenshot type=\"default\">\n"
            "      <caption>The main window</caption>\n"
            "      <caption xml:lang=\"ru\">Главное окно</caption>\n"
            "      <image>${escaped_url}</image>\n"
            "    </screenshot>\n"
            "  </screenshots>\n")
    endif()
    configure_file("${template}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(required IN ITEMS IN OUT)
        if(NOT DEFINED ${required})
            message(FATAL_ERROR "metainfo.cmake: -D${required}=... is required")
        endif()
    endforeach()
    if(NOT DEFINED SCREENSHOT_URL)
        set(SCREENSHOT_URL "")
    endif()
    fibsum_write_metainfo("${IN}" "${OUT}" "${SCREENSHOT_URL}")
endif()
